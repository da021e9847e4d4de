// A save replaces the data file, its channel file and (in factory mode) its test-data file as
// one group, and no file of the group is ever away from its own name. Whichever call of the
// save fails, and wherever the program is stopped, the next open finds the whole old group or
// the whole new group with nothing of the save left beside them. Where a stopped save, a
// damaged disk or a hand left a state that cannot be decided, the open gives one whole version,
// keeps every other one beside it and names them in one message.
#include "save_group_fixture.h"

#include <sys/stat.h>

#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "support/language_scope.h"
#include "support/umask_scope.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using SaveGroup = SaveGroupFixture;

// Every call of the save fails in turn (as a full or failing disk makes it), on a disk with
// and without hard links: up to the flush that makes the new group stand, the save fails with
// the file-error message naming the file, and the old group stands byte for byte with nothing
// left beside it; after that flush (a failed removal of a set-aside file, of the journal, or a
// failed flush of those removals) the save has succeeded, the new group stands, and the next
// open finishes the clean-up without a word. A failed permission call of the new journal, which
// has no old permissions to keep, fails nothing; under the umask 077 the new files of the group
// would end with other permissions than their old ones, so theirs fail the save.
TEST_F(SaveGroup, EachFailingDiskCallFailsTheSaveUntilTheNewGroupStands) {
  test::UmaskScope umask(077);
  for (bool refuseLinks : {false, true}) {
    SCOPED_TRACE(refuseLinks ? "the disk makes no links" : "links");
    const std::vector<std::pair<DiskCall, std::string>> calls = CallsOfASave(refuseLinks);
    const int standing = StandingCall(calls);
    ASSERT_GT(standing, 0);
    // Among the calls that fail the save: the flush of each new file and of the journal, and of
    // the folder after the journal, after the set-aside names and after the renames.
    const auto flushes = std::count_if(calls.begin(), calls.begin() + standing, [](const auto& rCall) {
      return rCall.first == DiskCall::kSyncFile || rCall.first == DiskCall::kSyncFolder;
    });
    EXPECT_GE(flushes, 7);
    for (int failAt = 1; failAt <= int(calls.size()); ++failAt) {
      SCOPED_TRACE("call " + std::to_string(failAt) + " (" + KindName(calls[size_t(failAt) - 1].first) + " of " +
                   calls[size_t(failAt) - 1].second + ") fails");
      test::TempDir dir;
      SaveOld(dir);
      gScript.failAt = failAt;
      const bool expectSaved = failAt > standing || !AFailureFailsTheSave(calls[size_t(failAt) - 1]);
      bool saved;
      std::vector<std::string> messages;
      {
        test::UiScript ui;
        if (!expectSaved) ui.ExpectMessage(kFileError);
        saved = SaveDataFile(dir.File("radio.dat"));
        messages = ui.Messages();
      }
      for (const std::string& message : messages)
        EXPECT_NE(message.find(dir.Path()), std::string::npos) << "the message names no file: " << message;
      EXPECT_EQ(saved, expectSaved);
      EXPECT_EQ(IsDataChanged(), !saved);
      if (!saved) { EXPECT_EQ(FolderBytes(dir.Path()), mOld) << "the old group stands, nothing beside it"; }
      for (const auto& [name, bytes] : saved ? mNew : mOld) {
        EXPECT_EQ(test::ReadBytes(dir.File(name)), bytes) << name;
      }
      EXPECT_EQ(ExpectOpensQuietly(dir), saved ? Version::kNew : Version::kOld);
    }
  }
}

// The program stopped right before any call of the save, also while a failed save takes itself
// back: every file of the group is at its own name, and the next open finds the whole old or
// the whole new group (the new one once its journal stands). Without a word, but where the stop
// left new files written with no journal to prove them (before the journal stood, or while a
// failed save took its files back): their content is kept beside the group and named, and the
// open after that is silent.
TEST_F(SaveGroup, AStopBeforeAnyDiskCallLeavesTheFilesInPlaceAndOpensAsOneWholeGroup) {
  test::UmaskScope umask(077);
  for (bool refuseLinks : {false, true}) {
    SCOPED_TRACE(refuseLinks ? "the disk makes no links" : "links");
    const std::vector<std::pair<DiskCall, std::string>> calls = CallsOfASave(refuseLinks);
    int journalRename = 0;
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].first == DiskCall::kRename && calls[i].second.ends_with(".save-journal.save-new")) journalRename = int(i) + 1;
    ASSERT_GT(journalRename, 0);
    for (int failAt = 0; failAt <= int(calls.size()); ++failAt) {
      // The calls a save makes when call failAt fails (0: none fails).
      int made;
      {
        test::TempDir dir;
        SaveOld(dir);
        gScript.failAt = failAt;
        test::UiScript ui;
        if (failAt != 0 && failAt <= StandingCall(calls) && AFailureFailsTheSave(calls[size_t(failAt) - 1]))
          ui.ExpectMessage(kFileError);
        SaveDataFile(dir.File("radio.dat"));
        made = gScript.count;
      }
      for (int stopAt = failAt + 1; stopAt <= made; ++stopAt) {
        SCOPED_TRACE("call " + std::to_string(failAt) + " fails, stopped before call " + std::to_string(stopAt) +
                     " (" + KindName(calls[size_t(std::min(stopAt, int(calls.size()))) - 1].first) + ")");
        test::TempDir dir;
        SaveOld(dir);
        gScript.failAt = failAt;
        gScript.stopAt = stopAt;
        EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
        for (const auto& [name, bytes] : mOld) {
          EXPECT_TRUE(fs::is_regular_file(dir.File(name))) << name << " is away from its name";
        }
        // New files with content and no journal: kept and told once.
        Folder unproven;
        if (!fs::exists(GroupJournalPath(dir.File("radio.dat"))))
          for (const auto& [name, bytes] : FolderBytes(dir.Path()))
            if (name.ends_with(".save-new") && !name.ends_with(".save-journal.save-new") && !bytes.empty())
              unproven[name] = bytes;
        if (!unproven.empty()) {
          gScript = {};
          gScript.refuseLinks = refuseLinks;
          test::UiScript ui;
          ui.ExpectMessage("was kept beside it");
          EXPECT_TRUE(OpenDataFile(dir.File("radio.dat")));
          ASSERT_EQ(ui.Messages().size(), 1u);
          EXPECT_EQ(LiveVersion(), Version::kOld);
          const Folder after = FolderBytes(dir.Path());
          for (const auto& [name, bytes] : unproven) {
            const auto kept = std::find_if(after.begin(), after.end(), [&, &bytes = bytes](auto& a) { return a.second == bytes; });
            ASSERT_NE(kept, after.end()) << "the content of " << name << " is lost";
            EXPECT_NE(ui.Messages()[0].find(kept->first), std::string::npos) << kept->first << " is not named";
          }
          for (const auto& [name, bytes] : after)
            if (name.find("(kept ") != std::string::npos) fs::remove(dir.File(name));
        }
        const Version version = ExpectOpensQuietly(dir);
        // Once the journal stands, the new group is complete.
        if (failAt == 0 && stopAt > journalRename) { EXPECT_EQ(version, Version::kNew); }
      }
    }
  }
}

// A save over a group whose old channel and test-data files are huge (1 GB each, sparse so they
// cost no disk) reads no more of them than their kinds can hold, and replaces them.
TEST_F(SaveGroup, AHugeOldFileIsReadNoFurtherThanItsKindHolds) {
  test::TempDir dir;
  SaveOld(dir);
  constexpr uintmax_t kHuge = 1ull << 30;
  fs::resize_file(dir.File("radio.fre"), kHuge);
  fs::resize_file(dir.File("radio.ted"), kHuge);
  const uint64_t before = FileBytesRead();
  ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
  EXPECT_LE(FileBytesRead() - before, 13241u + 758u * 91u + 32u);
  EXPECT_EQ(FolderBytes(dir.Path()), mNew);
  EXPECT_EQ(ExpectOpensQuietly(dir), Version::kNew);
}

// --- States a stopped save, a damaged disk or a hand may leave -------------------------------

void FlipByte(const std::string& rPath, size_t rAt) {
  std::vector<uint8_t> bytes = test::ReadBytes(rPath);
  ASSERT_LT(rAt, bytes.size());
  bytes[rAt] ^= 0x5A;
  test::WriteBytes(rPath, bytes);
}

// Names of the regular files in rFolder that no message needs to name: the files at the
// group's own names and those opened, copies identical to a file at its own name, and a
// journal left on a folder that cannot be changed.
bool NeedsNoMention(const std::string& rName, const Folder& rAfter, const std::string& rDataFile) {
  const std::string opened = fs::path(rDataFile).stem().string();
  if (rName.ends_with(".save-journal") || fs::path(rName).stem().string() == "radio") return true;
  if (fs::path(rName).stem().string() == opened && !rName.ends_with(".save-old") && !rName.ends_with(".save-new"))
    return true;
  for (const char* suffix : {".save-old", ".save-new"}) {
    if (!rName.ends_with(suffix)) continue;
    const std::string own = rName.substr(0, rName.size() - std::string(suffix).size());
    if (rAfter.count(own) && rAfter.at(own) == rAfter.at(rName)) return true;
  }
  return false;
}

// Each state of the folder at the next open, on a folder that can be changed and on one that
// cannot: the open gives one whole version (which one the table says), reading no state with a
// whole version as refused. A state a whole journal decides opens without a word, the folder
// holding just that group; where it decides the new version, the open completes the save and
// says just that; any other state gives one message naming the files opened and every
// other file left (kept beside the group, or left where it lies), loses no content that was
// there before, and leaves anything other than a regular file where it was. A folder that
// cannot be changed is not changed.
TEST_F(SaveGroup, EveryLeftStateOpensOneWholeVersionAndKeepsAndNamesTheOthers) {
  struct Case {
    const char* name;
    std::function<void(SaveGroup&, const test::TempDir&)> arrange;  // from the old group saved
    Version opens;        // on a folder that can be changed
    bool decided;         // a whole journal decides: no message, the folder holds just that group
    Version opensReadOnly;
    bool quietReadOnly;
    // The open leaves nothing under a save's names (else the version the journal chose is read
    // where it lies, and the journal and the save's files stay to tell it).
    bool settles = true;
  };
  auto f = [](const test::TempDir& rDir, const char* rName) { return rDir.File(rName); };
  // Stops the save of the new version right before the nth call of a kind.
  const auto stopBefore = &StopSaveBefore;
  const DiskCall kLink = DiskCall::kLink, kRename = DiskCall::kRename;
  const Case cases[] = {
      {"a removal of a set-aside file failed after the renames (the save succeeded)",
       [](SaveGroup&, const test::TempDir& rDir) {
         gScript.failKind = DiskCall::kRemove;
         gScript.failKindNth = 1;
         EXPECT_TRUE(SaveDataFile(rDir.File("radio.dat")));
         EXPECT_TRUE(fs::exists(GroupJournalPath(rDir.File("radio.dat"))));
         gScript = {};
       },
       Version::kNew, true, Version::kNew, false},
      {"a set-aside copy beside its file, no journal, same bytes",
       [&](SaveGroup&, const test::TempDir& rDir) { fs::copy_file(f(rDir, "radio.dat"), f(rDir, "radio.dat.save-old")); },
       Version::kOld, true, Version::kOld, true},
      {"set-aside files beside their files, no journal, another whole version",
       [&](SaveGroup& rTest, const test::TempDir& rDir) {
         for (const auto& [name, bytes] : rTest.mNew) test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
       },
       Version::kOld, false, Version::kOld, false},
      {"a set-aside file that is no whole file, no journal",
       [&](SaveGroup&, const test::TempDir& rDir) { test::WriteBytes(f(rDir, "radio.dat.save-old"), {4}); },
       Version::kOld, false, Version::kOld, false},
      {"stopped after the journal (on a folder that cannot be changed, the new version is read where it lies)",
       [&](SaveGroup&, const test::TempDir& rDir) { stopBefore(rDir, kLink, 1); },
       Version::kNew, true, Version::kNew, false},
      {"stopped with the data file replaced", [&](SaveGroup&, const test::TempDir& rDir) { stopBefore(rDir, kRename, 3); },
       Version::kNew, true, Version::kNew, false},
      {"the data file away from its name, the new one beside it, journal whole (an earlier save's order)",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kLink, 1);
         fs::rename(f(rDir, "radio.dat"), f(rDir, "radio.dat.save-old"));
       },
       Version::kNew, true, Version::kNew, false},
      {"a new file removed by hand, journal whole (the old group is put back)",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         fs::remove(f(rDir, "radio.dat.save-new"));
       },
       Version::kOld, true, Version::kOld, false},
      {"a new file that matches neither side of the journal",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         FlipByte(f(rDir, "radio.fre.save-new"), 20);
       },
       Version::kOld, false, Version::kOld, false},
      {"a third version put at the data file's name after the stop (kept beside the new version the journal chose)",
       [&](SaveGroup& rTest, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         fs::remove(f(rDir, "radio.dat"));  // a new file, not the set-aside one written over
         test::WriteBytes(f(rDir, "radio.dat"), SavedFiles(Version::kThird).at("radio.dat"));
         MakeData(Version::kNew);
       },
       Version::kNew, false, Version::kNew, false},
      {"a folder in place of the channel file (the new version read where it lies)",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         fs::remove(f(rDir, "radio.fre"));
         fs::create_directory(f(rDir, "radio.fre"));
       },
       Version::kNew, false, Version::kNew, false, false},
      {"journal cut short, new files and set-aside links beside the group",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         fs::resize_file(GroupJournalPath(f(rDir, "radio.dat")), 30);
       },
       Version::kOld, false, Version::kOld, false},
      {"journal's own checksum altered",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         const std::string journal = GroupJournalPath(f(rDir, "radio.dat"));
         FlipByte(journal, size_t(fs::file_size(journal) - 1));
       },
       Version::kOld, false, Version::kOld, false},
      {"a journal of an earlier form",
       [&](SaveGroup&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 2);
         const std::string text = std::string("TQ-406N group write 1\n") + "radio.dat" + '\0';
         test::WriteBytes(GroupJournalPath(f(rDir, "radio.dat")), {text.begin(), text.end()});
       },
       Version::kOld, false, Version::kOld, false},
      {"a journal made for another group (the data and channel file only)",
       [&](SaveGroup& rTest, const test::TempDir& rDir) {
         const std::string data = f(rDir, "radio.dat"), channels = f(rDir, "radio.fre");
         gScript.stopKind = kRename;
         gScript.stopKindNth = 2;
         std::string error;
         EXPECT_THROW(WriteFilesTogether({{data, rTest.mNew.at("radio.dat")}, {channels, rTest.mNew.at("radio.fre")}},
                                         error, {{data}, {channels}}),
                      Killed);
         gScript = {};
       },
       Version::kOld, false, Version::kOld, false},
  };
  for (bool readOnly : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (readOnly ? ", on a folder that cannot be changed" : ""));
      test::TempDir dir;
      SaveOld(dir);
      c.arrange(*this, dir);
      MakeData(Version::kNew);
      const Folder before = FolderBytes(dir.Path());
      const bool folderThere = fs::is_directory(dir.File("radio.fre"));
      const bool quiet = readOnly ? c.quietReadOnly : c.decided;
      const bool completes = !readOnly && c.decided && c.opens == Version::kNew;
      gScript = {};
      gScript.readOnly = readOnly;
      bool opened;
      std::vector<std::string> messages;
      {
        test::UiScript ui;
        if (!quiet || completes) ui.ExpectMessage(completes ? "has been completed" : "");
        opened = OpenDataFile(dir.File("radio.dat"));
        messages = ui.Messages();
      }
      gScript = {};
      ASSERT_TRUE(opened) << "a state with a whole version is refused";
      EXPECT_EQ(NameOf(LiveVersion()), NameOf(readOnly ? c.opensReadOnly : c.opens));
      const Folder after = FolderBytes(dir.Path());
      if (readOnly) { EXPECT_EQ(after, before) << "a folder that cannot be changed is not changed"; }
      if (folderThere) { EXPECT_TRUE(fs::is_directory(dir.File("radio.fre"))) << "the folder is left where it was"; }
      if (quiet) {
        EXPECT_EQ(messages.size(), completes ? 1u : 0u);
        if (!readOnly) { EXPECT_EQ(after, c.opens == Version::kOld ? mOld : mNew) << "just the group"; }
        continue;
      }
      ASSERT_EQ(messages.size(), 1u);
      const std::string& message = messages[0];
      EXPECT_NE(message.find("radio."), std::string::npos) << message;
      for (const auto& [name, bytes] : after)
        if (!NeedsNoMention(name, after, gDataFileName)) {
          EXPECT_NE(message.find(name), std::string::npos) << name << " is not named in: " << message;
        }
      // No content is lost: whatever was there is there still, but the old side of a save
      // whose new version the journal shows complete.
      const bool opensNew = (readOnly ? c.opensReadOnly : c.opens) == Version::kNew;
      for (const auto& [name, bytes] : before) {
        const bool kept = std::any_of(after.begin(), after.end(), [&, &bytes = bytes](const auto& a) { return a.second == bytes; });
        const bool old = std::any_of(mOld.begin(), mOld.end(), [&, &bytes = bytes](const auto& o) { return o.second == bytes; });
        if (!name.ends_with(".save-journal") && !(opensNew && old)) {
          EXPECT_TRUE(kept) << "the content of " << name << " is lost";
        }
      }
      if (!readOnly && c.settles) {
        for (const auto& [name, bytes] : after) {
          EXPECT_TRUE(!name.ends_with(".save-old") && !name.ends_with(".save-new") && !name.ends_with(".save-journal"))
              << name << " is left under a save's name";
        }
      }
    }
  }
}

// A group with no whole version is refused with the file-error message naming the file and
// the reason; whatever lay beside it is kept and named, and nothing is lost.
TEST_F(SaveGroup, AGroupWithNoWholeVersionIsRefusedNamingTheFileAndTheReason) {
  struct Case {
    const char* name;
    std::function<void(const test::TempDir&)> arrange;
    const char* reason;   // part of the message
  };
  const Case cases[] = {
      {"channel file missing", [](auto& d) { fs::remove(d.File("radio.fre")); },
       "radio.fre: No such file or directory"},
      {"channel file short", [](auto& d) { fs::resize_file(d.File("radio.fre"), 91 * 7); },
       "radio.fre: holds fewer channels than the data file counts"},
      {"test-data file short", [](auto& d) { fs::resize_file(d.File("radio.ted"), 31); },
       "radio.ted: holds fewer than 32 test bytes"},
      {"channel file short, and beside it a set-aside data file of no known size",
       [](auto& d) {
         fs::resize_file(d.File("radio.fre"), 91);
         test::WriteBytes(d.File("radio.dat.save-old"), {1, 2, 3});
       },
       "radio.fre: holds fewer channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SaveOld(dir);
    c.arrange(dir);
    MakeData(Version::kNew);
    const Folder before = FolderBytes(dir.Path());
    test::UiScript ui;
    ui.ExpectMessage(kFileError);
    EXPECT_FALSE(OpenDataFile(dir.File("radio.dat")));
    EXPECT_EQ(LiveVersion(), Version::kNew) << "the live data stay";
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].find(c.reason), std::string::npos) << ui.Messages()[0];
    const Folder after = FolderBytes(dir.Path());
    for (const auto& [name, bytes] : before) {
      EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&, &bytes = bytes](const auto& a) { return a.second == bytes; })) << name;
    }
    for (const auto& [name, bytes] : after)
      if (name.find("(kept ") != std::string::npos) { EXPECT_NE(ui.Messages()[0].find(name), std::string::npos) << name; }
  }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

using SaveGroupMore = SaveGroupFixture;

// A save stopped with the data file replaced, and the channel file's new content damaged: the
// own names hold the new data file with the old channel and test-data files, which the journal
// shows to be of two saves. The open reads the whole old version, which it puts back at the own
// names, and keeps what the save was making (the new data file, the damaged channel file and
// the new test-data file) beside it, naming it.
TEST_F(SaveGroupMore, OwnNamesMixingTwoSavesOpenAWholeVersionAndKeepTheRest) {
  test::TempDir dir;
  SaveOld(dir);
  StopSaveBefore(dir, DiskCall::kRename, 3);  // the journal's rename, the data file's, then the channel file's
  ASSERT_EQ(test::ReadBytes(dir.File("radio.dat")), mNew.at("radio.dat"));
  ASSERT_EQ(test::ReadBytes(dir.File("radio.fre")), mOld.at("radio.fre"));
  std::vector<uint8_t> damaged = test::ReadBytes(dir.File("radio.fre.save-new"));
  damaged[20] ^= 0x5A;
  test::WriteBytes(dir.File("radio.fre.save-new"), damaged);
  MakeData(Version::kNew);

  test::UiScript ui;
  ui.ExpectMessage("More than one version");
  ASSERT_TRUE(OpenDataFile(dir.File("radio.dat")));
  EXPECT_EQ(LiveVersion(), Version::kOld);
  EXPECT_EQ(gDataFileName, dir.File("radio.dat"));
  const Folder after = FolderBytes(dir.Path());
  for (const auto& [name, bytes] : mOld) { EXPECT_EQ(after.at(name), bytes) << name; }
  Folder kept;
  for (const auto& [name, bytes] : after)
    if (name.find("(kept ") != std::string::npos) kept[fs::path(name).extension().string()] = bytes;
  EXPECT_EQ(kept[".dat"], mNew.at("radio.dat"));
  EXPECT_EQ(kept[".fre"], damaged);
  EXPECT_EQ(kept[".ted"], mNew.at("radio.ted"));
  EXPECT_EQ(after.size(), mOld.size() + 3) << "nothing of the save is left";
  ASSERT_EQ(ui.Messages().size(), 1u);
  for (const auto& [name, bytes] : after)
    if (name.find("(kept ") != std::string::npos) { EXPECT_NE(ui.Messages()[0].find(name), std::string::npos) << name; }
}

// An open that kept another version beside a group that is not whole, and was stopped before it
// read one: the next open finds nothing of the save left, yet reads the kept version the first
// open would have read, says it may be of two saves (no journal tells), and names every kept
// version.
TEST_F(SaveGroupMore, AWholeKeptVersionBesideAGroupThatIsNotWholeOpensAndIsNamed) {
  test::TempDir dir;
  SaveOld(dir);
  for (const auto& [name, bytes] : mNew) test::WriteBytes(OldFilePath(dir.File(name)), bytes);
  fs::resize_file(dir.File("radio.fre"), 91);
  // The first open keeps the versions and reads one; the program stops before its message.
  UiHandler stopping;
  stopping.message = [](const MessageRequest&) -> int { throw Killed{}; };
  const UiHandler previous = SetUiHandler(stopping);
  EXPECT_THROW(OpenDataFile(dir.File("radio.dat")), Killed);
  SetUiHandler(previous);
  EXPECT_FALSE(fs::exists(OldFilePath(dir.File("radio.fre"))));
  const std::string firstRead = gDataFileName;
  EXPECT_NE(firstRead.find("(kept "), std::string::npos);
  MakeData(Version::kOld);
  gDataFileName = "new.dat";

  test::UiScript ui;
  ui.ExpectMessage("radio.fre: holds fewer channels");
  ASSERT_TRUE(OpenDataFile(dir.File("radio.dat")));
  EXPECT_EQ(LiveVersion(), Version::kNew) << "the version kept";
  EXPECT_EQ(gDataFileName, firstRead);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].find("may be from two different saves"), std::string::npos) << ui.Messages()[0];
  for (const auto& [name, bytes] : FolderBytes(dir.Path()))
    if (name.find("(kept ") != std::string::npos) { EXPECT_NE(ui.Messages()[0].find(name), std::string::npos) << name; }
}

// A new file that cannot be given the permissions of the file it replaces is not put in its
// place: the save fails and the old group stands with its own permissions. A save that can
// keeps them.
TEST_F(SaveGroupMore, AFileThatCannotKeepItsPermissionsFailsTheSave) {
  test::TempDir dir;
  SaveOld(dir);
  fs::permissions(dir.File("radio.fre"), fs::perms(0640));
  const mode_t mask = ::umask(077);
  gScript.failKind = DiskCall::kChmod;
  gScript.failKindNth = 2;  // the channel file's
  {
    test::UiScript ui;
    ui.ExpectMessage(kFileError);
    EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
  }
  EXPECT_EQ(FolderBytes(dir.Path()), mOld);
  EXPECT_EQ(fs::status(dir.File("radio.fre")).permissions(), fs::perms(0640));
  gScript = {};
  EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
  ::umask(mask);
  EXPECT_EQ(FolderBytes(dir.Path()), mNew);
  EXPECT_EQ(fs::status(dir.File("radio.fre")).permissions(), fs::perms(0640));
  EXPECT_EQ(fs::status(dir.File("radio.dat")).permissions(), fs::perms(0644));
}

// The permissions of the regular files of a folder by name.
std::map<std::string, fs::perms> FolderModes(const std::string& rFolder) {
  std::map<std::string, fs::perms> modes;
  for (const auto& entry : fs::directory_iterator(rFolder))
    if (entry.is_regular_file()) modes[entry.path().filename().string()] = entry.status().permissions();
  return modes;
}

// A disk that refuses every change of permissions (a FAT stick mounted with one mode for every
// file, saved to by another user) fails a save only where a new file would end with other
// permissions than the old file it replaces; the message then names that file's new content
// beside it (whose permissions could not be set) and the reason, and nothing changes. Under the umask 077 a new file is made with at most 0600: every choice
// of which old files have 0640 (the others 0600) is walked. A save under new names has no old
// permissions to keep, and its files (its journal among them) keep the mode the disk gives.
TEST_F(SaveGroupMore, ARefusedPermissionCallFailsTheSaveOnlyWhereAFileWouldEndWithOtherPermissions) {
  test::UmaskScope umask(077);
  const char* const names[] = {"radio.dat", "radio.fre", "radio.ted"};  // in the order of the save
  for (unsigned others = 0; others < 8; ++others) {
    test::TempDir dir;
    SaveOld(dir);
    std::string first;  // the first file that cannot keep its permissions
    for (unsigned i = 0; i < 3; ++i) {
      const bool other = others & (1u << i);
      fs::permissions(dir.File(names[i]), other ? fs::perms(0640) : fs::perms(0600));
      if (other && first.empty()) first = names[i];
    }
    SCOPED_TRACE("old files with 0640: mask " + std::to_string(others));
    const auto modes = FolderModes(dir.Path());
    gScript.refuseModes = true;
    if (first.empty()) {
      EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
      EXPECT_EQ(FolderBytes(dir.Path()), mNew);
    } else {
      test::UiScript ui;
      ui.ExpectMessage(std::string(kFileError) + "\r\n" + NewFilePath(dir.File(first)) + ": Operation not permitted");
      EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
      EXPECT_EQ(FolderBytes(dir.Path()), mOld) << "the old group stands, with nothing beside it";
    }
    EXPECT_EQ(FolderModes(dir.Path()), modes);
  }
  test::TempDir fresh;
  gScript = {};
  gScript.refuseModes = true;
  EXPECT_TRUE(SaveDataFile(fresh.File("new.dat")));
  EXPECT_EQ(FolderModes(fresh.Path()).size(), 3u) << "the group, and nothing of the save";
}

// Each look and read a save makes (its settling's among them) fails once in turn, over a group
// whose files have 0600 while any new file gets 0644 (the umask 022): the save fails with the
// file-error message naming the file or folder, the old group standing byte for byte with its
// permissions, or it succeeds with the new group standing with the old permissions. A failed
// look never counts as "no old file". The look at each old file's permissions, made right
// before its new file, is shown to the seam and fails the save, naming that file and the reason.
TEST_F(SaveGroupMore, EachFailingLookOfASaveFailsItOrKeepsThePermissions) {
  test::UmaskScope umask(022);
  const char* const names[] = {"radio.dat", "radio.fre", "radio.ted"};
  int looks = 0, failAt = 0;
  std::vector<std::pair<DiskCall, std::string>> calls;
  const auto hook = [&](DiskCall rCall, const std::string& rPath) -> int {
    calls.emplace_back(rCall, rPath);
    if (!LooksOrReads(rCall)) return ScriptedCall(rCall, rPath);
    return ++looks == failAt ? EIO : 0;
  };
  const auto arrange = [&](const test::TempDir& rDir) {
    SaveOld(rDir);
    for (const char* name : names) fs::permissions(rDir.File(name), fs::perms(0600));
  };
  // The looks of a save without faults; by number, those at an old file's permissions.
  std::map<int, std::string> modeLooks;
  {
    test::TempDir dir;
    arrange(dir);
    const DiskCallHook previous = SetDiskCallHook(hook);
    EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
    SetDiskCallHook(previous);
    int look = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (LooksOrReads(calls[i].first)) ++look;
      const bool modeLook = i + 1 < calls.size() && calls[i].first == DiskCall::kLook &&
                            calls[i + 1].first == DiskCall::kCreate && calls[i + 1].second == NewFilePath(calls[i].second);
      if (modeLook && !calls[i].second.ends_with(".save-journal")) modeLooks[look] = fs::path(calls[i].second).filename();
    }
  }
  const int allLooks = looks;
  ASSERT_EQ(modeLooks.size(), 3u) << "the look at each old file's permissions goes through the seam";
  for (failAt = 1; failAt <= allLooks; ++failAt) {
    const auto modeLook = modeLooks.find(failAt);
    SCOPED_TRACE("look or read " + std::to_string(failAt) + " fails" +
                 (modeLook != modeLooks.end() ? " (the permissions of " + modeLook->second + ")" : ""));
    test::TempDir dir;
    arrange(dir);
    const auto modes = FolderModes(dir.Path());
    looks = 0;
    bool saved;
    std::vector<std::string> messages;
    {
      MessageLog log;
      const DiskCallHook previous = SetDiskCallHook(hook);
      saved = SaveDataFile(dir.File("radio.dat"));
      SetDiskCallHook(previous);
      messages = log.texts;
    }
    EXPECT_EQ(IsDataChanged(), !saved);
    EXPECT_EQ(FolderModes(dir.Path()), modes) << "the permissions are kept";
    if (saved) {
      EXPECT_TRUE(modeLook == modeLooks.end()) << "a save that could not look at the old permissions";
      EXPECT_EQ(messages, std::vector<std::string>{});
      EXPECT_EQ(FolderBytes(dir.Path()), mNew);
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find(kFileError), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find(dir.Path()), std::string::npos) << messages[0];
      if (modeLook != modeLooks.end()) {
        EXPECT_NE(messages[0].find(dir.File(modeLook->second) + ": Input/output error"), std::string::npos) << messages[0];
      }
      EXPECT_EQ(FolderBytes(dir.Path()), mOld) << "the old group stands, nothing beside it";
    }
    EXPECT_EQ(ExpectOpensQuietly(dir), saved ? Version::kNew : Version::kOld);
  }
}

// A save the system refuses gives the system's own reason, in the chosen language: a read-only
// disk says so, whether the check that the old file may be written meets it or every call does,
// and a file the user may not write is denied. Nothing changes.
TEST_F(SaveGroupMore, ARefusedSaveGivesTheSystemsReasonInTheChosenLanguage) {
  test::LanguageScope scope;
  struct Row {
    const char* name;
    int error;
    bool everyCall;
    const char* english;
    const char* chinese;
  } rows[] = {
      {"read-only disk, met by the check", EROFS, false, ": Read-only file system", "：文件系统为只读"},
      {"read-only disk, met by every call", EROFS, true, ": Read-only file system", "：文件系统为只读"},
      {"a file the user may not write", EACCES, false, ": Permission denied", "：没有访问权限"},
  };
  for (const Row& r : rows) {
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(r.name) + (language == 1 ? ", English" : ", Chinese"));
      test::TempDir dir;
      SaveOld(dir);
      test::LanguageScope::Use(language);
      InitMessages();
      gScript.readOnly = r.everyCall;
      gScript.failKind = DiskCall::kAccess;
      gScript.failKindNth = 1;
      gScript.failError = r.error;
      test::UiScript ui;
      ui.ExpectMessage(LangPick(gMsgFileError) + "\r\n" + dir.File("radio.dat") + (language == 1 ? r.english : r.chinese));
      EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
      gScript = {};
      EXPECT_EQ(FolderBytes(dir.Path()), mOld);
    }
  }
}

// A data file or a companion whose name is longer than a folder takes is refused at save as at
// open, with the system's reason naming that file, in the chosen language. (The open of the
// second finds a whole data file put at its name by hand.)
TEST_F(SaveGroupMore, ANameTooLongIsRefusedAtSaveAndOpenForTheSameReason) {
  test::LanguageScope scope;
  const std::vector<uint8_t> dataFile = SavedFiles(Version::kOld).at("radio.dat");
  struct Row {
    std::string data, named;
  } rows[] = {
      {std::string(252, 'n') + ".dat", std::string(252, 'n') + ".dat"},  // 256 bytes
      {std::string(253, 'n') + ".d", std::string(253, 'n') + ".fre"},    // 255 bytes, its channel file 257
  };
  for (const Row& r : rows) {
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::to_string(r.data.size()) + " bytes" + (language == 1 ? ", English" : ", Chinese"));
      test::TempDir dir;
      test::LanguageScope::Use(language);
      InitMessages();
      const std::string message =
          LangPick(gMsgFileError) + "\r\n" + dir.File(r.named) + (language == 1 ? ": File name too long" : "：文件名太长");
      test::UiScript ui;
      ui.ExpectMessage(message);
      EXPECT_FALSE(SaveDataFile(dir.File(r.data)));
      EXPECT_TRUE(fs::is_empty(dir.Path())) << "nothing of the save is left";
      if (r.data.size() <= kNameMax) test::WriteBytes(dir.File(r.data), dataFile);
      ui.ExpectMessage(message);
      EXPECT_FALSE(OpenDataFile(dir.File(r.data)));
      EXPECT_TRUE(ui.Empty());
    }
  }
}

// A data file whose name the system takes (235 characters and more) is saved and opened like
// any other, and a save of it stopped anywhere is recovered: the names the save makes beside
// it stay within the longest name a folder takes.
TEST_F(SaveGroupMore, ALongNameIsSavedAndRecovered) {
  for (size_t length : {size_t(235), size_t(251)}) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    test::TempDir dir;
    const std::string name = std::string(length - 4, 'n') + ".dat";
    const std::string data = dir.File(name);
    MakeData(Version::kOld);
    ASSERT_TRUE(SaveDataFile(data));
    MakeData(Version::kNew);
    gScript = {};
    gScript.stopKind = DiskCall::kRename;
    gScript.stopKindNth = 3;
    EXPECT_THROW(SaveDataFile(data), Killed);
    gScript = {};
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      EXPECT_LE(entry.path().filename().string().size(), kNameMax) << entry.path();
    }
    MakeData(Version::kOld);
    EXPECT_TRUE(OpenDataFile(data));  // completed without a word
    EXPECT_EQ(LiveVersion(), Version::kNew);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3);
    EXPECT_TRUE(SaveDataFile(data));
  }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

using SaveGroupStates = SaveGroupFixture;

// The states the recovery once settled wrongly, through the real open: each reads the version
// described, or nothing, never files of two saves; keeps and names every content it does not
// prove the losing side of its save. The next open reads the same data, silently or with the
// same message without moving anything; after a fault, it completes the save the journal
// decides, saying so, and reads what the faulted open read, if it read anything.
TEST_F(SaveGroupStates, TheStatesOnceSettledWronglyOpenAsDescribed) {
  const auto stopBefore = &StopSaveBefore;
  const DiskCall kRename = DiskCall::kRename;
  using Arrange = std::function<void(SaveGroupStates&, const test::TempDir&)>;
  struct Case {
    const char* name;
    Arrange arrange;
    std::optional<Version> opens;  // none: refused
    const char* told;              // a part of the message
    std::optional<Version> losing;  // the side of the save whose files may go
    std::function<void()> fault = nullptr;  // set up for the first open only
  };
  const Case cases[] = {
      {"a channel file from elsewhere put at the own name of a save stopped before its last rename",
       [&](SaveGroupStates& rTest, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 4);  // after the journal's, the data file's and the channel file's
         test::WriteBytes(rDir.File("radio.fre"), rTest.SavedFiles(Version::kThird).at("radio.fre"));
       },
       Version::kOld, "was kept beside it", Version::kNew},
      {"a test-data file from elsewhere where the old group had none",
       [&](SaveGroupStates& rTest, const test::TempDir& rDir) {
         fs::remove(rDir.File("radio.ted"));
         stopBefore(rDir, kRename, 4);
         test::WriteBytes(rDir.File("radio.ted"), rTest.SavedFiles(Version::kThird).at("radio.ted"));
       },
       Version::kNew, "was kept beside it", Version::kOld},
      {"own names of two saves, the files that would settle them removed by hand",
       [&](SaveGroupStates&, const test::TempDir& rDir) {
         stopBefore(rDir, kRename, 3);
         fs::remove(rDir.File("radio.fre.save-new"));
         fs::remove(rDir.File("radio.dat.save-old"));
       },
       std::nullopt, "radio.fre: from another save than the files beside it", Version::kNew},
      {"no data file, an old channel file, a whole newer group set aside",
       [&](SaveGroupStates& rTest, const test::TempDir& rDir) {
         fs::remove(rDir.File("radio.dat"));
         for (const auto& [name, bytes] : rTest.mNew) test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
       },
       Version::kNew, "may be from two different saves", std::nullopt},
      {"the journal's read failing once, the data file replaced",
       [&](SaveGroupStates&, const test::TempDir& rDir) { stopBefore(rDir, kRename, 3); }, std::nullopt,
       "radio.dat.save-journal: Input/output error", Version::kOld,
       [] {
         SetDiskCallHook([](DiskCall rCall, const std::string& rPath) {
           return rCall == DiskCall::kRead && rPath.ends_with(".save-journal") ? EIO : ScriptedCall(rCall, rPath);
         });
       }},
      {"the first rename of the open failing, nothing replaced yet",
       [&](SaveGroupStates&, const test::TempDir& rDir) { stopBefore(rDir, DiskCall::kLink, 1); }, Version::kNew,
       "Opened: radio.dat.save-new, radio.fre.save-new, radio.ted.save-new", Version::kOld,
       [] {
         gScript.failKind = DiskCall::kRename;
         gScript.failKindNth = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SaveOld(dir);
    c.arrange(*this, dir);
    const Folder before = FolderBytes(dir.Path());
    MakeData(Version::kThird);
    gScript = {};
    if (c.fault) c.fault();
    std::vector<std::string> messages;
    bool opened;
    {
      test::UiScript ui;
      ui.ExpectMessage(c.told);
      opened = OpenDataFile(dir.File("radio.dat"));
      messages = ui.Messages();
    }
    SetDiskCallHook(ScriptedCall);
    gScript = {};
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(opened, c.opens.has_value()) << messages[0];
    if (opened) { EXPECT_EQ(NameOf(LiveVersion()), NameOf(*c.opens)) << messages[0]; }
    const Folder after = FolderBytes(dir.Path());
    for (const auto& [name, bytes] : before) {
      const bool stands = std::any_of(after.begin(), after.end(), [&, &bytes = bytes](const auto& a) { return a.second == bytes; });
      const Folder& losing = c.losing == Version::kOld ? mOld : mNew;
      const bool mayGo =
          c.losing && std::any_of(losing.begin(), losing.end(), [&bytes = bytes](auto& l) { return l.second == bytes; });
      if (!name.ends_with(".save-journal") && !mayGo) { EXPECT_TRUE(stands) << "the content of " << name << " is lost"; }
    }
    for (const auto& [name, bytes] : after)
      if (name.find("(kept ") != std::string::npos) { EXPECT_NE(messages[0].find(name), std::string::npos) << name; }
    // The next open.
    const Folder settled = FolderBytes(dir.Path());
    MakeData(Version::kThird);
    std::vector<std::string> again;
    bool reopened;
    {
      MessageLog log;
      reopened = OpenDataFile(dir.File("radio.dat"));
      again = log.texts;
    }
    if (c.fault) {
      // Each fault left a save the journal decides: the open completes it and says so.
      ASSERT_EQ(again.size(), 1u);
      EXPECT_NE(again[0].find("has been completed"), std::string::npos) << again[0];
      ASSERT_TRUE(reopened);
      EXPECT_EQ(NameOf(LiveVersion()), NameOf(c.opens.value_or(Version::kNew)));
      EXPECT_EQ(FolderBytes(dir.Path()), mNew);
      continue;
    }
    EXPECT_EQ(reopened, opened);
    if (opened) { EXPECT_EQ(NameOf(LiveVersion()), NameOf(*c.opens)); }
    if (!again.empty()) {
      EXPECT_EQ(again, messages);
      EXPECT_EQ(FolderBytes(dir.Path()), settled);
    }
  }
}

}  // namespace
}  // namespace tq
