/*
 * Converts communication-book entries between the dialog's stored text forms and the 1400-byte
 * book file. SetShownValue gives IDs and names their stored form, and KeepRadioTexts keeps each
 * entry within the radio's texts. ReadBookFile loads into a local copy and cleans every entry
 * before it replaces the caller's book, so a short or unreadable file leaves that book unchanged.
 */
#include "dtmf_two_tone_book/comm_book_file.h"

#include "core/fixed_text.h"
#include "core/record_io.h"
#include "platform/file_io.h"

namespace tq {

namespace {

// The dialog's stored form of a value: trimmed, a zero character after a short one (also
// after an empty one, which then starts with two).
template <size_t N>
void SetShownValue(Text<N>& rField, std::string_view rText) {
  std::string value = TrimNullStr(rText);
  // Example with N = 5: "12  " trims to "12" and gains a zero, giving "12\0" before Set fills the
  // rest. An empty value becomes "\0" and then "\0\0". A 5-character value gets no zero.
  if (value.empty()) value = std::string(1, '\0');
  if (value.size() < N) value += '\0';
  rField.Set(value);
}

bool OnlyDigits(std::string_view rText) {
  return rText.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void SetBookID(Text<5>& rField, std::string_view rText) { SetShownValue(rField, rText); }
void SetBookName(Text<7>& rField, std::string_view rText) { SetShownValue(rField, rText); }

void KeepRadioTexts(CommBookEntry& rEntry) {
  if (!OnlyDigits(rEntry.ID.Str())) SetBookID(rEntry.ID, "");
  const std::string name = rEntry.Name.Str();
  std::string kept;
  for (char c : name) {
    const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (upper != '\0' && std::string_view(kBookNameChars).find(upper) != std::string_view::npos) kept += upper;
  }
  // The name is rewritten only when a character was dropped or its case changed, so a field
  // already within the alphabet keeps its bytes.
  if (kept != name) SetBookName(rEntry.Name, kept);
}

std::vector<uint8_t> BookFileBytes(const BookEntries& rBook) { return StoreRecord(rBook); }

bool ReadBookFile(const std::string& rPath, BookEntries& rBook, std::string& rError) {
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(rPath, kCommBookFileSize, bytes, rError)) return false;
  // The check compares against the full size, so a file holding fewer bytes is refused before any
  // entry is loaded.
  if (bytes.size() < kCommBookFileSize) {
    rError = rPath + ": shorter than a communication book file";
    return false;
  }
  BookEntries read;
  LoadRecord(bytes.data(), bytes.size(), read);
  for (CommBookEntry& entry : read) KeepRadioTexts(entry);
  rBook = read;
  return true;
}

bool WriteBookFile(const std::string& rPath, const BookEntries& rBook, std::string& rError) {
  return WriteWholeFile(rPath, BookFileBytes(rBook), rError);
}

}  // namespace tq
