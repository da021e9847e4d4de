// A save replaces the data file, its channel file and (in factory mode) its test-data file as
// one group. Whatever rename fails, and wherever the program is stopped, the next open finds
// the whole old group or the whole new group, and nothing of the save is left beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/data_file.h"
#include "core/defaults.h"
#include "data_model_fixture.h"
#include "platform/file_io.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::vector<uint8_t>>;

constexpr const char* kFileError = "file error.";

Folder FolderBytes(const std::string& rFolder) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(rFolder))
    files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
  return files;
}

// Stands for the program being killed at a rename.
struct Killed {};

// Counts the renames of a save; the one numbered failAt fails, and the program "dies" right
// after the one numbered killAfter (0: never).
struct RenameScript {
  int count = 0;
  int failAt = 0;
  int killAfter = 0;
};
RenameScript gScript;

class SaveGroup : public test::DataModelTest {
 protected:
  void SetUp() override {
    DataModelTest::SetUp();
    NewRadioData();
    gTestDataOn = -1;  // three files in the group
    mPrevious = SetRenameOperation([](const std::string& rFrom, const std::string& rTo) {
      int n = ++gScript.count;
      if (n == gScript.failAt) return -1;
      int result = std::rename(rFrom.c_str(), rTo.c_str());
      if (n == gScript.killAfter) throw Killed{};
      return result;
    });
  }
  void TearDown() override {
    SetRenameOperation(mPrevious);
    gTestDataOn = 0;
    DataModelTest::TearDown();
  }
  // Live data with rCount channels whose names and test byte tell the version apart.
  static void MakeData(int rCount, uint8_t rMark) {
    gRadioData.ChannelCount = 0;
    for (int n = 1; n <= rCount; ++n) {
      MakeDefaultChannel(n, "145.5", 0, 0);
      gChannels[n - 1].Name.Set("V" + std::to_string(rMark) + "-" + std::to_string(n));
    }
    gTestData.fill(rMark);
  }
  // Saves the old version (8 channels), then returns the folders of a clean old and a clean
  // new save (3 channels) for comparison.
  void SaveOldAndKnowBoth(const test::TempDir& rDir, Folder& rOld, Folder& rNew) {
    gScript = {};
    MakeData(3, 2);
    test::TempDir clean;
    ASSERT_TRUE(SaveDataFile(clean.File("radio.dat")));
    rNew = FolderBytes(clean.Path());
    MakeData(8, 1);
    ASSERT_TRUE(SaveDataFile(rDir.File("radio.dat")));
    rOld = FolderBytes(rDir.Path());
    ASSERT_EQ(rOld.size(), 3u);
    MakeData(3, 2);
    gScript = {};
  }
  // Opens the group as the next run would, with no message expected.
  void ExpectWholeGroupOnOpen(const test::TempDir& rDir, const Folder& rOld, const Folder& rNew) {
    gScript = {};
    ASSERT_TRUE(OpenDataFile(rDir.File("radio.dat")));
    Folder after = FolderBytes(rDir.Path());
    EXPECT_TRUE(after == rOld || after == rNew) << "a mixed group or a leftover file";
    EXPECT_EQ(gRadioData.ChannelCount, after == rOld ? 8 : 3);
    EXPECT_EQ(gTestData[0], after == rOld ? 1 : 2);
  }

 private:
  RenameOperation mPrevious;
};

int RenamesOfASave() {
  gScript = {};
  test::TempDir dir;
  EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
  EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));  // over an existing group: the most renames
  return gScript.count / 2;
}

TEST_F(SaveGroup, EachFailingRenameLeavesTheOldGroup) {
  const int renames = RenamesOfASave();
  ASSERT_GE(renames, 4);  // journal, then each file set aside and replaced
  for (int failAt = 1; failAt <= renames; ++failAt) {
    SCOPED_TRACE("rename " + std::to_string(failAt) + " fails");
    test::TempDir dir;
    Folder oldFiles, newFiles;
    SaveOldAndKnowBoth(dir, oldFiles, newFiles);
    gScript.failAt = failAt;
    {
      test::UiScript ui;
      ui.ExpectMessage(kFileError);
      EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
    }
    EXPECT_TRUE(IsDataChanged());
    EXPECT_EQ(FolderBytes(dir.Path()), oldFiles);
    ExpectWholeGroupOnOpen(dir, oldFiles, newFiles);
    EXPECT_EQ(gRadioData.ChannelCount, 8);
  }
}

// The renames a save makes when rename rFailAt fails (0: none fails).
int RenamesOfASaveFailingAt(int rFailAt) {
  test::TempDir dir;
  EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
  gScript = {};
  gScript.failAt = rFailAt;
  {
    test::UiScript ui;
    if (rFailAt != 0) ui.ExpectMessage(kFileError);
    SaveDataFile(dir.File("radio.dat"));
  }
  int count = gScript.count;
  gScript = {};
  return count;
}

// A kill after any rename, also while a failed save puts the old files back.
TEST_F(SaveGroup, AKillAtAnyRenameOpensAsOneWholeGroup) {
  const int renames = RenamesOfASave();
  for (int failAt = 0; failAt <= renames; ++failAt) {
    const int made = RenamesOfASaveFailingAt(failAt);
    for (int killAfter = 1; killAfter <= made; ++killAfter) {
      if (killAfter == failAt) continue;  // a failed rename changed nothing to stop after
      SCOPED_TRACE("fail " + std::to_string(failAt) + ", killed after " + std::to_string(killAfter));
      test::TempDir dir;
      Folder oldFiles, newFiles;
      SaveOldAndKnowBoth(dir, oldFiles, newFiles);
      gScript.failAt = failAt;
      gScript.killAfter = killAfter;
      EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
      ExpectWholeGroupOnOpen(dir, oldFiles, newFiles);
      if (failAt == 0) { EXPECT_EQ(gRadioData.ChannelCount, 3); }  // the journal came first
    }
  }
}

// --- States a stopped save, a damaged disk or a hand may leave -----------------------------

void Truncate(const std::string& rPath, size_t rSize) { fs::resize_file(rPath, rSize); }

void FlipByte(const std::string& rPath, size_t rAt) {
  std::vector<uint8_t> bytes = test::ReadBytes(rPath);
  ASSERT_LT(rAt, bytes.size());
  bytes[rAt] ^= 0x5A;
  test::WriteBytes(rPath, bytes);
}

// A journal of the form an earlier version wrote: the names of the written files.
void OldFormJournal(const std::string& rDir, std::initializer_list<const char*> rNames) {
  std::string text = "TQ-406N group write 1\n";
  for (const char* name : rNames) (text += name) += '\0';
  test::WriteBytes(rDir + "/radio.dat.save-journal", {text.begin(), text.end()});
}

Folder GroupFiles(const Folder& rFolder, bool rOfTheGroup) {
  Folder out;
  for (const auto& [name, bytes] : rFolder)
    if (name.starts_with("radio.") == rOfTheGroup) out[name] = bytes;
  return out;
}

enum class Outcome { kOld, kNew, kRefused };

// Each state of the folder at the next open gives the whole old group or the whole new group,
// byte-identical and with nothing else of the save left, or is refused with the file-error
// message and left exactly as it was. No state loses a file that existed before.
TEST_F(SaveGroup, EveryLeftStateOpensAsOneWholeGroupOrIsRefusedUntouched) {
  struct Case {
    const char* name;
    int killAfter;  // the save of the new version is stopped after this rename (0: no save)
    std::function<void(const test::TempDir&, const Folder& rNew)> damage;
    Outcome outcome;
  };
  auto none = [](const test::TempDir&, const Folder&) {};
  auto f = [](const test::TempDir& rDir, const char* rName) { return rDir.File(rName); };
  const Case cases[] = {
      {"whole journal, stopped right after it", 1, none, Outcome::kNew},
      {"whole journal, the data file set aside and missing", 2, none, Outcome::kNew},
      {"whole journal, stopped after the last rename", 7, none, Outcome::kNew},
      {"whole journal, some old files already removed", 7,
       [&](auto& d, auto&) { fs::remove(f(d, "radio.dat.save-old")); }, Outcome::kNew},
      {"whole journal, new group whole, but the set-aside data file altered", 3,
       [&](auto& d, auto&) { FlipByte(f(d, "radio.dat.save-old"), 100); }, Outcome::kRefused},
      {"whole journal, new group whole, an unknown temporary file beside the new data file", 3,
       [&](auto& d, auto&) { test::WriteBytes(f(d, "radio.dat.save-new"), {7}); }, Outcome::kRefused},
      {"earlier form of journal naming only the data file", 3,
       [](auto& d, auto&) { OldFormJournal(d.Path(), {"radio.dat"}); }, Outcome::kOld},
      {"earlier form naming only the channel file", 1,
       [](auto& d, auto&) { OldFormJournal(d.Path(), {"radio.fre"}); }, Outcome::kOld},
      {"earlier form naming only the channel file, data file replaced", 3,
       [](auto& d, auto&) { OldFormJournal(d.Path(), {"radio.fre"}); }, Outcome::kOld},
      {"earlier form without the test-data file (factory mode)", 5,
       [](auto& d, auto&) { OldFormJournal(d.Path(), {"radio.dat", "radio.fre"}); }, Outcome::kOld},
      {"earlier form naming a file outside the group", 1,
       [&](auto& d, auto&) {
         OldFormJournal(d.Path(), {"other.dat"});
         test::WriteBytes(f(d, "other.dat"), {1});
         test::WriteBytes(f(d, "other.dat.save-new"), {2});
       },
       Outcome::kOld},
      {"earlier form of a whole save whose old files were being removed", 7,
       [&](auto& d, auto&) {
         OldFormJournal(d.Path(), {"radio.dat", "radio.fre", "radio.ted"});
         fs::remove(f(d, "radio.dat.save-old"));  // the old data file is gone for good
       },
       Outcome::kRefused},
      {"journal cut short", 3,
       [&](auto& d, auto&) { Truncate(GroupJournalPath(f(d, "radio.dat")), 30); }, Outcome::kOld},
      {"journal cut short after every rename", 7,
       [&](auto& d, auto&) { Truncate(GroupJournalPath(f(d, "radio.dat")), 60); }, Outcome::kOld},
      {"journal emptied, the channel file set aside and missing", 4,
       [&](auto& d, auto&) { Truncate(GroupJournalPath(f(d, "radio.dat")), 0); }, Outcome::kOld},
      {"journal altered", 5,
       [&](auto& d, auto&) { FlipByte(GroupJournalPath(f(d, "radio.dat")), 40); }, Outcome::kOld},
      {"journal's own checksum altered", 1,
       [&](auto& d, auto&) {
         const std::string journal = GroupJournalPath(f(d, "radio.dat"));
         FlipByte(journal, size_t(fs::file_size(journal) - 1));
       },
       Outcome::kOld},
      {"new channel file shorter than its journal says", 1,
       [&](auto& d, auto& n) { Truncate(f(d, "radio.fre.save-new"), n.at("radio.fre").size() - 91); },
       Outcome::kOld},
      {"new channel file shorter, the data file already replaced", 3,
       [&](auto& d, auto& n) { Truncate(f(d, "radio.fre.save-new"), n.at("radio.fre").size() - 1); },
       Outcome::kOld},
      {"new test-data file altered", 5, [&](auto& d, auto&) { FlipByte(f(d, "radio.ted.save-new"), 3); },
       Outcome::kOld},
      {"new data file missing", 1, [&](auto& d, auto&) { fs::remove(f(d, "radio.dat.save-new")); },
       Outcome::kOld},
      {"new group not whole and the old data file altered", 3,
       [&](auto& d, auto&) {
         Truncate(f(d, "radio.fre.save-new"), 91);
         FlipByte(f(d, "radio.dat.save-old"), 100);
       },
       Outcome::kRefused},
      {"new group not whole and the data file holding neither version", 3,
       [&](auto& d, auto&) {
         Truncate(f(d, "radio.fre.save-new"), 91);
         FlipByte(f(d, "radio.dat"), 100);
       },
       Outcome::kRefused},
      {".save-old without its file, no journal", 2,
       [&](auto& d, auto&) { fs::remove(GroupJournalPath(f(d, "radio.dat"))); }, Outcome::kOld},
      {".save-old without its file in a finished group", 0,
       [&](auto& d, auto&) { fs::rename(f(d, "radio.fre"), f(d, "radio.fre.save-old")); }, Outcome::kOld},
      {".save-old without its file, journal cut short", 4,
       [&](auto& d, auto&) { Truncate(GroupJournalPath(f(d, "radio.dat")), 10); }, Outcome::kOld},
      {".save-old beside its file, no journal", 0,
       [&](auto& d, auto&) { test::WriteBytes(f(d, "radio.dat.save-old"), {4}); }, Outcome::kRefused},
      {"unfinished new files, no journal", 0,
       [&](auto& d, auto&) {
         test::WriteBytes(f(d, "radio.fre.save-new"), {1, 2, 3});
         test::WriteBytes(f(d, "radio.dat.save-new"), {4});
       },
       Outcome::kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    Folder oldFiles, newFiles;
    SaveOldAndKnowBoth(dir, oldFiles, newFiles);
    if (c.killAfter != 0) {
      gScript.killAfter = c.killAfter;
      EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
      gScript = {};
    }
    c.damage(dir, newFiles);
    const Folder before = FolderBytes(dir.Path());
    bool opened;
    {
      test::UiScript ui;
      if (c.outcome == Outcome::kRefused) ui.ExpectMessage(kFileError);
      opened = OpenDataFile(dir.File("radio.dat"));
    }
    const Folder after = FolderBytes(dir.Path());
    EXPECT_EQ(GroupFiles(after, false), GroupFiles(before, false)) << "files outside the group are never touched";
    switch (c.outcome) {
      case Outcome::kRefused:
        EXPECT_FALSE(opened);
        EXPECT_EQ(after, before) << "a refused state is left exactly as it was";
        break;
      case Outcome::kOld:
      case Outcome::kNew: {
        const bool old = c.outcome == Outcome::kOld;
        ASSERT_TRUE(opened);
        EXPECT_EQ(GroupFiles(after, true), old ? oldFiles : newFiles);
        EXPECT_EQ(gRadioData.ChannelCount, old ? 8 : 3);
        EXPECT_EQ(gTestData[0], old ? 1 : 2);
        break;
      }
    }
  }
}

// A journal of the current form made for another group (here the data and channel file only,
// while the open's group has the test-data file too) is not followed.
TEST_F(SaveGroup, AJournalOfAnotherGroupIsNotFollowed) {
  for (int killAfter : {1, 3}) {
    SCOPED_TRACE("stopped after rename " + std::to_string(killAfter));
    test::TempDir dir;
    Folder oldFiles, newFiles;
    SaveOldAndKnowBoth(dir, oldFiles, newFiles);
    const std::string data = dir.File("radio.dat"), channels = dir.File("radio.fre");
    gScript.killAfter = killAfter;
    std::string error;
    EXPECT_THROW(WriteFilesTogether({{data, newFiles.at("radio.dat")}, {channels, newFiles.at("radio.fre")}},
                                    error, {data, channels}),
                 Killed);
    gScript = {};
    const Folder before = FolderBytes(dir.Path());
    test::UiScript ui;
    if (killAfter == 1) {
      // Nothing was replaced yet: the old group opens and the unfinished files go.
      ASSERT_TRUE(OpenDataFile(data));
      EXPECT_EQ(FolderBytes(dir.Path()), oldFiles);
    } else {
      // The data file was replaced; whether the test-data file belongs to the old or the new
      // group cannot be told from the files present: left as it is and reported.
      ui.ExpectMessage(kFileError);
      EXPECT_FALSE(OpenDataFile(data));
      EXPECT_EQ(FolderBytes(dir.Path()), before);
    }
  }
}

// The program stopped while the journal itself is written (its temporary file half written)
// or just before the journal takes its name: the next open finds the old group and removes
// every file of the save, the journal's temporary file too.
TEST_F(SaveGroup, AKillWhileTheJournalIsWrittenLeavesNoStrayFile) {
  for (bool halfWritten : {true, false}) {
    SCOPED_TRACE(halfWritten ? "journal half written" : "journal written, not yet renamed");
    test::TempDir dir;
    Folder oldFiles, newFiles;
    SaveOldAndKnowBoth(dir, oldFiles, newFiles);
    RenameOperation previous = SetRenameOperation([&](const std::string& rFrom, const std::string& rTo) -> int {
      if (rTo.ends_with(".save-journal")) {
        if (halfWritten) Truncate(rFrom, fs::file_size(rFrom) / 2);
        throw Killed{};
      }
      return std::rename(rFrom.c_str(), rTo.c_str());
    });
    EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
    SetRenameOperation(previous);
    EXPECT_TRUE(fs::exists(NewFilePath(GroupJournalPath(dir.File("radio.dat")))));
    ExpectWholeGroupOnOpen(dir, oldFiles, newFiles);
    EXPECT_EQ(FolderBytes(dir.Path()), oldFiles) << "no stray file";
  }
}

}  // namespace
}  // namespace tq
