#include "platform/file_io.h"

#include <utility>

#include <algorithm>
#include <array>
#include <atomic>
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

// --- Reading regular files ---------------------------------------------------------------------

std::atomic<uint64_t> gBytesRead{0};

// Opens rPath for reading only when it is a regular file; anything else is refused before it
// is opened (a FIFO would wait for a writer, a device for its data), and the check is made
// again on the open file against a swap in between. -1 with rError set otherwise.
int OpenRegularFile(const std::string& rPath, struct stat& rStat, std::string& rError) {
  if (::stat(rPath.c_str(), &rStat) != 0) {
    rError = Reason(rPath);
    return -1;
  }
  if (!S_ISREG(rStat.st_mode)) {
    rError = rPath + ": not a regular file";
    return -1;
  }
  int fd = ::open(rPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    rError = Reason(rPath);
    return -1;
  }
  if (::fstat(fd, &rStat) != 0 || !S_ISREG(rStat.st_mode)) {
    rError = rPath + ": not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to rCount bytes at the file's current place; the count read, or -1.
ssize_t ReadSome(int rFd, uint8_t* rTo, size_t rCount) {
  for (;;) {
    ssize_t n = ::read(rFd, rTo, rCount);
    if (n >= 0) gBytesRead += uint64_t(n);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// --- Checksums --------------------------------------------------------------------------------

// CRC-32 (the common reflected polynomial 0xEDB88320).
uint32_t Crc32(uint32_t rCrc, const uint8_t* rBytes, size_t rCount) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  rCrc = ~rCrc;
  for (size_t i = 0; i < rCount; ++i) rCrc = table[(rCrc ^ rBytes[i]) & 0xFF] ^ (rCrc >> 8);
  return ~rCrc;
}

// The size and checksum of a file's content.
struct FileSum {
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const FileSum&) const = default;
};

FileSum SumOf(const std::vector<uint8_t>& rBytes) { return {rBytes.size(), Crc32(0, rBytes.data(), rBytes.size())}; }

// The sum of a regular file, read in chunks; with rExpected, a file of another size is not read.
bool SumOfFile(const std::string& rPath, FileSum& rSum, const FileSum* rExpected = nullptr) {
  struct stat st {};
  std::string error;
  int fd = OpenRegularFile(rPath, st, error);
  if (fd < 0) return false;
  if (rExpected && uint64_t(st.st_size) != rExpected->size) {
    ::close(fd);
    return false;
  }
  FileSum sum;
  uint8_t buffer[65536];
  ssize_t n;
  while ((n = ReadSome(fd, buffer, sizeof buffer)) > 0) {
    sum.crc = Crc32(sum.crc, buffer, size_t(n));
    sum.size += uint64_t(n);
  }
  ::close(fd);
  if (n < 0) return false;
  rSum = sum;
  return true;
}

// True when rPath is a regular file holding exactly the content rSum describes.
bool Holds(const std::string& rPath, const FileSum& rSum) {
  FileSum sum;
  return SumOfFile(rPath, sum, &rSum) && sum == rSum;
}

// --- The journal ------------------------------------------------------------------------------

// What the journal records of each file of the group, in the group's order.
struct JournalEntry {
  std::string name;      // without folder: every file of a group lies in the journal's folder
  bool written = false;  // replaced by this write (else left as it is)
  bool hadOld = false;   // there was a file to replace
  FileSum oldSum, newSum;
};

// Layout: the mark line; one byte, the number of entries; per entry one byte the name's
// length, the name, one byte of flags (1 written, 2 had an old file), the old size (8 bytes)
// and checksum (4 bytes), the new size and checksum; at the end the checksum of everything
// before it. Numbers little-endian. A journal of any other form (one written by an earlier
// version among them) is not whole.
constexpr char kJournalMark[] = "TQ-406N group write 2\n";
constexpr size_t kJournalMaxSize = 64 * 1024;
constexpr size_t kJournalMaxEntries = 16;

void PutNumber(std::vector<uint8_t>& rOut, uint64_t rValue, int rBytes) {
  for (int i = 0; i < rBytes; ++i) rOut.push_back(uint8_t(rValue >> (8 * i)));
}

std::vector<uint8_t> JournalBytes(const std::vector<JournalEntry>& rEntries) {
  std::vector<uint8_t> out(kJournalMark, kJournalMark + sizeof kJournalMark - 1);
  out.push_back(uint8_t(rEntries.size()));
  for (const JournalEntry& e : rEntries) {
    out.push_back(uint8_t(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.push_back(uint8_t((e.written ? 1 : 0) | (e.hadOld ? 2 : 0)));
    PutNumber(out, e.oldSum.size, 8);
    PutNumber(out, e.oldSum.crc, 4);
    PutNumber(out, e.newSum.size, 8);
    PutNumber(out, e.newSum.crc, 4);
  }
  PutNumber(out, Crc32(0, out.data(), out.size()), 4);
  return out;
}

// Reads the fields of a journal in order; any read past the end makes it fail.
struct JournalReader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;
  uint64_t Number(int rBytes) {
    if (bytes.size() - at < size_t(rBytes)) {
      ok = false;
      return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < rBytes; ++i) value |= uint64_t(bytes[at + i]) << (8 * i);
    at += size_t(rBytes);
    return value;
  }
};

// The entries of a whole journal for the group rGroup: false for a journal that is cut short,
// altered, of another form, or made for another group (other names, another order).
bool ParseJournal(const std::vector<uint8_t>& rBytes, const std::vector<std::string>& rGroup,
                  std::vector<JournalEntry>& rEntries) {
  const size_t markSize = sizeof kJournalMark - 1;
  if (rBytes.size() < markSize + 1 + 4 || !std::equal(kJournalMark, kJournalMark + markSize, rBytes.begin()))
    return false;
  JournalReader tail{rBytes, rBytes.size() - 4};
  if (uint32_t(tail.Number(4)) != Crc32(0, rBytes.data(), rBytes.size() - 4)) return false;
  const std::vector<uint8_t> body(rBytes.begin(), rBytes.end() - 4);
  JournalReader in{body, markSize};
  const size_t count = size_t(in.Number(1));
  if (count != rGroup.size() || count > kJournalMaxEntries) return false;
  std::vector<JournalEntry> entries(count);
  for (size_t i = 0; i < count && in.ok; ++i) {
    JournalEntry& e = entries[i];
    const size_t length = size_t(in.Number(1));
    if (!in.ok || body.size() - in.at < length) return false;
    e.name.assign(body.begin() + long(in.at), body.begin() + long(in.at + length));
    in.at += length;
    const uint64_t flags = in.Number(1);
    e.written = flags & 1;
    e.hadOld = flags & 2;
    e.oldSum.size = in.Number(8);
    e.oldSum.crc = uint32_t(in.Number(4));
    e.newSum.size = in.Number(8);
    e.newSum.crc = uint32_t(in.Number(4));
    if (flags > 3 || e.name != NameOf(rGroup[i])) return false;  // only this group's own files
  }
  if (!in.ok || in.at != body.size()) return false;
  rEntries = std::move(entries);
  return true;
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

// --- Recovery ---------------------------------------------------------------------------------

bool Undecided(const std::string& rPath, const std::string& rWhy, std::string& rError) {
  rError = rPath + ": " + rWhy + "; left as it is";
  return false;
}

bool RenameOrSay(const std::string& rFrom, const std::string& rTo, std::string& rError) {
  if (gRename(rFrom, rTo) == 0) return true;
  rError = Reason(rFrom);
  return false;
}

// With a whole journal: completes the new group when every new file is there as recorded,
// else puts back the old group, whose files must then all be found as recorded. The journal
// stays until that is done, so a stop in between is settled the same way at the next call.
bool SettleFromJournal(const std::vector<std::string>& rPaths, const std::vector<JournalEntry>& rEntries,
                       const std::string& rJournal, std::string& rError) {
  const size_t n = rPaths.size();
  std::vector<bool> newAside(n, false);  // the new content still under its temporary name
  bool newWhole = true;
  for (size_t i = 0; i < n; ++i) {
    if (!rEntries[i].written) continue;
    if (Holds(NewFilePath(rPaths[i]), rEntries[i].newSum)) newAside[i] = true;
    else if (!Holds(rPaths[i], rEntries[i].newSum)) newWhole = false;
  }
  if (newWhole) {
    // Nothing unknown is removed: a set-aside file must hold the old content, and a temporary
    // one that is not the new content must not be there at all.
    for (size_t i = 0; i < n; ++i) {
      const JournalEntry& e = rEntries[i];
      if (!e.written) continue;
      if (Exists(OldFilePath(rPaths[i])) && !(e.hadOld && Holds(OldFilePath(rPaths[i]), e.oldSum)))
        return Undecided(OldFilePath(rPaths[i]), "holds content of neither version", rError);
      if (!newAside[i] && Exists(NewFilePath(rPaths[i])))
        return Undecided(NewFilePath(rPaths[i]), "holds content of neither version", rError);
    }
    for (size_t i = 0; i < n; ++i)
      if (newAside[i] && !RenameOrSay(NewFilePath(rPaths[i]), rPaths[i], rError)) return false;
    SyncFolderOf(rJournal);
    // The new group is whole in place: the old files and any other temporary go.
    for (size_t i = 0; i < n; ++i) {
      if (!rEntries[i].written) continue;
      ::unlink(OldFilePath(rPaths[i]).c_str());
      ::unlink(NewFilePath(rPaths[i]).c_str());
    }
    SyncFolderOf(rJournal);
    ::unlink(rJournal.c_str());
    SyncFolderOf(rJournal);
    return true;
  }

  // The new group is not whole: every old file must be found as recorded, and what stands in
  // a file's place must be its new content (or its old), never something unknown.
  std::vector<bool> oldAside(n, false);
  for (size_t i = 0; i < n; ++i) {
    const JournalEntry& e = rEntries[i];
    if (!e.written) continue;
    const std::string& path = rPaths[i];
    if (e.hadOld) {
      if (Holds(OldFilePath(path), e.oldSum)) oldAside[i] = true;
      else if (!Holds(path, e.oldSum)) return Undecided(path, "its old content is not whole", rError);
      else if (Exists(OldFilePath(path)))
        return Undecided(OldFilePath(path), "holds content of neither version", rError);
    }
    if (Exists(path) && (!e.hadOld || oldAside[i]) && !Holds(path, e.newSum) &&
        !(e.hadOld && Holds(path, e.oldSum)))
      return Undecided(path, "holds content of neither version", rError);
  }
  for (size_t i = n; i-- > 0;) {
    const JournalEntry& e = rEntries[i];
    if (!e.written) continue;
    const std::string& path = rPaths[i];
    if (oldAside[i]) {
      if (!RenameOrSay(OldFilePath(path), path, rError)) return false;
    } else if (!e.hadOld && Exists(path)) {
      // A file the unfinished write made: back to its temporary name, removed below.
      if (!RenameOrSay(path, NewFilePath(path), rError)) return false;
    }
  }
  SyncFolderOf(rJournal);
  for (size_t i = 0; i < n; ++i) {
    if (!rEntries[i].written) continue;
    ::unlink(NewFilePath(rPaths[i]).c_str());
  }
  SyncFolderOf(rJournal);
  ::unlink(rJournal.c_str());
  SyncFolderOf(rJournal);
  return true;
}

// Without a whole journal, from the files present alone. rInterrupted: a journal that is not
// whole says a write was under way, so a file in place beside its set-aside one is the new one.
// Each set-aside file returns to its place; once the old group stands, the temporary files of
// the unfinished write go, and the journal with them.
// The decisions of SettleWithoutJournal, made before anything moves, so a group it cannot
// settle is left exactly as it is.
bool CanSettleWithoutJournal(const std::vector<std::string>& rPaths, bool rInterrupted, std::string& rError) {
  bool anyAside = false;
  for (const std::string& path : rPaths) anyAside = anyAside || Exists(OldFilePath(path));
  for (const std::string& path : rPaths) {
    const bool file = Exists(path), old = Exists(OldFilePath(path)), fresh = Exists(NewFilePath(path));
    if (old && file && (!rInterrupted || fresh))
      return Undecided(path, "a set-aside file lies beside it and nothing tells which is older", rError);
    // Once a write set files aside, a file in place with neither companion may be a new one
    // that had no old file, or one the write never touched: that cannot be told.
    if (rInterrupted && anyAside && file && !old && !fresh)
      return Undecided(path, "cannot tell whether it is old or new", rError);
  }
  return true;
}

bool SettleWithoutJournal(const std::vector<std::string>& rPaths, bool rInterrupted,
                          const std::string& rJournal, std::string& rError) {
  if (!CanSettleWithoutJournal(rPaths, rInterrupted, rError)) return false;
  const size_t n = rPaths.size();
  std::vector<bool> file(n), old(n);
  for (size_t i = 0; i < n; ++i) {
    file[i] = Exists(rPaths[i]);
    old[i] = Exists(OldFilePath(rPaths[i]));
  }
  bool moved = false;
  for (size_t i = n; i-- > 0;) {
    if (!old[i]) continue;
    if (file[i] && !RenameOrSay(rPaths[i], NewFilePath(rPaths[i]), rError)) return false;
    if (!RenameOrSay(OldFilePath(rPaths[i]), rPaths[i], rError)) return false;
    moved = true;
  }
  if (moved) SyncFolderOf(rPaths[0]);
  // The old group stands: temporary files whose file is there are unfinished writes. One whose
  // file is missing stays (the next write of the group replaces it).
  bool removed = false;
  for (const std::string& path : rPaths)
    if (Exists(path) && Exists(NewFilePath(path))) removed = ::unlink(NewFilePath(path).c_str()) == 0 || removed;
  if (rInterrupted) removed = ::unlink(rJournal.c_str()) == 0 || removed;
  if (removed) SyncFolderOf(rPaths[0]);  // nothing to make last when nothing changed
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

bool FileMissing(const std::string& rPath) {
  struct stat st {};
  return ::stat(rPath.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

int OpenRegularFile(const std::string& rPath, std::string& rError) {
  struct stat st {};
  return OpenRegularFile(rPath, st, rError);
}

bool ReadWholeFile(const std::string& rPath, std::vector<uint8_t>& rBytes, std::string& rError) {
  return ReadFileStart(rPath, SIZE_MAX, rBytes, rError);
}

uint64_t FileBytesRead() { return gBytesRead.load(); }

bool ReadFileStart(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes,
                   std::string& rError) {
  rBytes.clear();
  struct stat st {};
  int fd = OpenRegularFile(rPath, st, rError);
  if (fd < 0) return false;
  std::vector<uint8_t> bytes;
  // Room for what the file holds now, within the limit; a file that grows meanwhile is read on.
  bytes.reserve(std::min<uint64_t>(rMaxBytes, std::min<uint64_t>(uint64_t(st.st_size), 1u << 24)));
  uint8_t buffer[65536];
  ssize_t n = 0;
  while (bytes.size() < rMaxBytes &&
         (n = ReadSome(fd, buffer, std::min(sizeof buffer, rMaxBytes - bytes.size()))) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  if (n < 0) {
    rError = Reason(rPath);
    ::close(fd);
    return false;
  }
  ::close(fd);
  rBytes = std::move(bytes);
  return true;
}

bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError) {
  return WriteFilesTogether({{rPath, rBytes}}, rError);
}

bool WriteFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError) {
  struct stat st {};
  if (::stat(rPath.c_str(), &st) != 0 && !FileMissing(rPath)) {
    rError = Reason(rPath);  // a link loop or the like (errno as FileMissing found it): refused
    return false;
  }
  if (!S_ISREG(st.st_mode) || uint64_t(st.st_size) <= rBytes.size())
    return WriteWholeFile(rPath, rBytes, rError);  // nothing behind the start to keep
  if (!CheckReplaceable(rPath, rError)) return false;
  int fd = ::open(rPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    rError = fd < 0 ? Reason(rPath) : rPath + ": not a regular file";
    if (fd >= 0) ::close(fd);
    return false;
  }
  size_t done = 0;
  while (done < rBytes.size()) {
    ssize_t n = ::pwrite(fd, rBytes.data() + done, rBytes.size() - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      rError = Reason(rPath);
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    rError = Reason(rPath);
    return false;
  }
  return true;
}

bool FinishGroupWrite(const std::vector<std::string>& rPaths, std::string& rError) {
  if (rPaths.empty()) return true;
  const std::string journal = GroupJournalPath(rPaths[0]);
  // The journal's own temporary: a write stopped before its journal was in place, which had
  // not touched the group yet. It never holds the only copy of anything.
  if (struct stat st {}; ::lstat(NewFilePath(journal).c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
    ::unlink(NewFilePath(journal).c_str());
  struct stat st {};
  if (::lstat(journal.c_str(), &st) != 0) return SettleWithoutJournal(rPaths, false, journal, rError);
  if (!S_ISREG(st.st_mode)) return Undecided(journal, "not a regular file", rError);
  std::vector<uint8_t> bytes;
  std::vector<JournalEntry> entries;
  if (ReadFileStart(journal, kJournalMaxSize + 1, bytes, rError) && bytes.size() <= kJournalMaxSize &&
      ParseJournal(bytes, rPaths, entries)) {
    // The files the write left alone are settled as without a journal; whether they can be
    // is known before anything moves.
    std::vector<std::string> untouched;
    for (size_t i = 0; i < rPaths.size(); ++i)
      if (!entries[i].written) untouched.push_back(rPaths[i]);
    return CanSettleWithoutJournal(untouched, false, rError) &&
           SettleFromJournal(rPaths, entries, journal, rError) &&
           SettleWithoutJournal(rPaths, false, journal, rError);
  }
  return SettleWithoutJournal(rPaths, true, journal, rError);
}

bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError,
                        const std::vector<std::string>& rGroup) {
  if (rFiles.empty()) return true;
  std::vector<std::string> paths;
  for (const FileToWrite& file : rFiles) paths.push_back(file.path);
  const std::vector<std::string>& group = rGroup.empty() ? paths : rGroup;
  const bool journaled = rFiles.size() > 1;
  if (journaled) {
    bool inGroup = group.size() <= kJournalMaxEntries && group[0] == paths[0];
    for (const std::string& path : paths)
      inGroup = inGroup && std::count(group.begin(), group.end(), path) == 1 && FolderOf(path) == FolderOf(group[0]) &&
                NameOf(path).size() <= 255;
    if (!inGroup) {
      errno = EINVAL;
      rError = Reason(paths[0]);
      return false;
    }
    if (!FinishGroupWrite(group, rError)) return false;
  }

  // 1. Every new file written whole beside its old one; nothing is replaced yet.
  for (size_t i = 0; i < rFiles.size(); ++i) {
    if (!CheckReplaceable(rFiles[i].path, rError) ||
        !WriteTemporary(rFiles[i].path, NewFilePath(rFiles[i].path), rFiles[i].bytes, rError)) {
      for (size_t j = 0; j < i; ++j) ::unlink(NewFilePath(rFiles[j].path).c_str());
      return false;
    }
  }
  if (!journaled) {
    if (gRename(NewFilePath(rFiles[0].path), rFiles[0].path) != 0) {
      rError = Reason(rFiles[0].path);
      ::unlink(NewFilePath(rFiles[0].path).c_str());
      return false;
    }
    SyncFolderOf(rFiles[0].path);
    return true;
  }

  // 2. The journal: the whole group, and for each written file its old content (when there is
  // one) and its new content, by size and checksum. From here on the new group is complete on
  // disk, so an interrupted replacement is finished by the next FinishGroupWrite.
  std::vector<JournalEntry> entries;
  for (const std::string& path : group) {
    JournalEntry entry;
    entry.name = NameOf(path);
    auto it = std::find(paths.begin(), paths.end(), path);
    if (it != paths.end()) {
      entry.written = true;
      entry.newSum = SumOf(rFiles[size_t(it - paths.begin())].bytes);
      entry.hadOld = Exists(path);
      if (entry.hadOld && !SumOfFile(path, entry.oldSum)) {
        rError = Reason(path);
        for (const std::string& p : paths) ::unlink(NewFilePath(p).c_str());
        return false;
      }
    }
    entries.push_back(entry);
  }
  const std::string journal = GroupJournalPath(rFiles[0].path);
  const std::string journalNew = NewFilePath(journal);
  if (!WriteTemporary(journal, journalNew, JournalBytes(entries), rError) || gRename(journalNew, journal) != 0) {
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
        SyncFolderOf(journal);
        ::unlink(journal.c_str());
        for (const std::string& p : paths) ::unlink(NewFilePath(p).c_str());
      }
      SyncFolderOf(journal);
      return false;
    }
  }
  SyncFolderOf(journal);
  // 4. Done: the old files go, and once that is on disk the journal (a set-aside file is
  // never found without its journal after a power cut).
  for (const std::string& path : paths) ::unlink(OldFilePath(path).c_str());
  SyncFolderOf(journal);
  ::unlink(journal.c_str());
  SyncFolderOf(journal);
  return true;
}

}  // namespace tq
