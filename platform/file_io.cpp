#include "platform/file_io.h"

#include <utility>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {
namespace {

WriteFaultHook gWriteFault;

RenameOperation gRename = [](const std::string& rFrom, const std::string& rTo) {
  return std::rename(rFrom.c_str(), rTo.c_str());
};

std::string Reason(const std::string& rPath) { return rPath + ": " + std::strerror(errno); }

std::string FolderOf(const std::string& rPath) {
  size_t slash = rPath.find_last_of('/');
  return slash == std::string::npos ? "." : rPath.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& rPath) {
  size_t slash = rPath.find_last_of('/');
  return slash == std::string::npos ? rPath : rPath.substr(slash + 1);
}

// Makes the renames and removals in the folder of rPath last through a power cut.
void SyncFolderOf(const std::string& rPath) {
  int fd = ::open(FolderOf(rPath).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool Exists(const std::string& rPath) {
  struct stat st {};
  return ::lstat(rPath.c_str(), &st) == 0;
}

// Writes rBytes whole to rTemp (created anew, never through a link) and flushes it, with the
// permissions rPath has; false with the reason otherwise, leaving no rTemp behind.
bool WriteTemporary(const std::string& rPath, const std::string& rTemp,
                    const std::vector<uint8_t>& rBytes, std::string& rError) {
  ::unlink(rTemp.c_str());  // a leftover of an interrupted write
  int fd = ::open(rTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    rError = Reason(rPath);
    return false;
  }
  size_t done = 0;
  while (done < rBytes.size()) {
    ssize_t n = ::write(fd, rBytes.data() + done, rBytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      rError = Reason(rPath);
      ::close(fd);
      ::unlink(rTemp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // Keep the permissions the old file had; a new file gets the usual ones.
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(rPath.c_str(), &old) == 0) mode = old.st_mode & 07777;
  ::fchmod(fd, mode);
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    rError = Reason(rPath);
    ::unlink(rTemp.c_str());
    return false;
  }
  return true;
}

// A file of the group that exists but cannot be replaced is found before anything changes.
bool CheckReplaceable(const std::string& rPath, std::string& rError) {
  if (gWriteFault && gWriteFault(rPath)) {
    errno = EIO;
  } else if (::access(rPath.c_str(), F_OK) == 0 && ::access(rPath.c_str(), W_OK) != 0) {
    errno = EACCES;  // a read-only file counts as a failure, as writing it in place would
  } else if (struct stat st {}; ::stat(rPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;  // a folder or device cannot be renamed over
  } else {
    return true;
  }
  rError = Reason(rPath);
  return false;
}

// The journal lists the names (without folder) of the group's files, each ended by a zero
// byte, behind a first line that tells it from anything else.
constexpr char kJournalMark[] = "TQ-406N group write 1\n";

std::vector<uint8_t> JournalBytes(const std::vector<FileToWrite>& rFiles) {
  std::string text = kJournalMark;
  for (const FileToWrite& file : rFiles) {
    text += NameOf(file.path);
    text += '\0';
  }
  return {text.begin(), text.end()};
}

// The files a journal names, in the journal's folder; false for anything but a journal this
// program wrote (so a strange file never makes it rename anything outside those names).
bool ReadJournal(const std::string& rJournal, const std::vector<std::string>& rGroup,
                 std::vector<std::string>& rPaths) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileStart(rJournal, 64 * 1024, bytes, error)) return false;
  std::string text(bytes.begin(), bytes.end());
  if (text.rfind(kJournalMark, 0) != 0) return false;
  text.erase(0, sizeof kJournalMark - 1);
  std::string folder = FolderOf(rJournal);
  while (!text.empty()) {
    size_t end = text.find('\0');
    if (end == std::string::npos || end == 0) return false;
    std::string name = text.substr(0, end);
    text.erase(0, end + 1);
    if (name.find('/') != std::string::npos || name == "." || name == "..") return false;
    std::string path = folder + "/" + name;
    // Only files of the group being read are ever touched.
    bool inGroup = std::any_of(rGroup.begin(), rGroup.end(),
                               [&](const std::string& p) { return NameOf(p) == name && FolderOf(p) == folder; });
    if (!inGroup) return false;
    rPaths.push_back(path);
  }
  return !rPaths.empty();
}

// Puts the old files back after the replacement of rFiles[rFailed] failed, newest first. Each
// new file returns to its temporary name before its old one comes back, so while the journal
// remains, the next FinishGroupWrite can still complete the new group whatever stops this.
bool PutOldFilesBack(const std::vector<FileToWrite>& rFiles, const std::vector<bool>& rHadOld,
                     size_t rFailed) {
  for (size_t j = rFailed + 1; j-- > 0;) {
    const std::string& path = rFiles[j].path;
    if (j < rFailed && gRename(path, NewFilePath(path)) != 0) return false;
    if (rHadOld[j] && Exists(OldFilePath(path)) && gRename(OldFilePath(path), path) != 0) return false;
  }
  return true;
}

}  // namespace

RenameOperation SetRenameOperation(RenameOperation rRename) {
  RenameOperation old = std::move(gRename);
  gRename = rRename ? std::move(rRename)
                    : RenameOperation([](const std::string& a, const std::string& b) {
                        return std::rename(a.c_str(), b.c_str());
                      });
  return old;
}

WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails) { return std::exchange(gWriteFault, std::move(rFails)); }

std::string NewFilePath(const std::string& rPath) { return rPath + ".save-new"; }
std::string OldFilePath(const std::string& rPath) { return rPath + ".save-old"; }
std::string GroupJournalPath(const std::string& rFirstPath) { return rFirstPath + ".save-journal"; }

bool FileExists(const std::string& rPath) {
  struct stat st {};
  return ::stat(rPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& rPath, std::vector<uint8_t>& rBytes, std::string& rError) {
  return ReadFileStart(rPath, SIZE_MAX, rBytes, rError);
}

bool ReadFileStart(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes,
                   std::string& rError) {
  rBytes.clear();
  FILE* f = std::fopen(rPath.c_str(), "rb");
  if (!f) {
    rError = Reason(rPath);
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  size_t n;
  while (bytes.size() < rMaxBytes &&
         (n = std::fread(buffer, 1, std::min(sizeof buffer, rMaxBytes - bytes.size()), f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    rError = Reason(rPath);
    return false;
  }
  rBytes = std::move(bytes);
  return true;
}

bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError) {
  return WriteFilesTogether({{rPath, rBytes}}, rError);
}

bool FinishGroupWrite(const std::vector<std::string>& rPaths, std::string& rError) {
  if (rPaths.empty()) return true;
  const std::string journal = GroupJournalPath(rPaths[0]);
  if (Exists(journal)) {
    // The journal is written only once every new file is complete: finish the renames.
    std::vector<std::string> named;
    if (!ReadJournal(journal, rPaths, named)) {
      errno = EINVAL;
      rError = Reason(journal);
      return false;
    }
    for (const std::string& path : named) {
      if (Exists(NewFilePath(path)) && gRename(NewFilePath(path), path) != 0) {
        rError = Reason(path);
        return false;  // the journal stays, so a later open tries again
      }
    }
    SyncFolderOf(journal);
    for (const std::string& path : named) ::unlink(OldFilePath(path).c_str());
    ::unlink(journal.c_str());
  }
  // Without a journal, new files are unfinished and old ones no longer needed.
  for (const std::string& path : rPaths) {
    ::unlink(NewFilePath(path).c_str());
    ::unlink(OldFilePath(path).c_str());
  }
  SyncFolderOf(rPaths[0]);
  return true;
}

bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError) {
  if (rFiles.empty()) return true;
  std::vector<std::string> paths;
  for (const FileToWrite& file : rFiles) paths.push_back(file.path);
  const bool group = rFiles.size() > 1;
  if (group && !FinishGroupWrite(paths, rError)) return false;

  // 1. Every new file written whole beside its old one; nothing is replaced yet.
  for (size_t i = 0; i < rFiles.size(); ++i) {
    if (!CheckReplaceable(rFiles[i].path, rError) ||
        !WriteTemporary(rFiles[i].path, NewFilePath(rFiles[i].path), rFiles[i].bytes, rError)) {
      for (size_t j = 0; j < i; ++j) ::unlink(NewFilePath(rFiles[j].path).c_str());
      return false;
    }
  }
  if (!group) {
    if (gRename(NewFilePath(rFiles[0].path), rFiles[0].path) != 0) {
      rError = Reason(rFiles[0].path);
      ::unlink(NewFilePath(rFiles[0].path).c_str());
      return false;
    }
    SyncFolderOf(rFiles[0].path);
    return true;
  }

  // 2. The journal: from here on the new group is complete on disk, so an interrupted
  // replacement is finished by the next FinishGroupWrite.
  const std::string journal = GroupJournalPath(rFiles[0].path);
  const std::string journalNew = NewFilePath(journal);
  if (!WriteTemporary(journal, journalNew, JournalBytes(rFiles), rError) || gRename(journalNew, journal) != 0) {
    if (rError.empty()) rError = Reason(journal);
    ::unlink(journalNew.c_str());
    for (const std::string& path : paths) ::unlink(NewFilePath(path).c_str());
    return false;
  }
  SyncFolderOf(journal);

  // 3. Each old file set aside, its new one renamed into place.
  std::vector<bool> hadOld(rFiles.size(), false);
  for (size_t i = 0; i < rFiles.size(); ++i) {
    const std::string& path = rFiles[i].path;
    hadOld[i] = Exists(path);
    if ((hadOld[i] && gRename(path, OldFilePath(path)) != 0) || gRename(NewFilePath(path), path) != 0) {
      rError = Reason(path);
      // Back to the old group; the journal goes only once that worked, so a failure while
      // putting back still ends in the whole new group at the next open.
      if (PutOldFilesBack(rFiles, hadOld, i)) {
        ::unlink(journal.c_str());
        for (const std::string& p : paths) ::unlink(NewFilePath(p).c_str());
      }
      SyncFolderOf(journal);
      return false;
    }
  }
  SyncFolderOf(journal);
  // 4. Done: the old files and then the journal go.
  for (const std::string& path : paths) ::unlink(OldFilePath(path).c_str());
  ::unlink(journal.c_str());
  SyncFolderOf(journal);
  return true;
}

}  // namespace tq
