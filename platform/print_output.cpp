#include "platform/print_output.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

#include "platform/disk_calls.h"

namespace tq {
namespace {

PrintOutputRefusalWords gWords;

}  // namespace

bool MayTakePrintOutput(const std::string& rPath) {
  // stat tells the kind of the file a link leads to without opening it; it never waits.
  struct stat st {};
  if (::stat(rPath.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  if (errno != ENOENT) return false;
  // Nothing there, or a link to nothing: a new name, where its folder is one.
  return ::stat(disk::FolderOf(rPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string PrintOutputRefusal(const std::string& rPath) {
  if (gWords) return gWords(rPath);
  return rPath + ": not a file a printout can be written to";
}

PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords) {
  return std::exchange(gWords, std::move(rWords));
}

}  // namespace tq
