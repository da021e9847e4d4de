#pragma once
// Numbers in texts, always with "." as the decimal point whatever the user's locale:
// one parser and one formatter for the whole program.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// True when the text (blanks around it allowed) is an optionally signed decimal number:
// digits with at most one ".", optionally an exponent ("1e3"). "145..5", "", "abc" are not.
bool ReadsAsNumber(std::string_view rText, double& rValue);
bool ReadsAsNumber(std::string_view rText);

// The nearest whole number, halves to even (2.5 gives 2, 3.5 gives 4).
int64_t RoundHalfEven(double rValue);

// Writes a number by a pattern of "0" (digit always shown) and "#" (digit shown when it
// counts) with an optional ".": "#0.0000", "000.00000", "#.0", "0". The decimal value as
// written is rounded, halves away from zero: 55.55555 with "#0.0000" gives "55.5556",
// 100.05 with "#.0" gives "100.1", 0.5 with "#.0" gives ".5". Infinity and not-a-number are
// written as 0; every finite value, however large or small, is written in full.
std::string FormatNumber(double rValue, std::string_view rPattern);

// Default for the empty text or a text that does not read as a number; else the number
// taken to the nearest whole number, halves to even.
int64_t ValOrDefault(std::string_view rText, int64_t rDefault);

// low <= value <= high (note the order of the arguments).
bool InRange(double rValue, double rHigh, double rLow);

// The character base[0] + (index - min) \ step, or rDefault when index lies outside min..max.
std::string IndexToChar(int rIndex, std::string_view rBase, int rMin, int rMax, int rStep,
                        std::string_view rDefault);
// The first index of min, min + step, … up to max whose IndexToChar equals the text.
int CharToIndex(std::string_view rText, std::string_view rBase, int rMin, int rMax, int rStep,
                int rDefault);

// The part of a path behind its last "\" or "/"; the whole path when it holds none.
std::string FileNameOf(std::string_view rPath);

}  // namespace tq
