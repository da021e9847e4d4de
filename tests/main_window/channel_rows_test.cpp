// Cell texts of channel rows, the full and single-row redraw, and damaged data.
#include "main_window_fixture.h"

namespace tq::test {

namespace {

// One channel built for the row-text test. The cells are compared with grid columns 1, 2, 3, 4, 5,
// 7, 8, 9, 10 and 11, and column 6 is checked for being empty on its own.
struct RowCase {
  const char* name;
  const char* rx;        // MHz, or a raw stored text when it starts with '='
  const char* offset;    // MHz
  int shiftDir;
  int wn, power, step;
  int deType, deCtcss, deDcs, deInvert;
  int enType, enCtcss, enDcs, enInvert;
  int optSig, dtmf, twoTone, fiveTone, group;
  std::vector<std::string> cells;  // columns 1, 2, 3, 4, 5, 7, 8, 9, 10, 11
};

// Starts from MakeChannel's channel, then overwrites the frequencies, a name "N" + number and
// every coded field. Each int is narrowed to int16_t.
ChannelData ChannelOf(const RowCase& c, int rNo) {
  ChannelData ch = MakeChannel(rNo, "145.00000");
  std::string rx = c.rx;
  // A raw text is stored without its '=' and with no conversion, so damaged or odd stored text can
  // be fed in.
  if (!rx.empty() && rx[0] == '=') ch.RxFre.Set(rx.substr(1));
  else ch.RxFre.Set(FreTextToStored(rx));
  ch.OffsetFre.Set(FreTextToStored(c.offset));
  ch.Name.Set("N" + std::to_string(rNo));
  ch.ShiftDir = int16_t(c.shiftDir);
  ch.WN = int16_t(c.wn);
  ch.Power = int16_t(c.power);
  ch.StepIndex = int16_t(c.step);
  ch.De_CTC_Type = int16_t(c.deType);
  ch.De_CTCSS = int16_t(c.deCtcss);
  ch.De_CDCSS = int16_t(c.deDcs);
  ch.De_DCSInvert = int16_t(c.deInvert);
  ch.En_CTC_Type = int16_t(c.enType);
  ch.En_CTCSS = int16_t(c.enCtcss);
  ch.En_CDCSS = int16_t(c.enDcs);
  ch.En_DCSInvert = int16_t(c.enInvert);
  ch.OptSig = int16_t(c.optSig);
  ch.DTMFCodeNo = int16_t(c.dtmf);
  ch.TwoToneNo = int16_t(c.twoTone);
  ch.FiveToneNo = int16_t(c.fiveTone);
  ch.Group = int16_t(c.group);
  return ch;
}

// Traces from the expected cells. Shift 1 subtracts the offset: 145.5 − 0.6 = 144.9, and 136 − 50
// = 86. Shift 2 adds it: 440 + 5 = 445. Shift 0 shows the receive frequency again. Tone 52 shows
// 62.5 and DCS 600 or 700 shows code 000. DTMF 3 shows M4, while two-tone 5 shows 5. Group 10 is
// J, and 11 or −2 is None. Step −1 is 2.5K, and power 4 is Low.
const std::vector<RowCase> kRows = {
    {"SimplexCtcssDcs", "145.50000", "0.60000", 0, 0, 0, 2, 1, 9, 0, 0, 2, 0, 19, 0, 1, 3, 0, 0, 10,
     {"145.50000", "145.50000", "N1", "6.25K", "Narrow", "Low", "88.5", "D023N", "DTMF M4", "J"}},
    {"MinusShiftOwnTone", "145.50000", "0.60000", 1, 1, 4, 7, 2, 0, 19, 1, 1, 51, 0, 0, 2, 0, 5, 0, 0,
     {"145.50000", "144.90000", "N2", "25K", "Wide", "Low", "D023I", "Custom", "2tone 5", "None"}},
    {"PlusShiftClampedTones", "440.00000", "5.00000", 2, 2, 1, 9, 1, 52, 0, 0, 2, 0, 600, 0, 3, 0, 0, 7, 1,
     {"440.00000", "445.00000", "N3", "50K", "Wide", "Mid1", "62.5", "D000N", "5tone 7", "A"}},
    {"OutsideBandsZeroAndThree", "230.00000", "1.00000", 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11,
     {"230.00000", "", "N4", "2.5K", "Narrow", "Mid2", "OFF", "OFF", "OFF", "None"}},
    {"TxBelowHundred", "136.00000", "50.00000", 1, 0, 3, -1, 2, 0, 700, 1, 2, 0, 511, 3, 1, 15, 0, 0, -2,
     {"136.00000", "86.00000", "N5", "2.5K", "Narrow", "High", "D000I", "D777I", "DTMF M16", "None"}},
    {"NoReceiveFrequency", "", "0.00000", 0, 0, 0, 1, 1, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
     {"", "", "N6", "5K", "Narrow", "Low", "127.3", "OFF", "OFF", "B"}},
};

}  // namespace

TEST_F(MainWindowTest, RowTextsOfAChannelFixture) {
  // Row i + 1 gets channel number i + 1, and ChannelCount limits reading to the six channels set.
  for (size_t i = 0; i < kRows.size(); ++i) gChannels[i] = ChannelOf(kRows[i], int(i) + 1);
  gRadioData.ChannelCount = int16_t(kRows.size());
  Window();
  const int columns[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
  for (size_t i = 0; i < kRows.size(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(Cell(int(i) + 1, columns[k]), kRows[i].cells[k]) << "column " << columns[k];
    EXPECT_EQ(Cell(int(i) + 1, 6), "");
  }
}

TEST_F(MainWindowTest, RowsFollowChannelNumbersNotListOrderAndNeverTheTitles) {
  // Rows are placed by the channel's own number, so entry 0, numbered 9, fills row 9.
  gChannels[0] = MakeChannel(9, "145.00000");
  gChannels[1] = MakeChannel(0, "146.00000");    // numbered 0: shown nowhere
  gChannels[2] = MakeChannel(751, "147.00000");  // beyond the grid: kept, not shown
  gChannels[3] = MakeChannel(750, "148.00000");
  gRadioData.ChannelCount = 4;
  frmMain& w = Window();
  EXPECT_EQ(Cell(9, 1), "145.00000");
  EXPECT_EQ(Cell(750, 1), "148.00000");
  EXPECT_EQ(Cell(0, 1), GetLangText(1101));
  EXPECT_EQ(Cell(1, 1), "");
  // Redraws of row 0 and row 751, and a single-row show of a channel numbered 0, must all leave
  // the title row as it was.
  w.ReShowGrid(0, 0, 0);
  w.ReShowGrid(0, 751, 0);
  w.CurShowChannel = gChannels[1];
  w.ShowCHInfoByList(0);
  EXPECT_EQ(Cell(0, 1), GetLangText(1101));
  EXPECT_EQ(Cell(0, 3), GetLangText(1103));
}

TEST_F(MainWindowTest, FullRedrawLeavesNoStaleCells) {
  // Row 5's cells are filled from this channel, so clearing below has something to remove.
  gChannels[0] = MakeChannel(5, "");  // a channel without a receive frequency still shows its name
  gChannels[1] = MakeChannel(6, "145.00000");
  gRadioData.ChannelCount = 2;
  frmMain& w = Window();
  EXPECT_EQ(Cell(5, 3), "CH5");
  EXPECT_EQ(Cell(6, 1), "145.00000");
  // With no channels counted, the full redraw must blank columns 1 to 11, but it keeps the label
  // and ">>".
  gRadioData.ChannelCount = 0;
  w.ReShowListByData();
  for (int row : {5, 6})
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(Cell(row, c), "") << "row " << row << " column " << c;
  EXPECT_EQ(Cell(5, 0), "5");
  EXPECT_EQ(Cell(5, 12), ">>");
}

TEST_F(MainWindowTest, SingleRowRedraw) {
  gChannels[0] = MakeChannel(3, "145.00000");
  gRadioData.ChannelCount = 1;
  frmMain& w = Window();
  // Changes the stored name without a redraw, so only a redraw that reaches grid 0 shows it.
  gChannels[0].Name.Set("NEW");
  // The first argument picks the grid. A redraw of grid 1 or grid 2 leaves the channel grid's old
  // name.
  w.ReShowGrid(1, 3, 0);
  w.ReShowGrid(2, 3, 0);
  EXPECT_EQ(Cell(3, 3), "CH3");
  ReShowGrid(0, 3, 0);  // through the hook other windows call
  EXPECT_EQ(Cell(3, 3), "NEW");
  gRadioData.ChannelCount = 0;
  // Row 3 is cleared because no channel is counted any more.
  w.ReShowGrid(0, 3, 0);
  for (int c = 1; c <= 11; ++c) EXPECT_EQ(Cell(3, c), "");
  EXPECT_EQ(Cell(3, 0), "3");
  EXPECT_EQ(Cell(3, 12), ">>");
}

TEST_F(MainWindowTest, LimitAndHyperRowsShowUsedChannelsOnly) {
  // Marks every limit channel unused first, so only the one set below shows.
  for (auto& limit : gRadioData.LimitChannels) limit.Used = 0;
  gRadioData.LimitChannels[2] = MakeChannel(3, "150.00000");
  // HyperBlocks[1] backs the Hyper2 list. Index 1 of channels 7 to 12 is channel 8, so it appears
  // in row 8.
  gRadioData.HyperBlocks[1].Channels7To12[1] = MakeChannel(8, "225.00000");
  gRadioData.HyperBlocks[1].Channels1To6[0].Used = 0;
  frmMain& w = Window();
  w.mnuEditCH_Limit_Click();
  EXPECT_EQ(Cell(3, 1), "150.00000");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 3), "");
  w.mnuEditCH_Hyper2_Click();
  EXPECT_EQ(Cell(8, 1), "225.00000");
  EXPECT_EQ(Cell(8, 3), "CH8");  // written although the column is 0 wide here
  EXPECT_EQ(Cell(1, 1), "");
  // Row 8 shows the new value only after the single-row redraw on the next line.
  PutHyperChannel(8, 1, MakeChannel(8, "230.00000"));
  w.ReShowGrid(0, 8, 0);
  EXPECT_EQ(Cell(8, 1), "230.00000");
}

TEST_F(MainWindowTest, CaptionAndTvRows) {
  gModelName = "";
  gRadioData.TVChannels[0].Used = 1;
  // The stored eight-digit text "01080000" is shown as "108.0000".
  gRadioData.TVChannels[0].Fre.Set("01080000");
  // TV index 128 fills row 129.
  gRadioData.TVChannels[128].Used = 1;
  gRadioData.TVChannels[128].Fre.Set("05000000");
  gRadioData.TVChannels[5].Used = 0;
  // Row 6 stays empty despite its frequency, because Used is 0.
  gRadioData.TVChannels[5].Fre.Set("01200000");
  frmMain& w = Window();
  EXPECT_EQ(w.windowTitle().toStdString(), "TQ_406N[][" + GetLangText(2012) + ":new.dat]");
  EXPECT_EQ(Cell(1, 1, 2), "108.0000");
  EXPECT_EQ(Cell(129, 1, 2), "500.0000");
  EXPECT_EQ(Cell(6, 1, 2), "");
  gModelName = ModelNameOf(gProductName);
}

TEST_F(MainWindowTest, DamagedStoredValuesShowAClearTextWithOneMessage) {
  FillChannels(20);
  // Entries 2, 5 and 9 fill rows 3, 6 and 10, yet only one message is expected for all damaged
  // values.
  for (int i : {2, 5, 9}) gChannels[size_t(i)].RxFre.Set("12AB5X789");
  gChannels[6].RxFre.Set("1e300");  // reads as a number, but is no stored frequency
  gChannels[7].RxFre.Set("1e-300");
  gChannels[11].OffsetFre.Set("0#0600000");
  gChannels[12].StepIndex = 99;
  gChannels[13].De_CTC_Type = 1;
  gChannels[13].De_CTCSS = -7;
  gChannels[14].En_CTC_Type = 2;
  gChannels[14].En_CDCSS = -3;
  gRadioData.TVChannels[4].Used = 1;
  gRadioData.TVChannels[4].Fre.Set("ZZZZZZZZ");
  UiScript script;
  script.ExpectMessage("damaged");
  Window();
  // One message in all, for every damaged channel and TV value together.
  EXPECT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(Cell(3, 1), "Damaged");
  EXPECT_EQ(Cell(3, 2), "Damaged");
  // A damaged frequency leaves the row's other cells readable.
  EXPECT_EQ(Cell(3, 3), "CH3");
  EXPECT_EQ(Cell(7, 1), "Damaged");
  EXPECT_EQ(Cell(8, 2), "Damaged");
  EXPECT_EQ(Cell(7, 1), "Damaged");
  EXPECT_EQ(Cell(8, 2), "Damaged");
  // The damaged offset of entry 11 shows in row 12's transmit column.
  EXPECT_EQ(Cell(12, 2), "Damaged");
  // Out-of-range codes show the first list entry: step 99 shows 2.5K, tone −7 shows 62.5 and DCS
  // −3 shows D000N.
  EXPECT_EQ(Cell(13, 4), "2.5K");
  EXPECT_EQ(Cell(14, 8), "62.5");
  EXPECT_EQ(Cell(15, 9), "D000N");
  EXPECT_EQ(Cell(5, 1, 2), "Damaged");
}

}  // namespace tq::test
