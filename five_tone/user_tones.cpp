/*
 * Checks and converts the user standard's tone frequencies as typed. IsStrictDecimal gates both
 * the normalising of a box's text and its conversion to tenths of a hertz, which works on the
 * digits rather than through a double.
 */
#include "five_tone/user_tones.h"

#include <algorithm>

#include "core/numbers.h"

namespace tq {

bool IsStrictDecimal(std::string_view rText) {
  if (std::count(rText.begin(), rText.end(), '.') > 1) return false;
  bool digit = false;
  for (char c : rText) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c != '.') return false;
  }
  return digit;
}

std::string NormaliseUserToneText(std::string_view rText) {
  double value = 0;
  // A text that fails the strict test, such as "", "-5" or "1e3", falls to the lowest tone just as
  // a value below 288.5 does.
  if (!IsStrictDecimal(rText) || !ReadsAsNumber(rText, value) || value < 288.5) return kLowestUserTone;
  if (value > 3106) return kHighestUserTone;
  return std::string(rText);
}

bool UserToneValueOf(std::string_view rText, int16_t& rValue) {
  if (!IsStrictDecimal(rText)) return false;
  const size_t point = rText.find('.');
  const std::string_view whole = rText.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : rText.substr(point + 1);
  int64_t tenths = 0;
  for (char c : whole) {
    tenths = tenths * 10 + (c - '0');
    // The cap keeps the running value from overflowing on a long run of digits.
    if (tenths > 100000) return false;
  }
  tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  // The digits after the first decimal decide the rounding: above a half up, a half to even.
  const std::string_view rest = fraction.size() > 1 ? fraction.substr(1) : "";
  // For "440.25", tenths is 4402 and rest is "5", an exact half, and 4402 is even, so it stays
  // 4402. "440.35" gives odd 4403, which becomes 4404. "440.251" is above half and gives 4403.
  const bool aboveHalf = !rest.empty() && (rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos));
  const bool half = !rest.empty() && rest[0] == '5' && !aboveHalf;
  if (aboveHalf || (half && tenths % 2 == 1)) ++tenths;
  if (tenths > INT16_MAX) return false;
  rValue = int16_t(tenths);
  return true;
}

}  // namespace tq
