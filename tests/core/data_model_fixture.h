#pragma once
// A clean data model for each test: band type 0, English texts, no factory mode, no view
// hooks, and empty live data and images.
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "factory_test/factory_gate.h"

namespace tq::test {

class DataModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLanguage = 1;
    InitMessages();
    gBandType = 0;
    SetBandTexts(0);
    InitHyperBands();
    gEditType = 0;
    gTestDataOn = 0;
    gTestData.fill(0);
    gTedData.fill(0);
    gFactoryFres = 0;
    gInitFromMenu = 0;
    gProductName = "TQ_406N";
    gRadioData = RadioData{};
    gFileData = RadioData{};
    gChannels = ChannelList{};
    gFileChannels = ChannelList{};
    gChannelClipboard = ChannelData{};
    gDataFileName = "new.dat";
    gFileUntitled = true;
    mPreviousHooks = SetViewHooks({});
  }
  void TearDown() override {
    SetViewHooks(mPreviousHooks);
    SetBandTexts(0);
  }

 private:
  ViewHooks mPreviousHooks;
};

}  // namespace tq::test
