// Program Write and Read from the main window's menu, with the real progress dialog, over a
// pseudo-terminal to the radio emulator.
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/pty_link.h"
#include "link/radio_emulator.h"
#include "link/ui/frm_progress.h"
#include "main_window/main_window_fixture.h"
#include "platform/port_list.h"

namespace tq::test {
namespace {

class MainWindowLink : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{9, "COM9", radio.DevicePath()}}));
    gComPort = 9;
    gPassWord.clear();
    radio.Start();
    // A hung exchange would leave the progress dialog open: stop it after a while.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { RequestLinkAbort(); });
    watchdog.start(60000);
  }
  void TearDown() override {
    watchdog.stop();
    MainWindowTest::TearDown();
    SetPortLister({});
    radio.Stop();
  }
  RadioEmulator radio;
  QTimer watchdog;
};

TEST_F(MainWindowLink, WriteThenReadFromTheMenuWithTheProgressDialog) {
  UiScript ui;
  frmMain& w = Window();
  FillLinkFixture(false);
  ReShowListByData();
  const RadioData written = gRadioData;
  const ChannelList writtenChannels = gChannels;

  // A second command while the exchange runs is refused without a word.
  int shownPercent = -1;
  QTimer::singleShot(20, [&] {
    w.mnuProRead_Click();
    w.MnuProWrite_Click();
    if (FrmProgress* progress = FrmProgress::Current()) shownPercent = progress->ProgressBar1->value();
  });
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  w.MnuProWrite_Click();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_GE(shownPercent, 0);
  EXPECT_EQ(FrmProgress::Current(), nullptr);

  NewRadioData();
  ReShowListByData();
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  w.mnuProRead_Click();
  gFileData = written;
  gFileChannels = writtenChannels;
  EXPECT_TRUE(IsDataSaved());
  EXPECT_EQ(Cell(1, 0), "1");  // the grid shows the channels read
}

TEST_F(MainWindowLink, TheProgressCancelEndsTheReadOnceAndKeepsTheData) {
  UiScript ui;
  frmMain& w = Window();
  {
    std::lock_guard<std::mutex> guard(radio.lock);
    radio.delayMs = 2;  // time for the clicks below
  }
  const RadioData before = gRadioData;
  QTimer::singleShot(30, [] {
    if (FrmProgress* progress = FrmProgress::Current()) {
      progress->Command1->click();
      progress->Command1->click();
    }
  });
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("Reading from the radio failed");
  w.mnuProRead_Click();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_TRUE(gRadioData == before);
}

}  // namespace
}  // namespace tq::test
