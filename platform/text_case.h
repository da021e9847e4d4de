#pragma once
// Comparing names the way the file system and settings files of the original platform do:
// ASCII letters match whatever their case.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace tq {

// True when both texts have the same length and equal characters, letters of either case.
inline bool SameTextAnyCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace tq
