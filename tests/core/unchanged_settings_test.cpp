// A start, an exit and a dialog that change no setting write nothing: each settings writer leaves
// a file that reads as what it would write alone, however that file is written (other line ends,
// blanks, quotes, a short record whose missing bytes read as zeros), so a program folder that
// cannot be written tells nothing then. A write that changes a setting is made, and its failure
// told once per run and file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "app/composition_root.h"
#include "app/startup.h"
#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "core/app_globals.h"
#include "core/startup.h"
#include "factory_test/port_search.h"
#include "link/link_settings.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::TempProgramFolder;
using test::UiScript;
using test::WriteBytes;

using Bytes = std::vector<uint8_t>;
Bytes Text(const std::string& rText) { return {rText.begin(), rText.end()}; }

std::string SetupPath() { return ProgramFile("\\language\\mysetup.ini"); }

// A program folder that cannot be written: every call that would change the disk fails, as on a
// read-only file system (tests run as root, whom file modes do not stop), and is counted; looks
// and reads go ahead. rUnreadable, when set, also fails the opening of that file for reading.
struct ReadOnlyFolder {
  std::set<std::string> changed;  // the paths a call tried to change
  DiskCallHook previous;
  explicit ReadOnlyFolder(const std::string& rUnreadable = "") {
    previous = SetDiskCallHook([this, rUnreadable](DiskCall rCall, const std::string& rPath) {
      if (rCall == DiskCall::kOpen && !rUnreadable.empty() && rPath == rUnreadable) return EIO;
      if (LooksOrReads(rCall)) return 0;
      changed.insert(rPath);
      return EROFS;
    });
  }
  ~ReadOnlyFolder() { SetDiskCallHook(std::move(previous)); }
};

// The identity of a file's content on disk: a write replaces it (a new inode) or changes its
// time and bytes.
struct Stamp {
  ino_t inode = 0;
  int64_t modified = 0;
  Bytes bytes;
  bool operator==(const Stamp&) const = default;
};
void PrintTo(const Stamp& rStamp, std::ostream* rOut) {
  *rOut << "inode " << rStamp.inode << ", modified " << rStamp.modified << ", " << rStamp.bytes.size() << " bytes";
}
Stamp StampOf(const std::string& rPath) {
  struct stat st {};
  if (::stat(rPath.c_str(), &st) != 0) return {};
  return {st.st_ino, int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, ReadBytes(rPath)};
}

// A settings writer of the program: the file it writes, forms of that file that read as what it
// writes, a file it changes, and the write itself (true when the file holds its settings after).
struct Writer {
  const char* name;
  std::function<std::string()> path;
  std::vector<std::pair<const char*, Bytes>> holds;
  Bytes differs;
  std::function<bool()> write;
  bool throughFileLayer = true;  // else Qt's settings store, whose calls the disk hook does not see
};

std::vector<Writer> SettingsWriters(const TempDir& rStore) {
  gComPort = 3;
  gHandshaking = 0;
  gStopBit = 1;
  DefaultBatchFun();
  gBatchFun[21] = 0;  // the record ends in a zero, which a short file may lack
  gFunEnable = {1, 0, 1, 0};
  const Bytes batch(gBatchFun.begin(), gBatchFun.end());
  const Bytes feature{1, 0, 0, 0, 1, 0, 0, 0};
  Bytes batchChanged = batch, featureChanged = feature;
  batchChanged[0] = 0;
  featureChanged[6] = 1;
  auto longer = [](Bytes rBytes) {
    rBytes.insert(rBytes.end(), {0xAA, 0xBB});
    return rBytes;
  };
  auto cut = [](const Bytes& rBytes, size_t rKeep) { return Bytes(rBytes.begin(), rBytes.begin() + long(rKeep)); };
  const std::string store = rStore.File("TQ_406N.ini");
  return {
      {"the port of mysetup.ini (start-up, the port dialog)",
       SetupPath,
       {{"as written", Text("[language]\r\nIsFirstRun=0\r\ncomPort=3\r\n")},
        {"as shipped, lines ending in LF", Text("[language]\nIsFirstRun=0\nSkin=0\ncomPort=3\nHandshaking=0\n")},
        {"blanks, quotes, another case, a UTF-8 mark, no last line end",
         Text("\xEF\xBB\xBF[Language]\n  ComPort = \"3\"  \nIsFirstRun=0")}},
       Text("[language]\r\nIsFirstRun=0\r\ncomPort=4\r\n"),
       [] { return WritePrivateProfileString("language", "comPort", "3", SetupPath()); }},
      {"the port settings of mysetup.ini (the port search)",
       SetupPath,
       {{"as written", Text("[language]\r\ncomPort=3\r\nHandshaking=0\r\nStopBit=1\r\n")},
        {"as shipped, lines ending in LF",
         Text("[language]\nIsFirstRun=1\nSkin=0\ncomPort=3\nHandshaking=0\nStopBit=1\nFactoryFres=0\n")}},
       Text("[language]\nIsFirstRun=1\nSkin=0\ncomPort=3\nHandshaking=0\nStopBit=0\nFactoryFres=0\n"),
       [] {
         SaveCommSetup();
         return GetPrivateProfileString("language", "StopBit", "", SetupPath()) == "1";
       }},
      {"BatchFun.ini (start-up, the batch editor)",
       [] { return ProgramFile("\\BatchFun.ini"); },
       {{"the record", batch}, {"the record and more", longer(batch)}, {"a record without its last zero", cut(batch, 21)}},
       batchChanged,
       SaveBatchFun},
      {"Setting.ini (the exit)",
       [] { return ProgramFile("\\Setting.ini"); },
       {{"the record", feature}, {"the record and more", longer(feature)}, {"a record without its last zeros", cut(feature, 5)}},
       featureChanged,
       SaveFeatureFlags},
      {"the window's place in the settings store (the exit)",
       [store] { return store; },
       {{"as the store writes it", Text("[Settings]\nMainLeft=1200\n")},
        {"lines ending in CR LF", Text("[Settings]\r\nMainLeft=1200\r\n")}},
       Text("[Settings]\nMainLeft=900\n"),
       [] { return SaveSetting("TQ_406N", "Settings", "MainLeft", "1200"); },
       false},
  };
}

// Each settings writer, on each form of a file that reads as what it writes, in a folder that
// cannot be written: no call that would change the disk, no message, the file as it was. On a
// file it changes, and on one of those forms that cannot be read, the write is made: it fails,
// is told once naming the file, and the file stays as it was.
TEST(UnchangedSettings, AWriteThatChangesNoSettingIsNotMade) {
  TempProgramFolder folder;
  TempDir store;
  SetSettingsStoreFolder(store.Path());
  size_t cases = 0;
  for (const Writer& w : SettingsWriters(store)) {
    SCOPED_TRACE(w.name);
    const std::string path = w.path();
    for (const auto& [form, bytes] : w.holds) {
      SCOPED_TRACE(form);
      WriteBytes(path, bytes);
      ForgetParsedIniFiles();
      const Stamp before = StampOf(path);
      UiScript ui;
      InstallFileTellers();  // a new run
      ReadOnlyFolder readOnly;
      EXPECT_TRUE(w.write());
      EXPECT_TRUE(readOnly.changed.empty()) << *readOnly.changed.begin();
      EXPECT_EQ(StampOf(path), before);
      ++cases;
    }
    if (!w.throughFileLayer) continue;  // Qt's store is written below, where it can be
    struct Changing {
      const char* name;
      Bytes bytes;
      bool unreadable;
    };
    for (const Changing& c : {Changing{"a file it changes", w.differs, false},
                              Changing{"a file that would hold it, but cannot be read", w.holds[0].second, true}}) {
      SCOPED_TRACE(c.name);
      WriteBytes(path, c.bytes);
      ForgetParsedIniFiles();
      UiScript ui;
      InstallFileTellers();
      ui.ExpectMessage(fs::path(path).filename().string() + " cannot be written");
      {
        ReadOnlyFolder readOnly(c.unreadable ? path : "");
        EXPECT_FALSE(w.write());
        EXPECT_FALSE(w.write()) << "the second failure of the run";
      }
      EXPECT_EQ(ReadBytes(path), c.bytes);
      ++cases;
    }
  }
  // The store, written where it can be: the value it holds leaves it alone, another is written.
  const std::string storeFile = store.File("TQ_406N.ini");
  WriteBytes(storeFile, Text("[Settings]\nMainLeft=900\n"));
  EXPECT_TRUE(SaveSetting("TQ_406N", "Settings", "MainLeft", "1200"));
  EXPECT_EQ(GetSetting("TQ_406N", "Settings", "MainLeft", ""), "1200");
  SetSettingsStoreFolder("");
  EXPECT_EQ(cases, 21u);
}

// The files a run leaves beside the program, in either form: as a run in a folder it could write
// left them, and as an installer or a user made them (the shipped mysetup.ini with line ends of
// LF and the first run behind it, Setting.ini empty as a start creates it, a BatchFun.ini without
// its last zero). In that folder, unwritable now, a second start, the batch editor opened and
// closed with nothing ticked, and the exit show no message and change nothing; a start that
// changes the port tells mysetup.ini once.
TEST(UnchangedSettings, ASecondStartAndExitInAFolderThatCannotBeWrittenTellNothing) {
  enum class Left { kByARun, kByHand };
  for (Left left : {Left::kByARun, Left::kByHand}) {
    SCOPED_TRACE(left == Left::kByARun ? "left by a run" : "made by hand");
    TempProgramFolder folder;
    for (const char* name : {"\\Setting.ini", "\\BatchFun.ini", "\\TestData.ini"}) fs::remove(folder.File(name));
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(2)}));
    if (left == Left::kByARun) {
      UiScript ui;
      InstallFileTellers();
      Main();
      { FrmCHBatch editor; }
      ShutDown();
    } else {
      WriteBytes(SetupPath(),
                 Text("[language]\nIsFirstRun=0\nSkin=0\ncomPort=2\nHandshaking=0\nStopBit=1\nFactoryFres=0\n"));
      WriteBytes(folder.File("\\Setting.ini"), {});
      DefaultBatchFun();
      gBatchFun[21] = 0;
      WriteBytes(folder.File("\\BatchFun.ini"), Bytes(gBatchFun.begin(), gBatchFun.begin() + 21));
    }
    const std::string files[] = {SetupPath(), folder.File("\\Setting.ini"), folder.File("\\BatchFun.ini")};
    std::vector<Stamp> before;
    for (const std::string& file : files) before.push_back(StampOf(file));
    {
      UiScript ui;  // no message
      InstallFileTellers();  // a new run
      ReadOnlyFolder readOnly;
      Main();
      {
        FrmCHBatch editor;
        editor.show();
        editor.close();
      }
      ShutDown();
      EXPECT_TRUE(readOnly.changed.empty()) << *readOnly.changed.begin();
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(StampOf(files[i]), before[i]) << files[i];

    // Another port now: the start would change mysetup.ini, and tells once that it cannot.
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(5)}));
    {
      UiScript ui;
      InstallFileTellers();
      ui.ExpectMessage("mysetup.ini cannot be written");
      ReadOnlyFolder readOnly;
      Main();
      EXPECT_FALSE(WritePrivateProfileString("language", "comPort", "5", SetupPath())) << "told once in the run";
      ShutDown();
    }
    EXPECT_EQ(StampOf(files[0]), before[0]);
    SetPortLister({});
  }
}

}  // namespace
}  // namespace tq
