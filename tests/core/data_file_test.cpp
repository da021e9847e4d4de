/*
 * Tests saving and opening a data file together with its channel file (.fre) and its test-byte
 * file (.ted), the companion-path rule, and which edits count as unsaved changes. Each test starts
 * from the fixture's clean globals and then File New data, and works only through globals. These
 * are the live data gRadioData and gChannels, and the images gFileData and gFileChannels, which a
 * save or an open sets. Failure tests record a Snapshot of those globals and the folder's bytes
 * before the call and require both to be the same after it. UiScript states which message must
 * appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/channel_list.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "data_model_fixture.h"
#include "platform/file_io.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::DataModelTest;
using test::ReadBytes;
using test::TempDir;
using test::TempProgramFolder;
using test::TestChannel;
using test::UiScript;
using test::WriteBytes;
using test::WriteDataFiles;

// kFileError is expected when a file cannot be read or written: a missing file, a folder, a short
// channel file or a write fault. kUnknownFile is expected when a data file has the wrong size or a
// channel count that is refused.
constexpr const char* kFileError = "file error.";
constexpr const char* kUnknownFile = "Unknown file!";

// Everything an open or a save must leave alone when it fails.
struct Snapshot {
  // The default member initialisers copy the globals when a Snapshot is built. So `Snapshot{} ==
  // before` compares a fresh copy taken after the call with the copy taken before it, member by
  // member.
  RadioData data = gRadioData, image = gFileData;
  ChannelList channels = gChannels, imageChannels = gFileChannels;
  std::string name = gDataFileName;
  bool untitled = gFileUntitled;
  bool operator==(const Snapshot&) const = default;
};

// The bytes of every file in a folder (a missing file stays missing).
std::map<std::string, std::vector<uint8_t>> FolderBytes(const std::string& rFolder) {
  // A directory entry that is not a regular file maps to an empty vector. Its name still takes
  // part in the comparison.
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::directory_iterator(rFolder))
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? ReadBytes(entry.path().string()) : std::vector<uint8_t>{};
  return files;
}

// Adds a temporary program folder and a temporary data folder. SetUp runs File New, so each test
// starts with live data equal to the images.
class DataFile : public DataModelTest {
 protected:
  void SetUp() override {
    DataModelTest::SetUp();
    NewRadioData();  // the shipped init data: channels 1 to 4
  }
  // Live data that differ from the defaults in many places, with rCount channels.
  void MakeRichData(int rCount) {
    // The count is reset first so that each MakeDefaultChannel call appends to the main list from
    // index 0. Example: rCount 3 gives channels numbered 2, 4 and 6 at index 0, 1 and 2.
    gRadioData.ChannelCount = 0;
    for (int n = 1; n <= rCount; ++n) {
      MakeDefaultChannel(n * 2, "145.5", 0, 0);
      gChannels[n - 1].Name.Set("CH" + std::to_string(n));
      gChannels[n - 1].Group = int16_t(n % 11);
    }
    // Sets fields across notes, VFO, beep, signal, book, hyper and limit data, so a round trip
    // covers every area. The older-version test checks that these values do not survive an open.
    gRadioData.Notes.Notes[3].Set("NOTE");
    gRadioData.Notes.NotesHead = 3;
    gRadioData.VfoExtra = {5, 6};
    gRadioData.BeepTone = 1;
    gRadioData.Signal.Option.WelcomeText.Set("Hello");
    gRadioData.Signal.FiveTone.Codes[7].Name.Set("FIVE");
    gRadioData.CommBook[5].ID.Set("123");
    gRadioData.HyperBlocks[1].Channels7To12[2].Group = 4;
    gRadioData.LimitChannels[2].Used = 1;
  }
  TempProgramFolder mFolder;
  TempDir mDir;
};

// The extension after the last point in the file name is replaced, or appended when there is none.
// A point in a folder name does not count. When the path already ends in the requested extension,
// in any case, the extension is appended instead, so a companion never equals the data file
// itself.
TEST(CompanionPath, ReplacesTheExtension) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"radio.dat", "fre", "radio.fre"},
      {"/data/radio.DAT", "fre", "/data/radio.fre"},
      {"/data/radio.backup.dat", "fre", "/data/radio.backup.fre"},
      {"/data/radio", "fre", "/data/radio.fre"},       // no extension: appended
      {"/data.d/radio", "fre", "/data.d/radio.fre"},   // a point in a folder name is no extension
      {"C:\\data.d\\radio", "fre", "C:\\data.d\\radio.fre"},
      {"radio.", "fre", "radio.fre"},
      {"/data/radio.dat", "ted", "/data/radio.ted"},
      {"a.x", "fre", "a.fre"},                         // never a fixed number of characters
      {"/data/radio.fre", "fre", "/data/radio.fre.fre"},  // never the data file itself
      {"/data/radio.TED", "ted", "/data/radio.TED.ted"},
      {"/data/radio.fre", "ted", "/data/radio.ted"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompanionPath(c.path, c.extension), c.expected) << c.path;
}

TEST_F(DataFile, SaveThenReopenGivesTheSameData) {
  MakeRichData(20);
  int redraws = 0;
  // Counts redraws: a save triggers none and the open below triggers one.
  SetViewHooks(ViewHooks{[&] { ++redraws; }, {}, {}});
  EXPECT_TRUE(IsDataChanged());
  const std::string path = mDir.File("radio.dat");
  ASSERT_TRUE(SaveDataFile(path));
  EXPECT_FALSE(IsDataChanged());
  EXPECT_FALSE(gFileUntitled);
  EXPECT_EQ(gDataFileName, path);
  // A current-version data file is always 13241 bytes. The channel file holds 91 bytes per
  // channel, so 20 channels give 1820 bytes.
  EXPECT_EQ(fs::file_size(path), 13241u);
  EXPECT_EQ(fs::file_size(mDir.File("radio.fre")), 20u * 91u);
  const RadioData saved = gRadioData;
  const ChannelList savedChannels = gChannels;

  // File New first, so the open has to restore every field and cannot leave the old values in
  // place by accident.
  NewRadioData();
  EXPECT_TRUE(gFileUntitled);
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(IsDataChanged());
  EXPECT_FALSE(gFileUntitled);
  EXPECT_EQ(gDataFileName, path);
  EXPECT_EQ(gRadioData, saved);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(gChannels[i], savedChannels[i]);
}

// A data file named like a channel file keeps its own contents.
TEST_F(DataFile, DataFileNamedLikeItsCompanions) {
  MakeRichData(5);
  // Factory mode, so a .ted file is written as well.
  gTestDataOn = -1;
  gTestData.fill(4);
  const RadioData saved = gRadioData;
  // For radio.fre the channels go to radio.fre.fre and the test bytes to radio.ted. For radio.ted
  // it is the other way round. Neither companion overwrites the data file, which keeps its 13241
  // bytes.
  for (const char* name : {"radio.fre", "radio.ted"}) {
    SCOPED_TRACE(name);
    const std::string path = mDir.File(name);
    ASSERT_TRUE(SaveDataFile(path));
    EXPECT_EQ(fs::file_size(path), 13241u);
    NewRadioData();
    ASSERT_TRUE(OpenDataFile(path));
    EXPECT_EQ(gRadioData, saved);
    EXPECT_EQ(gTestData[0], 4);
  }
  gTestDataOn = 0;
}

// The channel file is written anew: no records of an earlier, longer list stay behind.
TEST_F(DataFile, SavingAShorterListLeavesNoOldTail) {
  const std::string path = mDir.File("radio.dat");
  MakeRichData(30);
  ASSERT_TRUE(SaveDataFile(path));
  EXPECT_EQ(fs::file_size(mDir.File("radio.fre")), 30u * 91u);
  // The second save must truncate the channel file: 30 × 91 = 2730 bytes shrink to 20 × 91 = 1820.
  MakeRichData(20);
  ASSERT_TRUE(SaveDataFile(path));
  EXPECT_EQ(fs::file_size(mDir.File("radio.fre")), 20u * 91u);
  NewRadioData();
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(gRadioData.ChannelCount, 20);
}

// A file of the older version takes the File New defaults for what it lacks.
TEST_F(DataFile, OlderVersionOpensWithDefaults) {
  // Builds a file of version V100, which is 12009 bytes, with two channel records numbered 5 and
  // 6.
  RadioData old{};
  old.BandType = 1;
  old.ChannelCount = 2;
  old.Signal.Option.WelcomeText.Set("OLD");
  old.HyperBlocks[0].Channels1To6[0] = TestChannel(1, "012345000");
  old.HyperBlocks[1].Settings[5] = 9;
  old.TVChannels[3].Fre.Set("01234567");
  const std::string path = mDir.File("old.dat");
  WriteDataFiles(path, old, {TestChannel(5), TestChannel(6)}, FileVersion::V100);
  ASSERT_EQ(fs::file_size(path), 12009u);
  // Leftovers of the data open before must not come through.
  MakeRichData(3);

  // MakeRichData(3) ran just before, so any of its values still present after this open came from
  // the earlier data.
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(gBandType, 1);
  EXPECT_DOUBLE_EQ(gTxLow[0], 144);  // the band texts follow the file
  EXPECT_EQ(gRadioData.ChannelCount, 2);
  EXPECT_EQ(gChannels[1].No, 6);
  EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str(), "OLD");
  EXPECT_EQ(gRadioData.HyperBlocks[0].Channels1To6[0].RxFre.Raw(), "012345000");
  EXPECT_EQ(gRadioData.HyperBlocks[1].Settings[5], 9);
  EXPECT_EQ(gRadioData.TVChannels[3].Fre.Raw(), "01234567");
  // V100 files do not hold hyper channels 7 to 12. After the open, both blocks carry these File
  // New receive frequencies for them, with Used and ScanMode set to 1.
  const char* fres[] = {"010800000", "022000000", "035000000", "040000000", "013600000", "040000000"};
  for (int block = 0; block < 2; ++block) {
    for (int n = 7; n <= 12; ++n) {
      ChannelData c = GetHyperChannel(n, block);
      EXPECT_EQ(c.No, n);
      EXPECT_EQ(c.Used, 1);
      EXPECT_EQ(c.ScanMode, 1);
      EXPECT_EQ(c.RxFre.Raw(), fres[n - 7]);
    }
  }
  // The fields that MakeRichData set are back at their defaults. The open starts from File New
  // data and does not merge into the data that was loaded before.
  EXPECT_EQ(gRadioData.Notes.NotesHead, 0);
  EXPECT_EQ(gRadioData.Notes.Notes[3].Str(), "");
  EXPECT_EQ(gRadioData.VfoExtra, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(gRadioData.BeepTone, 0);
  // The open sets the images equal to the loaded data, so nothing counts as changed yet.
  EXPECT_FALSE(IsDataChanged());

  // Saving writes the current version.
  ASSERT_TRUE(SaveDataFile(mDir.File("new.dat")));
  // The copy saved from V100 data has the size of the current version.
  EXPECT_EQ(fs::file_size(mDir.File("new.dat")), 13241u);
  // ConvertV100Image is called directly here. With any text other than V100 it leaves gFileData as
  // it was. With V100 it fills gFileData from gFileDataV100 and adds the default hyper channels 7
  // to 12.
  gFileData = RadioData{};
  ConvertV100Image("V200");  // any other version text does nothing
  EXPECT_EQ(gFileData, RadioData{});
  gFileDataV100 = old;
  ConvertV100Image("V100");
  EXPECT_EQ(gFileData.Signal.Option.WelcomeText.Str(), "OLD");
  EXPECT_EQ(gFileData.HyperBlocks[1].Channels7To12[0].RxFre.Raw(), "010800000");
}

// A file that cannot be taken shows its message and changes nothing, on disk or in memory.
TEST_F(DataFile, FailedOpenChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;  // writes the files for the path
    const char* message;
  };
  // Writes a data file with channel count rCount and rRecords channel records, then cuts or
  // zero-pads the data file to rSize bytes.
  auto withCount = [](int rCount, int rRecords, size_t rSize) {
    return [=](const std::string& rPath) {
      RadioData data{};
      data.ChannelCount = int16_t(rCount);
      std::vector<ChannelData> channels;
      for (int n = 1; n <= rRecords; ++n) channels.push_back(TestChannel(n));
      WriteDataFiles(rPath, data, channels);
      std::vector<uint8_t> bytes = ReadBytes(rPath);
      bytes.resize(rSize);
      WriteBytes(rPath, bytes);
    };
  };
  // The sizes 13240 and 13242 sit on either side of the only accepted size. The counts 759 and -1
  // are refused. A count of 5 with only 4 records makes the channel file too short, which gives
  // kFileError.
  const Case cases[] = {
      {"13240 bytes", withCount(2, 2, 13240), kUnknownFile},
      {"13242 bytes", withCount(2, 2, 13242), kUnknownFile},
      {"empty file", withCount(0, 0, 0), kUnknownFile},
      {"count 759", withCount(759, 2, 13241), kUnknownFile},
      {"count -1", withCount(-1, 2, 13241), kUnknownFile},
      {"short channel file", withCount(5, 4, 13241), kFileError},
      {"missing channel file",
       [&](const std::string& rPath) {
         // A valid pair of files, then the channel file is deleted.
         withCount(2, 2, 13241)(rPath);
         fs::remove(CompanionPath(rPath, "fre"));
       },
       kFileError},
      {"missing data file", [](const std::string&) {}, kFileError},
      {"a folder", [](const std::string& rPath) { fs::create_directory(rPath); }, kFileError},
  };
  // A saved file plus an unsaved edit. A failed open must keep the edit, and IsDataChanged must
  // still report it.
  MakeRichData(6);
  ASSERT_TRUE(SaveDataFile(mDir.File("current.dat")));
  gRadioData.Signal.Option.WelcomeText.Set("EDITED");  // an unsaved edit
  int redraws = 0;
  SetViewHooks(ViewHooks{[&] { ++redraws; }, {}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("bad.dat");
    c.make(path);
    // Recorded after the files were made, so the comparison below shows that the open wrote,
    // created and removed nothing.
    auto filesBefore = FolderBytes(dir.Path());
    Snapshot before;
    UiScript ui;
    ui.ExpectMessage(c.message);
    EXPECT_FALSE(OpenDataFile(path));
    // Below the message, the file refused (the data file or its channel file) and why.
    ASSERT_FALSE(ui.Messages().empty());
    // The last line of the message, after CRLF, names the refused path. It starts with "bad."
    // whether the data file or the .fre file was refused.
    EXPECT_NE(ui.Messages().back().find("\r\n" + dir.File("bad.")), std::string::npos) << ui.Messages().back();
    EXPECT_TRUE(Snapshot{} == before);
    EXPECT_EQ(FolderBytes(dir.Path()), filesBefore);  // reading never creates a file
    EXPECT_TRUE(IsDataChanged());
  }
  // No failed open redraws the view.
  EXPECT_EQ(redraws, 0);
}

// A file chosen by mistake, however large, is refused without being read whole.
TEST_F(DataFile, HugeFileIsRefusedWithoutReadingIt) {
  // The file is 3 << 30 bytes, which is 3 GiB. Its size alone marks it as no data file.
  const std::string path = mDir.File("film.dat");
  WriteBytes(path, {1, 2, 3});
  fs::resize_file(path, 3ull << 30);  // sparse: takes no room on the disk
  Snapshot before;
  UiScript ui;
  ui.ExpectMessage(kUnknownFile);
  EXPECT_FALSE(OpenDataFile(path));
  EXPECT_TRUE(Snapshot{} == before);
}

// A save that cannot write every file leaves the old files byte-identical and the data
// counted as unsaved.
TEST_F(DataFile, FailedSaveKeepsTheOldFiles) {
  // Static, so the captureless lambda can read it. Each case sets it to choose which file's write
  // fails.
  static std::string failingSuffix;
  // The hook reports a fault for any path that ends in failingSuffix.
  SetWriteFaultHook([](const std::string& rPath) {
    return rPath.size() >= failingSuffix.size() &&
           rPath.compare(rPath.size() - failingSuffix.size(), failingSuffix.size(), failingSuffix) == 0;
  });
  struct Case {
    const char* suffix;
    bool factoryMode;
    bool saveAs;
  };
  // A .ted file is written only in factory mode, so that case turns factory mode on. The save-as
  // cases write to other.dat and must not touch the radio.dat set either.
  const Case cases[] = {
      {".dat", false, false}, {".fre", false, false}, {".ted", true, false},
      {".dat", false, true},  {".fre", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.suffix) + (c.saveAs ? " save as" : ""));
    TempDir dir;
    gTestDataOn = c.factoryMode ? -1 : 0;
    // "never" ends no path, so the setup save succeeds.
    failingSuffix = "never";
    MakeRichData(8);
    gTestData[0] = 1;
    ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
    const auto filesBefore = FolderBytes(dir.Path());
    // Changes the data, a test byte and the untitled flag, so that any partial effect of the
    // failing save would show up in the Snapshot.
    MakeRichData(3);
    gTestData[0] = 2;
    gFileUntitled = true;
    Snapshot before;
    failingSuffix = c.suffix;
    UiScript ui;
    ui.ExpectMessage(kFileError);
    EXPECT_FALSE(SaveDataFile(c.saveAs ? dir.File("other.dat") : dir.File("radio.dat")));
    EXPECT_TRUE(Snapshot{} == before);  // images, name and untitled flag as they were
    EXPECT_TRUE(IsDataChanged());
    EXPECT_EQ(FolderBytes(dir.Path()), filesBefore);  // no temporary file left either
  }
  // Removes the hook and switches factory mode off again for later tests.
  SetWriteFaultHook(nullptr);
  gTestDataOn = 0;
}

// In factory mode the 32 test bytes are saved to the .ted file beside the data file.
TEST_F(DataFile, FactoryModeKeepsTheTestBytesBeside) {
  gTestDataOn = -1;
  gTestData.fill(7);
  const std::string path = mDir.File("radio.dat");
  ASSERT_TRUE(SaveDataFile(path));
  EXPECT_EQ(ReadBytes(mDir.File("radio.ted")), std::vector<uint8_t>(32, 7));
  EXPECT_FALSE(IsDataChanged());
  // In factory mode a changed test byte counts as an unsaved change.
  gTestData[31] = 8;
  EXPECT_TRUE(IsDataChanged());
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(gTestData[31], 7);
  // Without a test-data file the test bytes stay as they are.
  fs::remove(mDir.File("radio.ted"));
  // Both test-byte arrays are set to 3. With no .ted file, the open must leave gTestData at 3.
  gTestData.fill(3);
  gTedData.fill(3);
  ASSERT_TRUE(OpenDataFile(path));
  EXPECT_EQ(gTestData[0], 3);
  // Outside factory mode no test-data file is written and test bytes are not compared.
  gTestDataOn = 0;
  ASSERT_TRUE(SaveDataFile(mDir.File("plain.dat")));
  EXPECT_FALSE(fs::exists(mDir.File("plain.ted")));
  // Outside factory mode the same kind of edit does not count.
  gTestData[0] = 9;
  EXPECT_FALSE(IsDataChanged());
}

// WriteChannelFile writes the first rCount records of gFileChannels to the .fre file beside the
// path. ChannelFileBytes(3) gives the bytes expected for them.
TEST_F(DataFile, ChannelFileOnItsOwn) {
  const std::string path = mDir.File("list.dat");
  for (int i = 0; i < 3; ++i) gFileChannels[i] = TestChannel(i + 5);
  std::string error;
  ASSERT_TRUE(WriteChannelFile(path, 3, error)) << error;
  EXPECT_EQ(ReadBytes(mDir.File("list.fre")), ChannelFileBytes(3));
  gFileChannels = tq::ChannelList{};
  // Reading 2 of the 3 records fills slots 0 and 1 only. Slot 2 stays zeroed.
  ASSERT_TRUE(ReadChannelFile(path, 2, error));  // fewer than the file holds: fine
  EXPECT_EQ(gFileChannels[1].No, 6);
  EXPECT_EQ(gFileChannels[2].No, 0);
  // Asking for more records than the file holds fails with an error text and leaves gFileChannels
  // as it was.
  EXPECT_FALSE(ReadChannelFile(path, 4, error));  // more than it holds: nothing changes
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(gFileChannels[2].No, 0);
  // Reading a missing channel file fails without creating one.
  EXPECT_FALSE(ReadChannelFile(mDir.File("none.dat"), 1, error));
  EXPECT_FALSE(fs::exists(mDir.File("none.fre")));
}

// Which edits count as a change.
TEST_F(DataFile, ChangeDetection) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    bool changed;
  };
  RadioData& d = gRadioData;
  SignalData& s = gRadioData.Signal;
  // The first group of edits must not count as a change. It covers a text's zero or blank padding,
  // code digits beyond the code's length, the DCS-high flags, swapping two channels and the band
  // type. Every later edit must count.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"name ABC to ABC and a zero",
       [] {
         gFileChannels[0].Name.Set("ABC");
         gChannels[0].Name.Set(std::string("ABC\0", 4));
       },
       false},
      {"En_DCSHigh only", [] { gChannels[0].En_DCSHigh = 1; }, false},
      {"De_DCSHigh of a hyper channel", [] { d.HyperBlocks[0].Channels1To6[0].De_DCSHigh = 1; }, false},
      {"two channels swap places",
       [] { std::swap(gChannels[0], gChannels[1]); }, false},
      {"band type", [&] { d.BandType = 1; }, false},
      {"trailing blanks of a note", [&] { d.Notes.Notes[2].Set(""); d.Notes.Notes[2].c[0] = ' '; }, false},
      {"DTMF code digits behind its length", [&] { s.DTMF.Codes[3].Code.c[5] = '9'; }, false},
      {"channel name", [] { gChannels[0].Name.Set("ABD"); }, true},
      {"channel number", [] { gChannels[1].No = 99; }, true},
      {"channel count", [&] { d.ChannelCount--; }, true},
      {"group of hyper channel 9", [&] { d.HyperBlocks[1].Channels7To12[2].Group = 2; }, true},
      {"hyper settings word", [&] { d.HyperBlocks[0].Settings[20] = 1; }, true},
      {"VFO extra word", [&] { d.VfoExtra[1] = 1; }, true},
      {"limit channel", [&] { d.LimitChannels[9].Used = 1; }, true},
      {"note", [&] { d.Notes.Notes[0].Set("X"); }, true},
      {"DTMF decode response", [&] { s.DTMF.DecodeResponse = 2; }, true},
      {"DTMF kill code", [&] { s.DTMF.KillCode.Length = 1; }, true},
      {"2-Tone call name", [&] { s.TwoTone.Calls[4].Name.Set("CALL"); }, true},
      {"2-Tone tone A", [&] { s.TwoTone.ToneFreqs[0] = 1; }, true},
      {"2-Tone tone 1", [&] { s.TwoTone.Freq1[1] = 1; }, true},
      {"2-Tone call frequency", [&] { s.TwoTone.Calls[1].Freq2[0] = 1; }, true},
      {"2-Tone call free", [&] { s.TwoTone.Calls[2].Free = 0; }, true},
      {"5-Tone code name", [&] { s.FiveTone.Codes[9].Name.Set("N"); }, true},
      {"5-Tone code empty flag", [&] { s.FiveTone.Codes[9].Empty = 0; }, true},
      {"5-Tone PTT ID digit 24",
       [&] {
         // The length is set in both the live data and the image, so only digit 24 (index 23)
         // differs. A digit inside the length counts.
         s.FiveTone.PttIdEnd.CodeLength = 24;
         gFileData.Signal.FiveTone.PttIdEnd.CodeLength = 24;
         s.FiveTone.PttIdEnd.Code.c[23] = '5';
       },
       true},
      {"5-Tone info code name", [&] { s.FiveTone.InfoCodes[16].Name.Set("I"); }, true},
      {"5-Tone user tone", [&] { s.FiveTone.UserTones[15] = 1; }, true},
      {"5-Tone decode time", [&] { d.FiveToneDecodeTime = 1; }, true},
      {"TV frequency", [&] { d.TVChannels[5].Fre.Set("01000000"); }, true},
      {"welcome text", [&] { s.Option.WelcomeText.Set("Hi"); }, true},
      {"beep tone", [&] { d.RepPtt = 1; }, true},
      {"book name", [&] { d.CommBook[99].Name.Set("B"); }, true},
      {"scan priority", [&] { s.Scan.PriorityChannel2 = 3; }, true},
      {"alert", [&] { s.Alert.LoneWorkerTime = 6; }, true},
  };
  // Each case starts from fresh File New data. IsDataSaved must always be the opposite of
  // IsDataChanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRadioData();
    ASSERT_FALSE(IsDataChanged());
    c.edit();
    EXPECT_EQ(IsDataChanged(), c.changed);
    EXPECT_EQ(IsDataSaved(), !c.changed);
  }
}

}  // namespace
}  // namespace tq
