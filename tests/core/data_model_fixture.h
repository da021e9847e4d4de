#pragma once
// A clean data model for each test: band type 0, English texts, no factory mode, no view
// hooks, and empty live data and images.
#include <gtest/gtest.h>

#include <vector>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "core/record_io.h"
#include "factory_test/factory_gate.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {

class DataModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gEditType = 0;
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

// Writes a data file and its channel file straight from records.
inline void WriteDataFiles(const std::string& rPath, const RadioData& rData,
                           const std::vector<ChannelData>& rChannels,
                           FileVersion rVersion = FileVersion::V200) {
  WriteBytes(rPath, StoreRecord(rData, rVersion));
  std::vector<uint8_t> channels;
  for (const ChannelData& c : rChannels) AppendRecord(channels, c);
  WriteBytes(CompanionPath(rPath, "fre"), channels);
}

// A used channel numbered rNo at a stored receive frequency.
inline ChannelData TestChannel(int rNo, const char* rStoredRx = "014500000") {
  ChannelData c{};
  c.No = int16_t(rNo);
  c.Used = 1;
  c.RxFre.Set(rStoredRx);
  c.OffsetFre.Set("000000000");
  c.Name.Set("");
  return c;
}

}  // namespace tq::test
