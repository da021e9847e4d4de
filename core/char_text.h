#pragma once
// Fixed-length texts counted in characters rather than bytes, held as UTF-8. The embedded
// information of the radio may hold Chinese characters (two bytes each in the radio, three in
// UTF-8), so its fields keep their length in characters, as the radio's texts count them.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace tq {

// The byte length of the first rCount characters of a UTF-8 text (the whole text when it
// holds fewer). A byte that starts no character counts as one character.
size_t Utf8PrefixBytes(std::string_view rText, size_t rCount);
// The number of characters of a UTF-8 text, counted as Utf8PrefixBytes counts them.
size_t Utf8Length(std::string_view rText);

template <size_t N>
struct CharText {
  std::string s = std::string(N, '\0');  // exactly N characters; all zero characters until set

  // Assigns a value: a shorter one is padded with blanks, a longer one cut after N characters.
  // An empty value is stored as a zero character followed by blanks.
  void Set(std::string_view rValue) {
    std::string_view kept = rValue.substr(0, Utf8PrefixBytes(rValue, N));
    s.assign(kept);
    if (s.empty() && N > 0) s.assign(1, '\0');
    s.append(N - Utf8Length(s), ' ');
  }
  std::string Raw() const { return s; }
  std::string Str() const { return TrimNullStr(s); }
  static constexpr size_t Size() { return N; }
  bool operator==(const CharText&) const = default;
};

}  // namespace tq
