/*
 * Tests the numeric text helpers: formatting by a digit pattern with decimal rounding,
 * half-to-even rounding of whole numbers, reading text as an integer with a default or strictly as
 * a number, range checks, the maps between an index and a letter, and taking the file name from a
 * path.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/numbers.h"

namespace tq {
namespace {

// A "0" in the pattern pads with zeros (5.0 with "000.00000" gives "005.00000"), and a "#" drops a
// lone zero (0.5 with "#.0" gives ".5"). Halves round away from zero as the decimal text reads, so
// 1.005 gives "1.01" and -2.25 gives "-2.3". A carry can add a digit, as 9.99995 becoming
// "10.0000" shows.
TEST(Numbers, FormatRoundsTheValueAsWritten) {
  struct Case { double value; const char* pattern; const char* expected; };
  const Case cases[] = {
      {55.55555, "#0.0000", "55.5556"}, {100.05, "#.0", "100.1"}, {108.12345, "#0.0000", "108.1235"},
      {100, "#.0", "100.0"},           {62.5, "#.0", "62.5"},     {0.5, "#.0", ".5"},
      {145.125, "000.00000", "145.12500"}, {5.0, "000.00000", "005.00000"}, {0.0, "0", "0"},
      {1.005, "0.00", "1.01"},          {9.99995, "#0.0000", "10.0000"}, {-2.25, "0.0", "-2.3"},
      {151.1, "#.0", "151.1"},          {2.675, "0.00", "2.68"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// Values a damaged file can hold: every finite value is written in full, the others as 0.
TEST(Numbers, FormatGivesADefinedTextForAnyValue) {
  // 1e300 has 301 integer digits, so the text is those digits, then the point at index 301, then
  // five decimals: 301 + 6 characters.
  const std::string huge = FormatNumber(1e300, "000.00000");
  EXPECT_EQ(huge.size(), 301u + 6u);
  EXPECT_EQ(huge.find_first_not_of("0123456789"), 301u);
  EXPECT_TRUE(huge.starts_with("1000000000000000") && huge.ends_with(".00000"));
  // The 302 characters are the minus sign plus 301 digits; the largest double has 309 integer
  // digits.
  EXPECT_EQ(FormatNumber(-1e300, "0").size(), 302u);
  EXPECT_EQ(FormatNumber(1e-300, "000.00000"), "000.00000");
  EXPECT_EQ(FormatNumber(4.9e-324, "#0.0000"), "0.0000");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), "0").size(), 309u);
  // Infinities and NaN come out as the pattern's zero form with no sign, as the tiny values do.
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "000.00000"), "000.00000");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "#.0"), ".0");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "0.00");
}

// Ties go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). ValOrDefault rounds the same
// way, trims blanks, returns the default for empty or non-numeric text, and holds values beyond
// int64 at its limits.
TEST(Numbers, WholeNumbersRoundHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(ValOrDefault("2.5", 9), 2);
  EXPECT_EQ(ValOrDefault("3.5", 9), 4);
  EXPECT_EQ(ValOrDefault("", 9), 9);
  EXPECT_EQ(ValOrDefault("abc", 9), 9);
  EXPECT_EQ(ValOrDefault(" 12 ", 9), 12);
  EXPECT_EQ(ValOrDefault("1e30", 9), std::numeric_limits<int64_t>::max());  // no overflow
  EXPECT_EQ(ValOrDefault("-1e30", 9), std::numeric_limits<int64_t>::min());
}

// A valid number may have surrounding blanks, a leading point or an exponent. Text with a comma, a
// second point, a lone sign or point, an unfinished exponent or trailing letters is refused.
TEST(Numbers, ReadsAsNumber) {
  double v = 0;
  EXPECT_TRUE(ReadsAsNumber("145.125", v));
  EXPECT_DOUBLE_EQ(v, 145.125);
  EXPECT_TRUE(ReadsAsNumber(" -3 ", v));
  EXPECT_DOUBLE_EQ(v, -3);
  EXPECT_TRUE(ReadsAsNumber(".5", v));
  EXPECT_TRUE(ReadsAsNumber("1e3", v));
  EXPECT_DOUBLE_EQ(v, 1000);
  for (const char* bad : {"", " ", "145..5", "abc", "1,5", "1.2.3", "-", ".", "1e", "12a"})
    EXPECT_FALSE(ReadsAsNumber(bad)) << bad;
}

// The bound 180 itself is inside, and 107.99 lies below 108. Index 3 counted from "A" at index 1
// gives "C", and index 11, past the last index 10, gives the fallback "x". "K" lies past "J" (10)
// and gives the default 0. FileNameOf splits on either path separator.
TEST(Numbers, RangeAndIndexMaps) {
  EXPECT_TRUE(InRange(180, 180, 108));
  EXPECT_FALSE(InRange(107.99, 180, 108));
  EXPECT_EQ(IndexToChar(11, "A", 1, 10, 1, "x"), "x");
  EXPECT_EQ(IndexToChar(3, "A", 1, 10, 1, "x"), "C");
  EXPECT_EQ(CharToIndex("J", "A", 1, 10, 1, 0), 10);
  EXPECT_EQ(CharToIndex("K", "A", 1, 10, 1, 0), 0);
  EXPECT_EQ(FileNameOf("C:\\radio\\data\\a.dat"), "a.dat");
  EXPECT_EQ(FileNameOf("a.dat"), "a.dat");
  EXPECT_EQ(FileNameOf("/home/u/a.dat"), "a.dat");
}

}  // namespace
}  // namespace tq
