// In-place editing of the channel grid: which editor opens where, what each commit writes
// (valid, snapped, clamped and invalid values), the editors' key rules, and editors left
// open while the list or the data change.
#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include <algorithm>

#include "cell_editing_support.h"
#include "core/channel_list.h"
#include "main_window/grid_state.h"
#include "main_window/row_clipboard.h"
#include "main_window/ui/cell_editors.h"

namespace tq::test {

namespace {

class CellEditingTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ClearClipboardFull();
    FillChannels(20);
    mEditorOpened = 0;
    SetChannelEditorOpener([this] { ++mEditorOpened; });
  }
  void TearDown() override {
    MainWindowTest::TearDown();  // the window puts back the opener it found
    SetChannelEditorOpener(nullptr);
  }
  ChannelData Channel(int rNo) {
    int slot = FindChannelSlot(rNo);
    return slot < 0 ? ChannelData{} : gChannels[size_t(slot)];
  }
  int mEditorOpened = 0;
};

// --- Opening -------------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  int editType;
  int row, col;
  const char* editor;  // "" for none
  int editCol;         // gEditCol afterwards (1 when the row's receive box opened instead)
  int selected;        // index a list shows; text boxes: -1
  int dialogs;         // channel editor openings
};

class OpenCases : public CellEditingTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCases, OpensTheEditorOfTheColumnOverTheCell) {
  const OpenCase& c = GetParam();
  // A limit channel in row 1 and a hyper channel 1 whose decode tone is DCS, unlike normal
  // channel 1 (off): the lists open on the channel of the list shown.
  gRadioData.LimitChannels[0] = MakeChannel(1, "150.00000");
  ChannelData hyper = MakeChannel(1, "150.00000");
  hyper.De_CTC_Type = 2;
  gRadioData.HyperBlocks[0].Channels1To6[0] = hyper;
  gRadioData.HyperBlocks[0].Channels1To6[1].Used = 0;
  gChannels[0].De_CTC_Type = 0;
  gEditType = c.editType;
  frmMain& w = Window();
  OpenCell(w, c.row, c.col);
  EXPECT_EQ(OpenEditorName(w), c.editor);
  EXPECT_EQ(gEditRow, c.row);
  EXPECT_EQ(gEditCol, c.editCol);
  EXPECT_EQ(mEditorOpened, c.dialogs);
  QWidget* editor = w.findChild<QWidget*>(c.editor);
  if (!*c.editor) return;
  ASSERT_NE(editor, nullptr);
  QRect cell = w.MSFlexGrid1[0]->CellRect(c.row, c.editCol).translated(w.MSFlexGrid1[0]->pos());
  EXPECT_EQ(editor->pos(), cell.topLeft());
  EXPECT_EQ(editor->width(), cell.width());
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    EXPECT_EQ(box->text(), w.MSFlexGrid1[0]->TextMatrix(c.row, c.editCol));
    EXPECT_EQ(box->height(), cell.height());
    EXPECT_EQ(box->selectedText(), box->text());
  } else {
    EXPECT_EQ(qobject_cast<QComboBox*>(editor)->currentIndex(), c.selected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, OpenCases,
    ::testing::Values(OpenCase{"Rx", 0, 1, 1, "TextFreRx", 1, -1, 0}, OpenCase{"Tx", 0, 1, 2, "TextFreTx", 2, -1, 0},
                      OpenCase{"Name", 0, 1, 3, "TextName", 3, -1, 0},
                      OpenCase{"Step", 0, 1, 4, "ComboStep", 4, 7, 0},
                      OpenCase{"WN", 0, 1, 5, "ComboWN", 5, 1, 0},
                      OpenCase{"Hidden", 0, 1, 6, "", 6, -1, 0},
                      OpenCase{"Power", 0, 1, 7, "ComboPower", 7, 1, 0},
                      OpenCase{"Decode", 0, 1, 8, "ComboDe_CTC_Type", 8, 0, 0},
                      OpenCase{"Encode", 0, 2, 9, "ComboEn_CTC_Type", 9, 0, 0},
                      OpenCase{"Signalling", 0, 3, 10, "ComboOptSig", 10, 3, 0},
                      OpenCase{"Group", 0, 3, 11, "ComboGroup", 11, 3, 0},
                      OpenCase{"ChannelEditor", 0, 1, 12, "", 12, -1, 1},
                      OpenCase{"ChannelEditorOnEmptyRow", 0, 40, 12, "", 12, -1, 1},
                      OpenCase{"LastColumn", 0, 1, 13, "", 13, -1, 0},
                      OpenCase{"EmptyRowTxLeadsToRx", 0, 40, 2, "TextFreRx", 1, -1, 0},
                      OpenCase{"EmptyRowGroupLeadsToRx", 0, 40, 11, "TextFreRx", 1, -1, 0},
                      OpenCase{"LimitStep", 1, 1, 4, "ComboStep", 4, 7, 0},
                      OpenCase{"LimitEmptyRowLeadsToRx", 1, 2, 7, "TextFreRx", 1, -1, 0},
                      OpenCase{"HyperDecodeOfShownChannel", 2, 1, 8, "ComboDe_CTC_Type", 8, 2, 0},
                      OpenCase{"HyperEmptyRowLeadsToRx", 2, 2, 5, "TextFreRx", 1, -1, 0}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(CellEditingTest, MouseDoubleClickOpensTheEditorAndItsReleaseKeepsItOpen) {
  frmMain& w = Window();
  w.resize(1200, 700);
  w.show();
  QApplication::processEvents();
  for (auto [col, editor] : {std::pair{3, "TextName"}, std::pair{7, "ComboPower"}, std::pair{1, "TextFreRx"}}) {
    MouseDoubleClickCell(w, 3, col);
    EXPECT_EQ(OpenEditorName(w), editor) << col;
    EXPECT_EQ(gEditCol, col);
  }
}

TEST_F(CellEditingTest, OpeningAnotherCellOrAnEmptyColumnClosesTheOpenEditor) {
  frmMain& w = Window();
  OpenCell(w, 1, 3);
  Retype(w.TextName, "NEW");
  OpenCell(w, 2, 6);  // commits the name, opens nothing
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Channel(1).Name.Str(), "NEW");
  OpenCell(w, 1, 7);
  OpenCell(w, 1, 13);
  EXPECT_EQ(OpenEditorName(w), "");
}

// --- Commits -------------------------------------------------------------------------------

struct CommitCase {
  const char* name;
  int col;
  const char* typed;      // text boxes
  const char* rxCell;     // row 1, column 1 afterwards ("" for a deleted channel)
  int cellCol;            // the column whose text is checked
  const char* cellText;
  const char* message;    // part of the one message expected, "" for none
};

class CommitCases : public CellEditingTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitCases, EnterWritesTheBoxIntoTheChannel) {
  const CommitCase& c = GetParam();
  frmMain& w = Window();
  UiScript script;
  if (*c.message) script.ExpectMessage(c.message);
  OpenCell(w, 1, c.col);
  auto* box = qobject_cast<QLineEdit*>(w.findChild<QWidget*>(OpenEditorName(w).c_str()));
  ASSERT_NE(box, nullptr);
  Retype(box, c.typed);
  PressEnter(box);
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Cell(1, 1), c.rxCell);
  EXPECT_EQ(Cell(1, c.cellCol), c.cellText);
  EXPECT_EQ(script.Messages().size(), *c.message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CommitCases,
    ::testing::Values(
        CommitCase{"RxValid", 1, "145.125", "145.12500", 2, "145.12500", ""},
        CommitCase{"RxSnapped", 1, "145.126", "145.12500", 1, "145.12500", ""},
        CommitCase{"RxClamped", 1, "600", "523.00000", 1, "523.00000", "out of range"},
        CommitCase{"RxNotANumberRefused", 1, "145..5", "136.02500", 3, "CH1", "must be a number"},
        CommitCase{"RxPointAloneRefused", 1, ".", "136.02500", 1, "136.02500", "must be a number"},
        CommitCase{"RxEmptyDeletes", 1, "", "", 3, "", ""},
        CommitCase{"TxValid", 2, "136.525", "136.02500", 2, "136.52500", ""},
        CommitCase{"TxClamped", 2, "190", "136.02500", 2, "174.00000", "out of range"},
        CommitCase{"Name", 3, "ABCDEFG", "136.02500", 3, "ABCDEFG", ""},
        CommitCase{"NameEmptied", 3, "", "136.02500", 3, "", ""}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(CellEditingTest, ReceiveFrequencyOfAnEmptyRowCreatesTheChannel) {
  frmMain& w = Window();
  OpenCell(w, 40, 5);  // leads to the receive box of the row
  TypeText(w.TextFreRx, "145.125");
  PressEnter(w.TextFreRx);
  EXPECT_EQ(Cell(40, 1), "145.12500");
  EXPECT_EQ(Channel(40).No, 40);
  EXPECT_EQ(gRadioData.ChannelCount, 21);
  // Emptying the box of a row without a channel changes nothing.
  OpenCell(w, 41, 1);
  PressEnter(w.TextFreRx);
  EXPECT_EQ(gRadioData.ChannelCount, 21);
  EXPECT_EQ(Cell(41, 1), "");
}

TEST_F(CellEditingTest, ReceiveBoxInLimitAndHyperLists) {
  gRadioData.LimitChannels[0] = MakeChannel(1, "150.00000");
  gRadioData.HyperBlocks[0].Channels1To6[0] = MakeChannel(1, "150.00000");
  const int count = gRadioData.ChannelCount;
  frmMain& w = Window();
  w.mnuEditCH_Limit_Click();
  OpenCell(w, 1, 1);
  Retype(w.TextFreRx, "");
  PressEnter(w.TextFreRx);
  EXPECT_EQ(gRadioData.LimitChannels[0].Used, 0);
  EXPECT_EQ(Cell(1, 1), "");
  w.mnuEditCH_Hyper1_Click();
  OpenCell(w, 1, 1);
  Retype(w.TextFreRx, "");
  PressEnter(w.TextFreRx);
  EXPECT_EQ(gRadioData.HyperBlocks[0].Channels1To6[0].Used, 1);  // a hyper channel stays
  EXPECT_EQ(Cell(1, 1), "150.00000");
  EXPECT_EQ(gRadioData.ChannelCount, count);  // the normal list was never touched
}

struct ListCase {
  const char* name;
  int col;
  const char* list;
  int index;
  const char* cellText;
  int16_t ChannelData::*field;
  int stored;
};

class ListCases : public CellEditingTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListCases, EachChoiceIsWrittenAtOnce) {
  const ListCase& c = GetParam();
  frmMain& w = Window();
  OpenCell(w, 1, c.col);
  auto* list = w.findChild<QComboBox*>(c.list);
  ASSERT_NE(list, nullptr);
  Choose(list, c.index);
  EXPECT_EQ(Cell(1, c.col), c.cellText);
  EXPECT_EQ(Channel(1).*c.field, c.stored);
  PressEnter(list);
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Channel(1).*c.field, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListCases,
    ::testing::Values(ListCase{"Step", 4, "ComboStep", 2, "6.25K", &ChannelData::StepIndex, 2},
                      ListCase{"Narrow", 5, "ComboWN", 0, "Narrow", &ChannelData::WN, 0},
                      ListCase{"Power", 7, "ComboPower", 2, "Mid2", &ChannelData::Power, 2},
                      ListCase{"Signalling", 10, "ComboOptSig", 1, "DTMF M1", &ChannelData::OptSig, 1},
                      ListCase{"Group", 11, "ComboGroup", 10, "J", &ChannelData::Group, 10}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(CellEditingTest, ToneTypeThenToneListOverTheSameCell) {
  gChannels[0].De_CTCSS = 12;
  gChannels[0].En_CDCSS = 19;
  gChannels[0].En_DCSInvert = 1;
  frmMain& w = Window();
  OpenCell(w, 1, 8);
  const QRect typePlace = w.ComboDe_CTC_Type->geometry();
  Choose(w.ComboDe_CTC_Type, 1);  // CTCSS: its list replaces the type list
  EXPECT_EQ(OpenEditorName(w), "ComboDe_CTCSS");
  EXPECT_EQ(w.ComboDe_CTCSS->currentIndex(), 12);
  EXPECT_EQ(w.ComboDe_CTCSS->pos(), typePlace.topLeft());
  EXPECT_EQ(Cell(1, 8), "97.4");
  Choose(w.ComboDe_CTCSS, 51);
  EXPECT_EQ(Cell(1, 8), "Custom");
  PressEnter(w.ComboDe_CTCSS);
  EXPECT_EQ(OpenEditorName(w), "");

  OpenCell(w, 1, 9);
  Choose(w.ComboEn_CTC_Type, 2);
  EXPECT_EQ(OpenEditorName(w), "ComboEn_CDCSS");
  EXPECT_EQ(w.ComboEn_CDCSS->currentIndex(), 512 + 19);
  Choose(w.ComboEn_CDCSS, 23);
  EXPECT_EQ(Cell(1, 9), "D027N");
  EXPECT_EQ(Channel(1).En_DCSInvert, 0);

  // Off leaves the type list open; Enter on it closes it.
  OpenCell(w, 1, 8);
  Choose(w.ComboDe_CTC_Type, 0);
  EXPECT_EQ(OpenEditorName(w), "ComboDe_CTC_Type");
  EXPECT_EQ(Cell(1, 8), "OFF");
  PressEnter(w.ComboDe_CTC_Type);
  EXPECT_EQ(OpenEditorName(w), "");
  // Enter on a type chosen earlier opens its tone list.
  OpenCell(w, 2, 9);
  w.ComboEn_CTC_Type->setCurrentIndex(1);
  PressEnter(w.ComboEn_CTC_Type);
  EXPECT_EQ(OpenEditorName(w), "ComboEn_CTCSS");
}

TEST_F(CellEditingTest, OpeningAndClosingAListWithoutAChoiceChangesNothing) {
  gChannels[2].OptSig = 1;  // channel 3: DTMF
  frmMain& w = Window();
  const ChannelData before = Channel(3);
  for (int col : {4, 5, 7, 8, 9, 10, 11}) {
    OpenCell(w, 3, col);
    QWidget* list = w.findChild<QWidget*>(OpenEditorName(w).c_str());
    ASSERT_NE(list, nullptr) << col;
    PressEnter(list);
  }
  EXPECT_EQ(Channel(3), before);
}

TEST_F(CellEditingTest, StoredIndexOutsideAListOpensOnItsFirstEntry) {
  gChannels[0].De_CTC_Type = 7;
  gChannels[0].OptSig = 9;
  frmMain& w = Window();
  OpenCell(w, 1, 8);
  EXPECT_EQ(w.ComboDe_CTC_Type->currentIndex(), 0);
  OpenCell(w, 1, 10);
  EXPECT_EQ(w.ComboOptSig->currentIndex(), 0);
  EXPECT_EQ(Channel(1).De_CTC_Type, 7);
}

// --- Commit points ---------------------------------------------------------------------------

TEST_F(CellEditingTest, EnteringAnotherCellCommitsButItsOwnCellKeepsTheReceiveBox) {
  frmMain& w = Window();
  OpenCell(w, 1, 1);
  Retype(w.TextFreRx, "146.5");
  w.MSFlexGrid1[0]->setCurrentIndex(w.MSFlexGrid1[0]->model()->index(0, 0));  // its own cell
  EXPECT_EQ(OpenEditorName(w), "TextFreRx");
  w.MSFlexGrid1[0]->setCurrentIndex(w.MSFlexGrid1[0]->model()->index(4, 3));
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Cell(1, 1), "146.50000");
}

TEST_F(CellEditingTest, ListCommandCommitsIntoTheListTheEditorWasOpenedOn) {
  gRadioData.LimitChannels[0] = MakeChannel(1, "150.00000");
  frmMain& w = Window();
  OpenCell(w, 1, 3);
  Retype(w.TextName, "KEEP");
  w.mnuEditCH_Limit->trigger();
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Channel(1).Name.Str(), "KEEP");
  EXPECT_EQ(gRadioData.LimitChannels[0].Name.Str(), "CH1");
}

TEST_F(CellEditingTest, EditorOpenWhenTheDataAreReplacedIsDroppedUnwritten) {
  frmMain& w = Window();
  OpenCell(w, 1, 3);
  Retype(w.TextName, "LOST");
  // Data replaced without a command (as a dialog or the link might): the editor belongs to
  // the old data and must not write into the new ones.
  FillChannels(5);
  gChannels[0].Name.Set("OTHER");
  w.ReShowListByData();
  EXPECT_EQ(OpenEditorName(w), "");
  OpenCell(w, 2, 6);
  EXPECT_EQ(Channel(1).Name.Str(), "OTHER");
  // And an editor opened on one list and committed while another is shown writes nothing.
  OpenCell(w, 1, 3);
  Retype(w.TextName, "LOST");
  gEditType = 1;
  w.SaveOldData();
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(gRadioData.LimitChannels[0].Name.Str(), "");
  gEditType = 0;
  EXPECT_EQ(Channel(1).Name.Str(), "OTHER");
}

TEST_F(CellEditingTest, OpenEditorFollowsTheGridAndIsCommittedWhenScrolledAway) {
  frmMain& w = Window();
  w.resize(1200, 700);
  w.show();
  QApplication::processEvents();
  FlexGrid& grid = *w.MSFlexGrid1[0];
  OpenCell(w, 3, 3);
  Retype(w.TextName, "MOVED");
  grid.verticalScrollBar()->setValue(1);
  QApplication::processEvents();
  EXPECT_EQ(OpenEditorName(w), "TextName");
  EXPECT_EQ(w.TextName->pos(), grid.CellRect(3, 3).translated(grid.pos()).topLeft());
  grid.verticalScrollBar()->setValue(200);
  QApplication::processEvents();
  EXPECT_EQ(OpenEditorName(w), "");
  EXPECT_EQ(Channel(3).Name.Str(), "MOVED");
}

// --- The highlight -------------------------------------------------------------------------

// Whenever the code moves the current cell, the highlight moves with it, and an arrow key goes
// on from the highlighted cell: the user who steers by the highlight edits the cell they see.
TEST_F(CellEditingTest, HighlightFollowsEveryMoveOfTheCurrentCellAndArrowsGoOnFromIt) {
  frmMain& w = Window();
  w.resize(1200, 700);
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  FlexGrid& grid = *w.MSFlexGrid1[0];
  auto expectHighlightAt = [](const FlexGrid& rGrid, GridCell rCell) {
    EXPECT_EQ(GridCell(rGrid.Row(), rGrid.Col()), rCell);
    EXPECT_EQ(HighlightedCells(rGrid), std::vector<GridCell>{rCell});
  };
  auto arrow = [](FlexGrid& rGrid, int rKey) {
    rGrid.setFocus();
    PressKey(&rGrid, rKey);
  };

  // Enter on the name cell of an empty row opens the row's receive-frequency box over
  // column 1, and the highlight goes there.
  MouseClickCell(grid, 21, 3);
  expectHighlightAt(grid, {21, 3});
  PressEnter(&grid);
  EXPECT_EQ(OpenEditorName(w), "TextFreRx");
  EXPECT_EQ(gEditCol, 1);
  {
    SCOPED_TRACE("the receive box of an empty row");
    expectHighlightAt(grid, {21, 1});
  }
  // Committed by Enter: the focus is back on the grid, on the highlighted cell; Right goes to
  // the next column of that row.
  TypeText(w.TextFreRx, "145.125");
  PressEnter(w.TextFreRx);
  EXPECT_EQ(Cell(21, 1), "145.12500");
  {
    SCOPED_TRACE("commit by Enter");
    expectHighlightAt(grid, {21, 1});
    arrow(grid, Qt::Key_Right);
    expectHighlightAt(grid, {21, 2});
  }
  // A paste redraws the row under the highlight and leaves both where they were.
  GridKey(w, 1, 'C');
  arrow(grid, Qt::Key_Down);
  PressKey(&grid, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  EXPECT_EQ(Cell(2, 1), Cell(1, 1));
  {
    SCOPED_TRACE("paste");
    expectHighlightAt(grid, {2, 1});
    arrow(grid, Qt::Key_Right);
    expectHighlightAt(grid, {2, 2});
  }
  // A list shown anew leaves the current cell in the last column of its last banded row; the
  // highlight is there as well, and Left goes to the column before it.
  for (auto [show, lastBanded] : {std::pair{&frmMain::mnuEditCH_Limit_Click, 10},
                                  std::pair{&frmMain::mnuEditCH_Normal_Click, 750}}) {
    SCOPED_TRACE(lastBanded);
    (w.*show)();
    expectHighlightAt(grid, {lastBanded, 13});
    arrow(grid, Qt::Key_Left);
    expectHighlightAt(grid, {lastBanded, 12});
  }
  // Enter in the TV list's box moves its cell one row down, the highlight with it.
  w.MnuViewRadio_Click();
  FlexGrid& tv = *w.MSFlexGrid1[2];
  tv.SetCurrentCell(3, 1);
  w.MSFlexGrid1_EnterCell(2);
  PressEnter(w.Text2);
  {
    SCOPED_TRACE("TV box commit by Enter");
    expectHighlightAt(tv, {4, 1});
    arrow(tv, Qt::Key_Down);
    expectHighlightAt(tv, {5, 1});
  }
}

// --- Keys ----------------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  int col;
  const char* typed;
  const char* kept;
};

class KeyCases : public CellEditingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCases, EachBoxTakesOnlyItsOwnAlphabet) {
  const KeyCase& c = GetParam();
  frmMain& w = Window();
  OpenCell(w, 1, c.col);
  auto* box = qobject_cast<QLineEdit*>(w.findChild<QWidget*>(OpenEditorName(w).c_str()));
  ASSERT_NE(box, nullptr);
  Retype(box, QString::fromUtf8(c.typed));
  EXPECT_EQ(box->text().toStdString(), c.kept);
  // Ctrl+V pastes nothing, Ctrl+C and Ctrl+X keep the text.
  QGuiApplication::clipboard()->setText("999");
  for (int key : {Qt::Key_V, Qt::Key_X, Qt::Key_C})
    PressKey(box, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
  PressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text().toStdString(), c.kept);
  EXPECT_EQ(box->contextMenuPolicy(), Qt::PreventContextMenu);
  EXPECT_FALSE(box->acceptDrops());
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeyCases,
                         ::testing::Values(KeyCase{"Rx", 1, "1a4-5.5x", "145.5"},
                                           KeyCase{"Tx", 2, "14 6,5é", "1465"},
                                           KeyCase{"Name", 3, "A\\B~c d\xc3\xa9", "ABc d"},
                                           KeyCase{"NameLength", 3, "ABCDEFGHIJ", "ABCDEFG"}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(CellEditingTest, EnterOnTheGridOpensTheEditorAndArrowsOpenAToneList) {
  frmMain& w = Window();
  w.show();
  QApplication::processEvents();
  w.MSFlexGrid1[0]->SetCurrentCell(2, 3);
  PressEnter(w.MSFlexGrid1[0]);
  EXPECT_EQ(OpenEditorName(w), "TextName");
  OpenCell(w, 2, 8);
  // One press opens the list and moves the highlight; Left and Up move back.
  const int shown = w.ComboDe_CTC_Type->currentIndex();
  const struct {
    int key;
    int row;
  } arrows[] = {{Qt::Key_Down, shown + 1}, {Qt::Key_Right, shown + 1}, {Qt::Key_Up, shown - 1}, {Qt::Key_Left, shown - 1}};
  for (auto arrow : arrows) {
    SCOPED_TRACE(arrow.key);
    PressKey(w.ComboDe_CTC_Type, arrow.key);
    EXPECT_TRUE(w.ComboDe_CTC_Type->view()->isVisible());
    EXPECT_EQ(w.ComboDe_CTC_Type->view()->currentIndex().row(),
              std::clamp(arrow.row, 0, w.ComboDe_CTC_Type->count() - 1));
    EXPECT_EQ(Channel(2).De_CTC_Type, 2);  // the key chose nothing yet
    w.ComboDe_CTC_Type->hidePopup();
  }
  // In a plain list an arrow key moves the choice, which is written at once.
  OpenCell(w, 2, 7);
  const int power = Channel(2).Power;
  PressKey(w.ComboPower, power < 3 ? Qt::Key_Down : Qt::Key_Up);
  EXPECT_EQ(Channel(2).Power, power < 3 ? power + 1 : power - 1);
  EXPECT_EQ(Cell(2, 7), w.ComboPower->currentText().toStdString());
}

}  // namespace
}  // namespace tq::test
