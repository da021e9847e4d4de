// Properties over random data models: packing then unpacking gives back every compared field,
// no packer writes outside its areas, and any image at all unpacks into data that pack again.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/radio_data.h"
#include "factory_test/factory_gate.h"
#include "link/area_packing.h"
#include "link/channel_packing.h"
#include "link/comm_data.h"
#include "link/image_fixture.h"
#include "link/link_state.h"
#include "link/option_packing.h"
#include "link/radio_image.h"
#include "link/signal_packing.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Every test in this file starts from the ImageTest state with gTestDataOn set to 0.
class ImagePropertyTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    gTestDataOn = 0;
  }
};

// Each round packs a random model, checks that packing changed neither the model nor the write
// flag, then unpacks that image over a second random model. The result must equal the first model,
// through IsDataSaved against the saved file copy, and must pack into the same image.
TEST_F(ImagePropertyTest, PackThenUnpackGivesBackEveryComparedField) {
  std::mt19937 rng(20261212);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // SetUp is called again because gtest runs it only once per test, and every round needs the
    // reset globals.
    SetUp();
    // Scan menu on in rounds 0, 3, 6 and so on; alert menu off in rounds 1, 6, 11 and so on, so
    // every combination of the two flags comes up.
    gScanMenuOn = round % 3 == 0;
    gAlertMenuOn = round % 5 != 1;
    // Round 0 allows up to all 750 channels; later rounds keep to 60 to stay fast.
    const RandomModel packed = MakeRandomModel(rng, round == 0 ? 750 : 60);
    MakeLive(packed);
    InitCommData();
    gWriteAllowed = true;
    UiScript ui;  // any message fails the test
    SetCommData();
    ASSERT_TRUE(gWriteAllowed);
    ASSERT_TRUE(gRadioData == packed.data);  // a valid model needs no change to be packed
    // The packed data become the file copy that IsDataSaved later compares with.
    gFileData = gRadioData;
    gFileChannels = gChannels;
    const auto image = gRadioImage;

    // A different model gives the unpack wrong values to overwrite, so a field the unpack misses
    // shows up as a difference.
    RandomModel other = MakeRandomModel(rng, 60);
    KeepWhatTheRadioDoesNotCarry(other, packed.data);
    MakeLive(other);
    GetCommData();
    ASSERT_TRUE(IsDataSaved());

    InitCommData();
    SetCommData();
    ASSERT_TRUE(gWriteAllowed);
    ASSERT_TRUE(gRadioImage == image);  // the unpacked data pack into the same image
  }
}

// Both bounds are included.
struct Area {
  int first, last;
};

struct PackerAreas {
  const char* name;
  // Returns whether the packer succeeded.
  std::function<bool()> pack;
  std::vector<Area> areas;
  std::vector<int> holes;  // bytes inside the areas that the packer leaves alone
};

TEST_F(ImagePropertyTest, NoPackerWritesOutsideItsAreas) {
  // Each packer is listed with the inclusive address ranges it may write. Holes are taken out of
  // its ranges again, so they must stay unchanged too.
  const std::vector<PackerAreas> packers = {
      {"channels", SetCommDataByFrequency, {{0x0100, 0x03F7}, {0x0500, 0x06FF}, {0x2000, 0x7FFF}}, {}},
      {"options", SetCommDataByOption, {{0x0700, 0x071F}, {0x0780, 0x0786}, {0x08E0, 0x08ED}}, {}},
      {"VFO 1", [] { return SetCommDataByVFO(1); }, {{0x0740, 0x075F}}, {0x074C, 0x074F}},
      {"VFO 2", [] { return SetCommDataByVFO(2); }, {{0x0760, 0x077F}}, {0x076C, 0x076F}},
      {"5-Tone",
       SetCommDataBy5Tone,
       {{0x0820, 0x0835}, {0x0860, 0x087F}, {0x0880, 0x088C}, {0x08C0, 0x08DF}, {0x0900, 0x0AFF}, {0x0D00, 0x197F}},
       {0x082A, 0x0860, 0x0870}},
      {"2-Tone", SetCommDataBy2Tone, {{0x0800, 0x0817}, {0x088D, 0x088F}, {0x0B00, 0x0C7F}}, {}},
      {"DTMF",
       SetCommDataByDTMF,
       {{0x0400, 0x04FF}, {0x07A0, 0x07AF}, {0x07C0, 0x07CF}, {0x0840, 0x085F}},
       {0x07A3, 0x07A6, 0x07AA, 0x07AB, 0x07AC}},
      {"book", SetCommDataByDTMFCommuBook, {{0x1980, 0x1FBF}}, {}},
      {"notes", [] { SetCommDataByNote(); return true; }, {{0x0C80, 0x0CFF}}, {}},
      {"scan", SetCommDataByScan, {{0x08B0, 0x08BD}}, {}},
      {"alert", SetCommDataByAlert, {{0x08A0, 0x08AC}}, {}},
  };
  std::mt19937 rng(4061);
  std::uniform_int_distribution<int> byte(0, 255);
  // 40 rounds of one random model each; every packer in the table runs on the same model.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    MakeLive(MakeRandomModel(rng, 100));
    for (const PackerAreas& packer : packers) {
      SCOPED_TRACE(packer.name);
      // A fresh random image before each packer lets a write show up as a changed byte, unless it
      // happens to store the same value.
      for (auto& b : gRadioImage) b = uint8_t(byte(rng));
      const auto before = gRadioImage;
      gWriteAllowed = true;
      ASSERT_TRUE(packer.pack());
      std::vector<bool> owned(kRadioImageSize, false);
      for (const Area& area : packer.areas)
        for (int a = area.first; a <= area.last; ++a) owned[size_t(a)] = true;
      // Holes are cleared after all areas are marked, so a hole wins over any area that covers it.
      for (int hole : packer.holes) owned[size_t(hole)] = false;
      for (int a = 0; a < kRadioImageSize; ++a) {
        if (!owned[size_t(a)]) {
          ASSERT_EQ(gRadioImage[size_t(a)], before[size_t(a)]) << "address " << a;
        }
      }
    }
  }
}

// Random images, not ones made by the packers, are unpacked and packed again; the pack must keep
// gWriteAllowed and must show no message.
TEST_F(ImagePropertyTest, AnyImageUnpacksIntoDataThatPackAgain) {
  std::mt19937 rng(9);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SetUp();
    gScanMenuOn = true;
    for (auto& b : gRadioImage) b = uint8_t(byte(rng));
    if (round % 2 == 0)
      for (int i = 0x0880; i <= 0x088F; ++i) gRadioImage[size_t(i)] = 0;  // every record in use
    GetCommData();
    gWriteAllowed = true;
    UiScript ui;  // a packer message would fail the test
    SetCommData();
    EXPECT_TRUE(gWriteAllowed);
  }
}

}  // namespace
}  // namespace tq::test
