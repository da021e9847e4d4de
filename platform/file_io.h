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

// Writes the file anew through a temporary file beside it, which replaces the old file
// only once it has been written and flushed whole; on failure the old file stays as it was.
bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError);

// Puts rBytes at the start of the file and keeps whatever follows them there: a missing file,
// or one no longer than rBytes, is replaced whole as WriteWholeFile does; a longer one has just
// its start rewritten in place, so its further bytes are never read or copied. An entry that
// cannot be examined (a link loop) is refused, as FileMissing tells.
bool WriteFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError);

// Several files that must all be replaced or none (a data file and its companions): each is
// written to its temporary file first, and only when all of them were written whole are they
// renamed into place. A rename that fails puts back the files already replaced, so the old
// group stays whole. Against the program being stopped between two renames, a journal beside
// the group's first file records the whole group: for each file whether it is written, the
// size and checksum of its old and of its new content; and a checksum of its own.
// FinishGroupWrite decides from it and from the files present.
// rGroup lists every file of the group in a fixed order, the written ones among them (the
// journal lies beside rGroup[0]); empty means the written files are the whole group.
struct FileToWrite {
  std::string path;
  std::vector<uint8_t> bytes;
};
bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError,
                        const std::vector<std::string>& rGroup = {});

// Settles what an interrupted write of the group rPaths left (call it before reading a group;
// a group write calls it first):
// - a whole journal (its checksum right, naming exactly this group) whose new files are all
//   present with their recorded size and checksum: the replacement is completed;
// - otherwise the old group is put back: each file set aside (".save-old") returns to its
//   place, and only once the old group is whole again are the new files of the unfinished
//   write (".save-new") and the journal removed. A ".save-old" whose file is missing is
//   always renamed back, never deleted; a ".save-new" is deleted only when its file is there.
// Whatever cannot be decided safely (a file whose content matches neither version, a set-aside
// file beside its file with no journal to tell which is older, a journal that is no regular
// file) is left on disk untouched: false with rError, and the group must not be read.
bool FinishGroupWrite(const std::vector<std::string>& rPaths, std::string& rError);

// The names a write uses beside a file: the new content before it replaces the file, the old
// file while a group is replaced, and the journal of a group whose first file this is.
std::string NewFilePath(const std::string& rPath);
std::string OldFilePath(const std::string& rPath);
std::string GroupJournalPath(const std::string& rFirstPath);

// The renames a group write makes go through this operation; tests replace it to make one
// fail or to stop the write at a chosen point. Returns the one it replaces.
using RenameOperation = std::function<int(const std::string& rFrom, const std::string& rTo)>;
RenameOperation SetRenameOperation(RenameOperation rRename);

// Asked before every file write; a write to a path for which it returns true fails as a full
// disk or a vanished folder would. Tests install one (they run as root, so file modes cannot
// do it); empty lets every write go to the disk. Returns the hook it replaces.
using WriteFaultHook = std::function<bool(const std::string& rPath)>;
WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails);

}  // namespace tq
