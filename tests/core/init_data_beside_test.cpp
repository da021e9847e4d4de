// The init data beside the program, after a save into them was stopped (a user's Save As into
// the init folder) at every disk call: File New reads the version an open of them shows, moves
// and removes nothing in the init folder, and says nothing but what the open says of mixing. And
// while another copy of the program saves into them, step by step between the looks and reads of
// the init read, the read takes one whole version, never files of two saves. A journal beside a
// stopped save that the user cannot read leaves nothing read, and is told.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/file_messages.h"
#include "platform/program_folder.h"
#include "save_group_fixture.h"
#include "support/folder_listing.h"
#include "support/language_file.h"
#include "support/other_user.h"
#include "support/umask_scope.h"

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

  // In factory mode (rFactory) or plain mode, with nothing in the init folder: the data File New
  // gives then, the defaults.
  std::string DefaultsOfTheMode(bool rFactory) {
    gTestDataOn = rFactory ? -1 : 0;
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    return NewData();
  }

  // A save of the new version into the init files, stopped after its journal (rAfter kLink: right
  // before its first set-aside link) or after its first rename of a file into place (kRename: right
  // before its second; the first is its journal's).
  void StopSaveOfTheNewVersion(DiskCall rAfter) {
    gScript.stopKind = rAfter;
    gScript.stopKindNth = rAfter == DiskCall::kLink ? 1 : 3;
    MakeVersion(Version::kNew);
    EXPECT_THROW(SaveDataFile(mData), Killed);
    gScript = {};
  }

  // The data File New gives, with what it says in rTold; rAsAnotherUser: as an ordinary user, the
  // program folder readable by any user, as an installed program's.
  std::string NewDataTold(std::vector<std::string>& rTold, bool rAsAnotherUser = false) {
    const std::string program = fs::path(mInit).parent_path().string();
    const fs::perms programMode = fs::status(program).permissions();
    if (rAsAnotherUser) fs::permissions(program, fs::perms(0755));
    MessageLog log;
    std::string read;
    {
      std::optional<test::OtherUser> user;
      if (rAsAnotherUser) {
        user.emplace();
        EXPECT_TRUE(user->Held()) << user->Why();
      }
      read = NewData();
    }
    if (rAsAnotherUser) fs::permissions(program, programMode);
    rTold = log.texts;
    return read;
  }

  // The data an open of the init files gives; File New's defaults when it opens none. rSaysMayMix:
  // whether the open said the files it opened may be of two saves.
  std::string OpenedData(bool& rSaysMayMix) {
    MessageLog log;
    MakeData(Version::kThird);
    const bool opened = OpenDataFile(mData);
    rSaysMayMix = log.SaidTheFilesMayMix();
    if (opened) return LiveData();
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
          std::vector<std::string> told;
          const std::string read = NewDataTold(told);
          EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
          EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
          bool openSaysMayMix = false;
          EXPECT_EQ(read, OpenedData(openSaysMayMix)) << "the init read is not the version an open shows";
          EXPECT_EQ(told, openSaysMayMix ? std::vector<std::string>{test::InitMayMixText(mData)} : std::vector<std::string>{})
              << "the init read does not say what the open says of mixing";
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
      MessageLog log;  // it may say the files may be of two saves, as an open of them would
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
// right after its journal, or right after its first rename (the data file new, the channel file
// old): the journal is root's, of mode 600, so an ordinary user cannot read it. The files at the
// own names may be of two saves, and only the journal could tell: File New, as an ordinary user,
// reads nothing (the defaults stay, as an open by that user reads nothing), says so once, naming
// the journal and the reason, and changes nothing. Root reads the version the journal decides.
TEST_F(InitDataAfterAStoppedSave, AJournalTheUserCannotReadBesideAStoppedSaveLeavesNothingReadAndIsTold) {
  if (const std::string why = test::OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* name;
    DiskCall stopKind;
  } stops[] = {{"stopped after its journal", DiskCall::kLink}, {"stopped after its first rename", DiskCall::kRename}};
  for (bool factory : {false, true}) {
    for (const auto& stop : stops) {
      SCOPED_TRACE(std::string(factory ? "factory mode, " : "plain mode, ") + stop.name);
      const std::string defaults = DefaultsOfTheMode(factory);
      SaveOldIntoInit();
      ASSERT_TRUE(SaveDataFile(mData));  // the live data hold the new version
      const std::string newData = NewData();
      SaveOldIntoInit();
      const std::string oldData = NewData();
      {
        test::UmaskScope administrators(077);
        StopSaveOfTheNewVersion(stop.stopKind);
      }
      const std::string channels = CompanionPath(mData, "fre");
      ASSERT_EQ(fs::exists(NewFilePath(mData)), stop.stopKind == DiskCall::kLink);
      ASSERT_TRUE(fs::exists(NewFilePath(channels)));
      ASSERT_EQ(fs::status(GroupJournalPath(mData)).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
      const auto before = test::FolderListing(mInit);
      std::vector<std::string> told;
      const std::string read = NewDataTold(told, true);
      EXPECT_EQ(read, defaults) << "files beside a journal the user cannot read were read";
      EXPECT_NE(read, oldData);
      EXPECT_EQ(told, std::vector<std::string>{test::InitNotReadText(mData, "9221", GroupJournalPath(mData))})
          << "the read did not say once why it read nothing";
      EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
      EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
      // Root reads what the journal decides: the new version, whole beside the own names.
      {
        test::UiScript ui;  // without a word
        EXPECT_EQ(NewData(), newData) << "root's read";
      }
    }
  }
}

// The init files alone, saved by the program, with nothing of a save beside them; their data
// file cannot be read: of mode 000 for an ordinary user (as after an installation made under the
// umask 077), or its read fails. That is a plain failure to read: File New keeps the defaults
// without a word, and changes nothing, in plain and in factory mode.
TEST_F(InitDataAfterAStoppedSave, APlainFailureToReadTheInitDataIsNotTold) {
  const std::string canTakeAnotherUser = test::OtherUser::CanTake();
  for (bool factory : {false, true}) {
    for (bool asAnotherUser : {true, false}) {
      SCOPED_TRACE(std::string(factory ? "factory mode, " : "plain mode, ") +
                   (asAnotherUser ? "the data file of mode 000, read by an ordinary user" : "the data file's read fails"));
      if (asAnotherUser && !canTakeAnotherUser.empty()) {
        std::printf("skipped: %s\n", canTakeAnotherUser.c_str());
        continue;
      }
      const std::string defaults = DefaultsOfTheMode(factory);
      SaveOldIntoInit();
      ASSERT_NE(NewData(), defaults) << "the init files saved are not read";
      const auto before = test::FolderListing(mInit);
      if (asAnotherUser) fs::permissions(mData, fs::perms::none);
      const DiskCallHook earlier = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return !asAnotherUser && rCall == DiskCall::kRead && rPath == mData ? EIO : ScriptedCall(rCall, rPath);
      });
      std::vector<std::string> told;
      const std::string read = NewDataTold(told, asAnotherUser);
      SetDiskCallHook(earlier);
      EXPECT_EQ(read, defaults) << "init data that cannot be read were read";
      EXPECT_EQ(told, std::vector<std::string>{}) << "a plain failure to read the init data was told";
      EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
      EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
    }
  }
}

// A factory save of new init data over old ones, stopped after its first rename: the journal, the
// data file new at its own name, the channel file old at its own, the data file's old one set
// aside, the channel file's new one at its new name. Every look, every open or every read of a
// name of the save (one holding ".save-") fails: what is there is a save's trace that cannot be
// told apart, as when the journal alone fails. The init read reads nothing (the defaults stay),
// as an open of the same files reads nothing, and says so once, naming the journal, the first
// name it could not look at.
TEST_F(InitDataAfterAStoppedSave, ASavesTracesThatCannotBeLookedAtLeaveNothingReadAndAreTold) {
  const struct {
    const char* name;
    DiskCall call;
    bool journalOnly;
  } faults[] = {
      {"every look at a name of the save fails", DiskCall::kLook, false},
      {"every open of a name of the save fails", DiskCall::kOpen, false},
      {"every read of a name of the save fails", DiskCall::kRead, false},
      {"the journal's read fails", DiskCall::kRead, true},
  };
  const std::string journal = GroupJournalPath(mData);
  for (bool factory : {true, false}) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(factory ? "factory mode: " : "plain mode: ") + fault.name);
      const std::string defaults = DefaultsOfTheMode(factory);
      SaveOldIntoInit();
      StopSaveOfTheNewVersion(DiskCall::kRename);
      ASSERT_TRUE(fs::exists(OldFilePath(mData)));
      ASSERT_TRUE(fs::exists(NewFilePath(CompanionPath(mData, "fre"))));
      const auto before = test::FolderListing(mInit);
      const DiskCallHook earlier = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        const bool failing = fault.journalOnly ? rPath == journal : rPath.find(".save-") != std::string::npos;
        return rCall == fault.call && failing ? EIO : ScriptedCall(rCall, rPath);
      });
      std::vector<std::string> told;
      const std::string read = NewDataTold(told);
      EXPECT_EQ(read, defaults) << "the init read read files beside a save's traces it cannot tell apart";
      EXPECT_EQ(told, std::vector<std::string>{test::InitNotReadText(mData, "9224", journal)})
          << "the init read did not say once why it read nothing";
      EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
      EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
      bool mayMix = false;
      EXPECT_EQ(OpenedData(mayMix), defaults) << "an open of the same files read them";
      SetDiskCallHook(earlier);
    }
  }
}

// A saved group whose own channel file (plain or factory mode) or test-data file (factory mode)
// was moved to its new name, with a symbolic link at its own name leading there; no journal
// stands beside them. The file the link leads to is the own file's content: the open reads it
// through the link and leaves it where the link finds it, naming it as standing at a name of the
// save; a second open reads the same, and so does the init read of the same folder, before and
// after the opens. A save then moves that file aside and goes through.
TEST_F(InitDataAfterAStoppedSave, AnOwnNameLinkedToItsNewNameStaysReadable) {
  for (bool factory : {false, true}) {
    for (const char* ending : {"fre", "ted"}) {
      if (!factory && std::string(ending) == "ted") continue;
      SCOPED_TRACE(std::string(factory ? "factory mode, " : "plain mode, ") + "the ." + ending + " file linked");
      gTestDataOn = factory ? -1 : 0;
      SaveOldIntoInit();
      const std::string saved = NewData();
      const std::string own = CompanionPath(mData, ending), made = NewFilePath(own);
      fs::rename(own, made);
      fs::create_symlink(fs::path(made).filename(), own);
      const Folder files = FolderBytes(mInit);
      std::vector<std::string> told;
      EXPECT_EQ(NewDataTold(told), saved) << "the init read did not read through the link";
      EXPECT_EQ(told, std::vector<std::string>{});
      for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE("open " + std::to_string(open));
        MessageLog log;
        MakeData(Version::kThird);
        ASSERT_TRUE(OpenDataFile(mData)) << (log.texts.empty() ? "" : log.texts[0]);
        EXPECT_EQ(LiveData(), saved);
        EXPECT_TRUE(fs::is_symlink(own));
        EXPECT_TRUE(fs::is_regular_file(own)) << "the own name leads nowhere";
        EXPECT_EQ(FolderBytes(mInit), files) << "the open moved a file";
        ASSERT_EQ(log.texts.size(), 1u);
        EXPECT_NE(log.texts[0].find(test::LanguageFileLine("MSG", "9285")), std::string::npos) << log.texts[0];
        EXPECT_NE(log.texts[0].find(fs::path(made).filename().string()), std::string::npos) << log.texts[0];
      }
      EXPECT_EQ(NewDataTold(told), saved) << "the init read after the opens";
      EXPECT_EQ(told, std::vector<std::string>{});
      // A save then moves the linked file aside as it stands, and writes the group anew.
      const std::vector<uint8_t> linkedBytes = files.at(fs::path(made).filename().string());
      MakeVersion(Version::kNew);
      {
        MessageLog log;
        ASSERT_TRUE(SaveDataFile(mData));
      }
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
      const Folder after = FolderBytes(mInit);
      EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](auto& f) { return f.second == linkedBytes; }))
          << "the linked file's content is lost";
    }
  }
}

}  // namespace
}  // namespace tq
