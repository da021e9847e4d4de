// The radio's memory map stands in one place: no source of link/ outside link/image_areas.h
// and the area tables (link/…_layout.h) names a radio address of its own. The test reads the
// sources and looks for four-digit hexadecimal literals outside comments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace tq::test {
namespace {

namespace fs = std::filesystem;

TEST(MemoryMap, NoPackerNamesAnAddressOfItsOwn) {
  const fs::path link = fs::path(TQ_SOURCE_DIR) / "link";
  static const std::regex kAddress(R"(\b0[xX][0-9A-Fa-f]{4}\b)");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(link)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    if (name == "image_areas.h" || name.ends_with("_layout.h")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = line.substr(0, line.find("//"));
      EXPECT_FALSE(std::regex_search(code, kAddress)) << name << ":" << number << ": " << line;
    }
  }
  EXPECT_GT(files, 10);  // the sources were found
}

}  // namespace
}  // namespace tq::test
