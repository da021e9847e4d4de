#pragma once
// Whole-file helpers. Every failure is returned with a readable reason; nothing is silent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tq {

bool FileExists(const std::string& rPath);
// True only when nothing stands at the path (no such entry, or a folder on its way missing).
// An entry that cannot be examined or read (a symbolic-link loop, a denied folder, a FIFO) is
// not missing: it is an unreadable file, refused and left as it is, never replaced as a missing
// file may be.
bool FileMissing(const std::string& rPath);

// Opens a regular file for reading without ever waiting: anything else at the path is refused,
// and the check is made on the open file itself. The descriptor, which the caller closes, or
// -1 with rError set.
int OpenRegularFile(const std::string& rPath, std::string& rError);

// Reads at most the first rMaxBytes bytes of a regular file: a file chosen by mistake, however
// large, is never read whole. Anything else at the path (a folder, a FIFO, a device) is refused
// without waiting on it. On failure rBytes is left empty and rError says why.
bool ReadFileStart(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes,
                   std::string& rError);
// The same without a limit; only for files the program itself writes whole.
bool ReadWholeFile(const std::string& rPath, std::vector<uint8_t>& rBytes, std::string& rError);

// The bytes the readers above have read since the program started (tests use it to see that a
// loader reads no more than its format needs).
uint64_t FileBytesRead();

// Writes the file anew through a temporary file beside it (".save-tmp"), which replaces the old
// file only once it has been written and flushed whole; on failure the old file stays as it was
// and nothing of the write is left beside it. Once the new file has taken the name the write is
// made: a folder that then cannot be flushed (a failing disk) does not fail it, since the new
// file stands, but it is told (SetFolderNotFlushedHook), as a power cut may yet bring back what
// stood there before.
// What stands at the temporary name and is not provably this write's own (an empty file or a
// start of these bytes, which go) is moved aside to a kept name (platform/move_aside.h): once
// the write went through, that is told through the moved-aside hook; a write that fails leaves
// it held for the message that tells the failure (TakeMovedAside). The write is refused only
// when that move fails, or when what stands there cannot be looked at, naming the object and the
// reason. Every failure names the object whose call failed (the file, its temporary, or the
// folder that could not take a new file) and that call's reason.
bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError);

// Puts rBytes at the start of the file and keeps whatever follows them there: a missing file,
// or one no longer than rBytes, is replaced whole as WriteWholeFile does; a longer one has just
// its start rewritten in place, so its further bytes are never read or copied, and the file is
// closed whatever fails. An entry that cannot be examined (a link loop) is refused, as
// FileMissing tells. Moves aside are told as WriteWholeFile tells them.
bool WriteFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError);

// Told of a write whose new file took the name rPath but whose folder could not then be
// flushed to the disk: the write is made, and the file stands, but a power cut may yet bring
// back what stood there before, or nothing. rWhy is "<folder>: <reason>". The program shows a
// message, which also tells what the write moved aside (they are held for it: TakeMovedAside,
// platform/move_aside.h). Empty tells nobody. Returns the hook it replaces.
using FolderNotFlushedHook = std::function<void(const std::string& rPath, const std::string& rWhy)>;
FolderNotFlushedHook SetFolderNotFlushedHook(FolderNotFlushedHook rHook);

// Has a write past the process's file size limit (a shell's "ulimit -f", a login's limits) fail
// with EFBIG, which every write tells as it tells a full disk, instead of the system ending the
// program with SIGXFSZ, its unsaved data gone and a cut-off file left beside the one it wrote.
// The program's start calls it before anything is written.
void LetFileSizeLimitFailWrites();

// Files replaced together as a group (a data file and its companions), and the recovery of a
// group whose save was stopped: platform/group_write.h.

// The calls the file layer makes, each shown to the hook below right before it is made: those a
// write makes (creating a new file, opening a file to write it in place, writing a file, giving
// it its permissions, flushing it, flushing a folder (rPath names the folder), making a link,
// renaming (rPath is the source), removing, and the question, asked before a file is replaced,
// whether it may be written (kAccess)), and those that look at the disk and read from it (lstat
// or stat of a name, fstat of a file opened to be written in place, the listing of a folder
// (rPath names the folder), opening a file for reading, and each read from it).
enum class DiskCall {
  kCreate, kOpenToWrite, kWrite, kChmod, kSyncFile, kSyncFolder, kLink, kRename, kRemove, kAccess, kLook, kOpen, kRead
};
// Whether the call looks at the disk or reads from it (kLook, kOpen, kRead).
inline bool LooksOrReads(DiskCall rCall) {
  return rCall == DiskCall::kLook || rCall == DiskCall::kOpen || rCall == DiskCall::kRead;
}
// Returns 0 to let the call go ahead, or an errno value the call then fails with; a flush
// answered kSkipFlush is taken as made without waiting for the disk (what it guards against, a
// power cut, no test can make). Tests install one to fail any call, or to stop the program
// right before it (by throwing); a hook that fails every call that changes the disk stands for
// a folder that cannot be written (tests run as root, so file modes cannot do it). Empty lets
// every call go to the disk. Returns the hook it replaces.
inline constexpr int kSkipFlush = -1;
using DiskCallHook = std::function<int(DiskCall rCall, const std::string& rPath)>;
DiskCallHook SetDiskCallHook(DiskCallHook rHook);

// Asked before every file write; a write to a path for which it returns true fails as a full
// disk or a vanished folder would. Tests install one; empty lets every write go to the disk.
// Returns the hook it replaces.
using WriteFaultHook = std::function<bool(const std::string& rPath)>;
WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails);

}  // namespace tq
