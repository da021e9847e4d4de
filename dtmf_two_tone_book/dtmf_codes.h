#pragma once
// The rules of the DTMF dialog that need no window: the own ID as loaded and typed, the
// two code forms that carry the own ID (ANI "123A456" and PTT ID "A456") following a new
// own ID or separator, and the conversion between a stored code and its box text.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace tq {

// The separator and group-code digits 10..15 as the lists show them.
inline constexpr const char* kDTMFSpecialDigits[6] = {"A", "B", "C", "D", "*", "#"};

// A stored own ID as the dialog loads it: one to three digits padded with "0" on the right
// ("12" gives "120"); anything else (" 12", "-12", empty) gives "000".
std::string LoadedOwnID(std::string_view rStored);

// A typed own ID with "0" appended up to three characters (empty gives "000").
std::string PadOwnID(std::string_view rText);

// An ANI code whose fourth character is rSeparator, or a PTT-ID code that begins with it,
// takes rOwnID as its own ID; any other text comes back unchanged.
std::string FollowOwnID(std::string_view rCode, std::string_view rSeparator, std::string_view rOwnID);

// An ANI or PTT-ID code that ends in rOwnID and has a non-digit separator takes rSeparator;
// any other text (a code of another ID, seven digits) comes back unchanged.
std::string FollowSeparator(std::string_view rCode, std::string_view rSeparator, std::string_view rOwnID);

// The box text of a stored code: its first rLength characters with "*" and "#" for "E" and
// "F". A length outside 0..width shows the whole code.
std::string ShownDTMFCode(std::string_view rStored, int rLength);

// The stored form of a box text: "E" and "F" for "*" and "#", filled with blanks to rWidth.
std::string DTMFCodeToStored(std::string_view rBoxText, size_t rWidth);

// Stores a box text: the length is its character count, the code its stored form.
template <size_t N>
void StoreDTMFCode(std::string_view rBoxText, Text<N>& rCode, int16_t& rLength) {
  rCode.Set(DTMFCodeToStored(rBoxText, N));
  rLength = int16_t(rBoxText.size());
}

}  // namespace tq
