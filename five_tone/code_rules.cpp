#include "five_tone/code_rules.h"

#include "core/encodings.h"
#include "core/fixed_text.h"

namespace tq {

namespace {

constexpr std::string_view kSelfID = "SelfID";

bool StartsWith(std::string_view rText, std::string_view rHead) { return rText.substr(0, rHead.size()) == rHead; }

// The first five tones expanded, and the separator when one stands between them and the own
// ID: an 11-character code that ends in the own ID, or a 12-character one that ends in the
// "SelfID" placeholder a composed ANI code holds until the dialog stores it.
std::string AniCalledPart(std::string_view rRaw, std::string_view rTrimmed) {
  std::string called = Mid5ToneNoE(rRaw, 1, 5);
  const size_t idLength = rTrimmed.ends_with(kSelfID) ? kSelfID.size() : size_t(kOwnIDChars);
  if (rTrimmed.size() == 5 + 1 + idLength) called += rRaw[5];
  return called;
}

}  // namespace

std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen) {
  std::string result;
  for (int d = rStart; d < rStart + rLen; ++d) {
    if (d < 1 || d > int(rStr.size())) continue;
    const char c = rStr[size_t(d - 1)];
    result += (c == 'E' && d > 1) ? rStr[size_t(d - 2)] : c;
  }
  return result;
}

std::string FitCodeToLength(std::string_view rText, int rLength) {
  std::string text(rText.substr(0, size_t(rLength < 0 ? 0 : rLength)));
  while (int(text.size()) < rLength) text += 'E';
  return text;
}

void BindListCodeToOwnID(FiveToneCode& rCode, std::string_view rOwnIDField, std::string_view rOwnIDBox) {
  std::string s = rCode.Code.Str();
  if (s.size() > 2) {
    if (StartsWith(s, "E2") || StartsWith(s, "E6")) rCode.Code.Set(s.substr(0, 2) + std::string(rOwnIDField));
    s = rCode.Code.Str();
    if (IsFiveToneCommandCode(s, rOwnIDBox)) {
      const size_t idLength = s.ends_with(kSelfID) ? kSelfID.size() : size_t(kOwnIDChars);
      rCode.Code.Set(s.substr(0, s.size() - idLength) + std::string(rOwnIDField));
    }
    rCode.Code.Set(FormatFiveToneCode(TrimBlanks(rCode.Code.Raw()), rOwnIDBox));
  }
  // Counted on the code cut before its first zero character: an empty code (a zero character
  // followed by blanks) keeps length 0.
  rCode.CodeLength = uint8_t(TrimBlanks(rCode.Code.Str()).size());
}

ListCodeDisplay ListCodeDisplayOf(const FiveToneCode& rCode, std::string_view rOwnIDBox,
                                  std::string_view rMessageKind, std::string_view rMessageLabel) {
  const std::string raw = rCode.Code.Raw();
  const std::string t = TrimBlanks(raw);
  const std::string u = rCode.Code.Str();
  ListCodeDisplay shown;
  if (t.size() > 1) {
    if (StartsWith(raw, "E1") && t.size() >= 8) {
      shown = {true, std::string(rMessageKind), Mid5ToneNoE(raw, 3, 5) + std::string(8, ' '), std::string(rMessageLabel)};
      // Two hexadecimal digits a message character, from position 9 on.
      for (size_t j = 1; j <= (t.size() - 8) / 2; ++j) {
        const int high = HexDigitValue(raw[6 + 2 * j]), low = HexDigitValue(raw[7 + 2 * j]);
        if (high >= 0 && low >= 0 && (high | low) != 0) shown.message += char(high * 16 + low);
      }
    } else if (StartsWith(raw, "E6") && t.size() >= 6) {
      shown = {true, "PTTID", ""};
    }
  }
  if (IsFiveToneCommandCode(u, rOwnIDBox)) return {true, "ANI", AniCalledPart(raw, u)};
  if (shown.setsKind) return shown;
  return {false, "", FitCodeToLength(t.size() <= 1 ? t : u, rCode.CodeLength)};
}

void ApplyOwnIDToCode(FiveToneCode& rCode, std::string_view rNewOwnID, std::string_view rPreviousOwnID) {
  if (TrimBlanks(rCode.Code.Raw()).size() <= 1) return;
  const std::string raw = rCode.Code.Raw();
  if (StartsWith(raw, "E2") || StartsWith(raw, "E6")) rCode.Code.Set(raw.substr(0, 2) + std::string(rNewOwnID));
  const std::string u = rCode.Code.Str();
  if (IsFiveToneCommandCode(u, rPreviousOwnID))
    rCode.Code.Set(AniCalledPart(rCode.Code.Raw(), u) + std::string(rNewOwnID));
}

std::string HexDigitsOnly(std::string_view rText) {
  static constexpr const char* kHex = "0123456789ABCDEF";
  std::string digits;
  for (char c : rText) {
    const int value = HexDigitValue(c);
    if (value >= 0) digits += kHex[value];
  }
  return digits;
}

}  // namespace tq
