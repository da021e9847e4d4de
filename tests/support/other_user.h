#pragma once
// Runs a stretch of a test as another user than root: the process's effective user and group
// become nobody's, with no supplementary groups, so the folder and file modes apply to it as to
// any user; root's come back at the end, however the test ends. Only a process running as root
// can switch; Held() tells whether it did, Why() why not (for GTEST_SKIP). While it is held the
// process can reach only what any user may (not a checkout in a folder of mode 0700, say), so a
// test holds it around the one call it means to make as that user and nothing else: CanTake()
// asks without keeping it.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace tq::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

class OtherUser {
 public:
  OtherUser() {
    if (::geteuid() != 0) {
      mWhy = "the tests run as user " + std::to_string(::geteuid()) + ", not as root, so no other user can be taken";
      return;
    }
    mGroups.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
    if (::getgroups(int(mGroups.size()), mGroups.data()) < 0 || ::setgroups(0, nullptr) != 0 ||
        ::setegid(kNobodyGroup) != 0 || ::seteuid(kNobody) != 0) {
      mWhy = std::string("root cannot take another user here: ") + std::strerror(errno);
      Restore();
      return;
    }
    mHeld = true;
  }
  ~OtherUser() { Restore(); }
  OtherUser(const OtherUser&) = delete;
  OtherUser& operator=(const OtherUser&) = delete;

  bool Held() const { return mHeld; }
  const std::string& Why() const { return mWhy; }

  // Empty when another user can be taken here, else why not; root's rights are back on return.
  static std::string CanTake() {
    const OtherUser probe;
    return probe.Held() ? std::string() : probe.Why();
  }

 private:
  void Restore() {
    if (::geteuid() != 0 && ::seteuid(0) != 0) return;
    (void)::setegid(0);
    (void)::setgroups(mGroups.size(), mGroups.data());
    mHeld = false;
  }

  bool mHeld = false;
  std::string mWhy;
  std::vector<gid_t> mGroups;
};

}  // namespace tq::test
