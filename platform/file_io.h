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

// Several files that must all be replaced or none: each is written to its temporary file
// first, and only when all of them were written whole are they renamed into place.
struct FileToWrite {
  std::string path;
  std::vector<uint8_t> bytes;
};
bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError);

// Asked before every file write; a write to a path for which it returns true fails as a full
// disk or a vanished folder would. Tests install one (they run as root, so file modes cannot
// do it); empty lets every write go to the disk. Returns the hook it replaces.
using WriteFaultHook = std::function<bool(const std::string& rPath)>;
WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails);

}  // namespace tq
