// The conversions of the options dialog between stored fields and what its boxes show.
#include <gtest/gtest.h>

#include <string>

#include "function_settings/option_rules.h"

namespace tq {
namespace {

TEST(OptionRules, ScramblerFrequenciesInWholeHz) {
  // Typed Hz -> stored code; empty, non-numeric and out-of-box texts store 0.
  const std::pair<std::string, int32_t> typed[] = {{"1000", 2731}, {"0", 0},        {"", 0},
                                                   {"12a", 0},     {"1e30", 0},     {"9999", 27305},
                                                   {"1", 3},       {"-5", 0}};
  for (const auto& [text, code] : typed) EXPECT_EQ(ScramblerStored(text), code) << text;
  // Stored code -> shown Hz; 1000 Hz survives the round trip, a stored 1 shows 0.
  const std::pair<int32_t, int> shown[] = {{2731, 1000}, {0, 0}, {1, 0}, {2, 1}, {65535, 23999}};
  for (const auto& [code, hz] : shown) EXPECT_EQ(ScramblerShownHz(code), hz) << code;
}

TEST(OptionRules, PasswordEndsWithAZeroUnlessItFillsTheField) {
  const std::pair<std::string, std::string> cases[] = {
      {"123", std::string("123\0   ", 7)},
      {"", std::string("\0      ", 7)},
      {"123456", std::string("123456\0", 7)},
      {"1234567", "1234567"}};
  for (const auto& [box, stored] : cases) EXPECT_EQ(PasswordStored(box).Raw(), stored) << box;
}

TEST(OptionRules, WelcomeTextOneCharacterPerBox) {
  Text<14> stored;
  stored.Set(std::string("Hi\0Xyz", 6));  // a zero character ends the text
  const auto boxes = WelcomeBoxes(stored);
  EXPECT_EQ(boxes[0], "H");
  EXPECT_EQ(boxes[1], "i");
  for (size_t i = 2; i < 14; ++i) EXPECT_EQ(boxes[i], "") << i;
  EXPECT_EQ(WelcomeFromBoxes(boxes).Raw(), "Hi            ");

  stored.Set("A B");  // a blank inside shows as an empty box and comes back as a blank
  EXPECT_EQ(WelcomeFromBoxes(WelcomeBoxes(stored)).Raw(), "A B           ");
}

TEST(OptionRules, LongPressItems) {
  const std::pair<int, int> cases[] = {{10, 0}, {15, 1}, {20, 2}, {25, 3}, {12, 0}, {30, 4}, {0, -2}};
  for (const auto& [stored, item] : cases) EXPECT_EQ(LongPressIndex(stored), item) << stored;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(LongPressIndex(LongPressStored(k)), k);
}

}  // namespace
}  // namespace tq
