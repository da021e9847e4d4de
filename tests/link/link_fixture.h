#pragma once
// The link session on a fake port and a manual clock, with the radio emulator's model
// answering every command synchronously. Windows of the exchange are stand-ins that record
// what they were asked to show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "link/fake_port.h"
#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/radio_emulator.h"
#include "platform/timer.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {

class LinkSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gComPort = 1;
    gPassWord.clear();
    gFunEnable.fill(0);
    mPreviousViews = SetViewHooks({});
    NewRadioData();
    CopyDataToImage();

    port.SetOnComm([](int rEvent) { LinkOnComm(rEvent); });
    wait->SetCallback([] { LinkWaitTimerTick(); });
    AttachLink(&port, wait.get());
    LinkWindow window;
    window.showProgress = [this] {
      ++progressShown;
      StartLinkFromProgress();
    };
    window.closeProgress = [this] { ++progressClosed; };
    window.setProgressValue = [this](int rPercent) { progress.push_back(rPercent); };
    window.showPassWord = [this] {
      ++passWordShown;
      if (passWordAnswer) {
        gPassWord = *passWordAnswer;
        gPassWordEntered = -1;
      }
    };
    mPreviousWindow = SetLinkWindow(window);
  }

  void TearDown() override {
    AttachLink(nullptr, nullptr);
    SetLinkWindow(mPreviousWindow);
    SetViewHooks(mPreviousViews);
    gCommMode = 0;
    gCommStep = 0;
  }

  // Plays the radio until the exchange ends or nothing more happens: each new command gets
  // its echo and answer; a dropped answer lets the reply timer run out.
  // rStop, when given, ends the play as soon as it holds.
  void Exchange(int rMaxEvents = 20000, const std::function<bool()>& rStop = {}) {
    while (rMaxEvents-- > 0 && gCommMode != 0 && !(rStop && rStop())) {
      if (port.sent.size() > answered) {
        const std::vector<uint8_t> command = port.sent[answered++];
        RadioEmulator::Response response = radio.Respond(command);
        if (!response.dropped && port.sent.size() == answered)
          port.Deliver(response.reply);
        sentAt.push_back(clock.Now());
      } else if (wait->Enabled()) {
        clock.Advance(kWaitTimerMs);
      } else {
        break;
      }
    }
    // Commands sent by the last handler are not answered any more.
    while (port.sent.size() > answered) {
      radio.Respond(port.sent[answered++]);
      sentAt.push_back(clock.Now());
    }
  }

  // Forgets what was sent and answered so far, for the next exchange of the same test.
  void ForgetPlay() {
    port.sent.clear();
    answered = 0;
    sentAt.clear();
    radio.stats = {};
  }

  std::vector<std::string> Commands() {
    std::lock_guard<std::mutex> guard(radio.lock);
    return radio.stats.commands;
  }

  ManualClock clock;
  std::unique_ptr<Timer> wait = clock.MakeTimer();
  FakePort port;
  RadioEmulator radio;
  UiScript ui;
  size_t answered = 0;
  std::vector<int64_t> sentAt;
  int progressShown = 0;
  int progressClosed = 0;
  int passWordShown = 0;
  std::optional<std::string> passWordAnswer;
  std::vector<int> progress;

 private:
  ViewHooks mPreviousViews;
  LinkWindow mPreviousWindow;
};

}  // namespace tq::test
