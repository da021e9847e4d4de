// The include graph of the source folders stays a tree: no folder reaches back to one that
// reaches it (directly or round a longer way), core/ includes only core/ and platform/, and
// platform/ only itself. The test reads the sources' include lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tq::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TQ_SOURCE_DIR;

// Top-level folders holding program sources.
std::set<std::string> SourceFolders() {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kSourceDir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.starts_with(".") || name.starts_with("build")) continue;
    if (name == "tests" || name == "data" || name == "scripts" || name == "bench") continue;
    folders.insert(name);
  }
  return folders;
}

struct Include {
  std::string file;  // relative to the source folder
  std::string target;
};

// For each folder, the project includes of its sources that name another top-level folder.
std::map<std::string, std::vector<Include>> IncludesBetweenFolders(const std::set<std::string>& rFolders) {
  static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"/]+)/[^"]*")");
  std::map<std::string, std::vector<Include>> edges;
  for (const std::string& folder : rFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string target = match[1];
        if (target == folder || !rFolders.count(target)) continue;
        edges[folder].push_back({fs::relative(entry.path(), kSourceDir).string(), target});
      }
    }
  }
  return edges;
}

TEST(IncludeLayers, CoreAndPlatformIncludeNothingAboveThem) {
  const auto edges = IncludesBetweenFolders(SourceFolders());
  ASSERT_FALSE(edges.empty());  // the sources were found
  const std::map<std::string, std::set<std::string>> allowed = {{"core", {"platform"}}, {"platform", {}}};
  for (const auto& [folder, may] : allowed) {
    if (!edges.count(folder)) continue;
    for (const Include& include : edges.at(folder))
      EXPECT_TRUE(may.count(include.target)) << include.file << " includes " << include.target << "/";
  }
}

TEST(IncludeLayers, NoFolderCycle) {
  const auto edges = IncludesBetweenFolders(SourceFolders());
  std::map<std::string, std::set<std::string>> graph;
  for (const auto& [folder, includes] : edges)
    for (const Include& include : includes) graph[folder].insert(include.target);
  // Depth-first search; a folder met again while still on the path closes a cycle.
  std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& rFolder) {
    state[rFolder] = 1;
    path.push_back(rFolder);
    for (const std::string& next : graph[rFolder]) {
      if (state[next] == 1) {
        std::string cycle;
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
        std::set<std::string> files;
        for (const Include& include : edges.at(rFolder))
          if (include.target == next) files.insert(include.file);
        std::string where;
        for (const std::string& file : files) where += " " + file;
        ADD_FAILURE() << "folder cycle " << cycle << next << " (" << rFolder << " includes " << next << "/ in"
                      << where << ")";
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[rFolder] = 2;
  };
  for (const auto& [folder, targets] : graph)
    if (state[folder] == 0) visit(folder);
}

}  // namespace
}  // namespace tq::test
