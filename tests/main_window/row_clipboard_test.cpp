// Row copy, cut and paste with Ctrl+C, Ctrl+X and Ctrl+V on the channel grid, in the normal,
// limit and hyper lists.
#include "cell_editing_support.h"
#include "core/channel_list.h"
#include "main_window/row_clipboard.h"

namespace tq::test {

namespace {

// One keystroke on the channel grid: the letter pressed on that row, with Ctrl alone unless a case
// gives other modifiers; despite the field's note, some cases also press 'B' and 'Z' to check that
// other Ctrl keys do nothing.
struct Key {
  char letter;  // 'C', 'X', 'V'
  int row;
  Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
};

// The name becomes the test's suffix, the keys are pressed in order, and each pair names a row and
// the text its receive cell (column 1) must show afterwards; channelCount is the expected count of
// used channels.
struct ClipboardCase {
  const char* name;
  std::vector<Key> keys;
  std::vector<std::pair<int, const char*>> rxCells;  // row, receive cell afterwards
  int channelCount;
};

class RowClipboardTest : public MainWindowTest, public ::testing::WithParamInterface<ClipboardCase> {
 protected:
  // Both the shared clipboard and gChannelClipboard are emptied so that no case starts with a copy
  // left by another; with 20 channels filled, rows 30 and 40 are unused rows.
  void SetUp() override {
    MainWindowTest::SetUp();
    ClearClipboardFull();
    gChannelClipboard = ChannelData{};
    FillChannels(20);
  }
  // Looks the record up by its channel number rather than by slot; a number with no slot gives an
  // empty ChannelData, so unused rows can be compared too.
  ChannelData Channel(int rNo) {
    int slot = FindChannelSlot(rNo);
    return slot < 0 ? ChannelData{} : gChannels[size_t(slot)];
  }
};

// Every key goes to the normal list, the grid shown by default, and only the receive column is
// checked afterwards.
TEST_P(RowClipboardTest, KeySequenceOnTheNormalList) {
  const ClipboardCase& c = GetParam();
  frmMain& w = Window();
  for (const Key& key : c.keys) GridKey(w, key.row, key.letter, key.modifiers);
  for (auto [row, rx] : c.rxCells) EXPECT_EQ(Cell(row, 1), rx) << "row " << row;
  EXPECT_EQ(gRadioData.ChannelCount, c.channelCount);
}

// Rows 3, 5 and 9 of the filled data receive 136.07500, 136.12500 and 136.22500. Paste onto a used
// row keeps 20 channels and onto an unused one adds one (21). A cut removes one (19) and leaves
// the record on the clipboard, so in CutPasteTwice pasting onto used row 7 keeps 19 and pasting
// onto unused row 40 brings the count back to 20.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RowClipboardTest,
    ::testing::Values(
        ClipboardCase{"PasteBeforeAnyCopy", {{'V', 3}, {'V', 30}}, {{3, "136.07500"}, {30, ""}}, 20},
        ClipboardCase{"CopyPasteOntoUsedRow", {{'C', 5}, {'V', 9}}, {{5, "136.12500"}, {9, "136.12500"}}, 20},
        ClipboardCase{"CopyPasteOntoUnusedRow", {{'C', 5}, {'V', 30}}, {{5, "136.12500"}, {30, "136.12500"}}, 21},
        ClipboardCase{"CutPaste", {{'X', 5}, {'V', 7}}, {{5, ""}, {7, "136.12500"}}, 19},
        ClipboardCase{"CutPasteTwice", {{'X', 5}, {'V', 7}, {'V', 40}}, {{7, "136.12500"}, {40, "136.12500"}}, 20},
        ClipboardCase{"EmptyCopyArmsNoDeletingPaste", {{'C', 30}, {'V', 9}}, {{9, "136.22500"}, {30, ""}}, 20},
        ClipboardCase{"EmptyCopyKeepsTheEarlierOne", {{'C', 5}, {'C', 30}, {'V', 9}}, {{9, "136.12500"}}, 20},
        ClipboardCase{"EmptyCutDeletesNothing", {{'X', 30}, {'V', 9}}, {{9, "136.22500"}}, 20},
        ClipboardCase{"OtherModifiersDoNothing",
                      {{'C', 5, Qt::ControlModifier | Qt::ShiftModifier},
                       {'X', 5, Qt::ControlModifier | Qt::AltModifier},
                       {'X', 5, Qt::ShiftModifier},
                       {'V', 9}},
                      {{5, "136.12500"}, {9, "136.22500"}},
                      20},
        ClipboardCase{"OtherCtrlKeysDoNothing", {{'C', 5}, {'B', 9}, {'Z', 9}}, {{9, "136.22500"}}, 20}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// The paste carries the whole record, name and CTC type included, but takes the number of the row
// it lands on; setting No back to 5 shows that every other field equals the source.
TEST_F(RowClipboardTest, PasteTakesTheRowsNumberAndKeepsTheRecord) {
  gChannels[4].Name.Set("FIVE");
  gChannels[4].De_CTC_Type = 2;
  frmMain& w = Window();
  GridKey(w, 5, 'C');
  GridKey(w, 9, 'V');
  ChannelData pasted = Channel(9);
  EXPECT_EQ(pasted.No, 9);
  pasted.No = 5;
  EXPECT_EQ(pasted, Channel(5));
  EXPECT_EQ(Cell(9, 3), "FIVE");
}

// After NewRadioData the earlier copy no longer counts: the paste adds no channel and leaves row 9
// empty.
TEST_F(RowClipboardTest, AfterNewDataAPasteNeedsANewCopy) {
  frmMain& w = Window();
  GridKey(w, 5, 'C');
  NewRadioData();
  w.ReShowListByData();
  const int count = gRadioData.ChannelCount;
  GridKey(w, 9, 'V');
  EXPECT_EQ(gRadioData.ChannelCount, count);
  EXPECT_EQ(Cell(9, 1), "");
}

// The grid keys act with a cell editor still open, and the editor and its typed text stay as they
// were.
TEST_F(RowClipboardTest, OpenEditorKeepsItsTextWhileTheGridKeysAct) {
  frmMain& w = Window();
  OpenCell(w, 2, 3);
  Retype(w.TextName, "ED");
  GridKey(w, 5, 'C');
  GridKey(w, 9, 'V');
  EXPECT_EQ(OpenEditorName(w), "TextName");
  EXPECT_EQ(w.TextName->text(), "ED");
}

// Row n of the limit list is LimitChannels[n - 1]. Paste sets Used and the row's number there, cut
// clears Used, and a copy of an empty row keeps the earlier copy. The normal channels and their
// count stay untouched throughout.
TEST_F(RowClipboardTest, LimitListKeysActOnTheLimitChannels) {
  gRadioData.LimitChannels[0] = MakeChannel(1, "150.00000");
  const ChannelList normal = gChannels;
  frmMain& w = Window();
  w.mnuEditCH_Limit_Click();
  GridKey(w, 1, 'C');
  GridKey(w, 2, 'V');
  EXPECT_EQ(gRadioData.LimitChannels[1].Used, 1);
  EXPECT_EQ(gRadioData.LimitChannels[1].No, 2);
  EXPECT_EQ(Cell(2, 1), "150.00000");
  GridKey(w, 1, 'X');
  EXPECT_EQ(gRadioData.LimitChannels[0].Used, 0);
  EXPECT_EQ(Cell(1, 1), "");
  GridKey(w, 5, 'C');  // an empty limit row: nothing
  GridKey(w, 4, 'V');
  EXPECT_EQ(Cell(4, 1), "150.00000");
  EXPECT_EQ(gRadioData.ChannelCount, 20);
  EXPECT_EQ(gChannels, normal);
}

// On a hyper list the cut only copies. A paste onto a row of the same band keeps the frequency;
// onto a row of another band, the frequency is moved into that band and one "out of range" message
// is shown.
TEST_F(RowClipboardTest, HyperListKeysKeepTheChannelsAndFitTheBandOfTheRow) {
  frmMain& w = Window();
  w.mnuEditCH_Hyper1_Click();
  const std::string first = Cell(1, 1);
  ASSERT_FALSE(first.empty());
  GridKey(w, 1, 'X');  // a hyper channel is never deleted: the cut only copies
  EXPECT_EQ(Cell(1, 1), first);
  GridKey(w, 7, 'V');  // row 7 has the band of row 1
  EXPECT_EQ(Cell(7, 1), first);
  UiScript script;
  script.ExpectMessage("out of range");
  GridKey(w, 2, 'V');  // another band: the frequency moves to its edge, with the warning
  double mhz = std::stod(Cell(2, 1));
  EXPECT_TRUE(InHyperBand(mhz, 2)) << Cell(2, 1);
  EXPECT_EQ(gRadioData.ChannelCount, 20);
}

// A record copied on the normal list and pasted on the limit list keeps a frequency that fits
// there and takes the limit row's number.
TEST_F(RowClipboardTest, CopiesBetweenListsFitTheFrequencies) {
  frmMain& w = Window();
  GridKey(w, 2, 'C');  // 400.025 MHz
  w.mnuEditCH_Limit_Click();
  GridKey(w, 3, 'V');
  EXPECT_EQ(Cell(3, 1), "400.02500");
  EXPECT_EQ(gRadioData.LimitChannels[2].No, 3);
}

}  // namespace
}  // namespace tq::test
