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

}  // namespace tq::test
