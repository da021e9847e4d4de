#pragma once
// The communication book as the book dialog edits it and as its file stores it: the stored
// forms of an ID and a name, and the book file of 1400 bytes
// (100 entries of 14 bytes in index order: No as a little-endian 16-bit number, the 5-byte
// ID and the 7-byte name, each shorter value followed by a zero byte and blanks).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace tq {

using BookEntries = std::array<CommBookEntry, 100>;

// The characters the radio can store: an ID of at most 5 digits; a name of at most 7
// capitals, digits and blanks.
inline constexpr const char* kBookNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

// Stores a shown value as the dialog does: trailing blanks go; a value shorter than its field
// gets a zero character and then blanks (an empty ID becomes two zero characters and three
// blanks, an empty name a zero character and six blanks); a full-length value none.
void SetBookID(Text<5>& rField, std::string_view rText);
void SetBookName(Text<7>& rField, std::string_view rText);

// Keeps an entry within what the radio can store: an ID that holds anything but digits
// becomes empty; a name loses every character outside the radio's alphabet (small letters
// become capitals). A field already within it keeps its bytes exactly.
void KeepRadioTexts(CommBookEntry& rEntry);

// The book in its file form: exactly 1400 bytes.
std::vector<uint8_t> BookFileBytes(const BookEntries& rBook);

// Reads the first 1400 bytes of a book file into rBook, every entry kept within the radio's
// texts. A file that cannot be read or holds fewer bytes leaves rBook untouched and returns
// false with the reason in rError.
bool ReadBookFile(const std::string& rPath, BookEntries& rBook, std::string& rError);

// Writes the book file whole through a temporary file; on failure an older file stays as it was.
bool WriteBookFile(const std::string& rPath, const BookEntries& rBook, std::string& rError);

}  // namespace tq
