/*
 * Maps note characters to the radio's 0..36 codes and back. For digits and capital letters,
 * DigitChar(NoteCharCode(c)) returns c.
 */
#include "function_settings/note_codes.h"

namespace tq {

int16_t NoteCharCode(std::string_view rChar) {
  if (rChar.empty()) return 36;
  const char c = rChar[0];
  if (c >= '0' && c <= '9') return int16_t(c - '0');
  if (c >= 'A' && c <= 'Z') return int16_t(c - 'A' + 10);
  return 36;
}

std::string DigitChar(int rCode) {
  if (rCode >= 0 && rCode <= 9) return std::string(1, char('0' + rCode));
  if (rCode >= 10 && rCode <= 35) return std::string(1, char('A' + rCode - 10));
  return std::string(1, '\0');
}

}  // namespace tq
