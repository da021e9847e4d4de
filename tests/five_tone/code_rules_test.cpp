// The 5-Tone code rules: storing, showing and rebinding codes to the own ID, and the kill,
// stun and wake check of the info codes.
#include <gtest/gtest.h>

#include "core/encodings.h"
#include "five_tone/code_rules.h"
#include "five_tone/info_codes.h"

namespace tq::test {
namespace {

// UsedCode builds a list code record from stored text plus a length byte; a negative rLength takes
// the text's own size, while a larger one (as in "123" with length 5) makes the record claim more
// characters than the text holds.
FiveToneCode UsedCode(const std::string& rCode, int rLength = -1) {
  FiveToneCode code;
  code.Code.Set(rCode);
  code.CodeLength = uint8_t(rLength < 0 ? rCode.size() : size_t(rLength));
  return code;
}

TEST(FiveToneCodes, TypedCodesAreStoredRepeatMarked) {
  struct Case {
    const char* typed;
    const char* own;
    const char* stored;
    bool ani;
  };
  // Each row is a typed code, the own ID, the stored form with a repeated digit written as "E",
  // and whether it counts as a command code; "1123" stores as "1E23" because its second 1 repeats
  // the first, and "1111111111" becomes "1E1E1E1E1E".
  const Case cases[] = {
      {"555", "12345", "5E5", false},
      {"55555", "12345", "5E5E5", false},
      {"1123", "12345", "1E23", false},
      {"1111111111", "11111", "1E1E1E1E1E", true},
      {"12345A55555", "55555", "12345A5E5E5", true},
  };
  for (const Case& c : cases) {
    const std::string stored = FormatFiveToneCode(c.typed, c.own);
    EXPECT_EQ(stored, c.stored) << c.typed;
    // Stored text must come back unchanged from a second FormatFiveToneCode, so storing an already
    // marked code twice is harmless.
    EXPECT_EQ(FormatFiveToneCode(stored, c.own), stored) << "formatting again changes " << c.typed;
    // Both rows expected true end in the own ID in its marked form: "1E1E1E1E1E" for "11111" and
    // "5E5E5" for "55555".
    EXPECT_EQ(IsFiveToneCommandCode(stored, c.own), c.ani) << c.typed;
  }
}

TEST(FiveToneCodes, ListCodesShowTheirKindAndCode) {
  struct Case {
    const char* stored;
    int length;
    const char* own;
    bool setsKind;
    const char* kind;
    const char* code;
    const char* label = "";    // the language's text between code and message
    const char* message = "";  // the record's message characters
  };
  // Worked cases: "E123456E4849" shows the code "23456" padded to 13 characters and the message
  // "HI" from the pairs "48" and "49"; "123" with length 5 shows "123EE", the length past the text
  // filling with E, and length 2 cuts it to "12"; "E6123" is too short for PTTID and is shown as
  // typed with no kind.
  const Case cases[] = {
      {"12345A5E5E5", 11, "55555", true, "ANI", "12345A"},
      {"9876012345", 10, "12345", true, "ANI", "98760"},
      {"1E2E3A12345", 11, "12345", true, "ANI", "11223A"},
      // Composed and not yet stored: the placeholder stands for the own ID.
      {"23456DSelfID", 12, "12345", true, "ANI", "23456D"},
      {"23456SelfID", 11, "12345", true, "ANI", "23456"},
      {"1E2E3SelfID", 11, "12345", true, "ANI", "11223"},
      {"E123456E4849", 12, "12345", true, "Msg", "23456        ", "Text:", "HI"},
      {"E123456E", 8, "12345", true, "Msg", "23456        ", "Text:", ""},
      {"E1E2345E41", 10, "12345", true, "Msg", "12345        ", "Text:", "A"},
      {"E123456E31E9", 12, "12345", true, "Msg", "23456        ", "Text:", "1\xE9"},
      {"E612345", 7, "12345", true, "PTTID", ""},
      {"E6123", 5, "12345", false, "", "E6123"},
      {"123", 5, "12345", false, "", "123EE"},
      {"123", 2, "12345", false, "", "12"},
      {"7", 1, "12345", false, "", "7"},
  };
  for (const Case& c : cases) {
    // "Msg" and "Text:" are passed in as the kind word and label, so only the message rows expect
    // them back; other rows keep the empty defaults.
    const ListCodeDisplay shown = ListCodeDisplayOf(UsedCode(c.stored, c.length), c.own, "Msg", "Text:");
    EXPECT_EQ(shown.setsKind, c.setsKind) << c.stored;
    EXPECT_EQ(shown.kind, c.kind) << c.stored;
    EXPECT_EQ(shown.code, c.code) << c.stored;
    EXPECT_EQ(shown.label, c.label) << c.stored;
    EXPECT_EQ(shown.message, c.message) << c.stored;
  }
}

// Mid5ToneNoE takes a 1-based start and a count and turns each "E" into the stored character
// before it, so "5E5E5" gives "55555"; a leading "E" has nothing before it and stays, and a short
// or empty text yields only what exists.
TEST(FiveToneCodes, RepeatDigitExpansionNeverReadsBeforeTheString) {
  EXPECT_EQ(Mid5ToneNoE("1E2E3A12345", 1, 5), "11223");
  EXPECT_EQ(Mid5ToneNoE("5E5E5", 1, 5), "55555");  // the stored character, not the expanded one
  EXPECT_EQ(Mid5ToneNoE("EE123", 1, 5), "EE123");   // nothing before the first "E" to repeat
  EXPECT_EQ(Mid5ToneNoE("12", 1, 5), "12");
  EXPECT_EQ(Mid5ToneNoE("", 1, 5), "");
  EXPECT_EQ(Mid5ToneNoE("E1", 0, 3), "E1");
}

TEST(FiveToneCodes, OwnIDChangeRewritesTheCodesAndTheNextStoreMarksThem) {
  struct Case {
    const char* before;
    const char* rewritten;
    const char* storedAgain;
  };
  // ApplyOwnIDToCode swaps the old own ID "12345" for "54321" and leaves the text unmarked
  // ("11223A54321"); the following store re-marks repeats ("1E2E3A54321"). A bare "E2" grows to
  // "E254321", and "55555", not being the old ID, changes only at the store.
  const Case cases[] = {
      {"E612345", "E654321", "E654321"},
      {"E212345", "E254321", "E254321"},
      {"1E2E3A12345", "11223A54321", "1E2E3A54321"},
      {"9876012345", "9876054321", "9876054321"},
      {"E2", "E254321", "E254321"},
      {"55555", "55555", "5E5E5"},
      {"7", "7", "7"},
  };
  // The own ID field carries a trailing blank, as SetOwnID in the fixture stores it.
  const std::string newOwnField = "54321 ";
  for (const Case& c : cases) {
    FiveToneCode code = UsedCode(c.before);
    ApplyOwnIDToCode(code, "54321", "12345");
    EXPECT_EQ(code.Code.Str(), c.rewritten) << c.before;
    // The cast to size_t fits CodeLength, a byte, which still holds the length before the rewrite.
    EXPECT_EQ(code.CodeLength, std::string(c.before).size()) << "the length stays until the store";
    BindListCodeToOwnID(code, newOwnField, "54321");
    EXPECT_EQ(code.Code.Str(), c.storedAgain) << c.before;
    EXPECT_EQ(code.CodeLength, std::string(c.storedAgain).size()) << c.before;
  }
  // A bare "E2" is left alone by a store.
  FiveToneCode bare = UsedCode("E2");
  BindListCodeToOwnID(bare, "12345 ", "12345");
  EXPECT_EQ(bare.Code.Str(), "E2");
}

TEST(FiveToneCodes, StoreBindsSelfIDPlaceholdersToTheOwnID) {
  // The "SelfID" placeholder becomes the own ID in marked form: "12345" followed by own "11111"
  // stores as "123451E1E1", and the length follows the new text, 11 for "12345A5E5E5".
  FiveToneCode ani = UsedCode("12345SelfID");
  BindListCodeToOwnID(ani, "11111 ", "11111");
  EXPECT_EQ(ani.Code.Str(), "123451E1E1");
  FiveToneCode separated = UsedCode("12345ASelfID");
  BindListCodeToOwnID(separated, "55555 ", "55555");
  EXPECT_EQ(separated.Code.Str(), "12345A5E5E5");
  EXPECT_EQ(separated.CodeLength, 11);
  FiveToneCode ptt = UsedCode("E6SelfID");
  BindListCodeToOwnID(ptt, "12345 ", "12345");
  EXPECT_EQ(ptt.Code.Str(), "E612345");
}

// Info blank-pads the code to the 12 characters of the field and keeps the unpadded size as the
// length; rCode must be at most 12 characters long.
FiveToneInfoCode Info(int rFunction, const std::string& rCode) {
  FiveToneInfoCode info;
  info.DecodeFunction = uint8_t(rFunction);
  info.Code.Set(rCode + std::string(12 - rCode.size(), ' '));
  info.CodeLength = uint8_t(rCode.size());
  return info;
}

TEST(InfoCodes, KillStunAndWakeCheckGivesTheMessagesInOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> codes;  // (function, code) of info codes 1..
    bool ok;
    std::vector<int> messages;
  };
  // Message keys are compared in order: the own-ID kill row expects a single key despite its other
  // faults, and the last row expects two keys in the listed order.
  const Case cases[] = {
      {"kill and wake differ", {{3, "111"}, {5, "222"}}, true, {}},
      {"no kill, no wake", {{1, "111"}, {2, "222"}}, true, {}},
      {"kill is the own ID, besides other faults", {{4, "333"}, {3, "12345"}, {1, "333"}}, false, {60350}},
      {"stun alone", {{4, "333"}}, false, {60300}},
      {"kill and wake the same code", {{3, "444"}, {5, "444"}}, false, {60301}},
      {"kill empty, another function empty", {{3, ""}, {5, "9"}, {1, ""}}, false, {60301}},
      {"two kills the same, a wake elsewhere", {{3, "777"}, {3, "777"}, {5, "8"}}, true, {}},
      {"stun alone and used twice", {{4, "55"}, {1, "55"}}, false, {60300, 60301}},
  };
  for (const Case& c : cases) {
    Array1<FiveToneInfoCode, 16> codes;
    // Every one of the 16 slots first gets function 1 and a distinct filler code "F0".."F15", so
    // no filler can match another code; the case's codes then overwrite the slots from 0 upward.
    for (size_t i = 0; i < 16; ++i) codes.items[i] = Info(1, "F" + std::to_string(i));
    for (size_t i = 0; i < c.codes.size(); ++i) codes.items[i] = Info(c.codes[i].first, c.codes[i].second);
    const KillStunWakeCheck check = CheckKillStunWake(codes, "12345");
    EXPECT_EQ(check.ok, c.ok) << c.what;
    EXPECT_EQ(check.messageKeys, c.messages) << c.what;
  }
}

TEST(InfoCodes, OnlyHexadecimalDigitsAreKept) {
  // "a1b" shows that lowercase hex letters are kept in upper case; "1 2-x\x90z3" keeps only "123",
  // dropping blanks, the dash, non-hex letters and the high byte.
  EXPECT_EQ(HexDigitsOnly("a1b"), "A1B");
  EXPECT_EQ(HexDigitsOnly("1 2-x\x90z3"), "123");
}

}  // namespace
}  // namespace tq::test
