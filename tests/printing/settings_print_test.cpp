// The option, DTMF, 2-Tone, alert and 5-Tone sections, each the printed image of its dialog
// loaded hidden, and the whole selection printed in order.
#include "core/data_file.h"
#include "print_fixture.h"
#include "printing/ui/dialog_sections.h"

namespace tq::test {
namespace {

using Lines = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

// Adds three helpers over PrintTest. Body gives one sheet's lines without the four-line page
// header, with rSheet counting from 1. At finds a drawn text and records a failure when it is
// absent. Percent gives a text's x position as a percentage of the printable A4 width.
class SettingsPrintTest : public PrintTest {
 protected:
  // The lines of one printed section below the page header.
  static Lines Body(const PrintRecording& rRecording, int rSheet = 1) {
    Lines lines = SheetLines(rRecording, rSheet);
    // Each sheet is expected to start with the four header lines, so the section title is always
    // Body(...)[0].
    return Lines(lines.begin() + 4, lines.end());
  }
  // EXPECT_NE only records the failure and still returns null, so the test goes on and a later
  // check fails instead.
  static const PrintedText* At(const PrintRecording& rRecording, const std::string& rText) {
    const PrintedText* t = FindText(rRecording, rText);
    EXPECT_NE(t, nullptr) << rText;
    return t;
  }
  // A null text gives -1, so EXPECT_NEAR fails rather than dereferencing. For example, x equal to
  // a quarter of kA4PrintableWidth gives 25.
  static double Percent(const PrintedText* rText) { return rText ? rText->x * 100 / kA4PrintableWidth : -1; }
};

TEST_F(SettingsPrintTest, OptionsPrintTheWelcomeTextTheListsAndTheSwitches) {
  auto recording = PrintItems({3});
  ASSERT_EQ(recording->sheets, 1);
  Lines body = Body(*recording);
  // On default data the three switches fill rows 20 to 22 of these 24 lines and all read OFF.
  ASSERT_EQ(body.size(), 1u + 22u + 1u);  // title, 22 rows, footer
  EXPECT_EQ(body[0], Cells{GetLangText(1701)});
  EXPECT_EQ(body[1], (Cells{GetLangText(1742), "Welcome"}));
  EXPECT_EQ(body[2], (Cells{GetLangText(1702), GetLangText(1750)}));
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(body[20 + k], (Cells{GetLangText(1731 + int(k)), "OFF"}));
  EXPECT_EQ(body.back(), Cells{"- 1 -"});
  // Values in this section are drawn at 35% of the width.
  EXPECT_NEAR(Percent(At(*recording, "Welcome")), 35, 0.01);

  // Display mode 1 runs its sub-mode on without a blank; a blank in the welcome text stays.
  gRadioData.Signal.Option.DisplayMode = 1;
  gRadioData.Signal.Option.WelcomeText.Set("A B");
  body = Body(*PrintItems({3}));
  EXPECT_EQ(body[1], (Cells{GetLangText(1742), "A B    "}));
  ASSERT_EQ(body[2].size(), 2u);
  EXPECT_TRUE(body[2][1].starts_with(GetLangText(1751))) << body[2][1];
  EXPECT_GT(body[2][1].size(), GetLangText(1751).size());
}

// In both languages E and F in a DTMF code print as * and #, so the stored "12EF" shows as "12*#".
// Codes M2 to M16 are empty and have a name cell only. Language 2 shows OFF as "关".
TEST_F(SettingsPrintTest, DtmfPrintsItsSettingsAndAllTwentyCodesInBothLanguages) {
  gRadioData.Signal.DTMF.Codes[0].Code.Set("12EF");
  gRadioData.Signal.DTMF.Codes[0].Length = 4;
  for (int language : {1, 2}) {
    SetLanguage(language);
    auto recording = PrintItems({4});
    Lines body = Body(*recording);
    ASSERT_EQ(body.size(), 1u + 12u + 20u + 1u);
    EXPECT_EQ(body[0], Cells{"DTMF"});
    EXPECT_EQ(body[3], (Cells{GetLangText(3002), "000"}));
    EXPECT_EQ(body[12], (Cells{GetLangText(1612), language == 1 ? "OFF" : "关"}));
    EXPECT_EQ(body[13], (Cells{"M1", "12*#"}));
    for (int i = 1; i < 16; ++i) EXPECT_EQ(body[13 + size_t(i)], Cells{"M" + std::to_string(i + 1)});
    EXPECT_NEAR(Percent(At(*recording, "12*#")), 35, 0.01);
  }
}

// Calls are numbered one below their index, so call 1 prints as "0". gTwoToneEntriesPrinted counts
// the calls the last print put out.
TEST_F(SettingsPrintTest, TwoTonePrintsItsTonesInDialogOrderAndTheUsedCallsTwoToALine) {
  auto recording = PrintItems({5});
  Lines body = Body(*recording);
  ASSERT_GE(body.size(), 9u);
  EXPECT_EQ(body[2][1], "A-B");
  EXPECT_EQ(body[3][1], "321.7");
  EXPECT_EQ(body[3][3], "928.1");
  EXPECT_EQ(body[4][1], "626.5");
  EXPECT_EQ(body[4][3], "2043.8");
  EXPECT_EQ(body[9], (Cells{"0", "321.7", "928.1"}));
  EXPECT_EQ(gTwoToneEntriesPrinted, 1);

  // Calls 1, 5 and 24 in use: 0 and 4 on the first line, 23 alone on the second.
  TwoToneData& tt = gRadioData.Signal.TwoTone;
  // Calls 1 to 24 are freed, then 1, 5 and 24 are filled with call 1's tones. Two calls share a
  // line: the first fills columns 0 to 3 and the second starts at column 4.
  const TwoToneCall used = tt.Calls[1];  // 321.7 and 928.1 Hz
  for (size_t i = 1; i <= 24; ++i) tt.Calls[i].Free = 1;
  for (size_t i : {1u, 5u, 24u}) {
    tt.Calls[i] = used;
    tt.Calls[i].Name.Set("C" + std::to_string(i));
  }
  tt.Calls[5].Code2 = tt.Calls[5].Freq2 = {0, 0};  // no second tone
  recording = PrintItems({5});
  body = Body(*recording);
  ASSERT_EQ(body.size(), 12u);
  EXPECT_EQ(body[9][0], "0");
  EXPECT_EQ(body[9][3], "C1");
  EXPECT_EQ(body[9][4], "4");
  // An empty text draws no cell, so C5's name moves up to column 6. Its x position of 72% still
  // sets it apart from the first-column names at 27%.
  EXPECT_EQ(body[9][6], "C5");  // no second tone: its cell is empty
  EXPECT_EQ(body[10][0], "23");
  EXPECT_EQ(gTwoToneEntriesPrinted, 3);
  EXPECT_NEAR(Percent(At(*recording, "C1")), 27, 0.01);
  EXPECT_NEAR(Percent(At(*recording, "C5")), 72, 0.01);
  EXPECT_NEAR(Percent(At(*recording, "C24")), 27, 0.01);
}

// Text 2609 never starts a line. The lone worker heading is drawn at 10% and its rows at 15%, one
// step further in.
TEST_F(SettingsPrintTest, AlertPrintsItsListsAndTheLoneWorkerGroup) {
  auto recording = PrintItems({9});
  Lines body = Body(*recording);
  ASSERT_EQ(body.size(), 1u + 9u + 1u + 3u + 1u);
  EXPECT_EQ(body[0], Cells{GetLangText(2600)});
  for (const auto& line : body) EXPECT_NE(line[0], GetLangText(2609));
  EXPECT_EQ(body[10], Cells{GetLangText(2612)});
  EXPECT_EQ(body[11], (Cells{GetLangText(2613), "OFF"}));
  EXPECT_EQ(body[12], (Cells{GetLangText(2614), "1"}));
  EXPECT_EQ(body[13], (Cells{GetLangText(2615), "5"}));
  EXPECT_NEAR(Percent(At(*recording, GetLangText(2612))), 10, 0.01);
  EXPECT_NEAR(Percent(At(*recording, GetLangText(2613))), 15, 0.01);
}

TEST_F(SettingsPrintTest, FiveToneOnDefaultDataEndsWithTheCodeListHead) {
  auto recording = PrintItems({6});
  ASSERT_EQ(recording->sheets, 1);
  Lines body = Body(*recording);
  // The lines are the title, 6 settings, a heading, 16 numbered rows, 3 more lines, the code-list
  // head and the footer.
  ASSERT_EQ(body.size(), 1u + 6u + 1u + 16u + 3u + 1u + 1u);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(body[7 + size_t(i)][0], std::to_string(i));
  EXPECT_EQ(body[body.size() - 2].size(), 5u);  // the code-list head, nothing below it
  EXPECT_EQ(body.back(), Cells{"- 1 -"});
}

TEST_F(SettingsPrintTest, FiveToneCodesPrintFromTheRecordAndRunOnOverSheets) {
  FiveToneData& ft = gRadioData.Signal.FiveTone;
  ft.OwnID.Set("12345");
  ft.OwnIDLength = 5;
  // Length 0 marks a code empty, and the other fields are stored as given.
  auto setCode = [&](size_t k, const std::string& rCode, int rLength, int rStandard, int rTime,
                     const std::string& rName) {
    FiveToneCode& c = ft.Codes[k];
    c.Empty = rLength == 0;
    c.Code.Set(rCode);
    c.CodeLength = uint8_t(rLength);
    c.Standard = uint8_t(rStandard);
    c.ToneTime = uint8_t(rTime);
    c.Name.Set(rName);
  };
  setCode(1, "5E5", 3, 9, 40, "BASE");
  setCode(3, "E123456E4849", 12, 0, 70, "");
  setCode(4, "77", 0, 0, 70, "ZERO");
  setCode(5, "88", 41, 0, 70, "LONG");
  setCode(6, "99", 2, 20, 29, "ODD");  // a standard beyond the list prints nothing
  ft.InfoCodes[2].DecodeFunction = 9;
  ft.InfoCodes[2].DecodeResponse = 5;
  ft.InfoCodes[2].CodeLength = 30;
  ft.InfoCodes[2].Code.Set("ABCDEF123456");
  auto recording = PrintItems({6});
  Lines body = Body(*recording);
  auto line = [&](const std::string& rFirst) -> Cells {
    for (size_t i = 26; i < body.size(); ++i)
      if (body[i][0] == rFirst) return body[i];
    return {};
  };
  // Index k prints as k-1, and standard 9 prints "EEA". Code 3 has standard 0 ("ZVEI1") and an
  // empty name, so it has no name cell. Code 4 (length 0) and code 5 (length 41) print no line.
  // Code 6's standard 20 drops that cell.
  EXPECT_EQ(line("0"), (Cells{"0", "5E5", "EEA", "40", "BASE"}));
  EXPECT_EQ(line("2"), (Cells{"2", "E123456E4849", "ZVEI1", "70"}));
  EXPECT_TRUE(line("3").empty());
  EXPECT_TRUE(line("4").empty());
  EXPECT_EQ(line("5"), (Cells{"5", "99", "70", "ODD"}));
  EXPECT_EQ(body[9], (Cells{"2", "ABCDEF123456"}));  // damaged indexes print nothing
  EXPECT_EQ(body[1][1], "12345");

  // 100 one-digit codes: the list runs on under the continuation title, and no sheet holds
  // only a heading.
  for (size_t k = 1; k <= 100; ++k) setCode(k, "1", 1, 0, 70, "");
  recording = PrintItems({6});
  ASSERT_GE(recording->sheets, 2);
  for (int s = 2; s <= recording->sheets; ++s) {
    Lines sheet = Body(*recording, s);
    EXPECT_EQ(sheet[0], Cells{"5Tone"});
    EXPECT_EQ(sheet[1].size(), 5u);  // the code-list head again
    EXPECT_GT(sheet.size(), 3u);     // and codes below it
  }
  Lines last = Body(*recording, recording->sheets);
  EXPECT_EQ(last[last.size() - 2][0], "99");
  // Each sheet has exactly one footer.
  EXPECT_EQ(Footers(*recording).size(), size_t(recording->sheets));
}

// Ten items print on eight sheets, each begun by the title listed here. The saved flag and a
// second save's bytes show that printing changes nothing in the record.
TEST_F(SettingsPrintTest, SelectAllPrintsEverySectionInOrderAndChangesNoData) {
  TempDir dir;
  ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
  const std::vector<uint8_t> savedBefore = ReadBytes(dir.File("radio.dat"));
  ASSERT_TRUE(IsDataSaved());
  auto recording = PrintItems({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_EQ(recording->sheets, 8);
  const std::vector<std::string> titles = {GetLangText(3009), GetLangText(1701), "DTMF",
                                           GetLangSectionText("OPTION", "60051"), "5-Tone",
                                           LangPick(gPrtTextItem7), LangPick(gPrtTextItem8),
                                           GetLangText(2600)};
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(Body(*recording, s)[0][0], titles[size_t(s - 1)]) << s;
  std::vector<std::string> footers;
  for (int s = 1; s <= 8; ++s) footers.push_back("- " + std::to_string(s) + " -");
  EXPECT_EQ(Footers(*recording), footers);
  EXPECT_TRUE(IsDataSaved());
  ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
  EXPECT_EQ(ReadBytes(dir.File("radio.dat")), savedBefore);
}

}  // namespace
}  // namespace tq::test
