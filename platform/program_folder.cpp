/*
 * Holds the program folder in one shared string, "." until set, and joins relative paths to it.
 */
#include "platform/program_folder.h"

#include <algorithm>

namespace tq {
namespace {
std::string gProgramFolder = ".";
}

std::string ProgramFolder() { return gProgramFolder; }

void SetProgramFolder(const std::string& rFolder) {
  gProgramFolder = rFolder;
  while (gProgramFolder.size() > 1 && gProgramFolder.back() == '/') gProgramFolder.pop_back();
}

std::string NativePath(const std::string& rPath) {
  std::string p = rPath;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

std::string ProgramFile(const std::string& rRelative) {
  std::string rel = NativePath(rRelative);
  while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
  return gProgramFolder + "/" + rel;
}

}  // namespace tq
