/*
 * Holds the window-free DTMF rules: checking a stored own ID, and rewriting ANI codes ("123A456")
 * and PTT-ID codes ("A456") when the own ID or separator changes. The two form checks test only
 * the digit positions, so the separator slot may hold any character. FollowOwnID then compares
 * that slot with the separator, and FollowSeparator requires it to be a non-digit. Stored codes
 * turn into box text and back through DTMFCodeToText and DTMFTextToCode.
 */
#include "dtmf_two_tone_book/dtmf_codes.h"

#include "core/encodings.h"

namespace tq {
namespace {

bool IsDigit(char rChar) { return rChar >= '0' && rChar <= '9'; }

bool AllDigits(std::string_view rText) {
  for (char c : rText)
    if (!IsDigit(c)) return false;
  return true;
}

// "123A456": called ID, separator, own ID. "A456": separator, own ID.
bool IsAniForm(std::string_view rCode) {
  return rCode.size() == 7 && AllDigits(rCode.substr(0, 3)) && AllDigits(rCode.substr(4, 3));
}
bool IsPttIdForm(std::string_view rCode) { return rCode.size() == 4 && AllDigits(rCode.substr(1, 3)); }

}  // namespace

std::string LoadedOwnID(std::string_view rStored) {
  const std::string id = TrimNullStr(rStored);
  // A four-digit ID is refused rather than cut, so "1234" gives "000", while "7" is padded to
  // "700".
  if (id.empty() || id.size() > 3 || !AllDigits(id)) return "000";
  return PadOwnID(id);
}

std::string PadOwnID(std::string_view rText) {
  std::string id(rText);
  while (id.size() < 3) id += '0';
  return id;
}

std::string FollowOwnID(std::string_view rCode, std::string_view rSeparator, std::string_view rOwnID) {
  // Example: code "123A456", separator "A" and own ID "789" give "123A789".
  if (IsAniForm(rCode) && rCode.substr(3, 1) == rSeparator)
    return std::string(rCode.substr(0, 4)) + std::string(rOwnID);
  if (IsPttIdForm(rCode) && rCode.substr(0, 1) == rSeparator)
    return std::string(rCode.substr(0, 1)) + std::string(rOwnID);
  return std::string(rCode);
}

std::string FollowSeparator(std::string_view rCode, std::string_view rSeparator, std::string_view rOwnID) {
  // The non-digit test keeps a seven-digit code such as "1234567" from being taken as an ANI code
  // of own ID "567".
  if (IsAniForm(rCode) && rCode.substr(4, 3) == rOwnID && !IsDigit(rCode[3]))
    return std::string(rCode.substr(0, 3)) + std::string(rSeparator) + std::string(rCode.substr(4, 3));
  if (IsPttIdForm(rCode) && rCode.substr(1, 3) == rOwnID && !IsDigit(rCode[0]))
    return std::string(rSeparator) + std::string(rCode.substr(1, 3));
  return std::string(rCode);
}

std::string ShownDTMFCode(std::string_view rStored, int rLength) {
  const std::string text = DTMFCodeToText(rStored);
  // A negative length, or one beyond the text, shows the whole code as TrimNullStr leaves it.
  // Otherwise stored "12E  " with length 3 gives "12*".
  if (rLength < 0 || size_t(rLength) > text.size()) return TrimNullStr(text);
  return text.substr(0, size_t(rLength));
}

std::string DTMFCodeToStored(std::string_view rBoxText, size_t rWidth) {
  std::string code = DTMFTextToCode(rBoxText);
  // The text is cut or padded with blanks, so the result always has exactly rWidth characters.
  code.resize(rWidth, ' ');
  return code;
}

}  // namespace tq
