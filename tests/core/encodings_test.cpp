/*
 * Tests the text and number encodings used for radio signalling: the CTCSS tone list and its text
 * normaliser, octal and hex formatting, DCS code and polarity packed into one value from 0 to
 * 1023, DTMF symbol swapping, and the five-tone rules for repeat marking, command codes and kill
 * and stun codes. Most tests are tables of input and expected output. Each failure streams its
 * input, so the failing row is named.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/encodings.h"
#include "core/fixed_text.h"

namespace tq {
namespace {

TEST(Encodings, CtcssToneListTextsMatchValues) {
  EXPECT_STREQ(kCtcssToneTexts[0], "62.5");
  EXPECT_STREQ(kCtcssToneTexts[20], "127.3");
  EXPECT_STREQ(kCtcssToneTexts[50], "254.1");
  for (int i = 0; i < kCtcssToneCount; ++i) {
    EXPECT_EQ(FormatToneText(kCtcssToneTexts[i]), kCtcssToneTexts[i]) << i;
    // The stored tenths value matches the text, e.g. "127.3" pairs with 1273, and the strict
    // increase checked next keeps the list sorted with no duplicates.
    EXPECT_EQ(std::stod(kCtcssToneTexts[i]) * 10, kCtcssToneTenths[i]) << i;
    if (i > 0) {
      EXPECT_LT(kCtcssToneTenths[i - 1], kCtcssToneTenths[i]) << i;
    }
  }
  EXPECT_EQ(CtcssToneText(20), "127.3");
  // An index outside the list, negative or kOwnToneIndex, gives an empty text instead of failing.
  EXPECT_EQ(CtcssToneText(-1), "");
  EXPECT_EQ(CtcssToneText(kOwnToneIndex), "");
}

TEST(Encodings, FormatToneText) {
  struct Case { const char* text; const char* expected; };
  // The rows show the rule: the text is parsed as a number, rounded to one decimal ("88.55" to
  // "88.6") and kept only within 62.5..254.1. Empty, unparsable or out-of-range text becomes
  // "151.1". Surrounding blanks are accepted, and "1e2" reads as 100.
  const Case cases[] = {
      {"254.1", "254.1"}, {"254.2", "151.1"}, {"62.4", "151.1"}, {"", "151.1"},
      {"62.5", "62.5"},   {"100", "100.0"},   {"abc", "151.1"},  {"145..5", "151.1"},
      {"88.55", "88.6"},  {" 77 ", "77.0"},   {"-100", "151.1"}, {"1e2", "100.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatToneText(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Encodings, OctalAndHexTexts) {
  struct Oct { int value, width; const char* expected; };
  // OctPad pads to at least the width but never cuts: 4095 needs four octal digits despite width
  // 3, width 0 gives the bare digits, and -1 shows 177777, which is 0xFFFF.
  const Oct octs[] = {{19, 3, "023"}, {511, 3, "777"}, {0, 3, "000"}, {8, 1, "10"},
                      {4095, 3, "7777"}, {7, 0, "7"}, {-1, 3, "177777"}};
  for (const Oct& c : octs) EXPECT_EQ(OctPad(c.value, c.width), c.expected) << c.value;

  struct Hex { int value; const char* expected; };
  // Always two upper-case digits, so 10 becomes "0A".
  const Hex hexes[] = {{0, "00"}, {10, "0A"}, {255, "FF"}, {0x5C, "5C"}};
  for (const Hex& c : hexes) EXPECT_EQ(ByteToHex2(static_cast<uint8_t>(c.value)), c.expected);
}

TEST(Encodings, HexDigitValuesOfEitherCase) {
  // '/' and 'G' sit just outside the '0'..'9' and 'A'..'F' ranges and give -1.
  const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'F', 15},
                                        {'G', -1}, {'g', -1}, {' ', -1}, {'\0', -1}, {'/', -1}};
  for (const auto& [digit, value] : cases) EXPECT_EQ(HexDigitValue(digit), value) << int(digit);
}

TEST(Encodings, DcsTextsAndCombinedValues) {
  EXPECT_EQ(DcsText(19, 0), "D023N");
  EXPECT_EQ(DcsText(492, 1), "D754I");
  EXPECT_EQ(DcsText(0, 0), "D000N");
  // Positions 0..511 are D000N..D777N, 512..1023 are D000I..D777I; every text appears once.
  std::set<std::string> seen;
  for (int value = 0; value < kDcsValueCount; ++value) {
    // Splitting each of the 1024 values into code and polarity and combining them again must give
    // the same value back.
    const int code = DcsCodeOfValue(value), polarity = DcsPolarityOfValue(value);
    EXPECT_EQ(DcsCombinedValue(code, polarity), value);
    seen.insert(DcsTextOfValue(value));
  }
  EXPECT_EQ(seen.size(), 1024u);
  EXPECT_EQ(DcsTextOfValue(511), "D777N");
  EXPECT_EQ(DcsTextOfValue(512), "D000I");
  EXPECT_EQ(DcsTextOfValue(1023), "D777I");
  // The list of all of them is built once.
  const std::vector<std::string>& all = DcsValueTexts();
  ASSERT_EQ(all.size(), 1024u);
  for (int value = 0; value < kDcsValueCount; ++value) ASSERT_EQ(all[size_t(value)], DcsTextOfValue(value));
  // Getting the same address on a second call shows that one stored list is returned, not a new
  // one.
  EXPECT_EQ(&DcsValueTexts(), &all);
  // Stored values from a damaged record stay inside the lists.
  EXPECT_EQ(DcsCombinedValue(19, 255), 512 + 19);
  EXPECT_EQ(DcsCombinedValue(600, 0), 600 - 512);
  EXPECT_EQ(DcsTextOfValue(1024 + 19), "D023N");
  EXPECT_EQ(DcsTextOfValue(-1), "D777I");
}

TEST(Encodings, DtmfDigits) {
  // E and F in a stored code stand for * and #. Every other character passes through and the
  // length is kept.
  EXPECT_EQ(DTMFCodeToText("12E3F"), "12*3#");
  EXPECT_EQ(DTMFTextToCode("12*3#"), "12E3F");
  EXPECT_EQ(DTMFCodeToText("ef0ABCD"), "ef0ABCD");  // lower case is not converted
  EXPECT_EQ(DTMFTextToCode(""), "");
  EXPECT_EQ(DTMFCodeToText("E  "), "*  ");  // keeps the length
}

TEST(Encodings, MakeCodeDiffer) {
  struct Case { const char* first; const char* second; const char* expected; };
  // A second code equal to the first has its last hex digit counted up, with F (or f) wrapping to
  // 0 and no carry, so "12F" becomes "120". A second code that differs or is empty stays as it is.
  const Case cases[] = {
      {"1234", "1234", "1235"}, {"12F", "12F", "120"}, {"129", "129", "12A"},
      {"123", "124", "124"},    {"", "", ""},          {"123", "", ""},
      {"", "123", "123"},       {"12f", "12f", "120"}, {"1*", "1*", "11"},
  };
  for (const Case& c : cases) {
    std::string second = c.second;
    MakeCodeDiffer(c.first, second);
    EXPECT_EQ(second, c.expected) << c.first << " / " << c.second;
  }
}

TEST(Encodings, SeparateKillStunCodes) {
  struct Case { std::string own, kill, stun, expectedKill, expectedStun; };
  // The kill code is moved off the own ID first, then the stun code is moved off both. Any step
  // that would land on the own ID is taken again, so 124 skips 125 and becomes 126.
  const Case cases[] = {
      {"123", "123", "124", "124", "125"},  // the kill code moves first, then the stun code
      {"123", "", "123", "", "124"},        // an empty kill code stays empty
      {"123", "456", "789", "456", "789"},  // different codes stay
      {"123", "123 ", std::string("12\0" "9", 4), "124", "12"},  // cleaned with TrimNullStr
      {"125", "124", "124", "124", "126"},  // never counted up onto the own ID
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    std::string kill = c.kill, stun = c.stun;
    SeparateKillStunCodes(c.own, kill, stun);
    EXPECT_EQ(kill, c.expectedKill) << c.own << " " << c.kill;
    EXPECT_EQ(stun, c.expectedStun) << c.own << " " << c.kill;
  }
}

TEST(Encodings, MarkRepeatTones) {
  struct Case { const char* code; const char* expected; };
  // Within the first five characters, a character equal to the one before is replaced by E. The
  // comparison uses the original character, so "11111" gives "1E1E1". Marking resumes at the
  // eighth character, compared with the seventh.
  const Case cases[] = {
      {"11111", "1E1E1"}, {"11", "1E"}, {"1", "1"}, {"", ""}, {"12345", "12345"},
      // 11 characters: characters 6 and 7 are copied as they are, even when equal to 5.
      {"12344444567", "1234E44E567"},
      {"1234AA12345", "1234AA12345"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkRepeatTones(c.code), c.expected) << c.code;
}

TEST(Encodings, EncodeFiveToneDigits) {
  struct Case { const char *digits, *previous, *expected; };
  // A first digit equal to the previous tone is marked too ("34" after "3" gives "E4"), while an
  // empty previous tone marks nothing.
  const Case cases[] = {
      {"12334", "X", "123E4"},
      {"34", "3", "E4"},
      {"E1223344556677", "X", "E12E3E4E556677"},  // message call: after the eighth, unmarked
      {"", "X", ""},
      {"", "3", ""},
      {"111  ", "X", "1E1"},  // trailing blanks cut first
      {"12", "", "12"},       // no previous tone
      {"55555", "5", "E5E5E"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EncodeFiveToneDigits(c.digits, c.previous), c.expected) << c.digits << " " << c.previous;
}

TEST(Encodings, IsFiveToneCommandCode) {
  struct Case { const char *code, *own; bool command; };
  // A command is ten characters or eleven with function digit A, ending in a five-character own
  // ID, or a form ending in SelfID. The own ID may appear repeat-marked relative to the tone in
  // front of it.
  const Case cases[] = {
      {"1111112345", "12345", true},
      {"11111A12345", "12345", true},
      {"11111912345", "12345", false},  // 9 is no function digit
      {"12345SelfID", "12345", true},
      {"123456SelfID", "12345", false},
      {"12345ASelfID", "", true},
      {"12345aSelfID", "", true},
      {"123412345", "12345", false},    // 9 characters
      {"1111111235", "11236", false},   // another own ID
      {"111111E235", "11235", true},    // own ID repeat-marked on its own
      {"111111E2E4", "12234", false},   // marked against the wrong previous tone
      {"11111E1234", "11234", true},    // marked after the tone in front ("1" + "11234")
      {"1111112345", "1234", false},    // own ID must be five characters
      {"111111A12345", "12345", false}, // 12 characters without SelfID
      {"11111a12345", "12345", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsFiveToneCommandCode(c.code, c.own), c.command) << c.code << " own " << c.own;
}

TEST(Encodings, FormatFiveToneCode) {
  // A command code is marked throughout, even at positions six and seven that MarkRepeatTones
  // copies. A tone after the function digit A is compared with A itself.
  EXPECT_EQ(FormatFiveToneCode("1111112345", "12345"), "1E1E1E2345");  // command: repeat marking
  EXPECT_EQ(FormatFiveToneCode("11223", "12345"), "1E2E3");            // plain digits
  EXPECT_EQ(FormatFiveToneCode("11111A11111", "11111"), "1E1E1A1E1E1");
  EXPECT_EQ(FormatFiveToneCode("", "12345"), "");
}

TEST(Encodings, TrimNullStr) {
  struct Case { std::string text, expected; };
  // With a NUL present the text is cut there and blanks before it are kept ("AB  "). Without one,
  // trailing blanks are trimmed.
  const Case cases[] = {
      {std::string("AB\0   ", 6), "AB"},
      {std::string("AB  \0CD", 7), "AB  "},
      {"AB   ", "AB"},
      {"", ""},
      {std::string("\0AB", 3), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimNullStr(c.text), c.expected);
}

}  // namespace
}  // namespace tq
