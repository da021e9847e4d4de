#pragma once
// The link session on the real Qt serial port and timer, talking to the radio emulator over a
// pseudo-terminal. The progress dialog's place is taken by an event loop that runs until the
// exchange ends (or a time limit cancels it), so nothing waits on a window. The reply timer
// waits for an answer the radio has given (link/answer_wait.h), so only the answers the radio
// leaves out or the link refuses run out, at any speed of the machine.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <string>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "link/answer_wait.h"
#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/radio_emulator.h"
#include "platform/port_list.h"
#include "platform/timer.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {

// Runs the event loop until the exchange ends; after rLimitMs it asks the link to stop. The
// limit only ends an exchange that would never end: far beyond a loaded machine's pace.
// The loop sleeps until something happens, as the progress dialog's would.
inline void RunLinkUntilIdle(int rLimitMs = 120000) {
  QElapsedTimer clock;
  clock.start();
  QTimer wake;  // looks at the clock now and then even when the link stays silent
  wake.start(50);
  QEventLoop loop;
  bool aborted = false;
  while (gCommMode != 0) {
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!aborted && clock.elapsed() > rLimitMs) {
      RequestLinkAbort();
      aborted = true;
    }
  }
}

class PtyLink {
 public:
  explicit PtyLink(int rPortNumber = 5) {
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{
        {rPortNumber, "COM" + std::to_string(rPortNumber), radio.DevicePath()}}));
    gComPort = rPortNumber;
    radio.Start();
    port.SetOnComm([](int rEvent) { LinkOnComm(rEvent); });
    waitTimer = std::make_unique<AnswerWaitTimer>([this] { return port.Owed(radio); });
    waitTimer->SetCallback([] { LinkWaitTimerTick(); });
    AttachLink(&port, waitTimer.get());
    LinkWindow window = CurrentLinkWindow();
    window.showProgress = [] {
      StartLinkFromProgress();
      RunLinkUntilIdle();
    };
    window.closeProgress = {};
    window.setProgressValue = {};
    window.progressVisible = {};
    mPrevious = SetLinkWindow(window);
  }
  ~PtyLink() {
    AttachLink(nullptr, nullptr);
    SetLinkWindow(mPrevious);
    SetPortLister({});
    radio.Stop();
  }

  RadioEmulator radio;
  CountingPort port{[this](int) { return radio.BytesWritten(); }};
  std::unique_ptr<Timer> waitTimer;

 private:
  LinkWindow mPrevious;
};

// Program Write of the live data, confirmed and reported as the user sees it.
// A test that edits data in dialogs and sends it through the emulator: a clean data model,
// English texts, no password, no view hooks, its own program folder.
class DialogRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gLangPath = LangPathOf(1);
    gPassWord.clear();
    mViews = SetViewHooks({});
  }
  void TearDown() override { SetViewHooks(mViews); }

  TempProgramFolder folder;
  ViewHooks mViews;
};

inline void WriteToRadio(UiScript& rUi) {
  rUi.ExpectMessage("Write data to radio.");
  rUi.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  ASSERT_EQ(gCommMode, 0);
}

// Program Read into fresh data, expecting it to succeed.
inline void ReadIntoFreshData(UiScript& rUi) {
  NewRadioData();
  CopyDataToImage();
  rUi.ExpectMessage("Read data from radio.");
  rUi.ExpectMessage("read from the radio successfully");
  ProgramRead();
  ASSERT_EQ(gCommMode, 0);
}

// Radio data with something in every area the link carries: channels (all 750 when
// rAllChannels), limit channels, DTMF, 2-Tone and 5-Tone entries and the book.
inline void FillLinkFixture(bool rAllChannels) {
  NewRadioData();
  gRadioData.ChannelCount = 0;  // only the fixture's channels, in number order
  gChannels = ChannelList{};
  const char* fres[] = {"145.5000", "438.1250", "151.6250", "462.5625", "433.0000"};
  for (int no = 1; no <= 750; ++no) {
    if (!rAllChannels && no != 1 && no != 2 && no != 7 && no != 100 && no != 750) continue;
    ChannelData c = MakeDefaultChannel(no, fres[no % 5], 0, 0);
    ChannelData& stored = gChannels[size_t(gRadioData.ChannelCount - 1)];
    stored.Name.Set("CH" + std::to_string(no));
    stored.Power = int16_t(no % 2);
    stored.Group = int16_t(no % 11);
    stored.En_CTC_Type = 1;
    stored.En_CTCSS = int16_t(no % 50);
    stored.De_CTC_Type = 2;
    stored.De_CDCSS = int16_t(no % 512);
    (void)c;
  }
  RadioData& d = gRadioData;
  d.Signal.DTMF.Codes[0].Code.Set("123E");
  d.Signal.DTMF.Codes[0].Length = 4;
  d.Signal.DTMF.OwnID.Set("555");
  d.Signal.TwoTone.Calls[1].Free = 0;
  d.Signal.TwoTone.Calls[1].Name.Set("TT1");
  d.Signal.FiveTone.Codes[1].Empty = 0;
  d.Signal.FiveTone.Codes[1].Code.Set("12345");
  d.Signal.FiveTone.Codes[1].CodeLength = 5;
  d.Signal.FiveTone.Codes[1].Name.Set("FIVE1");
  // The book goes to the radio sorted by ID.
  d.CommBook[0].ID.Set("00777");
  d.CommBook[0].Name.Set("ALPHA");
  d.CommBook[1].ID.Set("12345");
  d.CommBook[1].Name.Set("BRAVO");
}

}  // namespace tq::test
