#pragma once
// Sets the process's umask for a test and puts the one before back at the end, however the
// test ends.
#include <sys/stat.h>

namespace tq::test {

struct UmaskScope {
  explicit UmaskScope(mode_t rMask) : before(::umask(rMask)) {}
  ~UmaskScope() { ::umask(before); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;
  mode_t before;
};

}  // namespace tq::test
