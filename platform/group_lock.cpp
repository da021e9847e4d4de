#include "platform/group_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/disk_calls.h"

namespace tq {
namespace {

std::chrono::milliseconds gWait{2000};
std::function<void()> gBusyHook;

// The folders this process holds locked: the descriptor that holds the lock, how many
// GroupLocks share it, and the process that took it (a child made by fork shares the
// descriptor but not the right to use it).
struct HeldLock {
  int fd = -1;
  int depth = 0;
  pid_t owner = 0;
};
std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

}  // namespace

std::chrono::milliseconds SetGroupLockWait(std::chrono::milliseconds rWait) { return std::exchange(gWait, rWait); }

std::function<void()> SetGroupLockBusyHook(std::function<void()> rHook) {
  return std::exchange(gBusyHook, std::move(rHook));
}

bool HoldsAGroupLock() {
  const pid_t self = ::getpid();
  for (const auto& [key, held] : HeldLocks())
    if (held.owner == self) return true;
  return false;
}

std::string GroupBusyReason(const std::string& rPath) { return rPath + ": in use by another copy of the program"; }

GroupLock::GroupLock(const std::string& rFileInFolder) {
  const int fd = ::open(disk::FolderOf(rFileInFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    // A folder that cannot be opened takes no lock: one the user may not even enter fails the
    // calls that follow, which say why; one the user may write and enter but not read (a drop
    // box) is written without a lock, as on a file system that keeps none.
    if (fd >= 0) ::close(fd);
    mHeld = true;
    return;
  }
  mKey = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  auto it = HeldLocks().find(mKey);
  if (it != HeldLocks().end() && it->second.owner == ::getpid()) {
    ::close(fd);
    ++it->second.depth;
    mHeld = true;
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + gWait;
  bool told = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      ::close(fd);
      mKey.clear();
      mHeld = true;  // the file system keeps no such locks (ENOLCK and the like): go on without one
      return;
    }
    if (!told && gBusyHook) gBusyHook();
    told = true;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      mKey.clear();
      return;  // another copy is still at work: touch nothing
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  HeldLocks()[mKey] = HeldLock{fd, 1, ::getpid()};
  mHeld = true;
}

GroupLock::~GroupLock() {
  if (mKey.empty()) return;
  auto it = HeldLocks().find(mKey);
  if (it == HeldLocks().end() || --it->second.depth > 0) return;
  ::close(it->second.fd);  // closing the last descriptor of the lock releases it
  HeldLocks().erase(it);
}

}  // namespace tq
