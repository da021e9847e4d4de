// Renders the main window with a 750-channel data file opened through File Open, to a
// picture for a look by eye (main_window_750.png in TQ_SCREENSHOT_DIR, else a temporary folder).
#include <QPixmap>

#include "main_window_fixture.h"
#include "support/screenshot.h"

namespace tq::test {

TEST_F(MainWindowTest, RendersASevenHundredFiftyChannelFile) {
  TempDir folder;
  FillChannels(750);
  gDataFileName = folder.File("radio750.dat");
  ASSERT_TRUE(SaveDataFile());
  NewRadioData();
  frmMain& window = Window();
  window.resize(1280, 800);
  window.show();
  {
    UiScript script;
    script.ExpectFileDialog(folder.File("radio750.dat"));
    window.mnuFileOpen_Click();
  }
  QApplication::processEvents();
  EXPECT_EQ(gRadioData.ChannelCount, 750);
  EXPECT_EQ(Cell(750, 3), "CH750");
  EXPECT_NE(Cell(1, 1), "");
  const std::string path = PicturePath("main_window_750.png");
  EXPECT_TRUE(window.grab().save(QString::fromStdString(path)));
}

}  // namespace tq::test
