#pragma once
// The journal of a group write: what the group's files held before and what they hold after,
// by size and checksum, so that recovery can tell each file's content apart without keeping a
// copy of it. Used by the group write (platform/group_write.cpp) and its recovery only.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::journal {

// The size of a file's content and the checksum of at most its first maxSize bytes, the most
// its kind can hold: a longer file is no whole file of its kind, so more of it is never read.
struct FileSum {
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const FileSum&) const = default;
};
FileSum SumOf(const std::vector<uint8_t>& rBytes);
// The sum of the regular file at rPath (or the one a link there leads to); false for anything
// else, or when it cannot be read, with rError naming the file and the reason.
bool SumOfFile(const std::string& rPath, uint64_t rMaxSize, FileSum& rSum, std::string& rError);
bool SumOfFile(const std::string& rPath, uint64_t rMaxSize, FileSum& rSum);
// True when rPath is a regular file whose sum is rSum.
bool Holds(const std::string& rPath, uint64_t rMaxSize, const FileSum& rSum);

// What the journal records of each file of the group, in the group's order.
struct Entry {
  std::string name;      // without folder: every file of a group lies in the journal's folder
  bool written = false;  // replaced by this write (else left as it is)
  bool hadOld = false;   // there was a file to replace
  FileSum oldSum, newSum;
};

// Whether rBytes are of a journal's form as far as they go: they begin with the line that every
// journal (of this form or an earlier one) begins with, or are a start of that line (a write of
// a journal stopped in it). A journal holds nothing of the user's data.
bool BeginsAsJournal(const std::vector<uint8_t>& rBytes);

// A journal larger than this is no journal.
constexpr size_t kMaxSize = 64 * 1024;
constexpr size_t kMaxEntries = 16;

std::vector<uint8_t> Bytes(const std::vector<Entry>& rEntries);
// The entries of a whole journal for the files named rNames (in that order): false for a
// journal that is cut short, altered, of another form, or made for another group.
bool Parse(const std::vector<uint8_t>& rBytes, const std::vector<std::string>& rNames,
           std::vector<Entry>& rEntries);

}  // namespace tq::journal
