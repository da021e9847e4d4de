#pragma once
// Tells which files of a folder were opened while it watched, through the kernel's notices on
// the folder (inotify): each open of a file in it queues a notice before the open returns, so
// once the code under test has run, the notices tell all it opened, however slow the machine.
// A folder opened to list it (the watched one or one inside it) is not counted: listing is
// not reading a file.
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace tq::test {

class OpenWatch {
 public:
  explicit OpenWatch(const std::string& rFolder) : mNotices(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (mNotices < 0 || ::inotify_add_watch(mNotices, rFolder.c_str(), IN_OPEN) < 0)
      throw std::runtime_error("cannot watch " + rFolder + ": " + std::strerror(errno));
  }
  ~OpenWatch() { ::close(mNotices); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // The names of the files in the folder opened since the watch began (or since the last call).
  std::set<std::string> Opened() {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(mNotices, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* notice = reinterpret_cast<const inotify_event*>(at);
        if (notice->len > 0 && !(notice->mask & IN_ISDIR)) names.insert(notice->name);
        at += sizeof(inotify_event) + notice->len;
      }
    }
    return names;
  }

 private:
  int mNotices;
};

}  // namespace tq::test
