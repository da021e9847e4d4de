#pragma once
// Whole-file helpers. Every failure is returned with a readable reason; nothing is silent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tq {

bool FileExists(const std::string& rPath);

// Reads the whole file. On failure rBytes is left empty and rError says why.
bool ReadWholeFile(const std::string& rPath, std::vector<uint8_t>& rBytes, std::string& rError);
// The same for at most the first rMaxBytes bytes: a file chosen by mistake, however large,
// is never read whole.
bool ReadFileStart(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes,
                   std::string& rError);

// Writes the file anew through a temporary file beside it, which replaces the old file
// only once it has been written and flushed whole; on failure the old file stays as it was.
bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError);

// Several files that must all be replaced or none (a data file and its companions): each is
// written to its temporary file first, and only when all of them were written whole are they
// renamed into place. A rename that fails puts back the files already replaced, so the old
// group stays whole. Against the program being stopped between two renames, a journal beside
// the first file names the written temporary files: FinishGroupWrite completes the
// replacement from it, so the next open finds the whole new group.
struct FileToWrite {
  std::string path;
  std::vector<uint8_t> bytes;
};
bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError);

// Completes a group replacement that was interrupted (its journal lies beside rPaths[0]) and
// removes what an interrupted write of these files left behind: the journal, the old files
// kept for putting back, and temporary files. Nothing to do when no write was interrupted.
// False when an interrupted replacement could not be completed: the files may then not belong
// together and must not be read. Call it before reading a group.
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
