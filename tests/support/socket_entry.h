#pragma once
// A socket's entry in a folder, as a program that listens on a local socket leaves it: a name that
// is neither a file nor a folder, and that no open can read or write.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

namespace tq::test {

// Makes a socket's entry at rPath (nothing may be there yet); true when it was made.
inline bool MakeSocket(const std::string& rPath) {
  sockaddr_un address{};
  if (rPath.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  rPath.copy(address.sun_path, rPath.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);  // the entry stays in the folder
  return bound;
}

}  // namespace tq::test
