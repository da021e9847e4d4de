#include "platform/print_output.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/disk_calls.h"
#include "platform/user_home.h"

namespace tq {
namespace {

PrintOutputRefusalWords gWords;

// As many links as the system itself follows in one name before it says they loop.
constexpr int kMostHops = 40;

// False, with rWhy naming rPath and the reason, where rState could not be had.
bool Known(const disk::PathState& rState, const std::string& rPath, std::string* rWhy) {
  if (!rState.Unknown()) return true;
  if (rWhy) *rWhy = rPath + ": " + disk::ErrorText(rState.error);
  return false;
}

// The name the link rLink leads to, as its text says it relative to the link's folder; false,
// with errno set, where it cannot be read.
bool LinkTarget(const std::string& rLink, std::string& rTarget) {
  std::array<char, PATH_MAX + 1> text{};
  const ssize_t length = ::readlink(rLink.c_str(), text.data(), text.size());
  if (length < 0) return false;
  if (length == 0 || size_t(length) >= text.size()) {
    errno = length == 0 ? ENOENT : ENAMETOOLONG;
    return false;
  }
  const std::string target(text.data(), size_t(length));
  if (target.front() == '/') {
    rTarget = target;
  } else {
    const std::string folder = disk::FolderOf(rLink);
    rTarget = folder + (folder == "/" ? "" : "/") + target;
  }
  return true;
}

// rPath with its folder as the system names it, where that folder exists; else as it stands.
std::string WithRealFolder(const std::string& rPath) {
  char* folder = ::realpath(disk::FolderOf(rPath).c_str(), nullptr);
  if (!folder) return rPath;
  const std::string real = folder;
  std::free(folder);
  return real + (real == "/" ? "" : "/") + disk::NameOf(rPath);
}

}  // namespace

std::string PrintOutputPath(const std::string& rName) {
  if (rName.empty() || rName.front() == '/') return rName;
  const std::string home = UserHomeFolder();
  return home + (home.back() == '/' ? "" : "/") + rName;
}

std::string PrintOutputFile(const std::string& rName, std::string& rWhy) {
  rWhy.clear();
  const std::string named = PrintOutputPath(rName);
  if (named.empty()) return named;
  std::string path = named;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (!disk::Allow(DiskCall::kLook, path) || ::lstat(path.c_str(), &st) != 0) {
      // Nothing there: a new name at the end of the way. Any other failure leaves it unknown.
      if (errno == ENOENT || errno == ENOTDIR) break;
      rWhy = disk::Reason(path);
      return named;
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (hops == kMostHops) {
      rWhy = named + ": " + disk::ErrorText(ELOOP);
      return named;
    }
    std::string next;
    if (!LinkTarget(path, next)) {
      rWhy = disk::Reason(path);
      return named;
    }
    path = next;
  }
  return path == named ? named : WithRealFolder(path);
}

bool MayTakePrintOutput(const std::string& rName, std::string* rWhy, std::string* rFile) {
  if (rWhy) rWhy->clear();
  std::string why;
  const std::string path = PrintOutputFile(rName, why);
  if (rFile) *rFile = path;
  if (!why.empty()) {
    if (rWhy) *rWhy = why;
    return false;
  }
  // The look tells the kind without opening anything; it never waits.
  const disk::PathState state = disk::Look(path);
  if (!Known(state, path, rWhy)) return false;
  if (state.regular) return true;
  // Anything else there may not: a folder, a FIFO, a device, a socket, or a link put there since
  // the name was followed.
  if (state.present) return false;
  // Nothing there: a new name, where its folder is one.
  const std::string folderPath = disk::FolderOf(path);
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
