#pragma once
// Fixed-length texts of the records ("Text n"): exactly N single-byte characters.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tq {

// Removes the blanks at the end, then cuts before the first zero character; blanks in
// front of that zero character stay ("AB  \0CD" gives "AB  ").
std::string TrimNullStr(std::string_view rText);

// The text without the blanks at its start and end.
std::string TrimBlanks(std::string_view rText);

// The text filled up with blanks to rSize characters (a longer text stays as it is).
std::string PadWithBlanks(std::string_view rText, size_t rSize);

// Record bytes as the boxes and grids show them, written in UTF-8: each byte is one
// character, a byte from 128 to 255 the character of the same code (E9 shows as "é"). The
// dialogs (RecordText) and the printout both show stored texts through it, so a printed text
// reads as the dialog shows it.
std::string RecordTextUtf8(std::string_view rBytes);

template <size_t N>
struct Text {
  std::array<char, N> c{};  // all zero characters until set

  // Assigns a value: a shorter one is padded with blanks, a longer one cut. An empty value
  // is stored as a zero character followed by blanks.
  void Set(std::string_view rValue) {
    c.fill(' ');
    for (size_t i = 0; i < N && i < rValue.size(); ++i) c[i] = rValue[i];
    if (rValue.empty() && N > 0) c[0] = '\0';
  }
  void SetBlank() { c.fill(' '); }
  std::string Raw() const { return std::string(c.data(), N); }
  std::string Str() const { return TrimNullStr(std::string_view(c.data(), N)); }
  static constexpr size_t Size() { return N; }
  bool operator==(const Text&) const = default;
};

}  // namespace tq
