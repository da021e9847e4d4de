// Layout of the grids per list kind, and the item lists of the cell editors.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>

#include "main_window_fixture.h"

namespace tq::test {

// One row of the parameterised layout test: the menu handler that switches the list kind, the
// gEditType it must leave, the row count including the title row, the labels expected in column 0,
// the one width both column 3 and column 11 must have, and whether Frame1 is shown.
struct LayoutCase {
  const char* name;
  // Pointer to a frmMain member that takes no arguments, called as (w.*c.command)() so each case
  // picks its own menu handler.
  void (frmMain::*command)();
  int editType;
  int rows;
  std::vector<std::string> labels;  // rows 1, 2, ... as far as given
  // Zero in the hyper cases, where columns 3 and 11 take no width.
  int nameAndGroupWidth;
  bool frameShown;
};

// Joins the window fixture with the gtest parameter, so GetParam() returns one LayoutCase per
// instance.
class GridLayoutCases : public MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayoutCases, RowsLabelsWidthsAndColours) {
  const LayoutCase& c = GetParam();
  frmMain& w = Window();
  w.resize(1800, 800);
  w.show();
  QApplication::processEvents();
  (w.*c.command)();
  EXPECT_EQ(gEditType, c.editType);
  FlexGrid& g = Grid();
  // Rows includes the title row: Normal 751 is 1 + 750 channels, Limit 11 is 1 + 10 labels, each
  // hyper list 13 is 1 + 12. ASSERT stops the test here because the loops below index by these
  // rows.
  ASSERT_EQ(g.Rows(), c.rows);
  EXPECT_EQ(g.Cols(), 14);
  // Checks labels only as far as the case gives them: three for Normal, two for Hyper2.
  for (size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(Cell(int(i) + 1, 0), c.labels[i]) << "row " << i + 1;
  // Starts at row 1 because row 0 holds the column title, not ">>".
  for (int r = 1; r < g.Rows(); ++r) ASSERT_EQ(Cell(r, 12), ">>") << "row " << r;
  EXPECT_EQ(g.ColWidth(3), c.nameAndGroupWidth);
  EXPECT_EQ(g.ColWidth(11), c.nameAndGroupWidth);
  // Column 6 has zero width in every list kind.
  EXPECT_EQ(g.ColWidth(6), 0);
  EXPECT_EQ(g.ColWidth(5), 1500);
  EXPECT_EQ(g.ColWidth(8), 1400);
  EXPECT_EQ(g.RowHeight(0), 495);  // 500 twips to whole pixels
  EXPECT_EQ(w.Frame1->isVisibleTo(&w), c.frameShown);
  // Colours: blue titles, bright blue labels, every even row banded.
  EXPECT_EQ(g.CellForeColor(0, 4), QColor(0, 0, 155));
  // The title of column 0 uses the same dark blue as the title of column 4.
  EXPECT_EQ(g.CellForeColor(0, 0), QColor(0, 0, 155));
  EXPECT_EQ(g.CellForeColor(g.Rows() - 1, 0), QColor(0, 0, 255));
  // Row 2 is even, so it is banded from column 1 through column 13.
  EXPECT_EQ(g.CellBackColor(2, 1), QColor(250, 250, 240));
  EXPECT_EQ(g.CellBackColor(2, 13), QColor(250, 250, 240));
  // An invalid colour means none was set: odd row 3 is not banded, and the label column 0 is not
  // banded even on even row 2.
  EXPECT_FALSE(g.CellBackColor(3, 1).isValid());
  EXPECT_FALSE(g.CellBackColor(2, 0).isValid());
  // In a window wide enough for every column, the last column fills the grid to its right
  // edge: no gap, nothing to scroll sideways.
  QApplication::processEvents();
  // Allows one pixel for rounding between the header's length and the viewport width.
  EXPECT_NEAR(g.horizontalHeader()->length(), g.viewport()->width(), 1);
  EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GridLayoutCases,
    ::testing::Values(
        LayoutCase{"Normal", &frmMain::mnuEditCH_Normal_Click, 0, 751, {"1", "2", "3"}, 1200, false},
        LayoutCase{"Limit", &frmMain::mnuEditCH_Limit_Click, 1, 11,
                   {"L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4", "L5", "U5"}, 1200, false},
        LayoutCase{"Hyper1", &frmMain::mnuEditCH_Hyper1_Click, 2, 13,
                   {"L-108", "L-220", "L-350", "L-400", "R-136", "R-400", "HL-108", "HL-220", "HL-350",
                    "HL-400", "HR-136", "HR-400"},
                   0, true},
        LayoutCase{"Hyper2", &frmMain::mnuEditCH_Hyper2_Click, 3, 13, {"L-108", "L-220"}, 0, true}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// Going to the 11-row limit list and back must rebuild all 751 rows: the last label, its ">>", the
// band on even row 750 and the bright blue label on row 749.
TEST_F(MainWindowTest, SwitchingBackToTheNormalListRestoresAllRows) {
  frmMain& w = Window();
  w.mnuEditCH_Limit_Click();
  w.mnuEditCH_Normal_Click();
  ASSERT_EQ(Grid().Rows(), 751);
  EXPECT_EQ(Cell(750, 0), "750");
  EXPECT_EQ(Cell(750, 12), ">>");
  EXPECT_EQ(Grid().CellBackColor(750, 5), QColor(250, 250, 240));
  EXPECT_EQ(Grid().CellForeColor(749, 0), QColor(0, 0, 255));
}

TEST_F(MainWindowTest, TitlesOfTheChannelAndTvGrids) {
  Window();
  // Language keys of the titles of columns 0 to 7, in column order.
  const int keys[] = {3006, 1101, 1140, 1103, 1104, 1106, 1108, 1109};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(0, c), GetLangText(keys[c])) << "column " << c;
  // Columns 8 and 9 share the first text and join it to a second one with CR LF, so they show on
  // two lines.
  EXPECT_EQ(Cell(0, 8), GetLangText(1107) + "\r\n" + GetLangText(1112));
  EXPECT_EQ(Cell(0, 9), GetLangText(1107) + "\r\n" + GetLangText(1113));
  EXPECT_EQ(Cell(0, 10), GetLangText(1110));
  EXPECT_EQ(Cell(0, 11), GetLangText(4032));
  EXPECT_EQ(Cell(0, 12), GetLangText(1117));
  EXPECT_EQ(Cell(0, 13), "");
  // The TV grid has 130 rows: the title, channels 1 to 128 and a last row labelled VFO.
  EXPECT_EQ(Grid(2).Rows(), 130);
  EXPECT_EQ(Cell(0, 0, 2), "ID");
  EXPECT_EQ(Cell(0, 1, 2), GetLangText(1101));
  EXPECT_EQ(Cell(1, 0, 2), "1");
  EXPECT_EQ(Cell(128, 0, 2), "128");
  EXPECT_EQ(Cell(129, 0, 2), "VFO");
  EXPECT_EQ(Grid(1).Cols(), 3);
  EXPECT_EQ(Grid(1).Rows(), 130);
}

TEST_F(MainWindowTest, EditorListsHoldTheirItemsAfterAnyNumberOfListDisplays) {
  frmMain& w = Window();
  // Three fills in a row. If each fill added to the lists, the counts below would be two or three
  // times too large.
  for (int i = 0; i < 3; ++i) w.ShowListByData();
  auto items = [](QComboBox* rCombo) {
    std::vector<std::string> texts;
    for (int i = 0; i < rCombo->count(); ++i) texts.push_back(rCombo->itemText(i).toStdString());
    return texts;
  };
  EXPECT_EQ(items(w.ComboStep), (std::vector<std::string>{"2.5K", "5K", "6.25K", "10K", "12.5K", "15K",
                                                          "20K", "25K", "30K", "50K"}));
  EXPECT_EQ(items(w.Combo1), items(w.ComboStep));
  EXPECT_EQ(items(w.ComboWN), (std::vector<std::string>{"Narrow", "Wide"}));
  EXPECT_EQ(items(w.ComboPower), (std::vector<std::string>{"Low", "Mid1", "Mid2", "High"}));
  EXPECT_EQ(items(w.ComboDe_CTC_Type), (std::vector<std::string>{"OFF", "CTCSS", "DCS"}));
  EXPECT_EQ(items(w.ComboEn_CTC_Type), items(w.ComboDe_CTC_Type));
  EXPECT_EQ(items(w.ComboOptSig), (std::vector<std::string>{"OFF", "DTMF", "2Tone", "5Tone"}));
  EXPECT_EQ(items(w.ComboGroup), (std::vector<std::string>{"None", "A", "B", "C", "D", "E", "F", "G", "H",
                                                           "I", "J"}));
  for (QComboBox* tones : {w.ComboCTCSS, w.ComboDe_CTCSS, w.ComboEn_CTCSS}) {
    SCOPED_TRACE(tones->objectName().toStdString());
    // 52 entries: 51 tones and a last "Custom" entry.
    ASSERT_EQ(tones->count(), 52);
    EXPECT_EQ(tones->itemText(0), "62.5");
    EXPECT_EQ(tones->itemText(13), "100.0");
    EXPECT_EQ(tones->itemText(50), "254.1");
    EXPECT_EQ(tones->itemText(51), "Custom");
  }
  for (QComboBox* dcs : {w.ComboDe_CDCSS, w.ComboEn_CDCSS}) {
    SCOPED_TRACE(dcs->objectName().toStdString());
    // 1024 entries: the 512 octal codes 000 to 777 with N, then the same 512 with I. Index 19 is
    // octal 23, because 2·8 + 3 = 19, so it shows D023N.
    ASSERT_EQ(dcs->count(), 1024);
    EXPECT_EQ(dcs->itemText(0), "D000N");
    EXPECT_EQ(dcs->itemText(19), "D023N");
    EXPECT_EQ(dcs->itemText(511), "D777N");
    EXPECT_EQ(dcs->itemText(512), "D000I");
    EXPECT_EQ(dcs->itemText(1023), "D777I");
  }
  // The hidden look-up lists the printout reads by index, whole and in their order.
  const std::vector<std::string> tones = {
      "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
      "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
      "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
      "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
      "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
      "254.1", "Custom"};
  EXPECT_EQ(items(w.ComboCTCSS), tones);
  EXPECT_EQ(items(w.ComboDe_CTCSS), tones);
  ASSERT_EQ(w.ComboDCS->count(), 512);
  EXPECT_EQ(w.ComboDCS->itemText(0), "000N");
  EXPECT_EQ(w.ComboDCS->itemText(19), "023N");
  EXPECT_EQ(w.ComboDCS->itemText(511), "777N");
  for (int i = 0; i < 512; ++i) {
    // Octal text padded to three digits. For example, i = 8 gives "10", which becomes "010".
    QString octal = QString::number(i, 8).rightJustified(3, '0');
    ASSERT_EQ(w.ComboDCS->itemText(i), octal + "N") << i;
    ASSERT_EQ(w.ComboEn_CDCSS->itemText(i), "D" + octal + "N") << i;
    ASSERT_EQ(w.ComboEn_CDCSS->itemText(512 + i), "D" + octal + "I") << i;
  }
  EXPECT_EQ(items(w.ComboDe_CDCSS), items(w.ComboEn_CDCSS));
  // Hidden relative to the window, so they serve only as look-ups by index.
  EXPECT_FALSE(w.ComboCTCSS->isVisibleTo(&w));
  EXPECT_FALSE(w.ComboDCS->isVisibleTo(&w));
}

// Showing the list again leaves the DCS lists whole, the receive list back at its first entry
// as a refill would, and reaches the same texts.
TEST_F(MainWindowTest, ShowingTheListAgainKeepsTheDcsLists) {
  frmMain& w = Window();
  auto items = [](QComboBox* rCombo) {
    std::vector<std::string> texts;
    for (int i = 0; i < rCombo->count(); ++i) texts.push_back(rCombo->itemText(i).toStdString());
    return texts;
  };
  const std::vector<std::string> before = items(w.ComboEn_CDCSS);
  // Moves both lists off their first entry before the refill, so the check can tell which one is
  // reset.
  w.ComboDe_CDCSS->setCurrentIndex(700);
  w.ComboEn_CDCSS->setCurrentIndex(30);
  w.ShowListByData();
  for (QComboBox* dcs : {w.ComboDe_CDCSS, w.ComboEn_CDCSS}) EXPECT_EQ(items(dcs), before);
  // Only the receive list returns to index 0. The transmit list keeps index 30.
  EXPECT_EQ(w.ComboDe_CDCSS->currentIndex(), 0);
  EXPECT_EQ(w.ComboEn_CDCSS->currentIndex(), 30);
  // Checks the captured list after the comparison, so that comparison also covered a full
  // 1024-entry list.
  ASSERT_EQ(before.size(), 1024u);
  EXPECT_EQ(before[19], "D023N");
}

TEST_F(MainWindowTest, GridsEditNothingBehindTheCode) {
  Window();
  for (int g = 0; g < 3; ++g) {
    // No edit trigger is set, so a cell changes only through the window's own editor widgets.
    EXPECT_EQ(Grid(g).editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(Grid(g).isSortingEnabled());
    EXPECT_FALSE(Grid(g).dragEnabled());
  }
  // The grid puts nothing on the system clipboard by itself.
  QApplication::clipboard()->setText("kept");
  Grid().SetCurrentCell(1, 1);
  // A Ctrl+C key press whose text is the control character 0x03, sent straight to the grid.
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
  QApplication::sendEvent(&Grid(), &copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  // Keyboard search moves nothing.
  Grid().SetCurrentCell(5, 3);
  // In QAbstractItemView, keyboardSearch moves the current item to a match. Here row 5 and column
  // 3 must stay.
  Grid().keyboardSearch("7");
  EXPECT_EQ(Grid().Row(), 5);
  EXPECT_EQ(Grid().Col(), 3);
}

}  // namespace tq::test
