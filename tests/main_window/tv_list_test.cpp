// The TV frequency list: the box that follows the cell entered, its commits, limits, keys
// and the TV VFO that cannot be emptied.
#include "cell_editing_support.h"
#include "main_window/grid_state.h"
#include "main_window/tv_list.h"

namespace tq::test {

namespace {

// gTVEditRow and gTVEditCol are reset so that the box's place from an earlier test does not carry
// over.
class TVListTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    gTVEditRow = gTVEditCol = 0;
  }
  frmMain& ShowTVPage() {
    frmMain& w = Window();
    w.MnuViewRadio_Click();
    return w;
  }
  // Enter moves the current cell of grid 2, the TV list, to column 1 of the row and then runs the
  // enter-cell handler, as a click would.
  void Enter(frmMain& rWindow, int rRow) {
    rWindow.MSFlexGrid1[2]->SetCurrentCell(rRow, 1);
    rWindow.MSFlexGrid1_EnterCell(2);
  }
  // Rows are counted from 1 and TVChannels from 0.
  const TVChannelData& Entry(int rRow) { return gRadioData.TVChannels[size_t(rRow - 1)]; }
};

struct TVCase {
  const char* name;
  int row;
  const char* typed;
  const char* cell;     // the row's cell afterwards
  int used;
  const char* stored;   // Fre as stored
  const char* message;  // part of the one message, "" for none
};

class TVCommitCases : public TVListTest, public ::testing::WithParamInterface<TVCase> {};

// The expected message is armed before the cell is entered. After Enter, the box moves one row
// down; from row 129, the VFO row, it goes back to row 1.
TEST_P(TVCommitCases, EnterCommitsTheBoxAndMovesDown) {
  const TVCase& c = GetParam();
  frmMain& w = ShowTVPage();
  UiScript script;
  if (*c.message) script.ExpectMessage(c.message);
  Enter(w, c.row);
  EXPECT_TRUE(w.Text2->isVisibleTo(&w));
  Retype(w.Text2, c.typed);
  PressEnter(w.Text2);
  EXPECT_EQ(Cell(c.row, 1, 2), c.cell);
  EXPECT_EQ(Entry(c.row).Used, c.used);
  EXPECT_EQ(Entry(c.row).Fre.Raw(), c.stored);
  EXPECT_EQ(Entry(c.row).No, c.row);
  EXPECT_EQ(script.Messages().size(), *c.message ? 1u : 0u);
  EXPECT_EQ(gTVEditRow, c.row == 129 ? 1 : c.row + 1);  // the box moved on
}

// Limits are 10 and 999 MHz, and the text is rounded to four decimals (108.12345 becomes
// 108.1235). The stored Fre has eight digits and no point, so 108.5 is stored as "01085000". Text
// out of range or unreadable becomes the lower limit with one message. An emptied row stores eight
// spaces with Used 0, but the emptied VFO row is given 108.0000 instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, TVCommitCases,
    ::testing::Values(TVCase{"Valid", 1, "108.5", "108.5000", 1, "01085000", ""},
                      TVCase{"FourDecimals", 2, "108.12345", "108.1235", 1, "01081235", ""},
                      TVCase{"BelowLimit", 3, "5", "10.0000", 1, "00100000", "out of range"},
                      TVCase{"AboveLimit", 4, "1000", "999.0000", 1, "09990000", "out of range"},
                      TVCase{"PointAlone", 5, ".", "10.0000", 1, "00100000", "out of range"},
                      TVCase{"TwoPoints", 6, "1.2.3", "10.0000", 1, "00100000", "out of range"},
                      TVCase{"Emptied", 7, "", "", 0, "        ", ""},
                      TVCase{"VFO", 129, "88", "88.0000", 1, "00880000", ""},
                      TVCase{"VFOEmptied", 129, "", "108.0000", 1, "01080000", "TV VFO can't be null!"}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// Letters, minus and comma are dropped as typed, and Backspace still deletes. Ctrl+C, X and V,
// sent with their control characters, neither change the text nor commit it.
TEST_F(TVListTest, BoxTakesDigitsAndPointOnlyAndEveryClipboardKeyIsInert) {
  frmMain& w = ShowTVPage();
  Enter(w, 1);
  TypeText(w.Text2, "1a0-8,.5x");
  EXPECT_EQ(w.Text2->text(), "108.5");
  PressKey(w.Text2, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(w.Text2->text(), "108.");
  for (int key : {Qt::Key_C, Qt::Key_X, Qt::Key_V})
    PressKey(w.Text2, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
  EXPECT_EQ(w.Text2->text(), "108.");
  EXPECT_EQ(Entry(1).Used, 0);
}

// Entering the box's own cell again keeps the typed text uncommitted. Entering another cell writes
// it into row 3, empties the box and moves gTVRow to the new row.
TEST_F(TVListTest, EnteringTheBoxesOwnCellCommitsNothing) {
  frmMain& w = ShowTVPage();
  Enter(w, 3);
  TypeText(w.Text2, "150");
  Enter(w, 3);
  EXPECT_EQ(Entry(3).Used, 0);
  EXPECT_EQ(w.Text2->text(), "150");
  Enter(w, 10);  // another cell: the box's text goes into row 3
  EXPECT_EQ(Entry(3).Used, 1);
  EXPECT_EQ(Cell(3, 1, 2), "150.0000");
  EXPECT_EQ(w.Text2->text(), "");
  EXPECT_EQ(gTVRow, 10);
}

// After the data is replaced, the text still in the box is dropped rather than written into row 3
// of the new data.
TEST_F(TVListTest, TextLeftInTheBoxWhenTheDataChangeIsNeverWrittenIntoTheNewData) {
  frmMain& w = ShowTVPage();
  Enter(w, 3);
  TypeText(w.Text2, "150");
  NewRadioData();
  w.ReShowListByData();
  w.MnuViewRadio_Click();
  Enter(w, 10);
  EXPECT_EQ(Entry(3).Used, 0);
  EXPECT_EQ(Cell(3, 1, 2), "");
}

}  // namespace
}  // namespace tq::test
