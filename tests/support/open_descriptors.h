#pragma once
// How many descriptors the process holds open: a failed call that leaves one open shows as a
// count that grew.
#include <cstddef>
#include <filesystem>

namespace tq::test {

inline size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

}  // namespace tq::test
