#pragma once
// The order of the communication book: by call ID, empty entries last.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/records.h"

namespace tq {

// The sort key of an ID: every blank becomes "A", the text ends before its first zero
// character, is filled up with "B" to 5 characters and read as a hexadecimal number. So
// "12345" sorts before "123" ("123BB") before "12" and empty IDs ("BBBBB") come last. An ID
// holding any other character has no hexadecimal value; it sorts after every empty entry.
int32_t CommBookSortKey(std::string_view rID);

// Puts the 100 entries of the live book (CommBook of gRadioData) in order of their keys and
// sets each entry's No to its new position; IDs and names move with their entries.
void SortCommBook();
void SortCommBook(std::array<CommBookEntry, 100>& rBook);

}  // namespace tq
