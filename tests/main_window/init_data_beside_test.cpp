// The init data are read whatever stands beside them: another program's file, an empty file, a
// journal, a folder or a link at any name a save of the init files would use. Start-up, File >
// New and Settings > Init each read the init files at their own names and leave the init folder
// as it was: no call that changes the disk is made there. They say nothing, but where an open of
// the same files says they may be from two saves: then each read says so once.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "app/startup.h"
#include "core/app_globals.h"
#include "core/file_messages.h"
#include "support/message_log.h"
#include "core/startup.h"
#include "main_window_fixture.h"
#include "platform/file_io.h"
#include "platform/group_journal.h"
#include "platform/group_write.h"
#include "platform/locale_info.h"
#include "platform/program_folder.h"
#include "support/folder_listing.h"
#include "support/language_file.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClearAll = "All data will be cleared.";
constexpr const char* kInitRx = "014712500";  // channel 1 of the init file, and of no default

class InitDataBeside : public MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetFixedLocale(0x0409);
    mData = ProgramFile("\\Init\\TQ_406N_0.dat");
  }
  void TearDown() override {
    SetFixedLocale(0);
    RestoreUserDecimalSeparator();
    gTestDataOn = 0;
    fs::remove(ProgramFile("\\TestData.ini"));
    MainWindowTest::TearDown();
  }

  // The init files: six channels, channel 1 at 147.125 MHz, a welcome text and test bytes of
  // their own. Nothing else stands in the init folder.
  void WriteInitFiles() {
    fs::remove_all(fs::path(mData).parent_path());
    fs::create_directories(fs::path(mData).parent_path());
    RadioData data = gRadioData;
    data.ChannelCount = 6;
    data.Signal.Option.WelcomeText.Set("INITDATA");
    std::vector<uint8_t> channels;
    for (int n = 1; n <= 6; ++n) {
      ChannelData channel = MakeChannel(n, "145.00000");
      if (n == 1) channel.RxFre.Set(kInitRx);
      AppendRecord(channels, channel);
    }
    WriteBytes(mData, StoreRecord(data));
    WriteBytes(CompanionPath(mData, "fre"), channels);
    WriteBytes(CompanionPath(mData, "ted"), std::vector<uint8_t>(kTestDataSize, 0x5A));
  }

  // The files of the init group: data, channel and test-data file.
  std::vector<std::string> InitFiles() const { return {mData, CompanionPath(mData, "fre"), CompanionPath(mData, "ted")}; }

  // A journal of a save into the init files: their bytes before, others after.
  std::vector<uint8_t> JournalOfASave() const {
    std::vector<journal::Entry> entries;
    for (const std::string& path : InitFiles()) {
      const std::vector<uint8_t> other = {'o', 't', 'h', 'e', 'r'};
      entries.push_back({fs::path(path).filename().string(), true, true, journal::SumOf(ReadBytes(path)),
                         journal::SumOf(other)});
    }
    return journal::Bytes(entries);
  }

  // The init data were read: channel 1 of the init file, its welcome text, rChannels of its
  // channels, and in factory mode its test bytes.
  void ExpectInitData(int rChannels, bool rFactory) {
    EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str(), "INITDATA");
    EXPECT_EQ(gRadioData.ChannelCount, rChannels);
    EXPECT_EQ(gChannels[0].RxFre.Raw(), kInitRx);
    TestBytes expected{};
    if (rFactory) expected.fill(0x5A);
    EXPECT_EQ(gTestData, expected);
    EXPECT_FALSE(IsDataChanged());
  }

  // Other data, counted as unchanged, so that a read of the init data shows.
  static void OtherData() {
    gRadioData.Signal.Option.WelcomeText.Set("OTHER");
    gRadioData.ChannelCount = 1;
    gChannels[0].RxFre.Set("043000000");
    gTestData.fill(0);
    CopyDataToImage();
  }

  // Whether an open of a copy of the init folder as it stands says that the files it opens may be
  // of two saves.
  bool AnOpenSaysTheyMayMix() {
    TempDir copy;
    const std::string data = copy.File(fs::path(mData).filename().string());
    fs::copy(fs::path(mData).parent_path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    MessageLog log;
    OpenDataFile(data);
    return log.SaidTheFilesMayMix();
  }

  // What each way of reading the init data is to say: nothing, or rTold once.
  static void ExpectTold(UiScript& rUi, const std::string& rTold) {
    if (!rTold.empty()) rUi.ExpectMessage(rTold);
  }

  // Start-up, File > New and Settings > Init, each from other data: each reads the init data
  // (in factory mode its test bytes too, once the mode is known), or with rRead false keeps the
  // defaults, and each says rTold once (nothing where it is empty). rUi fails a message not
  // expected.
  void ExpectEachWayReadsTheInitData(UiScript& rUi, bool rFactory, const std::string& rTold = "", bool rRead = true) {
    const auto expect = [&](int rChannels, bool rWithTestBytes) {
      if (rRead) {
        ExpectInitData(rChannels, rWithTestBytes);
        return;
      }
      EXPECT_NE(gRadioData.Signal.Option.WelcomeText.Str(), "INITDATA");
      EXPECT_EQ(gRadioData.ChannelCount, 1);
      EXPECT_EQ(gChannels[0].RxFre.Raw(), "043000000");
      EXPECT_FALSE(IsDataChanged());
    };
    {
      SCOPED_TRACE("start-up");
      gTestDataOn = 0;
      OtherData();
      ExpectTold(rUi, rTold);
      Main();
      expect(4, false);  // the factory mode is known only after the init data are read
      EXPECT_EQ(gTestDataOn != 0, rFactory);
    }
    {
      SCOPED_TRACE("File > New");
      OtherData();
      rUi.ExpectMessage(kClearAll, kAnswerOk);
      ExpectTold(rUi, rTold);
      Window().mnuFileNew_Click();
      expect(4, rFactory);
    }
    {
      SCOPED_TRACE("Settings > Init");
      OtherData();
      ExpectTold(rUi, rTold);
      Window().MnuSetInit_Click();
      expect(6, rFactory);
    }
    EXPECT_TRUE(rUi.Empty()) << "a way did not say what it was to say";
  }

  std::string mData;
};

// Every name a save of the init files uses beside them, with every kind of thing there, in plain
// and in factory mode.
TEST_F(InitDataBeside, StartUpFileNewAndInitReadTheInitFilesWhateverStandsBesideThem) {
  const std::string journalPath = GroupJournalPath(mData);
  std::vector<std::string> helperNames = {journalPath};
  for (const std::string& path : InitFiles()) {
    helperNames.push_back(NewFilePath(path));
    helperNames.push_back(OldFilePath(path));
  }
  const struct {
    const char* name;
    std::function<void(InitDataBeside&, const std::string&)> make;
  } kinds[] = {
      {"another program's file",
       [](InitDataBeside&, const std::string& rPath) {
         const std::string text = "GIF89a another program's picture, nothing of this program's";
         WriteBytes(rPath, {text.begin(), text.end()});
       }},
      {"an empty file", [](InitDataBeside&, const std::string& rPath) { WriteBytes(rPath, {}); }},
      {"a journal of the program",
       [](InitDataBeside& rTest, const std::string& rPath) { WriteBytes(rPath, rTest.JournalOfASave()); }},
      {"a folder",
       [](InitDataBeside&, const std::string& rPath) {
         fs::create_directory(rPath);
         WriteBytes(rPath + "/inside.txt", {'i'});
       }},
      {"a link to the init data file",
       [](InitDataBeside& rTest, const std::string& rPath) {
         fs::create_symlink(fs::path(rTest.mData).filename(), rPath);
       }},
      {"a link to nothing",
       [](InitDataBeside&, const std::string& rPath) { fs::create_symlink("nothing-there", rPath); }},
  };
  const std::string initFolder = fs::path(mData).parent_path().string();
  std::vector<std::string> changes;  // the calls that change the disk in the init folder
  int toldMayMix = 0;  // the states in which an open says the files may be of two saves
  const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    if (!LooksOrReads(rCall) && rPath.starts_with(initFolder)) changes.push_back(rPath);
    return 0;
  });
  for (bool factory : {false, true}) {
    for (const std::string& helper : helperNames) {
      for (const auto& kind : kinds) {
        SCOPED_TRACE(std::string(factory ? "factory mode: " : "plain mode: ") + kind.name + " at " +
                     fs::path(helper).filename().string());
        WriteInitFiles();
        kind.make(*this, helper);
        if (factory) WriteBytes(ProgramFile("\\TestData.ini"), {FactoryMarkerText().begin(), FactoryMarkerText().end()});
        else fs::remove(ProgramFile("\\TestData.ini"));
        const auto before = FolderListing(initFolder);
        const bool mayMix = AnOpenSaysTheyMayMix();
        toldMayMix += mayMix;
        changes.clear();
        UiScript ui;  // a message the init read shows fails the test, but the one expected
        ExpectEachWayReadsTheInitData(ui, factory, mayMix ? InitMayMixText(mData) : "");
        EXPECT_EQ(FolderListing(initFolder), before) << "the init folder changed";
        EXPECT_EQ(changes, std::vector<std::string>{}) << "a call that changes the disk was made in the init folder";
      }
    }
  }
  SetDiskCallHook(previous);
  EXPECT_GT(toldMayMix, 0) << "no state beside the init files was one an open calls a possible mix";
}

// In plain mode the init read does not use the test-data file: a folder, a FIFO or a socket at its
// name, another user's file there that cannot be read, or one whose read fails, never costs the
// init data. Nor does a journal that cannot be read (another user's, or one whose read fails)
// with nothing else of a save beside init files whole at their own names: they are read as they
// stand, without a word. Beside a stopped save's new files, such a journal leaves the read unable
// to know which save the files at the own names are of: it reads nothing, and says so once,
// naming the journal and the reason. An init data file that cannot be read, with nothing of a save
// beside it, is a plain failure: the defaults stay, without a word. Start-up, File > New and
// Settings > Init each change nothing in the init folder.
TEST_F(InitDataBeside, StartUpFileNewAndInitReadPastWhatTheReadDoesNotUseOrCannotRead) {
  const std::string ted = CompanionPath(mData, "ted"), journalPath = GroupJournalPath(mData);
  const auto stoppedSave = [](InitDataBeside& rTest) {
    WriteBytes(GroupJournalPath(rTest.mData), rTest.JournalOfASave());
    for (const std::string& path : rTest.InitFiles()) WriteBytes(NewFilePath(path), {'o', 't', 'h', 'e', 'r'});
  };
  // Refused: the open of a file of another user's of mode 600 (EACCES), or a read of it (EIO).
  const struct {
    const char* name;
    std::function<void(InitDataBeside&)> make;
    std::string failing;  // the path whose open or read fails
    DiskCall call = DiskCall::kOpen;
    int error = EACCES;
    std::string told;  // what each way says, once (nothing: it reads the init data silently)
    bool read = true;  // with nothing told, each way reads the init data (else keeps the defaults)
  } cases[] = {
      {"a folder at the test-data file's name", [&](InitDataBeside&) {
         fs::remove(ted);
         fs::create_directory(ted);
         WriteBytes(ted + "/inside.txt", {'i'});
       }, ""},
      {"a FIFO at the test-data file's name", [&](InitDataBeside&) {
         fs::remove(ted);
         ASSERT_EQ(::mkfifo(ted.c_str(), 0600), 0);
       }, ""},
      {"a socket at the test-data file's name", [&](InitDataBeside&) {
         fs::remove(ted);
         ASSERT_EQ(::mknod(ted.c_str(), S_IFSOCK | 0600, 0), 0);
       }, ""},
      {"another user's test-data file", [](InitDataBeside&) {}, ted},
      {"a test-data file whose read fails", [](InitDataBeside&) {}, ted, DiskCall::kRead, EIO},
      {"another user's journal alone", [&](InitDataBeside& rTest) { WriteBytes(journalPath, rTest.JournalOfASave()); },
       journalPath},
      {"a journal alone whose read fails", [&](InitDataBeside& rTest) { WriteBytes(journalPath, rTest.JournalOfASave()); },
       journalPath, DiskCall::kRead, EIO},
      {"another user's journal beside a stopped save's new files", stoppedSave, journalPath, DiskCall::kOpen, EACCES,
       InitNotReadText(mData, "9221", journalPath)},
      {"a journal whose read fails beside a stopped save's new files", stoppedSave, journalPath, DiskCall::kRead, EIO,
       InitNotReadText(mData, "9224", journalPath)},
      {"a journal whose look fails beside a stopped save's new files", stoppedSave, journalPath, DiskCall::kLook, EIO,
       InitNotReadText(mData, "9224", journalPath)},
      // A plain failure to read, with nothing of a save beside the init files: not told.
      {"another user's init data file", [](InitDataBeside&) {}, mData, DiskCall::kOpen, EACCES, "", false},
      {"an init data file whose read fails", [](InitDataBeside&) {}, mData, DiskCall::kRead, EIO, "", false},
  };
  const std::string initFolder = fs::path(mData).parent_path().string();
  std::vector<std::string> changes;  // the calls that change the disk in the init folder
  std::string failing;
  DiskCall failingCall = DiskCall::kOpen;
  int error = 0;
  const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    if (!LooksOrReads(rCall) && rPath.starts_with(initFolder)) changes.push_back(rPath);
    return rPath == failing && rCall == failingCall ? error : 0;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteInitFiles();
    c.make(*this);
    fs::remove(ProgramFile("\\TestData.ini"));
    failing = c.failing;
    failingCall = c.call;
    error = c.error;
    const auto before = FolderListing(initFolder);
    changes.clear();
    UiScript ui;  // a message the init read shows fails the test, but the one expected
    ExpectEachWayReadsTheInitData(ui, false, c.told, c.told.empty() && c.read);
    failing.clear();
    EXPECT_EQ(FolderListing(initFolder), before) << "the init folder changed";
    EXPECT_EQ(changes, std::vector<std::string>{}) << "a call that changes the disk was made in the init folder";
  }
  SetDiskCallHook(previous);
}

// A factory save of new init data over old ones in which the test data did not change (the
// journal gives the test-data file the same old and new content), stopped after its renames and
// before it removed the set-aside files; then the test-data file at its own name is removed or
// emptied. Its content stands at its set-aside name, which holds both sides: the new init data
// are whole, as an open of them finds. Start-up, File > New and Settings > Init read them, in
// plain and in factory mode, without a word, and change nothing.
TEST_F(InitDataBeside, AStoppedSaveThatKeptTheTestDataIsReadAsItsNewVersionWhateverStandsAtTheTestDataFile) {
  const std::string initFolder = fs::path(mData).parent_path().string();
  for (bool removed : {true, false}) {
    for (bool factory : {false, true}) {
      SCOPED_TRACE(std::string(factory ? "factory mode, " : "plain mode, ") + "the test-data file " +
                   (removed ? "removed" : "emptied"));
      // The old init data set aside, the new ones in place, and the journal of that save.
      WriteInitFiles();
      RadioData old = gRadioData;
      old.ChannelCount = 6;
      old.Signal.Option.WelcomeText.Set("OLDDATA");
      std::vector<uint8_t> oldChannels;
      for (int n = 1; n <= 6; ++n) AppendRecord(oldChannels, MakeChannel(n, "146.00000"));
      const std::vector<std::vector<uint8_t>> oldFiles = {StoreRecord(old), oldChannels,
                                                          ReadBytes(CompanionPath(mData, "ted"))};
      std::vector<journal::Entry> entries;
      for (size_t i = 0; i < InitFiles().size(); ++i) {
        const std::string path = InitFiles()[i];
        WriteBytes(OldFilePath(path), oldFiles[i]);
        entries.push_back({fs::path(path).filename().string(), true, true, journal::SumOf(oldFiles[i]),
                           journal::SumOf(ReadBytes(path))});
      }
      WriteBytes(GroupJournalPath(mData), journal::Bytes(entries));
      const std::string ted = CompanionPath(mData, "ted");
      if (removed) fs::remove(ted);
      else WriteBytes(ted, {});
      if (factory) WriteBytes(ProgramFile("\\TestData.ini"), {FactoryMarkerText().begin(), FactoryMarkerText().end()});
      else fs::remove(ProgramFile("\\TestData.ini"));
      const auto before = FolderListing(initFolder);
      UiScript ui;  // a message the init read shows fails the test
      ExpectEachWayReadsTheInitData(ui, factory);
      EXPECT_EQ(FolderListing(initFolder), before) << "the init folder changed";
    }
  }
}

// The fallback init data, where the product's own init file is missing: a save into them stopped
// while their data file stood only at its set-aside name (the journal's old version, which the
// open puts back), beside a folder at the name of their channel file, which the fallback's read
// does not use. Whether they are there to be read is asked with the files the read uses, as the
// read itself asks; and the product's own init data, of which nothing but a journal that cannot
// be read is left, are not there. Start-up and File New read the fallback's settings, not the
// bare defaults. Where the product's journal that cannot be read stands beside the new files of a
// save into them, the product's init data are there but cannot be told apart: each read keeps the
// defaults and says so once, never taking the fallback's data in their place without a word.
TEST_F(InitDataBeside, TheFallbackInitDataAreFoundPastAFileTheirReadDoesNotUse) {
  const std::string fallback = ProgramFile("\\Init\\TQ-406N_0.dat"), journalPath = GroupJournalPath(mData);
  const std::string initFolder = fs::path(fallback).parent_path().string();
  std::string failing;  // a path whose open fails, as another user's file of mode 600 does
  const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    return rPath == failing && rCall == DiskCall::kOpen ? EACCES : 0;
  });
  enum Product { kNone, kJournalAlone, kJournalBesideNewFiles };
  for (Product product : {kNone, kJournalAlone, kJournalBesideNewFiles}) {
    SCOPED_TRACE(product == kNone           ? "no product's init data"
                 : product == kJournalAlone ? "the product's init data: a journal that cannot be read"
                                            : "the product's init data: a stopped save's new files beside a journal "
                                              "that cannot be read");
    fs::remove_all(initFolder);
    fs::create_directories(initFolder);
    RadioData data = gRadioData;
    data.ChannelCount = 0;
    data.Signal.Option.WelcomeText.Set("FALLBACK");
    const std::vector<uint8_t> dataFile = StoreRecord(data), other = {'o', 't', 'h', 'e', 'r'};
    WriteBytes(OldFilePath(fallback), dataFile);
    const std::vector<std::string> group = {fallback, CompanionPath(fallback, "fre"), CompanionPath(fallback, "ted")};
    const std::vector<journal::Entry> entries = {
        {fs::path(group[0]).filename().string(), true, true, journal::SumOf(dataFile), journal::SumOf(other)},
        {fs::path(group[1]).filename().string(), false, true, {}, {}},
        {fs::path(group[2]).filename().string(), false, false, {}, {}}};
    WriteBytes(GroupJournalPath(fallback), journal::Bytes(entries));
    fs::create_directory(group[1]);
    WriteBytes(group[1] + "/inside.txt", {'i'});
    if (product != kNone) WriteBytes(journalPath, journal::Bytes(entries));  // its content is never read
    if (product == kJournalBesideNewFiles)
      for (const std::string& path : InitFiles()) WriteBytes(NewFilePath(path), other);
    failing = product != kNone ? journalPath : "";
    const std::string told = product == kJournalBesideNewFiles ? InitNotReadText(mData, "9221", journalPath) : "";
    fs::remove(ProgramFile("\\TestData.ini"));
    const auto before = FolderListing(initFolder);
    UiScript ui;
    gTestDataOn = 0;
    OtherData();
    ExpectTold(ui, told);
    Main();
    EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str() == "FALLBACK", product != kJournalBesideNewFiles)
        << "start-up: " << gRadioData.Signal.Option.WelcomeText.Str();
    OtherData();
    ui.ExpectMessage(kClearAll, kAnswerOk);
    ExpectTold(ui, told);
    Window().mnuFileNew_Click();
    EXPECT_EQ(gRadioData.Signal.Option.WelcomeText.Str() == "FALLBACK", product != kJournalBesideNewFiles)
        << "File > New: " << gRadioData.Signal.Option.WelcomeText.Str();
    if (product != kJournalBesideNewFiles) {
      EXPECT_EQ(gRadioData.ChannelCount, 1);
    }
    EXPECT_TRUE(ui.Empty()) << "a read did not say what it was to say";
    EXPECT_EQ(FolderListing(initFolder), before) << "the init folder changed";
  }
  SetDiskCallHook(previous);
}

}  // namespace
}  // namespace tq::test
