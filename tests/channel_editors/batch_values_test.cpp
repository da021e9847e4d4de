// The batch editor's value rules without a window: grid alignment, the tone entries and the
// list entries that become channel numbers.
#include <gtest/gtest.h>

#include "channel_editors/batch_values.h"
#include "core/frequency_texts.h"
#include "support/data_model_reset.h"

namespace tq::test {
namespace {

class BatchValues : public ::testing::Test {
 protected:
  void SetUp() override { ResetDataModelBasics(); }
};

TEST_F(BatchValues, AlignersCutOffGridValuesDownAndKeepBothGrids) {
  struct Case {
    const char* input;
    const char* step;  // StepData
    const char* offset;  // StepDataFree
  };
  const Case cases[] = {
      {"7", "5", "7.00000"},          {"6.25", "6.25", "6.25000"},  {"18.75", "18.75", "18.75000"},
      {"0.1", "0", "0.10000"},        {"3.125", "2.5", "3.12500"},  {"12.5", "12.5", "12.50000"},
      {"", "0", "0.00000"},           {"1.2.3", "0", "0.00000"},    {"0.6", "0", "0.60000"},
      {"0.001234", "0", "0.00000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepData(c.input), c.step) << c.input;
    EXPECT_EQ(StepDataFree(c.input), c.offset) << c.input;
  }
  // Frequencies count from the band's lower edge; outside every band: band 0's lower edge.
  EXPECT_DOUBLE_EQ(StepDataFre(145.123, true), 145.1225);
  EXPECT_DOUBLE_EQ(StepDataFre(145.00625, true), 145.00625);
  EXPECT_DOUBLE_EQ(StepDataFre(100, true), 108);
  EXPECT_DOUBLE_EQ(StepDataFre(180.5, false), 136);
  // DefaultData keeps a numeric text as typed, leading zeros included, and returns the fallback
  // for a text that is no number.
  EXPECT_EQ(DefaultData("007", "0"), "007");
  EXPECT_EQ(DefaultData("x", "0"), "0");
}

// The range box caps at 750, drops leading zeros, truncates fractions (5.9 gives 5) and turns
// empty or negative input into 0. The step box caps at 1000.
TEST_F(BatchValues, TypingRulesOfTheRangeAndStepBoxes) {
  const std::pair<const char*, const char*> range[] = {
      {"800", "750"}, {"750", "750"}, {"12", "12"}, {"007", "7"}, {"", "0"}, {"-3", "0"}, {"5.9", "5"}};
  for (auto [typed, held] : range) EXPECT_EQ(BatchRangeTypingText(typed), held) << typed;
  EXPECT_EQ(BatchStepTypingText("1200"), "1000");
  EXPECT_EQ(BatchStepTypingText("1000"), "1000");
  // A trailing dot is kept so that a decimal can still be typed after it.
  EXPECT_EQ(BatchStepTypingText("12."), "12.");  // typing goes on undisturbed
}

TEST_F(BatchValues, ToneEntriesBecomeToneFields) {
  const auto texts = BatchToneTexts("None", "Custom tone");
  ASSERT_EQ(texts.size(), size_t(kBatchToneCount));
  // Index layout traced by the cases: 0 is no tone, 1..51 are CTCSS entries with ctcss = index -
  // 1, 52 is the custom entry, 53..564 are normal DCS codes with dcs = index - 53 (72 gives 19),
  // and 565..1076 are the inverted codes.
  struct Case {
    int index;
    const char* text;
    int type, ctcss, dcs, invert;  // -1: left as it was
  };
  const Case cases[] = {
      {0, "None", 0, -1, -1, -1},       {1, "62.5", 1, 0, -1, -1},      {51, "254.1", 1, 50, -1, -1},
      {52, "Custom tone", 1, 51, -1, -1}, {53, "D000N", 2, -1, 0, 0},   {72, "D023N", 2, -1, 19, 0},
      {564, "D777N", 2, -1, 511, 0},    {565, "D000I", 2, -1, 0, 1},    {1076, "D777I", 2, -1, 511, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts[size_t(c.index)], c.text);
    // Every field starts at a sentinel, and type starts at 9, so each case shows exactly which
    // fields ParseToneText writes.
    int16_t type = 9, ctcss = -1, dcs = -1, invert = -1;
    ParseToneText(texts[size_t(c.index)], c.index, type, ctcss, dcs, invert, "Custom tone");
    EXPECT_EQ(type, c.type) << c.text;
    EXPECT_EQ(ctcss, c.ctcss) << c.text;
    EXPECT_EQ(dcs, c.dcs) << c.text;
    EXPECT_EQ(invert, c.invert) << c.text;
  }
  int16_t type = 2, other = 7;
  // The same variable is passed for all three other fields, so a single check shows that none of
  // them is touched.
  ParseToneText("garbage", 9, type, other, other, other, "Custom tone");
  EXPECT_EQ(type, 0) << "an unknown text is no tone";
  EXPECT_EQ(other, 7);
}

// StripToInt removes the given characters, parses what is left and returns the fallback when that
// is empty, not a number, or too large for 16 bits. "2.5" gives 2 because halves round to even.
TEST_F(BatchValues, StripToIntRemovesCharactersAndFallsBack) {
  EXPECT_EQ(StripToInt("M5", 1, "M"), 5);
  EXPECT_EQ(StripToInt("M16", 1, "M"), 16);
  EXPECT_EQ(StripToInt("", 1, "M"), 1);
  EXPECT_EQ(StripToInt("23", 0, ""), 23);
  EXPECT_EQ(StripToInt("X", 4, ""), 4);
  EXPECT_EQ(StripToInt("2.5", 0, ""), 2);   // halves to even
  EXPECT_EQ(StripToInt("99999", 3, ""), 3);  // beyond 16 bits
}

}  // namespace
}  // namespace tq::test
