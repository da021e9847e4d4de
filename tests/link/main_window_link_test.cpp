// Program Write and Read from the main window's menu, with the real progress dialog, over a
// pseudo-terminal to the radio emulator.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/pty_link.h"
#include "link/radio_emulator.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "main_window/main_window_fixture.h"
#include "platform/port_list.h"
#include "support/screenshot.h"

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

// The password dialog as the user meets it: each time it opens, the keys typed into the box
// that has the focus, then OK. It records what the box showed as it opened.
class PassWordTypist {
 public:
  struct Opening {
    QString atOpen, selectedAtOpen, typed;
  };
  PassWordTypist() {
    QObject::connect(&mPoll, &QTimer::timeout, [this] { Poll(); });
    mPoll.start(5);
  }
  // The keys typed at the next opening.
  void TypeNext(const QString& rKeys) { mKeys = rKeys; }
  const std::vector<Opening>& Openings() const { return mOpenings; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<FrmPassWord*>(QApplication::activeModalWidget());
    if (!dialog) {
      mWaiting.invalidate();
      return;
    }
    if (dialog == mAnswered) return;
    if (!mWaiting.isValid()) mWaiting.start();
    // The focus comes with the window's activation; a box that never gets it fails the test.
    if (QApplication::focusWidget() != dialog->Text1) {
      if (mWaiting.elapsed() < 10000) return;
      ADD_FAILURE() << "the password box never got the focus";
    }
    mAnswered = dialog;
    mOpenings.push_back({dialog->Text1->text(), dialog->Text1->selectedText(), {}});
    if (mOpenings.size() == 2) ShotAsShown(dialog, "FrmPassWord_reopened_after_a_wrong_entry");
    QTest::keyClicks(QApplication::focusWidget(), mKeys);
    mOpenings.back().typed = dialog->Text1->text();
    dialog->CommandOK->click();
  }

  QTimer mPoll;
  QElapsedTimer mWaiting;
  QString mKeys;
  QPointer<FrmPassWord> mAnswered;  // null once it is gone: the next opening may lie at its address
  std::vector<Opening> mOpenings;
};

// The radio's password is 1234. A write with 9999 entered fails before any block is written;
// the next write opens the password dialog on that entry, whole text selected, so the four
// digits typed replace it and the write goes through with them.
TEST_F(MainWindowLink, APassWordTypedAfterAWrongOneReplacesItAndTheWriteUsesIt) {
  UiScript ui;
  frmMain& w = Window();
  radio.SetPassWord("1234");
  PassWordTypist typist;

  typist.TypeNext("9999");
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("Writing to the radio failed");
  w.MnuProWrite_Click();
  ASSERT_EQ(typist.Openings().size(), 1u);
  EXPECT_EQ(gPassWord, "9999");
  {
    std::lock_guard<std::mutex> guard(radio.lock);
    EXPECT_TRUE(radio.stats.writtenAddresses.empty());
  }

  typist.TypeNext("1234");
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  w.MnuProWrite_Click();
  ASSERT_EQ(typist.Openings().size(), 2u);
  const PassWordTypist::Opening& again = typist.Openings()[1];
  EXPECT_EQ(again.atOpen, "9999");
  EXPECT_EQ(again.selectedAtOpen, "9999");
  EXPECT_EQ(again.typed, "1234");
  EXPECT_EQ(gPassWord, "1234");
  std::lock_guard<std::mutex> guard(radio.lock);
  EXPECT_FALSE(radio.stats.writtenAddresses.empty());
}

}  // namespace
}  // namespace tq::test
