// Renders the main window with 750 channels to a picture for a look by eye.
#include <QPixmap>

#include "main_window_fixture.h"

namespace tq::test {

TEST_F(MainWindowTest, RendersWithSevenHundredFiftyChannels) {
  FillChannels(750);
  gRadioData.Signal.DTMF.Codes[0].Length = 0;
  frmMain& window = Window();
  window.resize(1280, 800);
  window.show();
  QApplication::processEvents();
  window.ReShowListByData();
  QApplication::processEvents();
  const char* out = std::getenv("TQ_MAIN_WINDOW_PNG");
  std::string path = out ? out : StorePath() + "/main_window.png";
  ASSERT_TRUE(window.grab().save(QString::fromStdString(path)));
  EXPECT_EQ(Cell(750, 0), "750");
}

}  // namespace tq::test
