// What the recovery of a data group finds beside it but did not make, through the real open, in
// plain and in factory mode:
// - a symbolic link at a name of the group is a file of its own kind: it stays where it is, it
//   is never taken for the file it points to, and nothing is removed because it points there;
// - a kept version is a group of its own: a save under its name, stopped anywhere, is never
//   taken for leftovers of the group it was kept from, and the open of the kept version
//   finishes it;
// - a kept version whose files are not known to be of one save says so when it is opened;
// - a message names each file once, and at most ten other versions, then how many more;
// - a file at a temporary name of a save goes only for its content, never for its name;
// - with neither version of a save whole, nothing of either side goes: the last copy of a file's
//   content is kept and named;
// - a whole version set aside is kept whole, its copies of what stays among its files, so that
//   it opens.
#include <set>

#include "platform/kept_versions.h"

#include "save_group_fixture.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// What stands in a folder, without following links: each regular file's bytes, each link's
// target.
struct Standing {
  Folder files;
  std::map<std::string, std::string> links;
};
Standing StandingIn(const std::string& rFolder) {
  Standing standing;
  for (const auto& entry : fs::directory_iterator(rFolder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) standing.links[name] = fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file()) standing.files[name] = test::ReadBytes(entry.path().string());
  }
  return standing;
}

class RecoveryLinksAndKept : public SaveGroupFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SaveGroupFixture::SetUp();
    gTestDataOn = GetParam() ? -1 : 0;  // factory mode: the test-data file is saved too
  }

  // Opens rDataFile, answering every message; its messages.
  static std::vector<std::string> OpenLogged(const std::string& rDataFile, bool& rOpened) {
    MessageLog log;
    rOpened = OpenDataFile(rDataFile);
    return log.texts;
  }

  // Every regular file's content of rBefore still stands in a regular file of rAfter (but
  // journals and their temporary files, which hold no version, and the files of rMayGo, the
  // side of a save its whole journal proves to lose); every link stands as it was.
  static void ExpectNothingLost(const Standing& rBefore, const Standing& rAfter, const Folder& rMayGo = {}) {
    for (const auto& [name, bytes] : rBefore.files) {
      if (name.find(".save-journal") != std::string::npos || bytes.empty()) continue;
      if (std::any_of(rMayGo.begin(), rMayGo.end(), [&, &bytes = bytes](const auto& g) { return g.second == bytes; })) continue;
      const bool stands =
          std::any_of(rAfter.files.begin(), rAfter.files.end(), [&, &bytes = bytes](const auto& a) { return a.second == bytes; });
      EXPECT_TRUE(stands) << "the content of " << name << " is lost";
    }
    for (const auto& [name, target] : rBefore.links) {
      const auto link = rAfter.links.find(name);
      EXPECT_TRUE(link != rAfter.links.end() && link->second == target) << "the link " << name << " was moved";
    }
  }

  // The program stopped right before the rNth call of kind rKind of a save of the live data to
  // rPath; false when the save makes fewer such calls.
  static bool SaveStoppedBefore(const std::string& rPath, DiskCall rKind, int rNth) {
    gScript = {};
    gScript.stopKind = rKind;
    gScript.stopKindNth = rNth;
    bool stopped = false;
    try {
      MessageLog log;
      SaveDataFile(rPath);
    } catch (const Killed&) {
      stopped = true;
    }
    gScript = {};
    return stopped;
  }
};

INSTANTIATE_TEST_SUITE_P(PlainAndFactory, RecoveryLinksAndKept, ::testing::Bool());

// A symbolic link at a name of the group, to a name of the group, to a file outside the folder,
// or to nothing: the open moves no link, loses no content, and takes no link for its target.
TEST_P(RecoveryLinksAndKept, ALinkAtANameOfTheGroupIsAFileOfItsOwnKind) {
  const std::vector<std::string> companions = gTestDataOn ? std::vector<std::string>{"fre", "ted"}
                                                          : std::vector<std::string>{"fre"};
  const auto stopBefore = [](const test::TempDir& rDir, DiskCall rKind, int rNth) {
    ASSERT_TRUE(SaveStoppedBefore(rDir.File("radio.dat"), rKind, rNth));
  };
  const auto link = [](const test::TempDir& rDir, const std::string& rName, const std::string& rTarget) {
    fs::remove(rDir.File(rName));
    fs::create_symlink(rTarget, rDir.File(rName));
  };
  using Arrange = std::function<void(RecoveryLinksAndKept&, const test::TempDir&)>;
  struct Case {
    const char* name;
    Arrange arrange;
    std::optional<Version> losing;  // the side of a save its whole journal proves to lose
  };
  const Case cases[] = {
      {"the channel file a link to its set-aside name, which holds the only copy, no journal",
       [&](RecoveryLinksAndKept&, const test::TempDir& rDir) {
         fs::rename(rDir.File("radio.fre"), rDir.File("radio.fre.save-old"));
         link(rDir, "radio.fre", "radio.fre.save-old");
       }},
      {"the data file a link to its new name under a whole journal",
       [&](RecoveryLinksAndKept&, const test::TempDir& rDir) {
         stopBefore(rDir, DiskCall::kRename, 2);  // the journal stands, nothing replaced
         link(rDir, "radio.dat", "radio.dat.save-new");
       },
       Version::kOld},
      {"the new names links to a whole newer group set aside, no journal",
       [&](RecoveryLinksAndKept& rTest, const test::TempDir& rDir) {
         for (const auto& [name, bytes] : rTest.mNew) {
           test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
           link(rDir, name + ".save-new", name + ".save-old");
         }
       }},
      {"the new names links to a whole newer group set aside, under a whole journal",
       [&](RecoveryLinksAndKept& rTest, const test::TempDir& rDir) {
         stopBefore(rDir, DiskCall::kRename, 2);
         for (const auto& [name, bytes] : rTest.mNew) {
           fs::remove(OldFilePath(rDir.File(name)));
           test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
           link(rDir, name + ".save-new", name + ".save-old");
         }
       }},
      {"the set-aside names links to the own names, under a whole journal",
       [&](RecoveryLinksAndKept&, const test::TempDir& rDir) {
         stopBefore(rDir, DiskCall::kRename, 2);
         link(rDir, "radio.dat.save-old", "radio.dat");
         for (const std::string& companion : companions)
           link(rDir, "radio." + companion + ".save-old", "radio." + companion);
       },
       Version::kOld},
      {"the channel file a link outside the folder, the new group beside it",
       [&](RecoveryLinksAndKept& rTest, const test::TempDir& rDir) {
         test::WriteBytes(rDir.File("radio.fre.save-new"), rTest.mNew.at("radio.fre"));
         test::WriteBytes(rDir.File("radio.dat.save-new"), rTest.mNew.at("radio.dat"));
         link(rDir, "radio.fre", "/proc/self/status");
       }},
      {"a dangling link at the data file's new name beside a stopped save",
       [&](RecoveryLinksAndKept&, const test::TempDir& rDir) {
         stopBefore(rDir, DiskCall::kRename, 3);  // the data file replaced
         link(rDir, "radio.dat.save-new", "nowhere.dat");
       },
       Version::kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SaveOld(dir);
    c.arrange(*this, dir);
    const Standing before = StandingIn(dir.Path());
    MakeData(Version::kThird);
    bool opened = false;
    const std::vector<std::string> messages = OpenLogged(dir.File("radio.dat"), opened);
    const Standing after = StandingIn(dir.Path());
    const Folder mayGo = c.losing == Version::kOld ? mOld : c.losing == Version::kNew ? mNew : Folder{};
    ExpectNothingLost(before, after, mayGo);
    // No kept version is made by linking a link.
    for (const auto& [name, target] : after.links) EXPECT_EQ(name.find("(kept "), std::string::npos) << name;
    // Every kept version is named.
    for (const auto& [name, bytes] : after.files)
      if (name.find("(kept ") != std::string::npos) {
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&, &name = name](auto& m) { return m.find(name) != m.npos; }))
            << name << " is not named";
      }
    // The next open loses nothing either, and reads what this one read.
    const std::optional<Version> read = opened ? LiveByChannels() : std::nullopt;
    MakeData(Version::kThird);
    bool reopened = false;
    OpenLogged(dir.File("radio.dat"), reopened);
    ExpectNothingLost(before, StandingIn(dir.Path()), mayGo);
    EXPECT_EQ(reopened, opened);
    if (reopened) { EXPECT_EQ(LiveByChannels(), read); }
  }
}

// A file at each temporary name of a save (the journal's, the copies of a set-aside file),
// beside a clean group and beside a save stopped under its whole journal: what a save of the
// program leaves there (a journal's start, a start of the file it copies) goes, anything else
// stays at its name through two opens.
TEST_P(RecoveryLinksAndKept, AFileAtATemporaryNameGoesOnlyForItsContent) {
  const std::vector<uint8_t> foreign = {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
  const std::vector<uint8_t> journalStart = {'T', 'Q', '-', '4', '0', '6', 'N', ' ', 'g', 'r', 'o', 'u', 'p'};
  for (const char* temporary : {"radio.dat.save-journal.save-new", "radio.fre.save-old.save-copy",
                                "radio.fre.save-old.save-new"}) {
    const bool journal = std::string(temporary).find("journal") != std::string::npos;
    for (bool ours : {false, true})
      for (bool stopped : {false, true}) {
        SCOPED_TRACE(std::string(temporary) + (ours ? ", the program's" : ", another's") +
                     (stopped ? ", beside a stopped save" : ", beside a clean group"));
        test::TempDir dir;
        SaveOld(dir);
        if (stopped) {
          MakeData(Version::kNew);
          StopSaveBefore(dir, DiskCall::kRename, 3);
        }
        std::vector<uint8_t> bytes = foreign;
        if (ours && journal) bytes = journalStart;
        if (ours && !journal) bytes.assign(mOld.at("radio.fre").begin(), mOld.at("radio.fre").begin() + 10);
        test::WriteBytes(dir.File(temporary), bytes);
        for (int open = 1; open <= 2; ++open) {
          MakeData(Version::kThird);
          bool opened = false;
          OpenLogged(dir.File("radio.dat"), opened);
          EXPECT_TRUE(opened);
          EXPECT_EQ(LiveByChannels(), stopped ? Version::kNew : Version::kOld);
          const bool stands = fs::exists(dir.File(temporary));
          if (ours) {
            EXPECT_FALSE(stands) << "a leftover of a save stays";
          } else {
            ASSERT_TRUE(stands) << "another's file was removed";
            EXPECT_EQ(test::ReadBytes(dir.File(temporary)), bytes);
          }
        }
      }
  }
}

// The own channel file damaged, a whole newer group set aside beside it: the open reads that
// group, kept under a kept name. A save of it under that name stopped at each of its renames
// and folder flushes: an open of the group it was kept from leaves every name of that save
// alone; the open of the kept version then reads the user's save once its journal stood (else
// the version it was saved over), and loses nothing but the side of that save its journal
// proves to lose.
TEST_P(RecoveryLinksAndKept, AKeptVersionsOwnStoppedSaveBelongsToTheKeptVersion) {
  int stops = 0;
  for (DiskCall kind : {DiskCall::kRename, DiskCall::kSyncFolder}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(KindName(kind) + " " + std::to_string(nth));
      test::TempDir dir;
      SaveOld(dir);
      test::WriteBytes(dir.File("radio.fre"), {1, 2, 3});
      for (const auto& [name, bytes] : mNew) test::WriteBytes(OldFilePath(dir.File(name)), bytes);
      bool opened = false;
      std::vector<std::string> messages = OpenLogged(dir.File("radio.dat"), opened);
      ASSERT_TRUE(opened);
      ASSERT_EQ(LiveByChannels(), Version::kNew);
      const std::string kept = gDataFileName;
      ASSERT_NE(kept.find("(kept "), std::string::npos) << kept;

      MakeData(Version::kThird);
      if (!SaveStoppedBefore(kept, kind, nth)) break;
      ++stops;
      // The save stands for the kept version once its journal stood (or the journal went, its
      // new files all in place).
      const bool saved = fs::exists(GroupJournalPath(kept)) || !fs::exists(NewFilePath(kept));
      const Standing stopped = StandingIn(dir.Path());

      MakeData(Version::kOld);
      messages = OpenLogged(dir.File("radio.dat"), opened);
      const Standing afterMain = StandingIn(dir.Path());
      for (const auto& [name, bytes] : stopped.files)
        if (name.starts_with(fs::path(kept).stem().string()) && !name.ends_with(".dat") && !name.ends_with(".fre") &&
            !name.ends_with(".ted")) {
          EXPECT_TRUE(afterMain.files.count(name) && afterMain.files.at(name) == bytes)
              << name << ", of the kept version's save, was moved by the open of the group it was kept from";
        }

      MakeData(Version::kOld);
      messages = OpenLogged(kept, opened);
      ASSERT_TRUE(opened);
      EXPECT_STREQ(NameOf(*LiveByChannels()), NameOf(saved ? Version::kThird : Version::kNew));
      ExpectNothingLost(stopped, StandingIn(dir.Path()), saved ? mNew : Folder{});
    }
  }
  EXPECT_GE(stops, 4);
}

// A save stopped once the data file was replaced, and another program's channel file put at
// the own name in place of the new one: the open puts the old group back and keeps the new data
// file with that channel file as one version. Opened on its own, that version says its files
// may be of two saves, each time.
TEST_P(RecoveryLinksAndKept, AKeptVersionNotKnownToBeOneSaveSaysSoWhenOpened) {
  test::TempDir dir;
  SaveOld(dir);
  ASSERT_TRUE(SaveStoppedBefore(dir.File("radio.dat"), DiskCall::kRename, 3));
  fs::remove(dir.File("radio.fre.save-new"));
  fs::remove(dir.File("radio.fre"));  // the other program's file is put in place by a rename
  test::WriteBytes(dir.File("radio.fre"), SavedFiles(Version::kThird).at("radio.fre"));
  bool opened = false;
  std::vector<std::string> messages = OpenLogged(dir.File("radio.dat"), opened);
  ASSERT_TRUE(opened) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(LiveByChannels(), Version::kOld);
  std::string kept;
  for (const auto& [name, bytes] : StandingIn(dir.Path()).files)
    if (name.find("(kept ") != std::string::npos && name.ends_with(".dat")) kept = dir.File(name);
  ASSERT_FALSE(kept.empty());
  for (int time = 0; time < 2; ++time) {
    messages = OpenLogged(kept, opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("may be from two different saves"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(fs::path(kept).filename().string()), std::string::npos) << messages[0];
  }
}

// [neither] A save of every file of the group over an old one, stopped under its whole journal;
// then one file of the group lost but for its new file, and another's new file lost: neither
// version is whole. The open removes nothing of either side: the lost file's only copy stands
// at some name afterwards, named in the open's message; and still after a second open.
TEST_P(RecoveryLinksAndKept, WithNeitherVersionWholeTheLastCopyOfAFileStandsAndIsNamed) {
  const std::vector<std::string> names = gTestDataOn ? std::vector<std::string>{"radio.dat", "radio.fre", "radio.ted"}
                                                     : std::vector<std::string>{"radio.dat", "radio.fre"};
  for (const std::string& lost : names)
    for (const std::string& withoutNew : names) {
      if (withoutNew == lost) continue;
      SCOPED_TRACE(lost + " left only at its new name, " + withoutNew + " without its new file");
      test::TempDir dir;
      SaveOld(dir);
      ASSERT_TRUE(SaveStoppedBefore(dir.File("radio.dat"), DiskCall::kRename, 2));  // the journal stands
      ASSERT_TRUE(fs::exists(GroupJournalPath(dir.File("radio.dat"))));
      for (const std::string& gone : {lost, OldFilePath(lost), NewFilePath(withoutNew)}) fs::remove(dir.File(gone));
      const std::vector<uint8_t> onlyCopy = mNew.at(lost);
      ASSERT_EQ(test::ReadBytes(dir.File(NewFilePath(lost))), onlyCopy);
      const Standing before = StandingIn(dir.Path());
      for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE("open " + std::to_string(open));
        MakeData(Version::kThird);
        bool opened = false;
        const std::vector<std::string> messages = OpenLogged(dir.File("radio.dat"), opened);
        const Standing after = StandingIn(dir.Path());
        ExpectNothingLost(before, after);
        std::string holder;
        for (const auto& [name, bytes] : after.files)
          if (bytes == onlyCopy) holder = name;
        ASSERT_FALSE(holder.empty()) << "the only copy of " << lost << " is lost";
        if (open == 1) {
          EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](auto& m) { return m.find(holder) != m.npos; }))
              << holder << ", the only copy of " << lost << ", is not named";
        }
      }
    }
}

// [kept whole] The own data file cut short beside its whole channel file, and a whole version set
// aside beside them, no journal: its data file whole, its channel file the same bytes as the own
// channel file or as its own data file, a hard link to that or a copy. The set-aside version is
// kept whole: after the open, and after an open stopped right before any of its calls and the
// open that follows, File Open of the kept data file opens it with its channel file (if the open
// read it, it read that version).
TEST_P(RecoveryLinksAndKept, AWholeVersionSetAsideStaysWholeThoughItsChannelFileIsACopy) {
  struct Case {
    const char* name;
    const char* sameAs;  // what the set-aside channel file holds the same bytes as
    bool linked;
  };
  const Case cases[] = {
      {"the set-aside channel file a copy of the own one", "radio.fre", false},
      {"the set-aside channel file a hard link to the own one", "radio.fre", true},
      {"the set-aside channel file a copy of the set-aside data file", "radio.dat.save-old", false},
      {"the set-aside channel file a hard link to the set-aside data file", "radio.dat.save-old", true},
  };
  const auto arrange = [&](const test::TempDir& rDir, const Case& rCase) {
    SaveOld(rDir);
    std::vector<uint8_t> cut = mOld.at("radio.dat");
    cut.resize(6620);
    test::WriteBytes(rDir.File("radio.dat"), cut);
    test::WriteBytes(rDir.File("radio.dat.save-old"), mNew.at("radio.dat"));
    if (rCase.linked)
      fs::create_hard_link(rDir.File(rCase.sameAs), rDir.File("radio.fre.save-old"));
    else
      test::WriteBytes(rDir.File("radio.fre.save-old"), test::ReadBytes(rDir.File(rCase.sameAs)));
  };
  // After an open of the group: the set-aside version's kept data file opens as that version.
  const auto expectOpensKept = [&](const test::TempDir& rDir, const Standing& rBefore, bool rOpened,
                                   std::optional<Version> rRead) {
    const Standing after = StandingIn(rDir.Path());
    ExpectNothingLost(rBefore, after);
    if (rOpened) { EXPECT_EQ(rRead, Version::kNew) << "the open read another version than the one set aside"; }
    std::string keptData;
    for (const auto& [name, bytes] : after.files)
      if (name.find("(kept ") != std::string::npos && name.ends_with(".dat") && bytes == mNew.at("radio.dat"))
        keptData = rDir.File(name);
    ASSERT_FALSE(keptData.empty()) << "the set-aside data file is not kept";
    MakeData(Version::kThird);
    bool opened = false;
    const std::vector<std::string> messages = OpenLogged(keptData, opened);
    ASSERT_TRUE(opened) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(LiveByChannels(), Version::kNew);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      test::TempDir dir;
      arrange(dir, c);
      const Standing before = StandingIn(dir.Path());
      MakeData(Version::kThird);
      bool opened = false;
      OpenLogged(dir.File("radio.dat"), opened);
      expectOpensKept(dir, before, opened, opened ? LiveByChannels() : std::nullopt);
    }
    for (int stopAt = 1;; ++stopAt) {
      SCOPED_TRACE("stopped before call " + std::to_string(stopAt));
      test::TempDir dir;
      arrange(dir, c);
      const Standing before = StandingIn(dir.Path());
      gScript = {};
      gScript.stopAt = stopAt;
      bool stopped = false;
      try {
        MessageLog log;
        OpenDataFile(dir.File("radio.dat"));
      } catch (const Killed&) {
        stopped = true;
      }
      gScript = {};
      if (!stopped) break;
      MakeData(Version::kThird);
      bool opened = false;
      OpenLogged(dir.File("radio.dat"), opened);
      expectOpensKept(dir, before, opened, opened ? LiveByChannels() : std::nullopt);
    }
  }
}

// The number of times rPart stands in rText.
size_t Count(const std::string& rText, const std::string& rPart) {
  size_t count = 0;
  for (size_t at = rText.find(rPart); at != std::string::npos; at = rText.find(rPart, at + 1)) ++count;
  return count;
}

// The open that reads a kept version names its files once (as opened, not again as another
// version beside it); with fifteen kept versions beside the group it names ten, then says how
// many more there are.
TEST_P(RecoveryLinksAndKept, AMessageNamesEachFileOnceAndAtMostTenVersions) {
  {
    SCOPED_TRACE("the opened kept version");
    test::TempDir dir;
    SaveOld(dir);
    test::WriteBytes(dir.File("radio.fre"), {1, 2, 3});
    for (const auto& [name, bytes] : mNew) test::WriteBytes(OldFilePath(dir.File(name)), bytes);
    bool opened = false;
    const std::vector<std::string> messages = OpenLogged(dir.File("radio.dat"), opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1u);
    const std::string kept = fs::path(gDataFileName).filename().string();
    ASSERT_NE(kept.find("(kept "), std::string::npos);
    EXPECT_EQ(Count(messages[0], kept), 1u) << messages[0];
  }
  {
    SCOPED_TRACE("fifteen kept versions");
    test::TempDir dir;
    SaveOld(dir);
    const std::string first = dir.File("radio.dat");
    for (int n = 1; n <= 15; ++n)
      for (const auto& [name, bytes] : mNew)
        test::WriteBytes(kept::KeptPath(dir.File(name), first, kept::NewMark(0, n, first)), bytes);
    test::WriteBytes(dir.File("radio.dat.save-old"), mNew.at("radio.dat"));  // something to tell
    bool opened = false;
    const std::vector<std::string> messages = OpenLogged(first, opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Count(messages[0], "was kept beside it"), 10u) << messages[0];
    EXPECT_EQ(Count(messages[0], "... and 5 more versions beside it."), 1u) << messages[0];
  }
}

}  // namespace
}  // namespace tq
