// The init data beside the program, after a save into them was stopped (a user's Save As into
// the init folder) at every disk call: File New reads the version an open of them shows, moves
// and removes nothing in the init folder, and says nothing. And while another copy of the program
// saves into them, step by step between the looks and reads of the init read, the read takes one
// whole version, never files of two saves. A journal beside them that the user cannot read leaves
// the init files at their own names read.
#include <filesystem>
#include <functional>

#include "platform/program_folder.h"
#include "save_group_fixture.h"
#include "support/folder_listing.h"
#include "support/other_user.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// What the live data hold, as far as the versions differ: the channels' names, and in factory
// mode the test bytes.
std::string LiveData() {
  std::string live = std::to_string(gRadioData.ChannelCount) + " channels:";
  for (int i = 0; i < ClampedChannelCount(gRadioData.ChannelCount); ++i) live += " " + gChannels[i].Name.Str();
  if (gTestDataOn) live += ", test byte " + std::to_string(gTestData[0]);
  return live;
}

class InitDataAfterAStoppedSave : public SaveGroupFixture {
 protected:
  void SetUp() override {
    SaveGroupFixture::SetUp();
    mData = ProgramFile("\\Init\\TQ_406N_0.dat");
    mInit = fs::path(mData).parent_path().string();
  }

  // The init folder holding the old version, saved by the program (nothing, unless rWithOld); the
  // live data the new one.
  void SaveOldIntoInit(bool rWithOld = true) {
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    gScript = {};
    MakeVersion(Version::kOld);
    if (rWithOld) { ASSERT_TRUE(SaveDataFile(mData)); }
    MakeVersion(Version::kNew);
    gScript = {};
  }

  // The live data of rVersion; with mEqualSizes, with as many channels as the old version (those
  // past its own named after it), so that the files of every version have the same sizes.
  void MakeVersion(Version rVersion) const {
    MakeData(rVersion);
    if (!mEqualSizes) return;
    const std::string mark = gChannels[0].Name.Str().substr(0, 3);  // "V2-"
    for (int n = gRadioData.ChannelCount + 1; n <= 8; ++n) {
      MakeDefaultChannel(n, "145.5", 0, 0);
      gChannels[n - 1].Name.Set(mark + std::to_string(n));
    }
  }

  // The files of the init group: data, channel and test-data file.
  std::vector<std::string> InitFiles() const { return {mData, CompanionPath(mData, "fre"), CompanionPath(mData, "ted")}; }

  // The data File New gives (the Init command's, which keeps every channel of the init file).
  std::string NewData() {
    gInitFromMenu = -1;
    MakeData(Version::kThird);
    NewRadioData();
    gInitFromMenu = 0;
    return LiveData();
  }

  // The data an open of the init files gives; File New's defaults when it opens none.
  std::string OpenedData() {
    MessageLog log;  // what the open tells is not looked at here
    MakeData(Version::kThird);
    if (OpenDataFile(mData)) return LiveData();
    gInitFromMenu = -1;
    fs::remove_all(mInit);
    NewRadioData();
    gInitFromMenu = 0;
    return LiveData();
  }

  std::string mData, mInit;
  bool mEqualSizes = false;
};

// The save went over init files that stood there, or made them where there were none.
TEST_F(InitDataAfterAStoppedSave, FileNewReadsTheVersionAnOpenShowsAndChangesNothing) {
  int states = 0;
  for (bool factory : {false, true}) {
    for (bool refuseLinks : {false, true}) {
      for (bool withOld : {true, false}) {
        gTestDataOn = factory ? -1 : 0;
        // The calls of a whole save of the new version.
        SaveOldIntoInit(withOld);
        gScript.refuseLinks = refuseLinks;
        ASSERT_TRUE(SaveDataFile(mData));
        const int calls = gScript.count;
        for (int stopAt = 1; stopAt <= calls; ++stopAt) {
          SCOPED_TRACE(std::string(factory ? "factory mode" : "plain mode") + (refuseLinks ? ", no links" : "") +
                       (withOld ? "" : ", no init files before") + ": the save stopped before its call " +
                       std::to_string(stopAt));
          SaveOldIntoInit(withOld);
          gScript.refuseLinks = refuseLinks;
          gScript.stopAt = stopAt;
          EXPECT_THROW(SaveDataFile(mData), Killed);
          gScript = {};  // from here on every call that changes the disk is counted
          const auto before = test::FolderListing(mInit);
          std::string read;
          {
            test::UiScript ui;  // the init read says nothing
            read = NewData();
          }
          EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
          EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
          EXPECT_EQ(read, OpenedData()) << "the init read is not the version an open shows";
          ++states;
        }
      }
    }
  }
  EXPECT_GT(states, 80);
}

// Another copy of the program saves the new version into the init files while File New reads
// them: its last steps (the journal written, each file renamed into place, the set-aside files
// and the journal removed) are made between the init read's looks and reads, from each of them
// on, one step at each call or at every second or third; and its whole save, from the old
// version alone, its new files written too, is made at once between two of the read's calls.
// The read takes the old version or the new one, whole, and changes nothing itself. The two
// versions' files have the same sizes, so that only their identity tells two looks at them apart.
TEST_F(InitDataAfterAStoppedSave, ASaveOfAnotherCopyDuringTheReadNeverMixesTwoVersions) {
  mEqualSizes = true;
  const std::string journal = GroupJournalPath(mData);
  test::TempDir away;  // where the journal waits until the other copy writes it
  // The other copy's save, stopped right before it writes its journal (its new files written and
  // flushed): what is left of it, in order.
  std::vector<std::function<void()>> steps = {
      [&] { fs::rename(away.File("journal"), journal); }};
  for (const std::string& path : InitFiles()) steps.push_back([=] { fs::create_hard_link(path, OldFilePath(path)); });
  for (const std::string& path : InitFiles()) steps.push_back([=] { fs::rename(NewFilePath(path), path); });
  for (const std::string& path : InitFiles()) steps.push_back([=] { fs::remove(OldFilePath(path)); });
  steps.push_back([&] { fs::remove(journal); });

  // The old and the new version as File New reads them, and the journal of the save.
  SaveOldIntoInit();
  const std::string oldData = NewData();
  gScript.stopKind = DiskCall::kLink;
  gScript.stopKindNth = 1;  // its first set-aside link: the journal stands, nothing is set aside
  MakeVersion(Version::kNew);
  EXPECT_THROW(SaveDataFile(mData), Killed);
  gScript = {};
  fs::rename(journal, away.File("journal"));
  test::TempDir stopped;  // the stopped save as it was
  fs::copy(mInit, stopped.Path(), fs::copy_options::recursive);
  fs::copy(away.File("journal"), stopped.File("journal"));
  // The init folder as the stopped save left it, or (rOldAlone) as it was before that save.
  const auto makeInit = [&](bool rOldAlone) {
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    for (const auto& entry : fs::directory_iterator(stopped.Path())) {
      const std::string name = entry.path().filename().string();
      if (name != "journal" && !(rOldAlone && name.ends_with(".save-new"))) fs::copy(entry.path(), mInit + "/" + name);
    }
    fs::copy(stopped.File("journal"), away.File("journal"), fs::copy_options::overwrite_existing);
  };
  // The data File New reads, rAtCall called before each of its looks and reads with its number.
  const auto readWhile = [&](const std::function<void(int rCall)>& rAtCall) {
    int call = 0;
    const DiskCallHook earlier = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      if (LooksOrReads(rCall)) rAtCall(++call);
      return ScriptedCall(rCall, rPath);
    });
    std::string read;
    {
      test::UiScript ui;
      read = NewData();
    }
    SetDiskCallHook(earlier);
    EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
    gScript = {};
    return read;
  };
  // The calls of an undisturbed read, of the stopped save and of the old version alone.
  int looks = 0, looksOfOld = 0;
  makeInit(true);
  readWhile([&](int rCall) { looksOfOld = rCall; });
  makeInit(false);
  readWhile([&](int rCall) { looks = rCall; });
  for (size_t step = 0; step < steps.size(); ++step) steps[step]();  // the save completed
  const std::string newData = NewData();
  ASSERT_NE(oldData, newData);

  for (int stride : {1, 2, 3}) {
    for (int first = 1; first <= looks; ++first) {
      SCOPED_TRACE("the save's steps from the read's call " + std::to_string(first) + ", one at every " +
                   std::to_string(stride) + " calls");
      makeInit(false);
      size_t made = 0;
      const std::string read = readWhile([&](int rCall) {
        if (rCall >= first && (rCall - first) % stride == 0 && made < steps.size()) steps[made++]();
      });
      EXPECT_TRUE(read == oldData || read == newData) << "read: " << read << "\nold: " << oldData << "\nnew: " << newData;
    }
  }
  for (int at = 1; at <= looksOfOld; ++at) {
    SCOPED_TRACE("the whole save at the read's call " + std::to_string(at));
    makeInit(true);
    const std::string read = readWhile([&](int rCall) {
      if (rCall != at) return;
      for (const std::string& path : InitFiles())
        fs::copy(stopped.File(fs::path(NewFilePath(path)).filename().string()), NewFilePath(path));
      for (const auto& step : steps) step();
    });
    EXPECT_TRUE(read == oldData || read == newData) << "read: " << read << "\nold: " << oldData << "\nnew: " << newData;
  }
}

// An administrator's save of the new version into the init files, under the umask 077, stopped
// right after its journal: the journal is root's, of mode 600, so an ordinary user cannot read
// it, while the init files stand whole and readable at their own names (the new files beside
// them take their modes). File New, as an ordinary user, reads the init files at their own names,
// without a word, and changes nothing.
TEST_F(InitDataAfterAStoppedSave, AJournalTheUserCannotReadLeavesTheInitFilesAtTheirNamesRead) {
  if (const std::string why = test::OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
  // The program folder as an installed program's: any user may read it.
  const std::string program = fs::path(mInit).parent_path().string();
  const fs::perms programMode = fs::status(program).permissions();
  for (bool factory : {false, true}) {
    SCOPED_TRACE(factory ? "factory mode" : "plain mode");
    gTestDataOn = factory ? -1 : 0;
    SaveOldIntoInit();
    const std::string oldData = NewData();
    {
      test::UmaskScope administrators(077);
      gScript.stopKind = DiskCall::kLink;
      gScript.stopKindNth = 1;  // its first set-aside link: the journal stands, nothing is set aside
      MakeVersion(Version::kNew);
      EXPECT_THROW(SaveDataFile(mData), Killed);
      gScript = {};
    }
    ASSERT_EQ(fs::status(GroupJournalPath(mData)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    const auto before = test::FolderListing(mInit);
    fs::permissions(program, fs::perms(0755));
    std::string read;
    {
      test::UiScript ui;  // the init read says nothing
      test::OtherUser user;
      EXPECT_TRUE(user.Held()) << user.Why();
      read = NewData();
    }
    fs::permissions(program, programMode);
    EXPECT_EQ(read, oldData) << "the init files at their own names are not read";
    EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
    EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
  }
}

}  // namespace
}  // namespace tq
