// A save that reports a failure may still leave its new files standing, or whole beside the old
// ones under its journal; the next open completes it, and says so, as it does for a save that
// was stopped: it cannot tell the two apart. The message names the data file, and the version
// opened is the one the save wrote.
#include <algorithm>

#include "save_group_fixture.h"

namespace tq {
namespace {

// The disk calls of a save: the rFailAt-th call of kind rKind fails with EIO, and from then on
// every call of a kind in rThenFailing fails with EROFS (a disk remounted read-only after an
// error).
struct FailThenReadOnly {
  DiskCall kind;
  int failAt;
  std::vector<DiskCall> thenFailing;
  int seen = 0;
  bool failed = false;
  int operator()(DiskCall rCall, const std::string& rPath) {
    if (failed && std::find(thenFailing.begin(), thenFailing.end(), rCall) != thenFailing.end()) return EROFS;
    if (rCall == kind && ++seen == failAt) {
      failed = true;
      return EIO;
    }
    return ScriptedCall(rCall, rPath);
  }
};

using CompletedSave = SaveGroupFixture;

TEST_F(CompletedSave, ASaveReportedAsFailedIsCompletedByTheNextOpenWhichSaysSo) {
  struct Case {
    const char* name;
    FailThenReadOnly script;
  };
  const Case cases[] = {
      {"the folder flush after the renames fails, then every change",
       {DiskCall::kSyncFolder, 0, {DiskCall::kCreate, DiskCall::kWrite, DiskCall::kChmod, DiskCall::kLink,
                                   DiskCall::kRename, DiskCall::kRemove, DiskCall::kSyncFolder}}},
      {"setting the old data file aside fails, then removing the new files",
       {DiskCall::kLink, 1, {DiskCall::kRemove}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SaveOld(dir);
    FailThenReadOnly script = c.script;
    if (script.failAt == 0) {
      // The flush that makes the new group stand: the first folder flush after the last rename.
      const auto calls = CallsOfASave(false);
      const int standing = StandingCall(calls);
      ASSERT_GT(standing, 0);
      script.failAt = int(std::count_if(calls.begin(), calls.begin() + standing,
                                        [](const auto& rCall) { return rCall.first == DiskCall::kSyncFolder; }));
      gScript = {};
      MakeData(Version::kNew);
    }
    const DiskCallHook previous = SetDiskCallHook(std::ref(script));
    {
      test::UiScript ui;
      ui.ExpectMessage(kFileError);
      EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
    }
    SetDiskCallHook(previous);
    ASSERT_TRUE(script.failed);
    gScript = {};
    MakeData(Version::kThird);
    {
      test::UiScript ui;
      ui.ExpectMessage("A save of \"" + dir.File("radio.dat") + "\" that was interrupted, or that reported a failure, "
                       "has been completed");
      EXPECT_TRUE(OpenDataFile(dir.File("radio.dat")));
    }
    EXPECT_EQ(LiveVersion(), Version::kNew);
    EXPECT_EQ(FolderBytes(dir.Path()), mNew);
    // Completed, the group opens without a word.
    MakeData(Version::kThird);
    EXPECT_EQ(ExpectOpensQuietly(dir), Version::kNew);
  }
}

// A save stopped before each of its disk calls in turn, then an open on a folder that refuses
// every change: that open reads where things lie and names what it leaves there. The next open,
// on a folder that may be changed again, settles the group; whatever of what the first open
// named it takes away (a side of the save the journal proves to lose), it says so: a file the
// user was told is left where it lies never goes without a word.
TEST_F(CompletedSave, WhatAnOpenLeftWhereItLiesGoesOnlyWithAWord) {
  const size_t calls = CallsOfASave(false).size();
  ASSERT_GT(calls, 0u);
  int takenAway = 0;  // files named by the first open that the second takes away
  for (size_t stop = 1; stop <= calls; ++stop) {
    SCOPED_TRACE("the save stopped before its call " + std::to_string(stop));
    test::TempDir dir;
    SaveOld(dir);
    MakeData(Version::kNew);
    gScript = {};
    gScript.stopAt = int(stop);
    EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
    gScript = {};
    gScript.readOnly = true;
    std::vector<std::string> first, second;
    {
      MessageLog log;
      OpenDataFile(dir.File("radio.dat"));
      first = log.texts;
    }
    const Folder left = FolderBytes(dir.Path());
    gScript = {};
    MakeData(Version::kThird);
    {
      MessageLog log;
      OpenDataFile(dir.File("radio.dat"));
      second = log.texts;
    }
    const Folder settled = FolderBytes(dir.Path());
    for (const auto& [name, bytes] : left) {
      const bool named = std::any_of(first.begin(), first.end(), [&, &name = name](const std::string& rText) {
        return rText.find(name) != std::string::npos;
      });
      const bool stands =
          std::any_of(settled.begin(), settled.end(), [&bytes = bytes](const auto& rFile) { return rFile.second == bytes; });
      if (named && !stands) {
        ++takenAway;
        EXPECT_FALSE(second.empty()) << name << " was named, then went without a word";
      }
    }
  }
  EXPECT_GT(takenAway, 0) << "the walk reaches the states it is about";
}

}  // namespace
}  // namespace tq
