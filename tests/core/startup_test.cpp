// Start-up: the settings files, the language by locale, the serial port check, the feature
// flags, the decimal separator, the batch item flags and the factory marker.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/composition_root.h"
#include "app/startup.h"
#include "channel_editors/batch_flags.h"
#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/startup.h"
#include "factory_test/factory_gate.h"
#include "link/com_ports.h"
#include "link/link_settings.h"
#include "main_window/grid_state.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/locale_info.h"
#include "platform/port_list.h"
#include "support/leftovers.h"
#include "support/link_loop.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::IsLinkLoop;
using test::MakeLinkLoop;
using test::ReadBytes;
using test::TempDir;
using test::TempProgramFolder;
using test::UiScript;
using test::WriteBytes;

std::vector<uint8_t> Bytes(const std::string& rText) { return {rText.begin(), rText.end()}; }

// A program folder without anything a previous run may have left beside the program.
struct CleanFolder {
  TempProgramFolder folder;
  CleanFolder() {
    for (const char* name : {"\\Setting.ini", "\\BatchFun.ini", "\\TestData.ini"})
      fs::remove(folder.File(name));
  }
  std::string Setup() const { return folder.File("\\language\\mysetup.ini"); }
  std::string Key(const char* rKey) const {
    return GetPrivateProfileString("language", rKey, "<none>", Setup());
  }
};

struct StartupFixture : ::testing::Test {
  void TearDown() override {
    SetPortLister({});
    SetFixedLocale(0);
    RestoreUserDecimalSeparator();
    gLanguage = 1;
    gLangFile = "english.ini";
    gLangPath = "\\language\\english.ini";
  }
};

using StartupTest = StartupFixture;

enum class Setup { kPresent, kMissing, kEmpty, kUnreadable, kFirstRun, kNoNumbers };
enum class Flags { kMissing, kFull, kShort, kLinkLoop };  // kLinkLoop: BatchFun.ini too
enum class Marker { kAbsent, kRight, kWrong };

struct StartCase {
  const char* name;
  int32_t lcid;
  Setup setup;
  int configuredPort;                // comPort in mysetup.ini
  std::vector<int> ports;            // the ports present
  Flags flags;
  Marker marker;
  // expected
  int language;
  int comPort;
  const char* firstRunAfter;         // IsFirstRun in the file afterwards
  std::array<int16_t, 4> funEnable;
  int16_t testDataOn;
  const char* told = nullptr;        // the one message of a settings file not written
};

TEST_F(StartupTest, StartUpMatrix) {
  const std::array<int16_t, 4> kZero{0, 0, 0, 0};
  const std::array<int16_t, 4> kStored{1, -2, 0x0302, 0};
  const std::array<int16_t, 4> kShortRead{0x0201, 0x03, 0, 0};
  const std::array<int16_t, 4> kUnreadable{1, 1, 1, 0};
  const StartCase cases[] = {
      {"chinese locale, port present", 0x0804, Setup::kPresent, 3, {1, 3}, Flags::kFull,
       Marker::kAbsent, 2, 3, "0", kStored, 0},
      {"english locale, port present", 0x0409, Setup::kPresent, 3, {3}, Flags::kFull,
       Marker::kAbsent, 1, 3, "0", kStored, 0},
      {"taiwan locale starts in english", 0x0404, Setup::kPresent, 3, {3}, Flags::kFull,
       Marker::kAbsent, 1, 3, "0", kStored, 0},
      {"hong kong locale starts in english", 0x0C04, Setup::kPresent, 3, {3}, Flags::kFull,
       Marker::kAbsent, 1, 3, "0", kStored, 0},
      {"configured port absent: first listed", 0x0409, Setup::kPresent, 7, {33, 2, 5},
       Flags::kFull, Marker::kAbsent, 1, 33, "0", kStored, 0},
      {"no port at all", 0x0409, Setup::kPresent, 4, {}, Flags::kFull, Marker::kAbsent, 1, 0,
       "0", kStored, 0},
      {"first run", 0x0804, Setup::kFirstRun, 1, {1}, Flags::kFull, Marker::kAbsent, 2, 1, "0",
       kStored, 0},
      {"settings file missing", 0x0409, Setup::kMissing, 0, {2, 9}, Flags::kFull,
       Marker::kAbsent, 1, 2, "<none>", kStored, 0},
      {"settings file empty", 0x0409, Setup::kEmpty, 0, {4}, Flags::kFull, Marker::kAbsent, 1,
       4, "<none>", kStored, 0},
      {"settings file unreadable", 0x0409, Setup::kUnreadable, 0, {4}, Flags::kFull,
       Marker::kAbsent, 1, 4, "<none>", kStored, 0, "/language/mysetup.ini: Is a directory"},
      {"settings that are no numbers", 0x0409, Setup::kNoNumbers, 0, {6}, Flags::kFull,
       Marker::kAbsent, 1, 6, "abc", kStored, 0},
      {"feature flags missing", 0x0409, Setup::kPresent, 1, {1}, Flags::kMissing,
       Marker::kAbsent, 1, 1, "0", kZero, 0},
      {"feature flags short", 0x0409, Setup::kPresent, 1, {1}, Flags::kShort, Marker::kAbsent,
       1, 1, "0", kShortRead, 0},
      {"flag files that are link loops", 0x0409, Setup::kPresent, 1, {1}, Flags::kLinkLoop,
       Marker::kAbsent, 1, 1, "0", kUnreadable, 0, "/Setting.ini: Too many levels of symbolic links"},
      {"factory marker present", 0x0409, Setup::kPresent, 1, {1}, Flags::kFull, Marker::kRight,
       1, 1, "0", kStored, -1},
      {"factory marker with a wrong text", 0x0409, Setup::kPresent, 1, {1}, Flags::kFull,
       Marker::kWrong, 1, 1, "0", kStored, 0},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    CleanFolder f;
    UiScript ui;  // start-up asks nothing, but for a settings file it cannot write
    InstallFileTellers();  // a new run
    if (c.told) ui.ExpectMessage(f.folder.Path() + c.told);
    SetFixedLocale(c.lcid);
    std::vector<SerialPortEntry> ports;
    for (int n : c.ports) ports.push_back(FakePort(n));
    SetPortLister(FixedPortList(ports));

    fs::remove(f.Setup());
    std::string port = std::to_string(c.configuredPort);
    if (c.setup == Setup::kPresent)
      WriteBytes(f.Setup(), Bytes("[language]\r\nIsFirstRun=0\r\nSkin=1\r\ncomPort=" + port +
                                  "\r\nHandshaking=1\r\nStopBit=2\r\nFactoryFres=1\r\n"));
    if (c.setup == Setup::kFirstRun)
      WriteBytes(f.Setup(), Bytes("[language]\nIsFirstRun = 1 \ncomPort= " + port + "\n"));
    if (c.setup == Setup::kEmpty) WriteBytes(f.Setup(), {});
    if (c.setup == Setup::kUnreadable) fs::create_directory(f.Setup());
    if (c.setup == Setup::kNoNumbers)
      WriteBytes(f.Setup(), Bytes("[language]\nIsFirstRun=abc\ncomPort=COM1\nStopBit=\n"));

    if (c.flags == Flags::kFull)
      WriteBytes(f.folder.File("\\Setting.ini"), {1, 0, 0xFE, 0xFF, 2, 3, 0, 0});
    if (c.flags == Flags::kShort) WriteBytes(f.folder.File("\\Setting.ini"), {1, 2, 3});
    if (c.flags == Flags::kLinkLoop) {
      ASSERT_TRUE(MakeLinkLoop(f.folder.File("\\Setting.ini")));
      ASSERT_TRUE(MakeLinkLoop(f.folder.File("\\BatchFun.ini")));
    }
    if (c.marker == Marker::kRight)
      WriteBytes(f.folder.File("\\TestData.ini"), Bytes(FactoryMarkerText()));
    if (c.marker == Marker::kWrong)
      WriteBytes(f.folder.File("\\TestData.ini"), Bytes(FactoryMarkerText() + "x"));

    // The splash appears after the built-in texts and before the factory gate and the flags.
    gFunEnable = {9, 9, 9, 9};
    gTestDataOn = 0;
    gMsgWarning = {};
    int splashShown = 0;
    bool splashInOrder = false;
    Main([&] {
      ++splashShown;
      splashInOrder = !gMsgWarning[1].empty() && gTestDataOn == 0 &&
                      gFunEnable == std::array<int16_t, 4>{9, 9, 9, 9};
    });
    EXPECT_EQ(splashShown, 1);
    EXPECT_TRUE(splashInOrder);

    EXPECT_EQ(gLanguage, c.language);
    EXPECT_EQ(gLangPath, c.language == 2 ? "\\language\\chinese.ini" : "\\language\\english.ini");
    EXPECT_EQ(gLangFile, c.language == 2 ? "chinese.ini" : "english.ini");
    EXPECT_EQ(fs::path(gHelpFile).filename(), c.language == 2 ? "TQ_406NC.chm" : "TQ_406NE.chm");
    EXPECT_EQ(gComPort, c.comPort);
    if (c.setup != Setup::kUnreadable) {
      EXPECT_EQ(f.Key("comPort"), std::to_string(c.comPort));
    }
    EXPECT_EQ(f.Key("IsFirstRun"), c.firstRunAfter);
    EXPECT_EQ(gFunEnable, c.funEnable);
    EXPECT_EQ(gTestDataOn, c.testDataOn);
    if (c.setup == Setup::kPresent) {
      EXPECT_EQ(gHandshaking, 1);
      EXPECT_EQ(gStopBit, 2);
      EXPECT_EQ(gFactoryFres, 1);
      EXPECT_EQ(f.Key("Skin"), "1") << "read, never written";
    }
    if (c.flags == Flags::kMissing) {
      EXPECT_EQ(ReadBytes(f.folder.File("\\Setting.ini")).size(), 0u) << "created empty";
    }
    if (c.flags == Flags::kLinkLoop) {
      ShutDown();  // unreadable: left as it is, not replaced by a file of the flags
      EXPECT_TRUE(IsLinkLoop(f.folder.File("\\Setting.ini")));
      EXPECT_TRUE(IsLinkLoop(f.folder.File("\\BatchFun.ini")));
    } else {
      EXPECT_TRUE(FileExists(f.folder.File("\\BatchFun.ini")));
    }
  }
}

TEST_F(StartupTest, StartUpSetsTheFixedGlobals) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  gInitFromMenu = 1;
  gEditRow = 5;
  gPassWord = "1234";
  gEditCol = gTVRow = gTVCol = 3;
  gScanMenuOn = true;
  gHelpReady = false;
  gAlertMenuOn = false;
  gEchoLen = 7;
  Main();
  EXPECT_EQ(gInitFromMenu, 0);
  EXPECT_EQ(gEditRow, 0);
  EXPECT_EQ(gPassWord, "");
  EXPECT_EQ(gTVFreLow, 10.0);
  EXPECT_EQ(gTVFreHigh, 999.0);
  EXPECT_EQ(gProductName, "TQ_406N");
  EXPECT_EQ(gModelName, "TQ_406N");
  EXPECT_EQ(gDataVersion, "V200");
  EXPECT_EQ(gEditType, 0);
  EXPECT_EQ(gBandType, 0);
  EXPECT_EQ(gEchoLen, 0);
  EXPECT_EQ(gReadBlockSize, 16);
  EXPECT_EQ(gWriteBlockSize, 16);
  EXPECT_EQ(gIsVista, 0);
  EXPECT_EQ(gEditCol + gTVRow + gTVCol, 0);
  EXPECT_FALSE(gScanMenuOn);
  EXPECT_TRUE(gHelpReady);
  EXPECT_TRUE(gAlertMenuOn);
}

TEST_F(StartupTest, SecondStartLeavesFirstRunAlone) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(1)}));
  WriteBytes(f.Setup(), Bytes("[language]\nIsFirstRun=1\ncomPort=1\n"));
  Main();
  EXPECT_TRUE(gIsFirstRun);
  EXPECT_EQ(f.Key("IsFirstRun"), "0");
  Main();
  EXPECT_FALSE(gIsFirstRun);
  EXPECT_EQ(f.Key("IsFirstRun"), "0");
}

// A settings file that start-up cannot write stops nothing, and is told in one message naming
// the file and the reason, however many of its writes fail (the first-run flag and the port):
// a folder that cannot take the file's new content (the folder is then named), and a leftover
// at its temporary name that cannot be moved out of the way (the leftover is then named).
// Nothing changes.
TEST_F(StartupTest, UnwritableSettingsFileIsToldOnceAndDoesNotStopStartUp) {
  const struct {
    const char* name;
    bool leftover;                                           // other content at the temporary name
    std::function<int(DiskCall, const std::string&)> disk;  // the disk-call hook
    const char* reason;  // the name it gives (after the file's folder), and why
  } rows[] = {
      {"the file cannot be written", false,
       [](DiskCall rCall, const std::string& rPath) {
         return rCall == DiskCall::kCreate && rPath.ends_with("mysetup.ini.save-tmp") ? ENOSPC : 0;
       },
       ": No space left on device"},
      {"a leftover that cannot be moved aside", true,
       [](DiskCall rCall, const std::string& rPath) {
         return rCall == DiskCall::kRename && rPath.ends_with("mysetup.ini.save-tmp") ? EACCES : 0;
       },
       "/mysetup.ini.save-tmp: Permission denied"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CleanFolder f;
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(2)}));
    const std::vector<uint8_t> setup = Bytes("[language]\nIsFirstRun=1\ncomPort=5\n");
    WriteBytes(f.Setup(), setup);
    if (r.leftover) WriteBytes(f.Setup() + ".save-tmp", test::OtherSettingsText());
    UiScript ui;
    InstallFileTellers();  // a new run
    ui.ExpectMessage("The settings file mysetup.ini cannot be written");
    const DiskCallHook previous = SetDiskCallHook(r.disk);
    Main();
    SetDiskCallHook(previous);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string folder = fs::path(f.Setup()).parent_path().string();
    EXPECT_NE(ui.Messages()[0].find(folder + r.reason), std::string::npos) << ui.Messages()[0];
    EXPECT_EQ(gComPort, 2);
    EXPECT_EQ(ReadBytes(f.Setup()), setup) << "the old file stays whole";
    if (r.leftover) {
      EXPECT_EQ(ReadBytes(f.Setup() + ".save-tmp"), test::OtherSettingsText());
    }
    EXPECT_EQ(fs::exists(f.Setup() + ".save-tmp"), r.leftover);
  }
}

// A write stopped before its rename left a settings text of other content at the temporary
// name: the first start keeps it aside and says so, and every later start writes the settings
// file without a word; a port chosen then is remembered.
TEST_F(StartupTest, ALeftoverAtTheTemporaryNameBlocksNoLaterStart) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(2)}));
  WriteBytes(f.Setup(), Bytes("[language]\r\nIsFirstRun=1\r\ncomPort=1\r\n"));
  WriteBytes(f.Setup() + ".save-tmp", test::OtherSettingsText());
  {
    UiScript ui;
    ui.ExpectMessage(f.Setup() + ".save-tmp stood in the way of a write");
    Main();
  }
  EXPECT_EQ(f.Key("IsFirstRun"), "0");
  EXPECT_EQ(f.Key("comPort"), "2");
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(7)}));
  {
    UiScript ui;  // nothing to tell
    Main();
  }
  EXPECT_EQ(f.Key("comPort"), "7");
}

TEST(SettingTexts, ReadAsSwitchesAndNumbers) {
  struct Row {
    const char* text;
    bool asBool;
    int asInt;
  } rows[] = {{"1", true, 1},   {"0", false, 0},   {"", false, 0},     {"abc", false, 0},
              {"-1", true, -1}, {"True", true, 0}, {"2.5", true, 2},   {"3.5", true, 4},
              {"99999", true, 0}, {"COM3", false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(SettingAsBool(r.text), r.asBool);
    EXPECT_EQ(SettingAsInt(r.text), r.asInt);
  }
}

// --- Decimal separator ----------------------------------------------------------------------

double ParseWithRuntime(const char* rText) { return std::strtod(rText, nullptr); }

TEST_F(StartupTest, CommaSeparatorIsDotWhileRunningAndCommaAfterShutDown) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  SetDecimalSeparator(",");
  Main();
  Main();  // a second start keeps the user's separator to put back
  EXPECT_EQ(gUserDecimal, ",");
  EXPECT_EQ(GetDecimalSeparator(), ".");
  EXPECT_EQ(ParseWithRuntime("1.5"), 1.5);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_STREQ(text, "2.5");
  gFunEnable = {1, 2, 3, 4};
  ShutDown();
  EXPECT_EQ(GetDecimalSeparator(), ",");
  EXPECT_EQ(ReadBytes(f.folder.File("\\Setting.ini")),
            (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0}));
  ShutDown();  // a second run changes nothing
  EXPECT_EQ(GetDecimalSeparator(), ",");
  SetDecimalSeparator(".");
}

TEST_F(StartupTest, DotSeparatorIsLeftAlone) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  SetDecimalSeparator(".");
  std::string before = std::setlocale(LC_NUMERIC, nullptr);
  Main();
  EXPECT_EQ(GetDecimalSeparator(), ".");
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
  ShutDown();
  EXPECT_EQ(GetDecimalSeparator(), ".");
}

TEST_F(StartupTest, ErrorExitRestoresTheSeparator) {
  SetDecimalSeparator(",");
  try {
    DecimalSeparatorGuard guard;
    UseDotDecimalSeparator();
    EXPECT_EQ(GetDecimalSeparator(), ".");
    throw std::runtime_error("failure while running");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetDecimalSeparator(), ",");
  SetDecimalSeparator(".");
}

// --- "\Setting.ini" -------------------------------------------------------------------------

TEST(FeatureFlags, LoadAndSave) {
  CleanFolder f;
  std::string path = f.folder.File("\\Setting.ini");

  fs::create_directory(path);  // cannot be read as a file
  gFunEnable = {7, 7, 7, 7};
  LoadFeatureFlags();
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 1, 1, 0}));
  fs::remove(path);

  // A longer file keeps what lies after the record.
  WriteBytes(path, {1, 0, 2, 0, 3, 0, 4, 0, 0xAA, 0xBB});
  LoadFeatureFlags();
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 2, 3, 4}));
  gFunEnable = {-1, 0, 256, 5};
  EXPECT_TRUE(SaveFeatureFlags());
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 0, 1, 5, 0, 0xAA, 0xBB}));

  // A write that fails leaves the old file whole, and is told.
  SetWriteFaultHook([](const std::string&) { return true; });
  gFunEnable = {9, 9, 9, 9};
  {
    UiScript ui;
    InstallFileTellers();  // a new run
    ui.ExpectMessage("The settings file Setting.ini cannot be written");
    EXPECT_FALSE(SaveFeatureFlags());
  }
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 0, 1, 5, 0, 0xAA, 0xBB}));
}

// An exit with unchanged feature flags leaves "\Setting.ini" alone (content and time); a
// changed flag is written.
TEST_F(StartupTest, ExitWritesSettingIniOnlyWhenChanged) {
  CleanFolder f;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  const std::string path = f.folder.File("\\Setting.ini");
  const std::vector<uint8_t> stored{1, 0, 0, 0, 1, 0, 0, 0, 0xAA};
  WriteBytes(path, stored);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
  fs::last_write_time(path, old);
  Main();
  ShutDown();
  ShutDown();
  EXPECT_EQ(fs::last_write_time(path), old);
  EXPECT_EQ(ReadBytes(path), stored);

  gFunEnable[3] = 1;
  ShutDown();
  EXPECT_NE(fs::last_write_time(path), old);
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 1, 0, 0xAA}));
}

// "\Setting.ini" removed while the program runs is written anew at exit, with the record of the
// feature flags, whatever stood there at the start and whether a flag changed meanwhile: a file
// that is not there does not hold the record, so the exit changes it, and it is no file that
// cannot be read, to be refused and told.
TEST_F(StartupTest, ASettingIniRemovedWhileTheProgramRunsIsWrittenAtExit) {
  const struct {
    const char* name;
    bool present;
    std::vector<uint8_t> bytes;
  } starts[] = {
      {"none at the start (the start creates it empty)", false, {}},
      {"an empty file", true, {}},
      {"the record", true, {1, 0, 0, 0, 1, 0, 0, 0}},
      {"the record and more", true, {1, 0, 2, 0, 3, 0, 4, 0, 0xAA}},
  };
  for (const auto& start : starts) {
    for (const bool changed : {false, true}) {
      SCOPED_TRACE(std::string(start.name) + (changed ? ", a flag changed while running" : ""));
      CleanFolder f;
      SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
      const std::string path = f.folder.File("\\Setting.ini");
      if (start.present) WriteBytes(path, start.bytes);
      UiScript ui;  // no message
      InstallFileTellers();  // a new run
      Main();
      ASSERT_TRUE(fs::exists(path));
      if (changed) gFunEnable[1] = int16_t(gFunEnable[1] + 1);
      fs::remove(path);
      ShutDown();
      std::vector<uint8_t> record;
      for (int16_t flag : gFunEnable) record.insert(record.end(), {uint8_t(flag & 0xFF), uint8_t(uint16_t(flag) >> 8)});
      EXPECT_EQ(ReadBytes(path), record);
    }
  }
}

// --- "\BatchFun.ini" ------------------------------------------------------------------------

TEST(BatchFlags, LoadDefaultsShortLongAndUnreadable) {
  CleanFolder f;
  std::string path = f.folder.File("\\BatchFun.ini");
  std::array<uint8_t, 22> defaults;
  defaults.fill(1);
  defaults[20] = 0;

  gBatchFun.fill(0);
  LoadBatchFun();  // missing: defaults, file created with them
  EXPECT_EQ(gBatchFun, defaults);
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(defaults.begin(), defaults.end()));

  std::vector<uint8_t> stored(22, 0);
  stored[3] = 5;
  stored[20] = 1;
  stored[21] = 1;
  WriteBytes(path, stored);
  LoadBatchFun();
  EXPECT_EQ(gBatchFun[3], 5);
  EXPECT_EQ(gBatchFun[20], 0) << "flag 20 is always cleared";
  EXPECT_EQ(gBatchFun[21], 1);
  EXPECT_EQ(ReadBytes(path), stored) << "loading writes nothing";

  WriteBytes(path, {1, 1, 1});  // short: the missing flags are off
  gBatchFun.fill(1);
  LoadBatchFun();
  EXPECT_EQ(gBatchFun[2], 1);
  EXPECT_EQ(gBatchFun[3], 0);
  EXPECT_EQ(gBatchFun[21], 0);
  EXPECT_TRUE(SaveBatchFun());
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{1, 1, 1})) << "it reads as the flags: left alone";
  gBatchFun[21] = 1;
  EXPECT_TRUE(SaveBatchFun());
  EXPECT_EQ(ReadBytes(path).size(), 22u);

  std::vector<uint8_t> longer(30, 0x11);
  WriteBytes(path, longer);
  LoadBatchFun();
  gBatchFun[0] = 0;
  EXPECT_TRUE(SaveBatchFun());
  std::vector<uint8_t> after = ReadBytes(path);
  ASSERT_EQ(after.size(), 30u);
  EXPECT_EQ(after[0], 0);
  EXPECT_EQ(after[20], 0);
  EXPECT_EQ(after[22], 0x11) << "bytes after the record stay";

  fs::remove(path);
  fs::create_directory(path);  // exists but cannot be read
  gBatchFun.fill(0);
  LoadBatchFun();
  EXPECT_EQ(gBatchFun, (std::array<uint8_t, 22>{})) << "every flag stays off";
  EXPECT_EQ(IsBatchItemOn(0), 0);
  EXPECT_EQ(IsBatchItemOn(7), 1);
}

// --- "\TestData.ini" ------------------------------------------------------------------------

TEST(FactoryGate, MarkerTexts) {
  const std::string marker = FactoryMarkerText();
  EXPECT_EQ(marker, TQ_FACTORY_MARKER_TEXT);
  auto withTail = [&](std::string rHead, size_t rSize, char rFill) {
    rHead.resize(rSize, rFill);
    return rHead;
  };
  std::string lower = marker;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Row {
    const char* name;
    std::optional<std::string> content;  // nothing: no file
    int16_t on;
  } rows[] = {
      {"no file", std::nullopt, 0},
      {"the text alone", marker, -1},
      {"the text and zero bytes", withTail(marker, 128, '\0'), -1},
      {"the text and blanks", withTail(marker, 128, ' '), -1},
      {"only the first 128 bytes count", withTail(withTail(marker, 128, '\0'), 300, 'x'), -1},
      {"blanks and then zero bytes", withTail(marker + "  ", 128, '\0'), 0},
      {"other case", lower, 0},
      {"leading blank", " " + marker, 0},
      {"another character", marker + "!", 0},
      {"empty file", std::string(), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CleanFolder f;
    if (r.content) WriteBytes(f.folder.File("\\TestData.ini"), Bytes(*r.content));
    gTestData.fill(0x5A);
    gTedData.fill(0xA5);
    gTestDataOn = 7;
    CheckFactoryMode();
    EXPECT_EQ(gTestDataOn, r.on);
    EXPECT_EQ(gTestData, (std::array<uint8_t, 32>{}));
    EXPECT_EQ(gTedData, (std::array<uint8_t, 32>{}));
  }
  CleanFolder f;
  fs::create_directory(f.folder.File("\\TestData.ini"));  // cannot be read
  gTestDataOn = 0;
  CheckFactoryMode();
  EXPECT_EQ(gTestDataOn, 0);
}

// --- Serial ports ---------------------------------------------------------------------------

TEST(SerialPorts, NumbersFollowTheDeviceName) {
  struct Row {
    const char* device;
    int number;
  } rows[] = {{"ttyS0", 1},     {"ttyS31", 32},   {"ttyS32", 0},   {"ttyUSB0", 33},
              {"ttyUSB1", 34},  {"ttyACM0", 65},  {"ttyAMA2", 99}, {"rfcomm0", 113},
              {"tty0", 0},      {"ttyS", 0},      {"ttyUSBx", 0},  {"ttyS001", 0},   {"ttyS01", 0},
              {"console", 0}};
  for (const Row& r : rows) EXPECT_EQ(PortNumberOfDevice(r.device), r.number) << r.device;
}

TEST(SerialPorts, PresenceAndFirstPortFromTheList) {
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(33), FakePort(1), FakePort(105)}));
  EXPECT_TRUE(IsComPortPresent(1));
  EXPECT_TRUE(IsComPortPresent(105));
  EXPECT_FALSE(IsComPortPresent(2));
  EXPECT_FALSE(IsComPortPresent(0));
  EXPECT_EQ(GetFirstComPort(), 33);
  EXPECT_EQ(DeviceOfPort(105), "/dev/fake-com105");
  EXPECT_EQ(DeviceOfPort(2), "");
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  EXPECT_EQ(GetFirstComPort(), 0);
  EXPECT_FALSE(IsComPortPresent(0));
  SetPortLister({});
}

// The port list scanned from port folders of the test's own: hardware ports take the numbers
// of their device names, a symbolic link to a pseudo-terminal (a virtual port) takes a number
// from COM129 on by its link's name, whatever that name looks like; the list is ordered.
TEST(SerialPorts, TheListScansThePortFoldersAndNumbersVirtualPortsByTheirLinks) {
  TempDir folders;
  const std::string tty = folders.File("tty"), dev = folders.File("dev");
  fs::create_directories(tty);
  fs::create_directories(dev);
  auto hardware = [&](const std::string& rName, const char* rType) {
    fs::create_directories(tty + "/" + rName + "/device");
    if (rType) WriteBytes(tty + "/" + rName + "/type", std::vector<uint8_t>(rType, rType + 2));
    WriteBytes(dev + "/" + rName, {0});
  };
  hardware("ttyS0", "4\n");
  hardware("ttyS1", "0\n");  // no UART behind it
  hardware("ttyUSB0", nullptr);
  hardware("ttyACM2", nullptr);
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string pty = ptsname(master);
  fs::create_symlink(pty, dev + "/ttyUSB5");  // named like hardware, yet a virtual port
  fs::create_symlink(dev + "/ttyUSB0", dev + "/ttyLinkToUSB0");  // names a listed port again

  const PortFolders previous = SetPortFolders({tty, dev});
  const std::vector<SerialPortEntry> ports = ListSerialPorts();
  ASSERT_EQ(ports.size(), 4u);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, dev + "/ttyS0"}, {33, dev + "/ttyUSB0"}, {67, dev + "/ttyACM2"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ports[i].number, expected[i].first);
    EXPECT_EQ(ports[i].device, expected[i].second);
  }
  const SerialPortEntry& virtualPort = ports[3];
  EXPECT_EQ(virtualPort.device, dev + "/ttyUSB5");
  EXPECT_GE(virtualPort.number, 129);
  EXPECT_LE(virtualPort.number, 255);
  for (const SerialPortEntry& port : ports) EXPECT_EQ(port.name, "COM" + std::to_string(port.number));
  EXPECT_EQ(GetFirstComPort(), 1);
  EXPECT_TRUE(IsComPortPresent(virtualPort.number));
  EXPECT_EQ(DeviceOfPort(virtualPort.number), dev + "/ttyUSB5");
  EXPECT_FALSE(IsComPortPresent(38)) << "ttyUSB5 is a link, not the hardware port COM38";
  EXPECT_EQ(ListSerialPorts()[3].number, virtualPort.number) << "the same link keeps its number";
  SetPortFolders(previous);
  close(master);
}

}  // namespace
}  // namespace tq
