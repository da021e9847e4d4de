/*
 * Converts between text and numbers the way the program's fields need. ReadsAsNumber accepts only
 * a plain decimal with an optional sign, one dot and an exponent, surrounded by blanks;
 * ValOrDefault rounds its result half to even. FormatNumber writes a value by a pattern whose '0's
 * before the dot set the least whole digits and whose characters after it set the most decimals,
 * the '0's among them the decimals always written. IndexToChar and CharToIndex map an index range
 * onto consecutive characters and back.
 */
#include "core/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tq {
namespace {

// std::isspace also counts tabs and line ends as blanks.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Adds one to the decimal digit string, from its end ("199" gives "200", "99" gives "100").
void IncrementDigits(std::string& rDigits) {
  // i-- > 0 walks from the last index down to 0 without the unsigned counter wrapping.
  for (size_t i = rDigits.size(); i-- > 0;) {
    if (rDigits[i] == '9') {
      rDigits[i] = '0';
    } else {
      ++rDigits[i];
      return;
    }
  }
  rDigits.insert(rDigits.begin(), '1');
}

}  // namespace

bool ReadsAsNumber(std::string_view rText, double& rValue) {
  std::string_view s = TrimBlanks(rText);
  if (s.empty()) return false;
  size_t i = 0;
  // Takes forms like "-1.5", ".5" and "5."; a lone sign, "." or "1.2.3" fail.
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t digits = 0, dots = 0;
  for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'); ++i) {
    if (s[i] == '.') ++dots;
    else ++digits;
  }
  if (digits == 0 || dots > 1) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything after the number, as in "12abc" or "0x10", fails.
  if (i != s.size()) return false;
  std::string copy(s);
  // from_chars does not take a leading plus, so it is removed after the check.
  if (copy[0] == '+') copy.erase(0, 1);
  double value = 0;
  auto result = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  // Values beyond a double, such as "1e400", fail here.
  if (result.ec != std::errc() || result.ptr != copy.data() + copy.size() || !std::isfinite(value))
    return false;
  rValue = value;
  return true;
}

bool ReadsAsNumber(std::string_view rText) {
  double ignored;
  return ReadsAsNumber(rText, ignored);
}

int64_t RoundHalfEven(double rValue) {
  // A typed "1e30" must not overflow the conversion: such values stop at the range's ends.
  constexpr double kLimit = 9.2e18;
  // A NaN fails both comparisons and gives 0; infinity and values from 9.2e18 up give the int64
  // maximum.
  if (!(rValue < kLimit)) return rValue != rValue ? 0 : std::numeric_limits<int64_t>::max();
  if (!(rValue > -kLimit)) return std::numeric_limits<int64_t>::min();
  double whole = std::floor(rValue);
  double fraction = rValue - whole;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<int64_t>(whole);
}

std::string FormatNumber(double rValue, std::string_view rPattern) {
  size_t dot = rPattern.find('.');
  std::string_view intPattern = rPattern.substr(0, dot);
  std::string_view fracPattern = dot == std::string_view::npos ? "" : rPattern.substr(dot + 1);
  size_t minInt = 0;
  // For "0.0#": minInt 1, maxDecimals 2, fixedDecimals 1.
  for (char c : intPattern) minInt += c == '0';
  size_t fixedDecimals = 0, maxDecimals = fracPattern.size();
  for (char c : fracPattern) fixedDecimals += c == '0';

  // Infinity and not-a-number have no digits to write: they are written as 0.
  if (!std::isfinite(rValue)) rValue = 0;
  // The shortest decimal text that reads back as the value: the number "as written". Written
  // out in full, the largest double has 309 whole digits and the smallest about 330 decimals.
  char buffer[512];
  // Fixed form without a precision writes the shortest text that reads back exactly, so rounding
  // below works on decimal digits; the sign is added at the end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rValue), std::chars_format::fixed);
  if (result.ec != std::errc()) return FormatNumber(0.0, rPattern);
  std::string text(buffer, result.ptr);
  size_t point = text.find('.');
  std::string intDigits = text.substr(0, point);
  std::string fracDigits = point == std::string::npos ? "" : text.substr(point + 1);

  if (fracDigits.size() > maxDecimals) {
    // Rounds half up on the written digits: 0.125 by "0.00" gives 0.13.
    bool roundUp = fracDigits[maxDecimals] >= '5';
    fracDigits.resize(maxDecimals);
    if (roundUp) {
      std::string all = intDigits + fracDigits;
      IncrementDigits(all);
      // Splitting maxDecimals from the end carries into the whole part: 9.96 by "0.0" makes "99"
      // into "100", giving 10.0.
      intDigits = all.substr(0, all.size() - maxDecimals);
      fracDigits = all.substr(all.size() - maxDecimals);
    }
  }
  while (fracDigits.size() < fixedDecimals) fracDigits += '0';
  while (fracDigits.size() > fixedDecimals && fracDigits.back() == '0') fracDigits.pop_back();

  // Whole part: drop leading zeros, then pad to the pattern's required digits.
  size_t firstNonZero = intDigits.find_first_not_of('0');
  // A pattern with no whole '0' writes no whole digits: 0.5 by ".00" gives ".50".
  intDigits = firstNonZero == std::string::npos ? "" : intDigits.substr(firstNonZero);
  while (intDigits.size() < minInt) intDigits.insert(intDigits.begin(), '0');

  bool isZero = intDigits.find_first_not_of('0') == std::string::npos &&
                fracDigits.find_first_not_of('0') == std::string::npos;
  // A value that rounds to zero loses its sign: -0.004 by "0.00" gives 0.00.
  std::string out = (rValue < 0 && !isZero) ? "-" : "";
  out += intDigits;
  // 2 by "0.##" gives "2", with no dot.
  if (!fracDigits.empty() || (dot != std::string_view::npos && fixedDecimals > 0)) out += "." + fracDigits;
  return out;
}

int64_t ValOrDefault(std::string_view rText, int64_t rDefault) {
  double value;
  if (!ReadsAsNumber(rText, value)) return rDefault;
  // "2.5" gives 2, "1e30" the int64 maximum.
  return RoundHalfEven(value);
}

// Both bounds are inclusive, and the high one comes first.
bool InRange(double rValue, double rHigh, double rLow) { return rLow <= rValue && rValue <= rHigh; }

std::string IndexToChar(int rIndex, std::string_view rBase, int rMin, int rMax, int rStep,
                        std::string_view rDefault) {
  if (rIndex < rMin || rIndex > rMax || rBase.empty() || rStep == 0) return std::string(rDefault);
  // The character is rBase's first plus the whole steps from rMin: with base "A", min 0 and step
  // 2, indexes 2 and 3 both give 'B'.
  return std::string(1, static_cast<char>(rBase[0] + (rIndex - rMin) / rStep));
}

int CharToIndex(std::string_view rText, std::string_view rBase, int rMin, int rMax, int rStep,
                int rDefault) {
  if (rStep == 0) return rDefault;
  // Tries each index from rMin toward rMax, passing the range in order and the step as positive;
  // the first index whose character equals rText wins, and none gives rDefault.
  for (int i = rMin; rStep > 0 ? i <= rMax : i >= rMax; i += rStep)
    if (IndexToChar(i, rBase, std::min(rMin, rMax), std::max(rMin, rMax), std::abs(rStep), "") == rText)
      return i;
  return rDefault;
}

std::string FileNameOf(std::string_view rPath) {
  // A path that ends in a separator gives an empty name.
  size_t slash = rPath.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? rPath : rPath.substr(slash + 1));
}

}  // namespace tq
