/*
 * Implements the signalling codings: CTCSS tone lookup and formatting, octal and hex helpers, DCS
 * combined values and texts, the DTMF key mapping and 5-Tone repeat marking. The DCS texts are
 * built in layers: DcsTextOfValue splits a combined value into code and polarity, DcsText writes
 * the code with OctPad, and DcsValueTexts caches all 1024 texts on its first call. The 5-Tone
 * functions share one rule, turning a digit equal to the last character written into "E".
 * FormatFiveToneCode picks the command or plain form through IsFiveToneCommandCode, which itself
 * calls EncodeFiveToneDigits to match the own ID.
 */
#include "core/encodings.h"

#include "core/fixed_text.h"
#include "core/numbers.h"

namespace tq {

// The two tables run in parallel: index i is the same tone as text and in tenths of a hertz, so
// index 20 is "127.3" and 1273.
const std::array<const char*, kCtcssToneCount> kCtcssToneTexts = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
    "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1"};

const std::array<int, kCtcssToneCount> kCtcssToneTenths = {
    625,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514,
    1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
    1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

namespace {

// Indexed only by values 0 to 15: callers shift, mask or take modulo 16, so the terminating null
// is never read.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// IsFiveToneCommandCode passes rEitherCase true for the "SelfID" form and false for the own-ID
// form, where only upper-case A to F count.
bool IsFunctionDigit(char rDigit, bool rEitherCase) {
  return (rDigit >= 'A' && rDigit <= 'F') || (rEitherCase && rDigit >= 'a' && rDigit <= 'f');
}

}  // namespace

std::string CtcssToneText(int rIndex) {
  if (rIndex < 0 || rIndex >= kCtcssToneCount) return "";
  return kCtcssToneTexts[rIndex];
}

std::string FormatToneText(std::string_view rText) {
  double hz = 0;
  // Text that fails to parse or lies outside the tone range falls back to the default own tone,
  // 1511 tenths written as "151.1".
  if (ReadsAsNumber(rText, hz) && InRange(hz, 254.1, 62.5)) return FormatNumber(hz, "#.0");
  return FormatNumber(kDefaultOwnTone / 10.0, "#.0");
}

std::string OctPad(int rValue, int rWidth) {
  // A negative value keeps only its low 16 bits: -1 becomes 0xFFFF, octal "177777". The do-while
  // writes at least one digit, so 0 gives "0".
  unsigned value = rValue < 0 ? static_cast<uint16_t>(rValue) : static_cast<unsigned>(rValue);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (value & 7)));
    value >>= 3;
  } while (value != 0);
  // Example: 19 gives the digits "23", padded to width 3 as "023".
  if (static_cast<int>(digits.size()) < rWidth) digits.insert(0, rWidth - digits.size(), '0');
  return digits;
}

std::string ByteToHex2(uint8_t rValue) {
  return std::string{kHexDigits[rValue >> 4], kHexDigits[rValue & 15]};
}

int HexDigitValue(char rDigit) {
  if (rDigit >= '0' && rDigit <= '9') return rDigit - '0';
  if (rDigit >= 'A' && rDigit <= 'F') return rDigit - 'A' + 10;
  if (rDigit >= 'a' && rDigit <= 'f') return rDigit - 'a' + 10;
  return -1;
}

// The mask keeps the low 9 bits of the code: code 19 inverted gives 512 + 19 = 531.
int DcsCombinedValue(int rCode, int rInvert) {
  return (rInvert != 0 ? kDcsCodeCount : 0) + (rCode & (kDcsCodeCount - 1));
}

int DcsCodeOfValue(int rValue) { return rValue & (kDcsCodeCount - 1); }

// Masking by 1023 first wraps out-of-range values: 531 gives 531 / 512 = 1, while 1043 masks to 19
// and gives 0.
int DcsPolarityOfValue(int rValue) { return (rValue & (kDcsValueCount - 1)) / kDcsCodeCount; }

std::string DcsText(int rCode, int rInvert) {
  return "D" + OctPad(rCode & (kDcsCodeCount - 1), 3) + (rInvert != 0 ? "I" : "N");
}

std::string DcsTextOfValue(int rValue) {
  return DcsText(DcsCodeOfValue(rValue), DcsPolarityOfValue(rValue));
}

const std::vector<std::string>& DcsValueTexts() {
  // The lambda runs once, on the first call; every later call returns the same vector.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    all.reserve(kDcsValueCount);
    for (int v = 0; v < kDcsValueCount; ++v) all.push_back(DcsTextOfValue(v));
    return all;
  }();
  return texts;
}

std::string DTMFCodeToText(std::string_view rCode) {
  std::string text(rCode);
  for (char& c : text) {
    if (c == 'E') c = '*';
    else if (c == 'F') c = '#';
  }
  return text;
}

std::string DTMFTextToCode(std::string_view rText) {
  std::string code(rText);
  for (char& c : code) {
    if (c == '*') c = 'E';
    else if (c == '#') c = 'F';
  }
  return code;
}

void MakeCodeDiffer(std::string_view rFirst, std::string& rSecond) {
  if (rFirst.empty() || rSecond.empty() || rFirst != rSecond) return;
  // A character that is no hexadecimal digit counts as 0, so the code still changes.
  int digit = HexDigitValue(rSecond.back());
  // Example: "1234" ends in '5'; a last digit 'F' (15) wraps to '0'; a lower-case 'a' (10) becomes
  // upper-case 'B'.
  rSecond.back() = kHexDigits[(digit < 0 ? 1 : digit + 1) % 16];
}

void SeparateKillStunCodes(std::string_view rOwnID, std::string& rKillCode, std::string& rStunCode) {
  const std::string ownID = TrimNullStr(rOwnID);
  std::string kill = TrimNullStr(rKillCode);
  std::string stun = TrimNullStr(rStunCode);
  // The kill code is only moved off the own ID; the stun code is then moved off both.
  MakeCodeDiffer(ownID, kill);
  // Counting the stun code up past the kill code can land it on the own ID ("124" with kill
  // "124" and own ID "125"); go on counting until it differs from both. Sixteen last digits
  // leave room for the two it must avoid.
  for (int round = 0; round < 16; ++round) {
    const std::string before = stun;
    MakeCodeDiffer(ownID, stun);
    MakeCodeDiffer(kill, stun);
    // Trace with own ID "125" and kill and stun "124": round one moves the stun code off the kill
    // code to "125", round two off the own ID to "126", round three changes nothing and the loop
    // ends.
    if (stun == before) break;
  }
  rKillCode = kill;
  rStunCode = stun;
}

std::string MarkRepeatTones(std::string_view rCode) {
  if (rCode.empty()) return "";
  // The first character is copied as is; each later one is compared with the last character of the
  // result, so "111" becomes "1E1".
  std::string result(1, rCode[0]);
  for (size_t i = 2; i <= rCode.size(); ++i) {
    char c = rCode[i - 1];
    // In an 11-character code the 1-based positions 6 and 7 are copied unmarked, and the next
    // character is compared with whatever was copied.
    if (rCode.size() == 11 && (i == 6 || i == 7)) result += c;
    else result += (c == result.back()) ? 'E' : c;
  }
  return result;
}

std::string EncodeFiveToneDigits(std::string_view rDigits, std::string_view rPrevious) {
  if (rDigits.empty()) return "";
  // An empty previous tone means none, as "X" does; taking it as a tone would drop a digit.
  const bool hasPrevious = !rPrevious.empty() && rPrevious != "X";
  std::string s = TrimNullStr(rDigits);
  // The previous tone is prepended so the first digit is marked against it, then erased again
  // below. Example: digits "12" after "1" give "112", then "1E2", then "E2".
  if (hasPrevious) s = std::string(rPrevious.substr(0, 1)) + s;
  if (s.empty()) return "";
  // The message-call test sees the text with the previous tone already prepended.
  const bool messageCall = s.rfind("E1", 0) == 0;
  std::string result(1, s[0]);
  for (size_t i = 2; i <= s.size(); ++i) {
    char c = s[i - 1];
    // In a message call the 1-based positions after the eighth are copied unmarked.
    if (messageCall && i > 8) result += c;
    else result += (c == result.back()) ? 'E' : c;
  }
  if (hasPrevious) result.erase(0, 1);
  return result;
}

bool IsFiveToneCommandCode(std::string_view rCode, std::string_view rOwnID) {
  const size_t length = rCode.size();
  // A code of nine characters or fewer is never a command.
  if (length <= 9) return false;
  constexpr std::string_view kSelfID = "SelfID";
  if (rCode.ends_with(kSelfID)) {
    // "SelfID" has six characters, so length 11 is five leading characters plus the word, and
    // length 12 adds a function digit of either case at index 5.
    if (length == 11) return true;
    if (length == 12) return IsFunctionDigit(rCode[5], true);
    return false;
  }
  // The last five characters must equal the own ID as it stands, repeat-marked alone, or
  // repeat-marked after the character just before them.
  if (rOwnID.size() != 5) return false;
  const std::string_view last5 = rCode.substr(length - 5);
  const std::string before(1, rCode[length - 6]);
  if (last5 != rOwnID && last5 != EncodeFiveToneDigits(rOwnID, "X") &&
      last5 != EncodeFiveToneDigits(rOwnID, before))
    return false;
  // Length 10 is five leading characters plus the ID; length 11 needs an upper-case function digit
  // at index 5.
  if (length == 10) return true;
  if (length == 11) return IsFunctionDigit(rCode[5], false);
  return false;
}

std::string FormatFiveToneCode(std::string_view rCode, std::string_view rOwnID) {
  return IsFiveToneCommandCode(rCode, rOwnID) ? MarkRepeatTones(rCode)
                                              : EncodeFiveToneDigits(rCode, "X");
}

}  // namespace tq
