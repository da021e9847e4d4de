// Renders the channel grid with an open cell editor, a hyper list with its settings frame
// and the TV list with its box, to pictures for a look by eye (TQ_SCREENSHOT_DIR names the
// folder, else a temporary one).
#include <QPixmap>

#include "cell_editing_support.h"
#include "support/screenshot.h"

namespace tq::test {

TEST_F(MainWindowTest, RendersOpenCellEditorsAndTheHyperFrame) {
  FillChannels(40);
  frmMain& w = Window();
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  OpenCell(w, 4, 9);
  Choose(w.ComboEn_CTC_Type, 1);  // the CTCSS list over the encode cell
  QApplication::processEvents();
  EXPECT_EQ(OpenEditorName(w), "ComboEn_CTCSS");
  ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath("cell_list.png"))));
  OpenCell(w, 6, 3);
  QApplication::processEvents();
  ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath("cell_text.png"))));
  w.mnuEditCH_Hyper1_Click();
  QApplication::processEvents();
  EXPECT_TRUE(w.Frame1->isVisible());
  ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath("hyper_frame.png"))));
  // The TV list with its box over a row.
  w.MnuViewRadio_Click();
  w.MSFlexGrid1[2]->SetCurrentCell(3, 1);
  w.MSFlexGrid1_EnterCell(2);
  QApplication::processEvents();
  EXPECT_TRUE(w.Text2->isVisible());
  ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath("tv_list.png"))));
}

// The receive-frequency box that Enter on the name cell of an empty row opens, with the
// highlight on the box's cell, in both languages.
TEST_F(MainWindowTest, RendersTheHighlightUnderTheReceiveBoxOfAnEmptyRow) {
  FillChannels(9);
  frmMain& w = Window();
  w.resize(1024, 600);
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "zh"}}) {
    if (language != gLanguage) ChooseLanguage(language);
    FlexGrid& grid = *w.MSFlexGrid1[0];
    MouseClickCell(grid, 10, 3);
    PressEnter(&grid);
    QApplication::processEvents();
    EXPECT_EQ(OpenEditorName(w), "TextFreRx");
    const std::vector<GridCell> receiveCell = {{10, 1}};
    EXPECT_EQ(HighlightedCells(grid), receiveCell);
    ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath(std::string("grid_enter_empty_row_") + suffix + ".png"))));
    // Committed by Enter (an empty box on an empty row changes nothing): the highlight shows
    // on the cell the box covered.
    PressEnter(w.TextFreRx);
    QApplication::processEvents();
    EXPECT_EQ(HighlightedCells(grid), receiveCell);
    ASSERT_TRUE(w.grab().save(QString::fromStdString(PicturePath(std::string("grid_after_commit_") + suffix + ".png"))));
  }
}

}  // namespace tq::test
