#include "platform/print_output.h"

#include <sys/stat.h>
#include <utility>

#include "platform/disk_calls.h"
#include "platform/user_home.h"

namespace tq {
namespace {

PrintOutputRefusalWords gWords;

// False, with rWhy naming rPath and the reason, where rState could not be had.
bool Known(const disk::PathState& rState, const std::string& rPath, std::string* rWhy) {
  if (!rState.Unknown()) return true;
  if (rWhy) *rWhy = rPath + ": " + disk::ErrorText(rState.error);
  return false;
}

}  // namespace

std::string PrintOutputPath(const std::string& rName) {
  if (rName.empty() || rName.front() == '/') return rName;
  const std::string home = UserHomeFolder();
  return home + (home.back() == '/' ? "" : "/") + rName;
}

bool MayTakePrintOutput(const std::string& rPath, std::string* rWhy) {
  if (rWhy) rWhy->clear();
  // The look tells the kind of the file a link leads to without opening it; it never waits.
  const disk::PathState state = disk::Look(rPath);
  if (!Known(state, rPath, rWhy)) return false;
  if (state.regular) return true;
  if (state.present && !state.leadsNowhere) return false;
  // Nothing there, or a link to nothing: a new name, where its folder is one.
  const std::string folderPath = disk::FolderOf(rPath);
  const disk::PathState folder = disk::Look(folderPath);
  if (!Known(folder, folderPath, rWhy)) return false;
  return folder.present && S_ISDIR(folder.st.st_mode);
}

std::string PrintOutputRefusal(const std::string& rPath, const std::string& rWhy) {
  if (gWords) return gWords(rPath, rWhy);
  return rPath + ": not a file a printout can be written to" + (rWhy.empty() ? "" : "\r\n" + rWhy);
}

PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords) {
  return std::exchange(gWords, std::move(rWords));
}

}  // namespace tq
