#include "platform/group_journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "platform/disk_calls.h"
#include "platform/file_io.h"

namespace tq::journal {
namespace {

// Layout: the mark line; one byte, the number of entries; per entry one byte the name's
// length, the name, one byte of flags (1 written, 2 had an old file), the old size (8 bytes)
// and checksum (4 bytes), the new size and checksum; at the end the checksum of everything
// before it. Numbers little-endian. A journal of any other form (one written by an earlier
// version among them) is not whole.
constexpr char kMark[] = "TQ-406N group write 2\n";
constexpr std::string_view kMarkOfAnyForm = "TQ-406N group write ";

// CRC-32 (the common reflected polynomial 0xEDB88320), continued from rCrc.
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

void PutNumber(std::vector<uint8_t>& rOut, uint64_t rValue, int rBytes) {
  for (int i = 0; i < rBytes; ++i) rOut.push_back(uint8_t(rValue >> (8 * i)));
}

// Reads the fields of a journal in order; any read past the end makes it fail.
struct Reader {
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

}  // namespace

FileSum SumOf(const std::vector<uint8_t>& rBytes) {
  return {rBytes.size(), Crc32(0, rBytes.data(), rBytes.size())};
}

bool SumOfFile(const std::string& rPath, uint64_t rMaxSize, FileSum& rSum, std::string& rError) {
  const disk::PathState state = disk::Look(rPath);
  if (!state.regular) {
    rError = rPath + ": " + (state.Unknown() ? disk::ErrorText(state.error)
                             : state.present ? std::string("not a regular file")
                                             : disk::ErrorText(ENOENT));
    return false;
  }
  const uint64_t size = uint64_t(state.st.st_size);
  const size_t covered = size_t(std::min(size, rMaxSize));
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(rPath, covered, bytes, rError)) return false;
  // A file that changed size meanwhile has no sum to trust.
  if (bytes.size() != covered) {
    rError = rPath + ": cannot be read";
    return false;
  }
  rSum = {size, Crc32(0, bytes.data(), bytes.size())};
  return true;
}

bool SumOfFile(const std::string& rPath, uint64_t rMaxSize, FileSum& rSum) {
  std::string ignored;
  return SumOfFile(rPath, rMaxSize, rSum, ignored);
}

bool Holds(const std::string& rPath, uint64_t rMaxSize, const FileSum& rSum) {
  const disk::PathState state = disk::Look(rPath);
  FileSum sum;
  // A file of another size is not read at all.
  return state.regular && uint64_t(state.st.st_size) == rSum.size && SumOfFile(rPath, rMaxSize, sum) &&
         sum == rSum;
}

std::vector<uint8_t> Bytes(const std::vector<Entry>& rEntries) {
  std::vector<uint8_t> out(kMark, kMark + sizeof kMark - 1);
  out.push_back(uint8_t(rEntries.size()));
  for (const Entry& e : rEntries) {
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

bool Parse(const std::vector<uint8_t>& rBytes, const std::vector<std::string>& rNames,
           std::vector<Entry>& rEntries) {
  const size_t markSize = sizeof kMark - 1;
  if (rBytes.size() < markSize + 1 + 4 || !std::equal(kMark, kMark + markSize, rBytes.begin())) return false;
  Reader tail{rBytes, rBytes.size() - 4};
  if (uint32_t(tail.Number(4)) != Crc32(0, rBytes.data(), rBytes.size() - 4)) return false;
  const std::vector<uint8_t> body(rBytes.begin(), rBytes.end() - 4);
  Reader in{body, markSize};
  const size_t count = size_t(in.Number(1));
  if (count != rNames.size() || count > kMaxEntries) return false;
  std::vector<Entry> entries(count);
  for (size_t i = 0; i < count && in.ok; ++i) {
    Entry& e = entries[i];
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
    if (flags > 3 || e.name != rNames[i]) return false;  // only this group's own files
  }
  if (!in.ok || in.at != body.size()) return false;
  rEntries = std::move(entries);
  return true;
}

bool BeginsAsJournal(const std::vector<uint8_t>& rBytes) {
  const size_t compared = std::min(rBytes.size(), kMarkOfAnyForm.size());
  return std::equal(rBytes.begin(), rBytes.begin() + compared, kMarkOfAnyForm.begin());
}

}  // namespace tq::journal
