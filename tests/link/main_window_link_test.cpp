// Program Write and Read from the main window's menu, with the real progress dialog, over a
// pseudo-terminal to the radio emulator.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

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
    // A hung exchange would leave the progress dialog open: stop it after a while, far beyond
    // a loaded machine's pace.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { RequestLinkAbort(); });
    watchdog.start(120000);
  }
  void TearDown() override {
    watchdog.stop();
    MainWindowTest::TearDown();
    SetPortLister({});
    radio.Stop();
  }
  // Runs rAct once in the event loop of the next progress dialog, as soon as that is shown: the
  // exchange it runs cannot end before (its replies come through that loop).
  void WhileTheProgressShows(std::function<void(FrmProgress*)> rAct) {
    QObject::disconnect(&mProgressWatch, nullptr, nullptr, nullptr);
    QObject::connect(&mProgressWatch, &QTimer::timeout, [this, rAct] {
      FrmProgress* progress = FrmProgress::Current();
      if (!progress || !progress->isVisible()) return;
      mProgressWatch.stop();
      rAct(progress);
    });
    mProgressWatch.start(0);
  }

  RadioEmulator radio;
  QTimer watchdog;
  QTimer mProgressWatch;
};

TEST_F(MainWindowLink, WriteThenReadFromTheMenuWithTheProgressDialog) {
  UiScript ui;
  frmMain& w = Window();
  FillLinkFixture(false);
  ReShowListByData();
  const RadioData written = gRadioData;
  const ChannelList writtenChannels = gChannels;

  // A second command while the exchange runs is refused without a word: given from the progress
  // dialog's loop, once the dialog is there.
  int shownPercent = -1;
  WhileTheProgressShows([&](FrmProgress* rProgress) {
    w.mnuProRead_Click();
    w.MnuProWrite_Click();
    shownPercent = rProgress->ProgressBar1->value();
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
  const RadioData before = gRadioData;
  WhileTheProgressShows([](FrmProgress* rProgress) {
    rProgress->Command1->click();
    rProgress->Command1->click();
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
    if (!dialog || dialog == mAnswered) return;
    // The focus comes with the window's activation: once the dialog is the active window, the
    // box has it.
    if (QApplication::activeWindow() != dialog) return;
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1) << "the password box has not the focus";
    mAnswered = dialog;
    mOpenings.push_back({dialog->Text1->text(), dialog->Text1->selectedText(), {}});
    if (mOpenings.size() == 2) ShotAsShown(dialog, "FrmPassWord_reopened_after_a_wrong_entry");
    QTest::keyClicks(QApplication::focusWidget(), mKeys);
    mOpenings.back().typed = dialog->Text1->text();
    dialog->CommandOK->click();
  }

  QTimer mPoll;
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
