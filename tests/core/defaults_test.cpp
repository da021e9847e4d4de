/*
 * Tests File New for several situations. These are the built-in defaults used when the program
 * folder's Init folder is missing, and the choice of init file by product name and band type. They
 * also cover how many channels an init file keeps, the silent fallback on damaged init files, and
 * the byte offsets at which saved defaults land. The rest covers the default channels the editors
 * create and the embedded information. The fixture writes init files through WriteDataFiles.
 * Removing the Init folder forces the built-in defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/channel_list.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "data_model_fixture.h"
#include "link/link_settings.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::DataModelTest;
using test::TempProgramFolder;
using test::TestChannel;
using test::UiScript;
using test::WriteDataFiles;

class Defaults : public DataModelTest {
 protected:
  // Without the Init folder, NewRadioData uses the built-in defaults.
  void RemoveInitFolder() { fs::remove_all(mFolder.File("\\Init")); }
  // Data with rCount channels numbered 1.. and a marker welcome text, as an init file.
  void WriteInitFile(const std::string& rName, int rCount, const char* rWelcome) {
    RadioData data{};
    data.BandType = 1;  // an init file's own band type is ignored
    data.ChannelCount = int16_t(rCount);
    data.Signal.Option.WelcomeText.Set(rWelcome);
    std::vector<ChannelData> channels;
    for (int n = 1; n <= rCount; ++n) channels.push_back(TestChannel(n));
    WriteDataFiles(mFolder.File("\\Init\\" + rName), data, channels);
  }
  TempProgramFolder mFolder;
};

TEST_F(Defaults, FileNewWithoutInitData) {
  RemoveInitFolder();
  // Values that File New must reset: the kill and stun flags through the new-data hook, and the
  // clipboard through the view hooks.
  gRadioKilled = -1;
  gRadioStunned = -1;
  gChannelClipboard.Used = 1;
  int clipboardCleared = 0, redraws = 0;
  // SetNewDataHook returns the hook it replaces, and that hook is put back after the call.
  const auto earlierHook = SetNewDataHook(ClearRadioReport);  // as the composition root does
  SetViewHooks(ViewHooks{[&] { ++redraws; }, {}, [&] { ++clipboardCleared; }});
  gRadioData.Notes.NotesHead = 5;  // leftovers of earlier data
  gRadioData.Signal.TwoTone.Calls[3].Name.Set("OLD");

  // Runs the new-data hook, calls the third view hook once and redraws once.
  NewFileAndShow();

  EXPECT_EQ(clipboardCleared, 1);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(gRadioKilled, 0);
  EXPECT_EQ(gRadioStunned, 0);
  SetNewDataHook(earlierHook);
  EXPECT_EQ(gDataFileName, "new.dat");
  EXPECT_EQ(gBookFileName, "new.cb");
  EXPECT_TRUE(gFileUntitled);
  // Without init data there is one channel, numbered 1, at the built-in receive frequency.
  ASSERT_EQ(gRadioData.ChannelCount, 1);
  const ChannelData& first = gChannels[0];
  EXPECT_EQ(first.No, 1);
  EXPECT_EQ(first.RxFre.Raw(), "043000000");
  EXPECT_EQ(first.OffsetFre.Raw(), "000000000");
  EXPECT_EQ(first.ScanMode, 1);
  EXPECT_EQ(first.En_CTCSS, 20);
  EXPECT_EQ(first.De_CTCSS, 20);
  EXPECT_EQ(first.DefCTCSS, 1511);
  // The default name is a zero byte followed by six blanks.
  EXPECT_EQ(first.Name.Raw(), std::string("\0      ", 7));

  // Hyper channels 1 to 12 cycle through six receive frequencies by (n − 1) % 6, so channel 7
  // matches channel 1. Both blocks are the same.
  const char* hyperFres[] = {"010800000", "022000000", "035000000", "040000000", "013600000", "040000000"};
  for (int block = 0; block < 2; ++block) {
    for (int n = 1; n <= 12; ++n) {
      ChannelData c = GetHyperChannel(n, block);
      EXPECT_EQ(c.Used, 1);
      EXPECT_EQ(c.No, n);
      EXPECT_EQ(c.RxFre.Raw(), hyperFres[(n - 1) % 6]) << block << "/" << n;
    }
    // Of the 37 settings words, word 8 is 4, word 14 is 1 and all others are 0.
    for (int w = 0; w < 37; ++w)
      EXPECT_EQ(gRadioData.HyperBlocks[block].Settings[w], w == 8 ? 4 : w == 14 ? 1 : 0);
  }
  // TV channels 0 to 127 are unused. Entry 128 is the TV VFO, used and set to a frequency.
  for (int i = 0; i < 128; ++i) {
    EXPECT_EQ(gRadioData.TVChannels[i].Used, 0);
    EXPECT_EQ(gRadioData.TVChannels[i].Fre.Raw(), "00000000");
  }
  EXPECT_EQ(gRadioData.TVChannels[128].Used, 1);
  EXPECT_EQ(gRadioData.TVChannels[128].Fre.Raw(), "01080000");
  // The 100 book entries are numbered 0 to 99 and have empty ID and name.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(gRadioData.CommBook[i].No, i);
    EXPECT_EQ(gRadioData.CommBook[i].ID.Str(), "");
    EXPECT_EQ(gRadioData.CommBook[i].Name.Str(), "");
  }
  EXPECT_EQ(gRadioData.Notes.NotesHead, 0);
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[3].Name.Str(), "");
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[1].Free, 0);
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[2].Free, 1);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, 2);
  EXPECT_FALSE(IsDataChanged());
  EXPECT_FALSE(fs::exists(mFolder.File("\\Init")));  // nothing is created
}

// File New then Save: the stored bytes at the places the radio data define.
TEST_F(Defaults, FileNewThenSaveWritesTheDefaults) {
  // Saves the built-in defaults and checks bytes at fixed offsets in the 13241-byte data file and
  // the single 91-byte channel record.
  RemoveInitFolder();
  NewRadioData();
  test::TempDir dir;
  ASSERT_TRUE(SaveDataFile(dir.File("new.dat")));
  std::vector<uint8_t> data = test::ReadBytes(dir.File("new.dat"));
  std::vector<uint8_t> channels = test::ReadBytes(dir.File("new.fre"));
  ASSERT_EQ(data.size(), 13241u);
  ASSERT_EQ(channels.size(), 91u);
  auto bytes = [&](size_t rOffset, size_t rCount) {
    return std::vector<uint8_t>(data.begin() + rOffset, data.begin() + rOffset + rCount);
  };
  auto text = [&](size_t rOffset, size_t rCount) { return std::string(data.begin() + rOffset, data.begin() + rOffset + rCount); };
  // The signal area begins at byte 2. The 2-Tone, 5-Tone and option parts begin 527, 959 and 6776
  // bytes into it.
  const size_t signal = 2, twoTone = signal + 527, fiveTone = signal + 959, option = signal + 6776;
  // The welcome text is padded with blanks to 14 bytes.
  EXPECT_EQ(text(option + 89, 14), "Welcome       ");
  EXPECT_EQ(bytes(twoTone, 4), (std::vector<uint8_t>{12, 145, 36, 65}));
  EXPECT_EQ(bytes(twoTone + 5, 4), (std::vector<uint8_t>{58, 72, 20, 52}));
  EXPECT_EQ(bytes(twoTone + 12, 8), (std::vector<uint8_t>{145, 12, 65, 36, 121, 24, 214, 79}));
  EXPECT_EQ(bytes(twoTone + 24, 10), (std::vector<uint8_t>{0, 0, 58, 72, 20, 52, 12, 145, 36, 65}));  // call 1
  EXPECT_EQ(bytes(fiveTone + 5785, 4), (std::vector<uint8_t>{0xC0, 0x5D, 0x68, 0x29}));  // 24000, 10600
  EXPECT_EQ(bytes(fiveTone + 485, 6), (std::vector<uint8_t>{1, 0, 0, 0, 0, 70}));       // code 1: empty, 70 ms
  EXPECT_EQ(bytes(6908, 2), (std::vector<uint8_t>{1, 0}));                             // ChannelCount
  EXPECT_EQ(data[8310], 2);                                                             // 5-Tone decode time
  // The two hyper blocks start at 9221 and 9221 + 1166. Each block's settings start at +546, so
  // word 8 sits at +546 + 8 × 2. Channel 7 starts at +620.
  for (size_t block : {9221u, 9221u + 1166u}) {
    EXPECT_EQ(bytes(block, 6), (std::vector<uint8_t>{1, 0, 1, 0, 1, 0}));  // No 1, used, skip
    EXPECT_EQ(text(block + 6, 9), "010800000");
    EXPECT_EQ(bytes(block + 546 + 16, 2), (std::vector<uint8_t>{4, 0}));   // settings word 8
    EXPECT_EQ(text(block + 620 + 6, 9), "010800000");                      // channel 7
  }
  // TV channels start at 11553 with 12 bytes each, and the frequency is 4 bytes into an entry.
  EXPECT_EQ(text(11553 + 128 * 12 + 4, 8), "01080000");  // the TV VFO
  // In a channel record the receive frequency takes bytes 6 to 14.
  EXPECT_EQ(std::string(channels.begin() + 6, channels.begin() + 15), "043000000");
  EXPECT_EQ(channels[89], 0);
}

TEST_F(Defaults, InitFileChoice) {
  struct Case {
    const char* product;
    int bandType;
    bool fromMenu;
    bool factoryFres;
    bool primary;    // write the primary file for this case
    int channels;    // expected channel count
    const char* welcome;
  };
  // The init file is named <product>_<band>.dat. Normally only the channels numbered 4 or less are
  // kept. The Init command (gInitFromMenu) or gFactoryFres keeps all 20. Without the primary file,
  // TQ-406N_0.dat supplies the settings but none of its channels, so the single built-in channel
  // remains.
  const Case cases[] = {
      {"TQ_406N", 0, false, false, true, 4, "PRIMARY"},     // only channels 1 to 4 are kept
      {"TQ_406N", 0, true, false, true, 20, "PRIMARY"},     // the Init command keeps all
      {"TQ_406N", 0, false, true, true, 20, "PRIMARY"},
      {"TQ-406N", 1, false, false, true, 4, "PRIMARY"},
      {"TQ_406N", 0, false, false, false, 1, "FALLBACK"},   // fallback: settings, no channels
      // A product text that is no known model never names a file, even one that would
      // reach an existing init file through the folder names it holds.
      {"..\\Init\\TQ_406N", 0, false, false, true, 1, "FALLBACK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " " + std::to_string(c.bandType));
    RemoveInitFolder();
    fs::create_directories(mFolder.File("\\Init"));
    WriteInitFile("TQ-406N_0.dat", 20, "FALLBACK");
    // The primary file takes the product's name only when KnownModelName accepts it, and TQ_406N
    // otherwise. In the path-like case a primary file therefore exists and must still not be used.
    if (c.primary) WriteInitFile(std::string(KnownModelName(c.product).empty() ? "TQ_406N" : c.product) + "_" +
                                     std::to_string(c.bandType) + ".dat", 20, "PRIMARY");
    gProductName = c.product;
    gBandType = c.bandType;
    gInitFromMenu = c.fromMenu;
    gFactoryFres = c.factoryFres;
    NewRadioData();
    EXPECT_EQ(gRadioData.ChannelCount, c.channels);
    EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str(), c.welcome);
    // Every init file written here has band type 1, yet the data take gBandType.
    EXPECT_EQ(gRadioData.BandType, c.bandType);
    EXPECT_EQ(gBandType, c.bandType);
    EXPECT_EQ(gChannels[0].No, 1);
    // The fallback case leaves the built-in default channel.
    if (c.channels == 1) {
      EXPECT_EQ(gChannels[0].RxFre.Raw(), "043000000");
    }
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(gFileUntitled);
  }
}

// Of 9, 3, 7, 1, 4 and 5, the channels 3, 1 and 4 are kept in file order and are not sorted.
TEST_F(Defaults, InitFileKeepsChannelsNumberedFourOrLessInTheirOrder) {
  RemoveInitFolder();
  fs::create_directories(mFolder.File("\\Init"));
  RadioData data{};
  data.ChannelCount = 6;
  WriteDataFiles(mFolder.File("\\Init\\TQ_406N_0.dat"), data,
                 {TestChannel(9), TestChannel(3), TestChannel(7), TestChannel(1), TestChannel(4), TestChannel(5)});
  NewRadioData();
  ASSERT_EQ(gRadioData.ChannelCount, 3);
  EXPECT_EQ(gChannels[0].No, 3);
  EXPECT_EQ(gChannels[1].No, 1);
  EXPECT_EQ(gChannels[2].No, 4);
}

// A damaged init file leaves the defaults, silently, with images equal to them.
TEST_F(Defaults, DamagedInitFilesKeepTheDefaults) {
  struct Case {
    const char* what;
    size_t size;
    int count;
    int channelRecords;
  };
  // The same kinds of damage that the failed-open test refuses. Here they are dropped silently.
  const Case cases[] = {
      {"wrong size", 13240, 2, 2},
      {"count 759", 13241, 759, 2},
      {"negative count", 13241, -1, 2},
      {"short channel file", 13241, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveInitFolder();
    fs::create_directories(mFolder.File("\\Init"));
    RadioData data{};
    data.ChannelCount = int16_t(c.count);
    data.Signal.Option.WelcomeText.Set("DAMAGED");
    std::vector<ChannelData> channels;
    for (int n = 1; n <= c.channelRecords; ++n) channels.push_back(TestChannel(n));
    WriteDataFiles(mFolder.File("\\Init\\TQ_406N_0.dat"), data, channels);
    std::vector<uint8_t> bytes = test::ReadBytes(mFolder.File("\\Init\\TQ_406N_0.dat"));
    bytes.resize(c.size);
    test::WriteBytes(mFolder.File("\\Init\\TQ_406N_0.dat"), bytes);
    UiScript ui;  // no message
    NewRadioData();
    EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str(), "Welcome");
    EXPECT_EQ(gRadioData.ChannelCount, 1);
    EXPECT_EQ(gChannels[0].RxFre.Raw(), "043000000");
    EXPECT_FALSE(IsDataChanged());
  }
}

// The init files shipped beside the program: channels 1 to 4 that may transmit in the
// band variant, and otherwise the defaults.
TEST_F(Defaults, ShippedInitFiles) {
  // Uses the real init files beside the program, for both product spellings and both bands.
  for (const char* product : {"TQ_406N", "TQ-406N"}) {
    for (int band = 0; band <= 1; ++band) {
      SCOPED_TRACE(std::string(product) + "_" + std::to_string(band));
      ASSERT_TRUE(fs::exists(mFolder.File("\\Init\\" + std::string(product) + "_" + std::to_string(band) + ".fre")));
      gProductName = product;
      gBandType = band;
      NewRadioData();
      ASSERT_EQ(gRadioData.ChannelCount, 4);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gChannels[i].No, i + 1);
        // Converted to frequency text, the receive frequency must come back from FormatTxFre
        // unchanged.
        std::string rx = StoredToFreText(gChannels[i].RxFre.Raw());
        EXPECT_EQ(FormatTxFre(rx, 0, 0, 0), rx) << rx;  // a transmit frequency of the variant
      }
      EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str(), "Welcome");
      EXPECT_EQ(gRadioData.TVChannels[128].Fre.Raw(), "01080000");
    }
  }
}

TEST_F(Defaults, DefaultChannelsOfTheEditors) {
  // Typed into an empty row of the limit list: 144 MHz, no scan, tone indexes 0.
  gEditType = 1;
  // With the limit list chosen (gEditType 1), CreateChannelAt(3) fills LimitChannels[2], the slot
  // at number minus one.
  CreateChannelAt(3);
  const ChannelData& limit = gRadioData.LimitChannels[2];
  EXPECT_EQ(limit.RxFre.Raw(), "014400000");
  EXPECT_EQ(limit.ScanMode, 0);
  EXPECT_EQ(limit.En_CTCSS, 0);
  EXPECT_EQ(limit.DefCTCSS, 1511);
  // Switches the band texts. The limit default stays the same.
  SetBandTexts(1);
  CreateChannelAt(4);
  EXPECT_EQ(gRadioData.LimitChannels[3].RxFre.Raw(), "014400000");  // both variants
  gEditType = 3;
  // With the hyper list chosen (gEditType 3), only numbers 1 to 12 create a channel.
  CreateChannelAt(13);  // not a hyper channel number: nothing
  CreateChannelAt(12);
  EXPECT_EQ(GetHyperChannel(12, 1).RxFre.Raw(), "014400000");
  gEditType = 0;
  // With the main list chosen (gEditType 0), a channel numbered 7 is appended.
  CreateChannelAt(7);
  EXPECT_EQ(gRadioData.ChannelCount, 1);
  EXPECT_EQ(gChannels[0].No, 7);

  // Added by the batch editor: scan mode 1, tone indexes 20.
  ChannelData batch = MakeDefaultChannel(9, "145.5", 0, 0);
  // MakeDefaultChannel appends to the main list and returns the channel. The text "145.5" is
  // stored as 014550000.
  EXPECT_EQ(gRadioData.ChannelCount, 2);
  EXPECT_EQ(gChannels[1].RxFre.Raw(), "014550000");
  EXPECT_EQ(batch.ScanMode, 1);
  EXPECT_EQ(batch.En_CTCSS, 20);
  MakeDefaultChannel(10, "145.5", 5, 0);  // another list kind stores nothing
  EXPECT_EQ(gRadioData.ChannelCount, 2);
  // A full list takes no more channels.
  gRadioData.ChannelCount = kMaxChannels;
  MakeDefaultChannel(11, "145.5", 0, 0);
  CreateChannelAt(12);
  EXPECT_EQ(gRadioData.ChannelCount, kMaxChannels);
}

TEST_F(Defaults, EmbeddedInformation) {
  // The serial number is the date digits followed by 00000001. The production date uses the given
  // format and is padded to 16 bytes with a zero byte and blanks. The sell date copies it.
  InitEmbeddedMessageFor(2026, 3, 7, "%d/%m/%Y");
  const EmbeddedInfo& e = gEmbeddedInfo;
  EXPECT_EQ(e.SerialNo.Raw(), "2026030700000001");
  EXPECT_EQ(e.ProductionDate.Raw(), std::string("07/03/2026\0     ", 16));
  EXPECT_EQ(e.SellDate.Raw(), e.ProductionDate.Raw());
  EXPECT_EQ(e.BatchCode.Raw(), "03-1-E-1");
  EXPECT_EQ(e.UserCode.Raw(), "001A");
  EXPECT_EQ(e.Seller.Str(), "");
  EXPECT_EQ(e.Version, "V2.00");
  // Today's date is not fixed, so only the serial number's counter and the terminating zero byte
  // are checked.
  InitEmbeddedMessage();  // today, in the user's own form
  EXPECT_EQ(gEmbeddedInfo.SerialNo.Raw().substr(8), "00000001");
  EXPECT_NE(gEmbeddedInfo.ProductionDate.Raw().find('\0'), std::string::npos);
}

}  // namespace
}  // namespace tq
