#include "platform/name_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace tq {
namespace {

NameNotTextWords gWords;

// The length of the UTF-8 character that starts rText at rAt, taken as strictly as Qt decodes a
// file name (no overlong form, no surrogate, nothing beyond U+10FFFF); 0 where none starts there.
size_t Utf8CharLength(std::string_view rText, size_t rAt) {
  const auto byte = [&](size_t rIndex) { return uint8_t(rText[rIndex]); };
  const uint8_t lead = byte(rAt);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) high = 0x9F;  // U+D800 on are surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // shorter forms are overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (rAt + length > rText.size() || byte(rAt + 1) < low || byte(rAt + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(rAt + i) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

bool IsUtf8Text(std::string_view rName) {
  for (size_t at = 0; at < rName.size();) {
    const size_t length = Utf8CharLength(rName, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ShownName(std::string_view rName) {
  std::string shown;
  for (size_t start = 0; start < rName.size();) {
    const size_t end = std::min(rName.find('/', start), rName.size());
    const std::string_view step = rName.substr(start, end - start);
    if (IsUtf8Text(step)) {
      shown.append(step);
    } else {
      for (const char byte : step) {
        if (uint8_t(byte) < 0x80) {
          shown += byte;
          continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(uint8_t(byte)));
        shown += escaped;
      }
    }
    shown.append(rName.substr(end, 1));  // the "/" after it, if any
    start = end + 1;
  }
  return shown;
}

std::string NameNotTextRefusal(const std::string& rPath) {
  const std::string shown = ShownName(rPath);
  if (gWords) return gWords(shown);
  return shown + ": " + kNotUtf8NameReason;
}

NameNotTextWords SetNameNotTextWords(NameNotTextWords rWords) { return std::exchange(gWords, std::move(rWords)); }

}  // namespace tq
