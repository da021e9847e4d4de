#pragma once
// The group-save tests' fixture: a folder holding a saved old version of a data group, the
// scripted disk calls (fail one, or stop the program right before one), and the versions the
// tests tell apart by their live data.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "core/data_file.h"
#include "core/defaults.h"
#include "data_model_fixture.h"
#include "platform/file_io.h"
#include "support/message_log.h"
#include "platform/group_write.h"
#include "platform/ui_seam.h"
#include "support/group_versions.h"
#include "support/umask_scope.h"

namespace tq {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::vector<uint8_t>>;

constexpr const char* kFileError = "file error.";

// The regular files of a folder by name.
inline Folder FolderBytes(const std::string& rFolder) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(rFolder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
  return files;
}

// Stands for the program being stopped right before a call.
struct Killed {};

// The disk calls of a save, counted. The one numbered failAt fails with failError; the program
// stops right before the one numbered stopAt; the same by kind: the nth call of stopKind.
// refuseLinks: the disk makes no hard links (a save copies). refuseModes: the disk refuses
// every change of permissions (a FAT stick gives every file one mode). readOnly: the folder
// cannot be changed at all.
struct DiskScript {
  int count = 0;
  int failAt = 0;
  int failError = EIO;
  int stopAt = 0;
  DiskCall stopKind = DiskCall::kCreate;
  int stopKindNth = 0;
  DiskCall failKind = DiskCall::kCreate;
  int failKindNth = 0;
  bool refuseLinks = false;
  bool refuseModes = false;
  bool readOnly = false;
  std::vector<std::pair<DiskCall, std::string>> calls;  // every call seen, in order
  std::map<DiskCall, int> seen;
};
inline DiskScript gScript;

// Looks and reads go ahead uncounted: the script counts and fails the calls a write makes (the
// recovery's looks and reads are failed by the test that walks them, recovery_states_test).
inline int ScriptedCall(DiskCall rCall, const std::string& rPath) {
  if (LooksOrReads(rCall)) return 0;
  if (gScript.readOnly) return EROFS;
  const int n = ++gScript.count;
  const int nth = ++gScript.seen[rCall];
  gScript.calls.emplace_back(rCall, rPath);
  if (n == gScript.stopAt || (rCall == gScript.stopKind && nth == gScript.stopKindNth)) throw Killed{};
  if (n == gScript.failAt || (rCall == gScript.failKind && nth == gScript.failKindNth)) return gScript.failError;
  if (rCall == DiskCall::kLink && gScript.refuseLinks) return EPERM;
  if (rCall == DiskCall::kChmod && gScript.refuseModes) return EPERM;
  // The thousands of saves here need not wait for the disk.
  return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
}

// Stops the save of the new version into rDir right before its nth call of a kind.
inline void StopSaveBefore(const test::TempDir& rDir, DiskCall rKind, int rNth) {
  gScript.stopKind = rKind;
  gScript.stopKindNth = rNth;
  EXPECT_THROW(SaveDataFile(rDir.File("radio.dat")), Killed);
  gScript = {};
}

// Which version the live data came from (a third data file put there by hand alone counts).
inline Version LiveVersion() {
  if (gRadioData.ChannelCount == 8 && gTestData[0] == 1) return Version::kOld;
  if (gRadioData.ChannelCount == 3 && gTestData[0] == 2) return Version::kNew;
  if (gRadioData.ChannelCount == 5) return Version::kThird;  // its data file alone was put there
  ADD_FAILURE() << "live data of no known version: " << gRadioData.ChannelCount << " channels";
  return Version::kOld;
}

// The version of the live data by their channel count alone (the test bytes are not read in
// plain mode); none for another count.
inline std::optional<Version> LiveByChannels() {
  for (Version version : {Version::kOld, Version::kNew, Version::kThird}) {
    const int count = version == Version::kOld ? 8 : version == Version::kNew ? 3 : 5;
    if (gRadioData.ChannelCount == count) return version;
  }
  return std::nullopt;
}

inline const char* NameOf(Version rVersion) {
  return rVersion == Version::kOld ? "old" : rVersion == Version::kNew ? "new" : "third";
}

class SaveGroupFixture : public test::DataModelTest {
 protected:
  void SetUp() override {
    DataModelTest::SetUp();
    NewRadioData();
    gTestDataOn = -1;  // three files in the group
    gScript = {};
    mPrevious = SetDiskCallHook(ScriptedCall);
  }
  void TearDown() override {
    SetDiskCallHook(mPrevious);
    gTestDataOn = 0;
    DataModelTest::TearDown();
  }
  static void MakeData(Version rVersion) { MakeVersionData(rVersion); }
  // The files of a clean save of rVersion.
  static Folder SavedFiles(Version rVersion) {
    const DiskScript script = gScript;
    gScript = {};
    test::TempDir clean;
    MakeData(rVersion);
    EXPECT_TRUE(SaveDataFile(clean.File("radio.dat")));
    gScript = script;
    return FolderBytes(clean.Path());
  }
  // Saves the old version into rDir, as under the usual umask 022 (its files read and write
  // for the owner, read for all) whatever umask the test sets; the live data are the new
  // version afterwards.
  void SaveOld(const test::TempDir& rDir) {
    mOld = SavedFiles(Version::kOld);
    mNew = SavedFiles(Version::kNew);
    const bool refuseLinks = gScript.refuseLinks;
    gScript = {};
    MakeData(Version::kOld);
    {
      test::UmaskScope usual(022);
      ASSERT_TRUE(SaveDataFile(rDir.File("radio.dat")));
    }
    ASSERT_EQ(FolderBytes(rDir.Path()), mOld);
    MakeData(Version::kNew);
    gScript = {};
    gScript.refuseLinks = refuseLinks;
  }
  // The next run opens the group: whole old or whole new, no message, and nothing else left.
  Version ExpectOpensQuietly(const test::TempDir& rDir) {
    const bool refuseLinks = gScript.refuseLinks;
    gScript = {};
    gScript.refuseLinks = refuseLinks;
    EXPECT_TRUE(OpenDataFile(rDir.File("radio.dat")));  // any message fails the test
    const Version version = LiveVersion();
    EXPECT_EQ(FolderBytes(rDir.Path()), version == Version::kOld ? mOld : mNew) << "a mixed group or a leftover";
    return version;
  }

  // The disk calls of a save of the new version over the old group, in order.
  std::vector<std::pair<DiskCall, std::string>> CallsOfASave(bool rRefuseLinks) {
    test::TempDir dir;
    SaveOld(dir);
    gScript.refuseLinks = rRefuseLinks;
    EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
    return gScript.calls;
  }

 public:
  Folder mOld, mNew;  // the files of a clean save of the old and of the new version

 private:
  DiskCallHook mPrevious;
};

inline bool IsGroupRename(const std::pair<DiskCall, std::string>& rCall) {
  return rCall.first == DiskCall::kRename && rCall.second.ends_with(".save-new") &&
         !rCall.second.ends_with(".save-journal.save-new") && !rCall.second.ends_with(".save-old.save-new");
}

// The number of the flush that makes the new group stand: the folder flush after the last
// rename of a file of the group into its place.
inline int StandingCall(const std::vector<std::pair<DiskCall, std::string>>& rCalls) {
  int lastRename = 0;
  for (size_t i = 0; i < rCalls.size(); ++i)
    if (IsGroupRename(rCalls[i])) lastRename = int(i) + 1;
  for (size_t i = size_t(lastRename); i < rCalls.size(); ++i)
    if (rCalls[i].first == DiskCall::kSyncFolder) return int(i) + 1;
  return 0;
}

// Whether rCall failing fails a save made under the umask 077 over a group whose files have
// 0644: every call up to the one that makes the new group stand does, but for the permission
// call of the new journal, which has no old file whose permissions it must keep (a new file of
// the group would end with 0600, made under that umask).
inline bool AFailureFailsTheSave(const std::pair<DiskCall, std::string>& rCall) {
  return rCall.first != DiskCall::kChmod || !rCall.second.ends_with(".save-journal.save-new");
}

inline std::string KindName(DiskCall rCall) {
  switch (rCall) {
    case DiskCall::kCreate: return "create";
    case DiskCall::kOpenToWrite: return "open to write in place";
    case DiskCall::kWrite: return "write";
    case DiskCall::kChmod: return "permissions";
    case DiskCall::kSyncFile: return "flush of a file";
    case DiskCall::kSyncFolder: return "flush of the folder";
    case DiskCall::kLink: return "link";
    case DiskCall::kRename: return "rename";
    case DiskCall::kRemove: return "removal";
    case DiskCall::kAccess: return "check that it may be written";
    case DiskCall::kLook: return "look";
    case DiskCall::kOpen: return "open";
    case DiskCall::kRead: return "read";
  }
  return "?";
}

}  // namespace tq
