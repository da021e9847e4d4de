#pragma once
// The character code in which the radio keeps note characters: one code per character.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// "0".."9" give 0..9, "A".."Z" give 10..35, any other character (lower-case letters, blank,
// zero character, punctuation) gives 36, the code that stands for no character. Only the
// first character of the text counts; the empty text gives 36.
int16_t NoteCharCode(std::string_view rChar);

// The inverse on the 36 characters: 0..9 give "0".."9", 10..35 give "A".."Z", any other code
// gives the zero character.
std::string DigitChar(int rCode);

}  // namespace tq
