#pragma once
// Everything a folder holds, by name, to tell whether something changed it: each file with its
// size and a checksum of its bytes, each folder (and what is inside it), each symbolic link with
// where it leads (never followed), and anything else by its kind alone (a FIFO is never opened).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace tq::test {

inline std::map<std::string, std::string> FolderListing(const std::string& rFolder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> listing;
  for (const auto& entry : fs::recursive_directory_iterator(rFolder)) {
    const std::string name = entry.path().lexically_relative(rFolder).string();  // never through a link
    const fs::file_status status = fs::symlink_status(entry.path());
    if (fs::is_symlink(status)) {
      listing[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_directory(status)) {
      listing[name] = "folder";
    } else if (!fs::is_regular_file(status)) {
      listing[name] = fs::is_fifo(status) ? "FIFO" : fs::is_socket(status) ? "socket" : "device";  // never opened
    } else {
      const std::vector<uint8_t> bytes = ReadBytes(entry.path().string());
      listing[name] = "file of " + std::to_string(bytes.size()) + " bytes, checksum " +
                      std::to_string(std::hash<std::string>{}(std::string(bytes.begin(), bytes.end())));
    }
  }
  return listing;
}

}  // namespace tq::test
