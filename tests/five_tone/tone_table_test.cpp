// The tone standards' tables and the user tone box rules.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "five_tone/tone_standards.h"
#include "five_tone/user_tones.h"

namespace tq::test {
namespace {

// Sixteen user tones in tenths of a hertz, one per digit 0 to F. Names the tables don't match
// exactly, such as "zvei1" and "", take their digit lines from these. For example, index 10
// (28000) prints as "A 2800.0".
const std::array<int16_t, 16> kDefaultUserTones = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                                   20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
// Labels for the header, time, group and repeat lines. The test of missing labels passes empty
// ones, so those lines start with "(Hz)", "(ms)" or a blank.
const ToneTableLabels kLabels{"Tone", "Time", "Group", "Repeat"};

// The table's lines without their CR LF; fails when a line lacks it.
std::vector<std::string> Lines(const std::string& rTable) {
  // Each element is one line with its CR LF cut off. An empty table gives no lines.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < rTable.size()) {
    const size_t end = rTable.find("\r\n", start);
    // Text after the last CR LF fails the test, and the loop stops rather than taking it as a
    // line.
    EXPECT_NE(end, std::string::npos) << "line without CR LF: " << rTable.substr(start);
    if (end == std::string::npos) break;
    lines.push_back(rTable.substr(start, end - start));
    // Skips both bytes of the CR LF.
    start = end + 2;
  }
  return lines;
}

TEST(ToneTable, EveryStandardGivesTwentyOneLinesEachEndedByCrLf) {
  for (const char* name : kFiveToneStandardNames) {
    const std::string table = StandardTableText(name, kDefaultUserTones, kLabels);
    // The 21 lines are the name, the header, sixteen digit lines (3 to 18), the time line and the
    // group and repeat lines.
    EXPECT_EQ(Lines(table).size(), 21u) << name;
    EXPECT_TRUE(table.ends_with("Repeat E\r\n")) << name;
  }
}

TEST(ToneTable, DigitLinesAndToneTimesOfTheStandards) {
  struct Case {
    const char* name;
    int line;  // 1-based
    const char* text;
  };
  const Case cases[] = {
      {"ZVEI1", 1, "ZVEI1"},          {"ZVEI1", 2, "Tone(Hz)"},        {"ZVEI1", 3, "0 2400"},
      {"ZVEI1", 18, "F 680"},         {"ZVEI1", 19, "Time(ms) 70"},    {"ZVEI1", 20, "Group A"},
      {"DZVEI", 13, "A 825/885"},     {"ZVEI3", 14, "B "},             {"ZVEI3", 15, "C "},
      {"ZVEI3", 16, "D "},            {"ZVEI3", 18, "F "},             {"PDZVEI", 18, "F "},
      {"PCCIR", 18, "F "},            {"EURO SIGNAL", 17, "E 1062.9"}, {"MODAT", 17, "E 487.5"},
      {"CCITT", 18, "F 0.0"},         {"CCIR1", 19, "Time(ms) 100"},   {"CCIR2", 19, "Time(ms) 70"},
      {"EIA", 19, "Time(ms) 33"},     {"EEA", 19, "Time(ms) 40"},      {"MODAT", 19, "Time(ms) 40"},
      {"zvei1", 3, "0 2400.0"},       {"zvei1", 18, "F 930.0"},        {"ZVEI1 ", 19, "Time(ms) 70"},
      {"", 1, ""},                    {"", 13, "A 2800.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lines(StandardTableText(c.name, kDefaultUserTones, kLabels))[size_t(c.line - 1)], c.text)
        << "'" << c.name << "' line " << c.line;

  // CCIR1 and CCIR2 share every digit line.
  const auto ccir1 = Lines(StandardTableText("CCIR1", kDefaultUserTones, kLabels));
  const auto ccir2 = Lines(StandardTableText("CCIR2", kDefaultUserTones, kLabels));
  EXPECT_EQ(std::vector(ccir1.begin() + 2, ccir1.begin() + 18), std::vector(ccir2.begin() + 2, ccir2.begin() + 18));
}

TEST(ToneTable, MissingLabelsStillWriteEveryLine) {
  std::array<int16_t, 16> tones = kDefaultUserTones;
  // Zero prints as ".0" and 5 as ".5": tenths with no leading zero below one hertz.
  tones[0] = 0;
  tones[15] = 5;
  const auto lines = Lines(StandardTableText("Defined", tones, ToneTableLabels{}));
  EXPECT_EQ(lines[1], "(Hz)");
  EXPECT_EQ(lines[2], "0 .0");
  EXPECT_EQ(lines[17], "F .5");
  EXPECT_EQ(lines[18], "(ms) 70");
  EXPECT_EQ(lines[19], " A");
  EXPECT_EQ(lines[20], " E");
}

// Refused text, such as empty, "50", signed, spaced, exponent or doubled-point text, comes back as
// "288.5" and stores 2885. Accepted text keeps its digits but is stored rounded to a tenth. In
// these cases a half tenth goes to the even value: "999.25" gives 9992 and "999.75" gives 9998.
TEST(UserTones, BoxTextsAreNormalisedAndStoredInTenthsOfAHertz) {
  struct Case {
    const char* typed;
    const char* left;  // the box after leaving it
    int stored;        // -1: the stored value stays
  };
  const Case cases[] = {
      {"288.49", "288.5", 2885},  {"3106.01", "3106.0", 31060}, {"3106", "3106", 31060},
      {"288.5", "288.5", 2885},   {"1000", "1000", 10000},      {"", "288.5", 2885},
      {"50", "288.5", 2885},      {"999.25", "999.25", 9992},   {"999.75", "999.75", 9998},
      {"1234.5", "1234.5", 12345}, {"1.2.3", "288.5", 2885},    {".", "288.5", 2885},
      {"1e3", "288.5", 2885},     {"-500", "288.5", 2885},      {" 500", "288.5", 2885},
      {"abc", "288.5", 2885},     {"300.15", "300.15", 3002},   {"300.151", "300.151", 3002},
  };
  for (const Case& c : cases) {
    const std::string left = NormaliseUserToneText(c.typed);
    EXPECT_EQ(left, c.left) << c.typed;
    // The sentinel proves the accepted text writes the value.
    int16_t value = -7;
    EXPECT_TRUE(UserToneValueOf(left, value)) << c.typed;
    EXPECT_EQ(value, c.stored) << c.typed;
  }
  int16_t kept = 1234;
  // "99999999" is past the int16_t range. Every refusal must leave the value as it was.
  for (const char* notANumber : {"", "-5.0", "1e3", "1.2.3", "99999999"}) {
    EXPECT_FALSE(UserToneValueOf(notANumber, kept)) << notANumber;
    EXPECT_EQ(kept, 1234) << notANumber;
  }
  EXPECT_EQ(UserToneText(0), ".0");
  EXPECT_EQ(UserToneText(24000), "2400.0");
  EXPECT_EQ(UserToneText(5), ".5");
}

}  // namespace
}  // namespace tq::test
