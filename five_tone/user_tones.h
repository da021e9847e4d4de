#pragma once
// The user standard's digit frequencies as the user types them: hertz with at most one
// decimal point, from 288.5 to 3106.0 Hz, stored in 0.1 Hz.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

inline constexpr const char* kLowestUserTone = "288.5";
inline constexpr const char* kHighestUserTone = "3106.0";

// Digits with at most one "." and at least one digit: nothing else counts as a frequency
// (no sign, blanks or exponent).
bool IsStrictDecimal(std::string_view rText);

// What a box holds once it is left: a frequency in range stays exactly as typed; below the
// range, and anything that is no strict decimal (an emptied box included), becomes "288.5";
// above it "3106.0".
std::string NormaliseUserToneText(std::string_view rText);

// The stored value of a box: the text times ten to the nearest whole number, an exact half
// to the even one, computed on the decimal digits themselves. False, and rValue unchanged,
// for a text that is no strict decimal or does not fit.
bool UserToneValueOf(std::string_view rText, int16_t& rValue);

}  // namespace tq
