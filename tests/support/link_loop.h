#pragma once
// A symbolic link that names itself stands in for a file the program reads or writes: every
// look through it fails with "too many levels of symbolic links". It is an unreadable entry,
// not a missing file, and must be left as it is.
#include <filesystem>
#include <string>
#include <system_error>

namespace tq::test {

// Makes the loop at rPath (nothing may be there yet); true when it was made.
inline bool MakeLinkLoop(const std::string& rPath) {
  std::error_code error;
  std::filesystem::create_symlink(std::filesystem::path(rPath).filename(), rPath, error);
  return !error;
}

// True while rPath is still the loop MakeLinkLoop made there.
inline bool IsLinkLoop(const std::string& rPath) {
  std::error_code error;
  return std::filesystem::is_symlink(rPath, error) &&
         std::filesystem::read_symlink(rPath, error) == std::filesystem::path(rPath).filename();
}

}  // namespace tq::test
