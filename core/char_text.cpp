#include "core/char_text.h"

namespace tq {

namespace {
// The byte length of the character that starts at rText[rPos]; 1 for a byte that starts none
// or a character cut off at the end.
size_t CharBytes(std::string_view rText, size_t rPos) {
  const auto lead = static_cast<unsigned char>(rText[rPos]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (rPos + length > rText.size()) return 1;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(rText[rPos + i]) & 0xC0) != 0x80) return 1;
  return length;
}
}  // namespace

size_t Utf8PrefixBytes(std::string_view rText, size_t rCount) {
  size_t pos = 0;
  for (size_t n = 0; n < rCount && pos < rText.size(); ++n) pos += CharBytes(rText, pos);
  return pos;
}

size_t Utf8Length(std::string_view rText) {
  size_t count = 0;
  for (size_t pos = 0; pos < rText.size(); pos += CharBytes(rText, pos)) ++count;
  return count;
}

}  // namespace tq
