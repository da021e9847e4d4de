// The cell editors under the keyboard, as the window manager shows their windows. In the
// communication book, Escape typed in the open editor closes the editor, and the book stays on
// the screen as the active window with its earlier edit; the next Escape closes the book. In
// the main window's channel grid, Escape closes the editor and the cell keeps its value. What
// is shown and which window is the active one is asked of the X server; each wait ends on what
// it waits for, and its result is asserted.
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>

#include "core/radio_data.h"
#include "core/ui/flex_grid.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "on_screen_fixture.h"

namespace tq::test {
namespace {

class CellEditorOnScreen : public OnScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    if (GetParam() == 2) ChooseLanguage(2);
  }
  QString Shot(const QString& rWhat) const { return rWhat + (GetParam() == 1 ? "_english" : "_chinese"); }

  // Where the user clicks cell (rRow 1..100, rCol) of the book, on the screen.
  QPoint CellOnScreen(FrmCommuBook* rBook, int rRow, int rCol) {
    QTableWidget* grid = rBook->MSFlexGrid1;
    return ScreenRect(grid->viewport()).topLeft() + grid->visualItemRect(grid->item(rRow - 1, rCol)).center();
  }
  // A cell clicked with the mouse: its editor opens with the keys.
  void OpenCell(FrmCommuBook* rBook, int rRow, int rCol) {
    mX.Click(CellOnScreen(rBook, rRow, rCol));
    ASSERT_TRUE(WaitFor([&] {
      return rBook->CurBookEditRow == rRow && rBook->CurBookEditCol == rCol && rBook->Text1->isVisible() &&
             rBook->Text1->hasFocus();
    })) << "the cell's editor did not open with the keys";
  }
};

TEST_P(CellEditorOnScreen, EscapeInTheBooksCellEditorLeavesTheBookOpen) {
  bool closed = false;
  WhileModal<FrmCommuBook>([&] { Window().MnuCommBook_Click(); }, [&](FrmCommuBook* rBook) {
    const uint32_t frame = FrameOf(rBook);
    // An earlier edit: a name typed and committed by the click on the next cell.
    OpenCell(rBook, 1, 2);
    mX.Type("ann");
    ASSERT_TRUE(WaitFor([&] { return rBook->Text1->text() == "ANN"; }));
    OpenCell(rBook, 2, 1);  // an empty call ID
    ASSERT_EQ(rBook->MSFlexGrid1->item(0, 2)->text(), "ANN");
    mX.Type("12");
    ASSERT_TRUE(WaitFor([&] { return rBook->Text1->text() == "12"; }));

    mX.PressKey(kKeyEscape);
    ASSERT_TRUE(WaitFor([&] { return rBook->Text1->isHidden() || !rBook->isVisible(); }))
        << "Escape did nothing";
    ASSERT_TRUE(mX.WindowManagerCaughtUp());
    const std::vector<uint32_t> shown = mX.ShownFrames();
    const bool bookShown = std::find(shown.begin(), shown.end(), frame) != shown.end();
    EXPECT_TRUE(bookShown) << "the book is gone from the screen";
    EXPECT_EQ(mX.ActiveWindow(), uint32_t(rBook->winId())) << "the book is not the active window";
    EXPECT_TRUE(rBook->isVisible());
    EXPECT_TRUE(rBook->MSFlexGrid1->hasFocus()) << "the grid does not have the keys";
    EXPECT_EQ(rBook->MSFlexGrid1->item(1, 1)->text(), "");
    EXPECT_EQ(rBook->MSFlexGrid1->item(0, 2)->text(), "ANN");
    EXPECT_EQ(gBookEdit[1].ID, gRadioData.CommBook[1].ID);
    EXPECT_EQ(gBookEdit[0].Name.Str(), "ANN");
    EXPECT_TRUE(WaitFor([&] { return ShownAsDrawn(rBook) > 0.99; })) << "the screen does not show the book as it is";
    SaveScreen(Shot("book_after_escape_in_its_cell_editor"));

    mX.PressKey(kKeyEscape);
    closed = WaitFor([&] {
      const std::vector<uint32_t> now = mX.ShownFrames();
      return !rBook->isVisible() && std::find(now.begin(), now.end(), frame) == now.end();
    });
  });
  EXPECT_TRUE(closed) << "the next Escape did not close the book";
  EXPECT_EQ(gRadioData.CommBook[0].Name.Str(), "") << "Cancel kept the earlier edit";
}

TEST_P(CellEditorOnScreen, EscapeInTheChannelGridsEditorKeepsTheCellsValue) {
  gChannels[0] = MakeChannel(1, "150.00000");
  gRadioData.ChannelCount = 1;
  frmMain& w = Window();
  w.ReShowListByData();
  FlexGrid* grid = w.MSFlexGrid1[0];
  const auto cellOnScreen = [&](int rRow, int rCol) {
    return ScreenRect(grid->viewport()).topLeft() + grid->CellRect(rRow, rCol).center() - grid->viewport()->pos();
  };
  // The screen shows the cell as the grid draws it, with nothing over it (the editors lie over
  // the grid, outside its own drawing).
  const auto cellShownAsDrawn = [&](int rRow, int rCol) {
    const QRect cell = grid->CellRect(rRow, rCol);
    const QImage drawn = grid->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = mX.Grab(QRect(ScreenRect(grid).topLeft() + cell.topLeft(), cell.size()));
    if (drawn.isNull() || drawn.size() != shown.size()) return false;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if ((drawn.pixel(x, y) & 0xffffff) != (shown.pixel(x, y) & 0xffffff)) return false;
    return true;
  };
  ASSERT_EQ(grid->TextMatrix(1, 2), "150.00000");
  // The transmit frequency's cell clicked, Enter opens its editor with the keys.
  mX.Click(cellOnScreen(1, 2));
  ASSERT_TRUE(WaitFor([&] { return grid->Row() == 1 && grid->Col() == 2 && grid->hasFocus(); }));
  mX.PressKey(kKeyReturn);
  ASSERT_TRUE(WaitFor([&] { return w.TextFreTx->isVisible() && w.TextFreTx->hasFocus(); }))
      << "Enter did not open the cell's editor with the keys";
  mX.Type("147.125");
  ASSERT_TRUE(WaitFor([&] { return w.TextFreTx->text() == "147.125"; }));

  mX.PressKey(kKeyEscape);
  ASSERT_TRUE(WaitFor([&] { return w.TextFreTx->isHidden(); })) << "Escape did not close the editor";
  ASSERT_TRUE(mX.WindowManagerCaughtUp());
  EXPECT_EQ(mX.ActiveWindow(), uint32_t(w.winId())) << "the main window is not the active window";
  EXPECT_TRUE(WaitFor([&] { return grid->hasFocus(); })) << "the grid does not have the keys";
  EXPECT_EQ(grid->TextMatrix(1, 2), "150.00000");
  EXPECT_TRUE(WaitFor([&] { return ShownAsDrawn(&w) > 0.99; })) << "the screen does not show the window as it is";
  EXPECT_TRUE(WaitFor([&] { return cellShownAsDrawn(1, 2); })) << "the screen shows something over the cell";
  SaveScreen(Shot("channel_grid_after_escape_in_its_cell_editor"));

  // A click on another row writes nothing.
  mX.Click(cellOnScreen(3, 2));
  ASSERT_TRUE(WaitFor([&] { return grid->Row() == 3; }));
  EXPECT_EQ(grid->TextMatrix(1, 2), "150.00000");
  EXPECT_EQ(gChannels[0].OffsetFre, MakeChannel(1, "150.00000").OffsetFre) << "the dropped edit was written";
}

INSTANTIATE_TEST_SUITE_P(Languages, CellEditorOnScreen, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& rInfo) {
                           return std::string(rInfo.param == 1 ? "English" : "Chinese");
                         });

}  // namespace
}  // namespace tq::test
