#pragma once
// Default radio data in a program folder of the test's own, English texts, and the stored
// data-file form of the radio record for byte comparisons.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/defaults.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/record_io.h"
#include "core/view_hooks.h"
#include "core/ui/value_setters.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {

// Offsets in the data file of the option block and of its fields the tests look at.
inline constexpr size_t kOptionAt = 6778;
inline constexpr size_t kLongPressAt = kOptionAt + 14 * 2;
inline constexpr size_t kPasswordAt = kOptionAt + 35 * 2;
inline constexpr size_t kScrambler1At = 6859;
inline constexpr size_t kWelcomeAt = kScrambler1At + 8;

class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mProgram = std::make_unique<TempProgramFolder>();
    ResetDataModelBasics();
    gLangFile = LangFileOf(1);
    gLangPath = LangPathOf(1);
    gHelpReady = true;
    gHelpFile = HelpFileOf(1);
    mViews = SetViewHooks({});
    NewRadioData();
  }
  void TearDown() override { SetViewHooks(mViews); }

  static void UseLanguage(int rLanguage) {
    gLanguage = rLanguage;
    gLangFile = LangFileOf(rLanguage);
    gLangPath = LangPathOf(rLanguage);
    InitMessages();
  }

  // The data file's record of the live radio data.
  static std::vector<uint8_t> StoredData() { return StoreRecord(gRadioData); }
  static std::vector<uint8_t> Bytes(const std::vector<uint8_t>& rData, size_t rAt, size_t rCount) {
    return std::vector<uint8_t>(rData.begin() + long(rAt), rData.begin() + long(rAt + rCount));
  }

  // Makes the normal list hold used channels with these numbers, in this order.
  static void UseChannels(std::initializer_list<int> rNumbers) {
    int i = 0;
    for (int no : rNumbers) {
      ChannelData ch = NewEmptyChannel(no);
      ch.Used = 1;
      ch.RxFre.Set("043000000");
      gChannels[size_t(i++)] = ch;
    }
    gRadioData.ChannelCount = int16_t(i);
  }

 private:
  std::unique_ptr<TempProgramFolder> mProgram;
  ViewHooks mViews;
};

}  // namespace tq::test
