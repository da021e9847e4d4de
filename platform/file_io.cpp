#include "platform/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/disk_calls.h"
#include "platform/group_write.h"
#include "platform/move_aside.h"

namespace tq {
namespace {

using disk::Reason;

FolderNotFlushedHook gFolderNotFlushed;

// --- Reading regular files ---------------------------------------------------------------------

std::atomic<uint64_t> gBytesRead{0};

// Opens rPath for reading only when it is a regular file; anything else is refused before it
// is opened (a FIFO would wait for a writer, a device for its data), and the check is made
// again on the open file against a swap in between. -1 with rError set otherwise.
int OpenRegularFile(const std::string& rPath, struct stat& rStat, std::string& rError) {
  if (!disk::Allow(DiskCall::kLook, rPath) || ::stat(rPath.c_str(), &rStat) != 0) {
    rError = Reason(rPath);
    return -1;
  }
  if (!S_ISREG(rStat.st_mode)) {
    rError = rPath + ": not a regular file";
    return -1;
  }
  int fd = disk::Allow(DiskCall::kOpen, rPath) ? ::open(rPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  if (fd < 0) {
    rError = Reason(rPath);
    return -1;
  }
  if (::fstat(fd, &rStat) != 0 || !S_ISREG(rStat.st_mode)) {
    rError = S_ISREG(rStat.st_mode) ? Reason(rPath) : rPath + ": not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to rCount bytes at the file's current place (rPath names the file for the test
// hook); the count read, or -1.
ssize_t ReadSome(const std::string& rPath, int rFd, uint8_t* rTo, size_t rCount) {
  if (!disk::Allow(DiskCall::kRead, rPath)) return -1;
  for (;;) {
    ssize_t n = ::read(rFd, rTo, rCount);
    if (n >= 0) gBytesRead += uint64_t(n);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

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
         (n = ReadSome(rPath, fd, buffer, std::min(sizeof buffer, rMaxBytes - bytes.size()))) > 0)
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

namespace {
// Whether what stands at rFresh (as rState saw it) is an empty regular file or one that holds a
// start of rBytes: this very write, stopped before. A link is a file of its own kind, never
// taken for what it points at; a file that cannot be read whole up to there is not such a start.
bool IsStartOfThisWrite(const std::string& rFresh, const disk::PathState& rState, const std::vector<uint8_t>& rBytes) {
  if (rState.link || !rState.regular || uint64_t(rState.st.st_size) > rBytes.size()) return false;
  if (rState.st.st_size == 0) return true;
  std::vector<uint8_t> held;
  std::string ignored;
  return ReadFileStart(rFresh, rBytes.size() + 1, held, ignored) && held.size() <= rBytes.size() &&
         std::equal(held.begin(), held.end(), rBytes.begin());
}

// Clears the temporary name rFresh of a single write of rBytes. What the program can prove its
// own goes: an empty file, or a start of this write. Anything else there (another program's
// file, a stopped write of other content, a link, a folder, a FIFO) is never removed for its
// name: it is moved aside to a kept name beside it, of its own kind (platform/move_aside.h).
// False, with rError naming the object and the reason, when it could be neither removed nor
// moved, or when the look at it fails: what stands there is then unknown, so nothing is moved,
// and the write, which could not make its temporary file there, is refused naming that look.
bool ClearTemporary(const std::string& rFresh, const std::vector<uint8_t>& rBytes, std::string& rError) {
  const disk::PathState state = disk::Look(rFresh);
  if (state.Unknown()) {
    rError = rFresh + ": " + disk::ErrorText(state.error);
    return false;
  }
  if (!state.present) return true;
  if (IsStartOfThisWrite(rFresh, state, rBytes)) {
    if (disk::Remove(rFresh)) return true;
    rError = Reason(rFresh);
    return false;
  }
  std::string keptAs;
  if (MoveAside(rFresh, std::time(nullptr), keptAs, rError)) return true;
  if (keptAs.empty()) return false;
  // Moved, but its folder not flushed: the way is clear all the same, and the write's own flush
  // of that folder makes both last, or is told where it fails.
  rError.clear();
  return true;
}

// WriteWholeFile within the span of a write that tells its moves. rNotFlushed gets "<folder>:
// <reason>" where the new file took the name but its folder could not then be flushed.
bool WriteWhole(const std::string& rPath, const std::vector<uint8_t>& rBytes, std::string& rError,
                std::string& rNotFlushed) {
  // A name of its own, never one a group write uses.
  const std::string fresh = HelperPath(rPath, ".save-tmp");
  if (!ClearTemporary(fresh, rBytes, rError)) return false;
  if (!disk::CheckReplaceable(rPath, rError) || !disk::WriteNewFile(rPath, fresh, rBytes, rError)) return false;
  if (!disk::Rename(fresh, rPath)) {
    rError = Reason(rPath);
    ::unlink(fresh.c_str());
    return false;
  }
  // The new file stands, whole and flushed; until its folder is flushed a power cut may bring
  // back the old one or none. A flush that fails cannot take the file back: it is told as what
  // it is, so the user can write again once the disk works.
  if (!disk::SyncFolder(rPath)) rNotFlushed = Reason(disk::FolderOf(rPath));
  return true;
}

// WriteFileStart within the span of a write that tells its moves.
bool WriteStart(const std::string& rPath, const std::vector<uint8_t>& rBytes, std::string& rError,
                std::string& rNotFlushed) {
  // Nothing there, or nothing behind the start to keep: written whole. A look that fails for
  // any other reason (a disk error, a link loop) fails the write: taken as "nothing there", a
  // file that a second look finds would be replaced by its start alone, losing the rest.
  struct stat st {};
  if (!disk::Allow(DiskCall::kLook, rPath) || ::stat(rPath.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      rError = Reason(rPath);
      return false;
    }
    return WriteWhole(rPath, rBytes, rError, rNotFlushed);
  }
  if (!S_ISREG(st.st_mode) || uint64_t(st.st_size) <= rBytes.size())
    return WriteWhole(rPath, rBytes, rError, rNotFlushed);
  if (!disk::CheckReplaceable(rPath, rError)) return false;
  // Written in place through the disk layer's own calls, each shown to the test hook; whatever
  // fails, the file is closed.
  const int fd = disk::OpenToWrite(rPath);
  if (fd < 0) {
    rError = Reason(rPath);
    return false;
  }
  // The file opened is checked again: another program may have put something else there.
  if (!disk::LookAtOpen(fd, rPath, st) || !S_ISREG(st.st_mode)) {
    rError = S_ISREG(st.st_mode) ? Reason(rPath) : rPath + ": not a regular file";
    disk::CloseKeepingError(fd);
    return false;
  }
  if (!disk::Write(fd, rPath, rBytes)) {
    rError = Reason(rPath);
    disk::CloseKeepingError(fd);
    return false;
  }
  if (!disk::SyncAndClose(fd, rPath)) {
    rError = Reason(rPath);
    return false;
  }
  return true;
}

// Ends the span of the write of rPath with its outcome. A write that went through with its
// folder not flushed (rNotFlushed) is told so, in a message that takes the moves it made; any
// other that went through tells its moves at once (a failed one leaves them to the message of
// its failure).
bool EndSingleWrite(WriteSpan& rSpan, const std::string& rPath, bool rWritten, const std::string& rNotFlushed) {
  rSpan.End(rPath, rWritten);
  if (!rNotFlushed.empty() && gFolderNotFlushed) gFolderNotFlushed(rPath, rNotFlushed);
  if (rWritten && rSpan.Outermost()) TellMovedAside();
  return rWritten;
}
}  // namespace

bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes, std::string& rError) {
  WriteSpan span;
  std::string notFlushed;
  const bool written = WriteWhole(rPath, rBytes, rError, notFlushed);
  return EndSingleWrite(span, rPath, written, notFlushed);
}

bool WriteFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError) {
  WriteSpan span;
  std::string notFlushed;
  const bool written = WriteStart(rPath, rBytes, rError, notFlushed);
  return EndSingleWrite(span, rPath, written, notFlushed);
}

FolderNotFlushedHook SetFolderNotFlushedHook(FolderNotFlushedHook rHook) {
  return std::exchange(gFolderNotFlushed, std::move(rHook));
}

void LetFileSizeLimitFailWrites() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace tq
