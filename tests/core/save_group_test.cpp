// A save replaces the data file, its channel file and (in factory mode) its test-data file as
// one group. Whatever rename fails, and wherever the program is stopped, the next open finds
// the whole old group or the whole new group, and nothing of the save is left beside them.
#include <gtest/gtest.h>

#include <filesystem>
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

// Temporary files of a save stopped before its journal are removed at the next open.
TEST_F(SaveGroup, LeftoversOfAnUnfinishedSaveAreRemovedAtOpen) {
  test::TempDir dir;
  Folder oldFiles, newFiles;
  SaveOldAndKnowBoth(dir, oldFiles, newFiles);
  test::WriteBytes(NewFilePath(dir.File("radio.fre")), {1, 2, 3});
  test::WriteBytes(OldFilePath(dir.File("radio.dat")), {4});
  ExpectWholeGroupOnOpen(dir, oldFiles, newFiles);
  EXPECT_EQ(gRadioData.ChannelCount, 8);
}

// A journal that names files outside the group is not followed: the open fails with the
// file-error message and nothing is renamed.
TEST_F(SaveGroup, AStrangeJournalIsNotFollowed) {
  test::TempDir dir;
  Folder oldFiles, newFiles;
  SaveOldAndKnowBoth(dir, oldFiles, newFiles);
  std::string journal = "TQ-406N group write 1\n../elsewhere.dat";
  journal += '\0';
  test::WriteBytes(GroupJournalPath(dir.File("radio.dat")), {journal.begin(), journal.end()});
  Folder before = FolderBytes(dir.Path());
  test::UiScript ui;
  ui.ExpectMessage(kFileError);
  EXPECT_FALSE(OpenDataFile(dir.File("radio.dat")));
  EXPECT_EQ(FolderBytes(dir.Path()), before);
}

}  // namespace
}  // namespace tq
