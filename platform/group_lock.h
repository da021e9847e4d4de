#pragma once
// Keeps other running copies of the program out of a folder's groups while one copy saves or
// settles a group there: a save and a recovery of one group must never run at the same time,
// or one would take the other's files for leftovers. The lock is the system's advisory lock
// on the folder itself (no file is made for it), and the system drops it when the process
// ends, however it ends. Within one process the lock is taken again freely: a save settles
// its group and then writes it under the one lock.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tq {

class GroupLock {
 public:
  // Locks the folder that holds rFileInFolder, waiting up to the lock wait while another copy
  // holds it. A file system that keeps no such locks is used without one.
  explicit GroupLock(const std::string& rFileInFolder);
  ~GroupLock();
  GroupLock(const GroupLock&) = delete;
  GroupLock& operator=(const GroupLock&) = delete;
  // False when another copy kept the folder locked the whole wait: nothing may be changed or
  // read there then.
  bool Held() const { return mHeld; }

 private:
  bool mHeld = false;
  std::string mKey;  // the folder's identity in the process's table of held locks
};

// Whether this process holds the lock of any folder now. Nothing is shown to the user meanwhile:
// another copy would wait on the lock while the user reads, and then find the group busy.
bool HoldsAGroupLock();

// The longest an open or a save waits for another copy to finish; returns the wait it replaces.
std::chrono::milliseconds SetGroupLockWait(std::chrono::milliseconds rWait);
// Called once each time a lock is found held by another copy, before the wait (tests use it to
// know that a second copy is waiting). Returns the hook it replaces.
std::function<void()> SetGroupLockBusyHook(std::function<void()> rHook);

// The reason given for a group another copy kept locked: "<file>: in use by another copy of the
// program".
std::string GroupBusyReason(const std::string& rPath);

}  // namespace tq
