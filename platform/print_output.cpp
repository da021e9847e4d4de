#include "platform/print_output.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/disk_calls.h"
#include "platform/name_text.h"
#include "platform/user_home.h"

namespace tq {
namespace {

PrintOutputRefusalWords gWords;

// As many links as the system itself follows in one name before it says they loop.
constexpr int kMostHops = 40;

// The refusal of a name whose look at rPath failed with rError; rWhy gets the reason.
PrintOutputRefusedFor NotLookedAt(const std::string& rPath, int rError, std::string& rWhy) {
  rWhy = rPath + ": " + disk::ErrorText(rError);
  return PrintOutputRefusedFor::kNotFollowed;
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

// The refusal of a new name rPath whose folder is none. rWhy gets "<name>: <system's reason>"
// for the first folder on its way that is missing or is no folder, as the system's open names
// it; a name ending in "/" is itself a folder to be, which no open makes. A look on the way
// that fails gives its own reason.
PrintOutputRefusedFor NoFolderRefusal(const std::string& rPath, std::string& rWhy) {
  for (size_t slash = rPath.find('/', 1); slash != std::string::npos; slash = rPath.find('/', slash + 1)) {
    if (rPath[slash - 1] == '/') continue;  // "//" steps into no other folder
    const std::string folder = rPath.substr(0, slash);
    struct stat st {};
    const bool looked = disk::Allow(DiskCall::kLook, folder) && ::stat(folder.c_str(), &st) == 0;
    const int error = !looked ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (error == 0) continue;
    const bool isTheName = rPath.find_first_not_of('/', slash) == std::string::npos;
    if (error == ENOENT && isTheName) rWhy = rPath + ": " + disk::ErrorText(EISDIR);
    else if (error == ENOENT || error == ENOTDIR) rWhy = folder + ": " + disk::ErrorText(error);
    else return NotLookedAt(folder, error, rWhy);
    break;
  }
  return PrintOutputRefusedFor::kKind;
}

// Why the file rPath, a name followed to its end, may not take a print output, nothing where it
// may; rWhy gets the reason beyond its kind, where there is one.
std::optional<PrintOutputRefusedFor> KindRefusal(const std::string& rPath, std::string& rWhy) {
  // The look tells the kind without opening anything; it never waits.
  const disk::PathState state = disk::Look(rPath);
  if (state.Unknown()) return NotLookedAt(rPath, state.error, rWhy);
  if (state.regular) return std::nullopt;
  // Anything else there may not: a folder, a FIFO, a device, a socket, or a link put there since
  // the name was followed.
  if (state.present) return PrintOutputRefusedFor::kKind;
  // Nothing there: a new name, where its folder is one.
  const std::string folderPath = disk::FolderOf(rPath);
  const disk::PathState folder = disk::Look(folderPath);
  if (folder.Unknown()) return NotLookedAt(folderPath, folder.error, rWhy);
  if (folder.present && S_ISDIR(folder.st.st_mode)) return std::nullopt;
  return NoFolderRefusal(rPath, rWhy);
}

// Why the file rName means may not take a print output, nothing where it may. rFile gets that
// file, or the absolute name where the file's name is not text; rWhy the reason beyond the kind.
std::optional<PrintOutputRefusedFor> RefusalOf(const std::string& rName, std::string& rFile, std::string& rWhy) {
  const std::string named = PrintOutputPath(rName);
  // A name that is not text is neither followed nor looked at: the box would show it altered,
  // and Qt would make a file of the altered name.
  rFile = IsUtf8Text(named) ? PrintOutputFile(rName, rWhy) : named;
  if (!rWhy.empty()) return PrintOutputRefusedFor::kNotFollowed;
  if (!IsUtf8Text(rFile)) {
    rWhy = ShownName(rFile) + ": " + kNotUtf8NameReason;
    rFile = named;
    return PrintOutputRefusedFor::kNotText;
  }
  return KindRefusal(rFile, rWhy);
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

bool MayTakePrintOutput(const std::string& rName, std::string* rWhy, std::string* rFile, PrintOutputRefusedFor* rFor) {
  std::string file, why;
  const std::optional<PrintOutputRefusedFor> refusal = RefusalOf(rName, file, why);
  if (rWhy) *rWhy = why;
  if (rFile) *rFile = file;
  if (rFor) *rFor = refusal.value_or(PrintOutputRefusedFor::kKind);
  return !refusal;
}

std::string PrintOutputRefusal(const std::string& rPath, const std::string& rWhy, PrintOutputRefusedFor rFor) {
  const std::string shown = ShownName(rPath);
  if (gWords) return gWords(shown, rWhy, rFor);
  return shown + ": not a file a printout can be written to" + (rWhy.empty() ? "" : "\r\n" + rWhy);
}

PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords) {
  return std::exchange(gWords, std::move(rWords));
}

}  // namespace tq
