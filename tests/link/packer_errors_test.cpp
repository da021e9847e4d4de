// Every packer that can fail: its message, the cleared write permission, nothing packed after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "link/area_packing.h"
#include "link/channel_packing.h"
#include "link/comm_data.h"
#include "link/image_fixture.h"
#include "link/link_state.h"
#include "link/option_packing.h"
#include "link/pack_support.h"
#include "link/radio_image.h"
#include "link/signal_packing.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

class PackerErrorsTest : public ImageTest {
 protected:
  // Rebuilds the live data from a fixed seed, so every run and every case starts from the same
  // model; the case loop below calls this again before each case.
  void SetUp() override {
    ImageTest::SetUp();
    std::mt19937 rng(7);
    MakeLive(MakeRandomModel(rng, 20));
    // A random model may hold no channel, so one plain channel is added: several cases spoil
    // gChannels[0] and need a record there.
    if (gRadioData.ChannelCount == 0) {
      gRadioData.ChannelCount = 1;
      gChannels[0] = PlainChannel(1, "014500000");
    }
    gScanMenuOn = true;
  }
};

// Each case spoils one value of otherwise valid data and runs only the packer concerned, which
// must return false, clear gWriteAllowed and show exactly one message, its own error name.
TEST_F(PackerErrorsTest, EachPackerReportsItsOwnName) {
  struct Case {
    const char* message;
    std::function<void()> spoil;
    std::function<bool()> pack;
  };
  const Case cases[] = {
      {"SetCommDataByFrequencyError", [] { gChannels[0].RxFre.Set("01450G000"); }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].No = 759; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].No = 0; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gRadioData.ChannelCount = 759; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].StepIndex = 256; }, SetCommDataByFrequency},
      // Damaged values that would set a neighbouring field's bits in the record.
      {"SetCommDataByFrequencyError", [] { gChannels[0].En_CDCSS = 600; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].ShiftDir = 4; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].Used = 2; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError", [] { gChannels[0].DefCTCSS = -1; }, SetCommDataByFrequency},
      {"SetCommDataByFrequencyError",
       [] {
         gRadioData.LimitChannels[2].Used = 1;
         gRadioData.LimitChannels[2].No = 11;
       },
       SetCommDataByFrequency},
      {"SetCommDataByOptionError", [] { gRadioData.Signal.Option.TOT = 300; }, SetCommDataByOption},
      {"SetCommDataByOptionError", [] { gRadioData.Signal.Option.Scrambler1 = 65536; }, SetCommDataByOption},
      // On/off values that share a byte: a damaged 2 would set the neighbouring bit.
      {"SetCommDataByOptionError", [] { gRadioData.Signal.Option.TxSpread = 2; }, SetCommDataByOption},
      {"SetCommDataByOptionError", [] { gRadioData.ExtSpeaker = 2; }, SetCommDataByOption},
      {"SetCommDataByVFOError", [] { gRadioData.HyperBlocks[0].Settings[15] = 2; }, [] { return SetCommDataByVFO(1); }},
      {"SetCommDataByVFOError", [] { gRadioData.HyperBlocks[0].Settings[0] = 256; }, [] { return SetCommDataByVFO(1); }},
      {"SetCommDataByVFOError", [] { gRadioData.HyperBlocks[1].Settings[4] = -1; }, [] { return SetCommDataByVFO(2); }},
      {"SetCommDataBy5ToneError",
       [] {
         gRadioData.Signal.FiveTone.Codes[3].Code.Set("12G");
         gRadioData.Signal.FiveTone.Codes[3].CodeLength = 3;
       },
       SetCommDataBy5Tone},
      {"SetCommDataBy5ToneError",
       [] {
         gRadioData.Signal.FiveTone.OwnID.Set("12A");
         gRadioData.Signal.FiveTone.OwnIDLength = 3;
       },
       SetCommDataBy5Tone},
      {"SetCommDataBy2ToneError", [] { FailPackerOnce("SetCommDataBy2Tone"); }, SetCommDataBy2Tone},
      {"SetCommDataByDTMFError",
       [] {
         gRadioData.Signal.DTMF.KillCode.Code.Set("1X");
         gRadioData.Signal.DTMF.KillCode.Length = 2;
       },
       SetCommDataByDTMF},
      {"SetCommDataByDTMFCommuBookError", [] { FailPackerOnce("SetCommDataByDTMFCommuBook"); },
       SetCommDataByDTMFCommuBook},
      {"SetCommDataByScanError", [] { gRadioData.Signal.Scan.PriorityChannel2 = -2; }, SetCommDataByScan},
      {"SetCommDataByAlertError", [] { gRadioData.Signal.Alert.EmergencyChannel = -1; }, SetCommDataByAlert},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Resets the data before each case, so a value spoiled by an earlier case cannot make a later
    // one fail for the wrong reason.
    SetUp();
    c.spoil();
    // Set first, so a false afterwards can only come from this packer.
    gWriteAllowed = true;
    // A fresh script per case: Messages() holds only what this packer showed.
    UiScript ui;
    ui.ExpectMessage(c.message);
    EXPECT_FALSE(c.pack());
    EXPECT_FALSE(gWriteAllowed);
    // ASSERT rather than EXPECT: with no message, the [0] on the next line would read past the
    // end.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], c.message);
  }
}

TEST_F(PackerErrorsTest, AFailingPackerStopsTheWholePacking) {
  gRadioData.Signal.FiveTone.OwnID.Set("X");
  gRadioData.Signal.FiveTone.OwnIDLength = 1;
  gRadioData.Signal.TwoTone.TonePair = 9;
  gRadioData.Signal.Option.DisplayMode = 1;
  // Filled beforehand, so any byte still 0x33 after SetCommData shows where packing never reached.
  gRadioImage.fill(0x33);
  gWriteAllowed = true;
  UiScript ui;
  ui.ExpectMessage("SetCommDataBy5ToneError");
  SetCommData();
  // One failure must clear the permission and end SetCommData with that single message, not one
  // per later packer.
  EXPECT_FALSE(gWriteAllowed);
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(gRadioImage[0x080F], 0x33);  // 2-Tone never packed
  EXPECT_EQ(gRadioImage[0x0C80], 0x33);  // nor the notes
  EXPECT_NE(gRadioImage[0x0700], 0x33);  // options before it were
}

TEST_F(PackerErrorsTest, AChannelThatCannotBePackedLeavesItsSlotAsItWas) {
  gRadioData.ChannelCount = 1;
  gChannels[0] = PlainChannel(3, "014500000");
  gChannels[0].Scramble = 300;
  // The 0x44 fill shows whether the failing channel packer wrote any byte before it gave up.
  gRadioImage.fill(0x44);
  UiScript ui;
  ui.ExpectMessage("SetCommDataByFrequencyError");
  EXPECT_FALSE(SetCommDataByFrequency());
  // Both checked areas must keep the fill: a channel that fails leaves no partial record behind.
  EXPECT_EQ(gRadioImage[0x0102], 0x44);
  EXPECT_EQ(ImageBytes(0x2040, 32), std::vector<uint8_t>(32, 0x44));
}

}  // namespace
}  // namespace tq::test
