// The channel section: order, sheets, headings and the cells of a channel block.
#include "core/encodings.h"
#include "main_window/main_window_fixture.h"
#include "print_fixture.h"
#include "printing/channel_print.h"
#include "printing/ui/print_radio_data.h"

namespace tq::test {
namespace {

class ChannelPrintTest : public PrintTest {
 protected:
  // Prints the channel section alone through the whole job.
  static std::shared_ptr<PrintRecording> PrintChannels() { return PrintItems({0}); }

  // Copies the channels into gChannels from index 0 in the given order and sets the count; slots
  // past the count keep what they held.
  static void SetChannels(const std::vector<ChannelData>& rChannels) {
    for (size_t i = 0; i < rChannels.size(); ++i) gChannels[i] = rChannels[i];
    gRadioData.ChannelCount = int16_t(rChannels.size());
  }

  // Collects the block headings: each text that starts with language text 1751 and a blank,
  // leaving out text 3009 itself.
  static std::vector<std::string> Headings(const PrintRecording& rRecording) {
    std::vector<std::string> headings;
    for (const PrintedText& t : rRecording.texts)
      if (t.text.rfind(GetLangText(1751) + " ", 0) == 0 && t.text != GetLangText(3009))
        headings.push_back(t.text);
    return headings;
  }
};

// Channels numbered 12, 3 and 7 are stored in that order. Blocks come out sorted by number, each
// heading one below it: 3 gives "Channel 2".
TEST_F(ChannelPrintTest, ChannelsStoredOutOfOrderPrintInOrderWithTheirCells) {
  ChannelData c12 = MakeChannel(12, "145.125");
  c12.ShiftDir = 1;
  c12.OffsetFre.Set("000600000");
  c12.Name.Set("REPEAT");
  c12.StepIndex = 2;
  c12.De_CTC_Type = 1;
  c12.De_CTCSS = 9;  // 88.5
  c12.En_CTC_Type = 2;
  c12.En_CDCSS = 19;
  c12.En_DCSInvert = 1;
  c12.OptSig = 1;
  c12.DTMFCodeNo = 0;
  c12.SqlMode = 1;
  c12.PTTID = 2;
  c12.BusyLock = 2;
  c12.Scramble = 10;
  c12.TxForbid = 1;
  c12.Reverse = 1;
  c12.ScanMode = 2;
  ChannelData c3 = MakeChannel(3, "435.00625");
  c3.De_CTC_Type = 2;
  c3.De_CDCSS = 19;
  c3.En_CTC_Type = 2;
  c3.En_CDCSS = 600;  // beyond the codes: D000N
  c3.OptSig = 2;
  c3.TwoToneNo = 5;
  c3.ScanMode = 1;
  ChannelData c7 = MakeChannel(7, "146.000");
  c7.OptSig = 3;
  c7.FiveToneNo = 0;
  c7.Name.Set("");
  SetChannels({c12, c3, c7});

  auto recording = PrintChannels();
  EXPECT_EQ(recording->sheets, 1);
  EXPECT_EQ(Headings(*recording), (std::vector<std::string>{"Channel 2", "Channel 6", "Channel 11"}));

  // The texts of line rLine (0 the heading) of block rIndex, found by their top.
  const double line = RecordingPrinter(std::make_shared<PrintRecording>()).LineHeight();
  // Finds a block by its heading's top and keeps the texts whose top lies within one unit of that
  // top plus rLine line heights, in recorded order; block 0 is channel 3.
  auto block = [&](int rIndex, int rLine) {
    const PrintedText* heading = FindText(*recording, Headings(*recording)[size_t(rIndex)]);
    std::vector<std::string> texts;
    for (const PrintedText& t : recording->texts)
      if (std::abs(t.y - (heading->y + rLine * line)) < 1) texts.push_back(t.text);
    return texts;
  };
  // Blocks follow each other without a gap: 3 blocks of 11 lines.
  EXPECT_NEAR(FindText(*recording, "Channel 11")->y - FindText(*recording, "Channel 2")->y, 22 * line, 1);
  using Row = std::vector<std::string>;
  // Each data line pairs two cells of label and value: label, value, label, value.
  EXPECT_EQ(block(0, 1), (Row{"RX Freq", "435.00625 MHz", "Offset", "Simplex 0.00000 MHz"}));
  EXPECT_EQ(block(0, 4)[1], "D023N");
  EXPECT_EQ(block(0, 4)[3], "D000N");
  EXPECT_EQ(block(0, 5)[1], "2tone 5");
  EXPECT_EQ(block(0, 10)[1], "Skip");
  EXPECT_EQ(block(0, 2)[1], "CH3");
  EXPECT_EQ(block(0, 3), (Row{"W/N", "Wide", "Power", "High"}));
  EXPECT_EQ(block(1, 2).size(), 3u);  // an empty name draws nothing; its label stays
  EXPECT_EQ(block(1, 5)[1], "5tone 0");
  EXPECT_EQ(block(1, 10)[1], "None");
  // ShiftDir 1 prints a minus, and the stored offset 000600000 prints as 6.00000 MHz.
  EXPECT_EQ(block(2, 1), (Row{"RX Freq", "145.12500 MHz", "Offset", "- 6.00000 MHz"}));
  EXPECT_EQ(block(2, 2)[1], "REPEAT");
  // StepIndex 2 prints 6.25K in the name line's second pair.
  EXPECT_EQ(block(2, 2)[3], "6.25K");
  EXPECT_EQ(block(2, 3), (Row{"W/N", "Wide", "Power", "High"}));
  EXPECT_EQ(block(2, 4)[1], "88.5");
  EXPECT_EQ(block(2, 4)[3], "D023I");
  // DTMFCodeNo counts from zero: code 0 prints as M1.
  EXPECT_EQ(block(2, 5)[1], "DTMF M1");
  EXPECT_EQ(block(2, 7)[1], "Busy");
  EXPECT_EQ(block(2, 8)[1], "ON");
  EXPECT_EQ(block(2, 8)[3], "OFF");
  EXPECT_EQ(block(2, 9)[1], "ON");
  EXPECT_EQ(block(2, 10)[1], "P Scan");
}

// Five blocks fill a sheet, so the sheets are the count over five rounded up: 6 gives 2 and 758
// gives 152. No channels still print one sheet.
TEST_F(ChannelPrintTest, FiveChannelsFillASheetAndTheCountGivesTheSheets) {
  struct Case { int channels; int sheets; };
  for (const Case& c : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{758, 152}}) {
    SCOPED_TRACE(c.channels);
    std::vector<ChannelData> channels;
    // Channels are stored highest number first, so the heading order comes only from sorting.
    for (int n = c.channels; n >= 1; --n) channels.push_back(MakeChannel(n, "145.000"));
    SetChannels(channels);
    auto recording = PrintChannels();
    EXPECT_EQ(recording->sheets, c.sheets);
    EXPECT_EQ(Footers(*recording).size(), size_t(c.sheets));
    std::vector<std::string> headings = Headings(*recording);
    ASSERT_EQ(headings.size(), size_t(c.channels));
    if (c.channels == 0) {
      // With no channels, the section's title still prints.
      EXPECT_NE(FindText(*recording, "Channel Information"), nullptr);
      continue;
    }
    EXPECT_EQ(headings.front(), "Channel 0");
    // The last line of a full sheet ends above the footer.
    RecordingPrinter metrics(std::make_shared<PrintRecording>());
    for (const PrintedText& t : recording->texts) {
      // Every text whose top lies above 96% of the printable height must end above 97% of it.
      if (t.y < kA4PrintableHeight * 0.96) {
        EXPECT_LT(t.y + metrics.LineHeight(), kA4PrintableHeight * 0.97) << t.text;
      }
    }
    if (c.channels == 758) {
      EXPECT_EQ(headings[9], "Channel 9");
      EXPECT_EQ(headings[749], "Channel 749");
      // The last three of 758 numbers print as PA, PB and VFO instead of digits.
      EXPECT_EQ((std::vector<std::string>(headings.end() - 3, headings.end())),
                (std::vector<std::string>{"Channel PA", "Channel PB", "Channel VFO"}));
      EXPECT_EQ(Footers(*recording).back(), "- 152 -");
    }
  }
}

TEST_F(ChannelPrintTest, ToneSignalAndSwitchTexts) {
  const std::string off = "OFF";
  struct Tone { int type, ctcss, dcs, invert; const char* text; };
  // CTCSS index 9 prints 88.5 and 60 prints 62.5, while 51 prints nothing. Tone types 0 and 7
  // print the off text passed in.
  for (const Tone& t : {Tone{1, 9, 0, 0, "88.5"}, Tone{1, 51, 0, 0, ""}, Tone{1, 60, 0, 0, "62.5"},
                        Tone{2, 0, 19, 0, "D023N"}, Tone{2, 0, 19, 1, "D023I"},
                        Tone{2, 0, 600, 0, "D000N"}, Tone{0, 9, 19, 0, "OFF"}, Tone{7, 9, 19, 0, "OFF"}})
    EXPECT_EQ(PrintedToneText(t.type, t.ctcss, t.dcs, t.invert, off), t.text) << t.type << "/" << t.ctcss;

  ChannelData ch;
  struct Signal { int opt, dtmf, two, five; const char* text; };
  // OptSig picks DTMF, two-tone or five-tone. DTMF numbers print one higher and the others print
  // as stored; OptSig 0 or 9 prints the off text.
  for (const Signal& s : {Signal{1, 0, 0, 0, "DTMF M1"}, Signal{1, 15, 0, 0, "DTMF M16"},
                          Signal{2, 0, 5, 0, "2tone 5"}, Signal{3, 0, 0, 0, "5tone 0"},
                          Signal{0, 3, 3, 3, "OFF"}, Signal{9, 3, 3, 3, "OFF"}}) {
    ch.OptSig = int16_t(s.opt);
    ch.DTMFCodeNo = int16_t(s.dtmf);
    ch.TwoToneNo = int16_t(s.two);
    ch.FiveToneNo = int16_t(s.five);
    EXPECT_EQ(PrintedSignalText(ch, off), s.text);
  }

  // A switch outside -1..1 prints as its number instead of ending the run.
  EXPECT_EQ(SwitchText(0), "OFF");
  EXPECT_EQ(SwitchText(1), "ON");
  EXPECT_EQ(SwitchText(-1), "");
  EXPECT_EQ(SwitchText(2), "2");
  SetLanguage(2);
  EXPECT_EQ(SwitchText(0), "关");
  EXPECT_EQ(SwitchText(1), "开");
}

// Damaged fields print as stored. The exception is an unreadable offset, which prints as a zero
// simplex offset rather than as its stored text.
TEST_F(ChannelPrintTest, DamagedStoredValuesPrintAsStoredWithoutAMessage) {
  ChannelData ch = MakeChannel(1, "145.000");
  ch.RxFre.Set("14A12X000");
  ch.OffsetFre.Set("FFFFFFFFF");
  ch.TxForbid = 5;
  ch.StepIndex = 40;  // beyond the list: an empty cell
  SetChannels({ch});
  UiScript ui;  // any message box fails the test
  auto recording = PrintChannels();
  EXPECT_NE(FindText(*recording, "14A12X000 MHz"), nullptr);
  EXPECT_NE(FindText(*recording, "Simplex 0.00000 MHz"), nullptr);
  EXPECT_NE(FindText(*recording, "5"), nullptr);
  // Printing leaves the stored channel count untouched.
  EXPECT_EQ(gRadioData.ChannelCount, 1);
}

}  // namespace
}  // namespace tq::test
