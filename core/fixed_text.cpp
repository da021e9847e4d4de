/*
 * Helpers for the fixed-length, blank-padded record texts: trimming them to plain strings, padding
 * them back out, and showing their single-byte characters as UTF-8.
 */
#include "core/fixed_text.h"

namespace tq {

std::string TrimNullStr(std::string_view rText) {
  size_t end = rText.size();
  while (end > 0 && rText[end - 1] == ' ') --end;
  std::string_view kept = rText.substr(0, end);
  size_t zero = kept.find('\0');
  if (zero != std::string_view::npos) kept = kept.substr(0, zero);
  return std::string(kept);
}

std::string TrimBlanks(std::string_view rText) {
  const size_t first = rText.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(rText.substr(first, rText.find_last_not_of(' ') - first + 1));
}

std::string PadWithBlanks(std::string_view rText, size_t rSize) {
  std::string text(rText);
  if (text.size() < rSize) text.append(rSize - text.size(), ' ');
  return text;
}

std::string RecordTextUtf8(std::string_view rBytes) {
  std::string text;
  text.reserve(rBytes.size() * 2);
  for (char c : rBytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // A byte from 0x80 up becomes two UTF-8 bytes, with its top two bits in the lead byte: E9
      // gives C3 A9, which is why twice the input size is reserved.
      text += char(0xC0 | (byte >> 6));
      text += char(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace tq
