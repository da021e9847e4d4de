// A folder that can be entered but not listed (mode 0311, for a user other than root): its
// listing is refused, yet the names of a group are fixed, so the open looks at each of them by
// name. A clean group opens as in any folder, and what a stopped save left is settled by what
// those names show. Kept versions (but those of the open's own minute) cannot be found by name:
// the open that keeps one names it, and later opens say nothing of them. The tests take another
// user (nobody) for the opens, which needs root; elsewhere they say so and are skipped.
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "platform/kept_versions.h"
#include "save_group_fixture.h"
#include "support/other_user.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// What an open as the other user gave.
struct Opened {
  bool opened = false;
  Version version = Version::kOld;
  std::vector<std::string> messages;
};

class UnlistableFolder : public SaveGroupFixture {
 protected:
  void SetUp() override {
    SaveGroupFixture::SetUp();
    if (const std::string why = test::OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
    // A program folder the user may read, as an installed program's is (its messages' texts).
    mProgram = std::make_unique<test::TempProgramFolder>();
    fs::permissions(mProgram->Path(), fs::perms(0755));
  }

  // Opens rData as the other user, the disk script clean (every call goes to the disk).
  Opened OpenAsOtherUser(const std::string& rData) {
    gScript = {};
    Opened result;
    MessageLog log;
    {
      test::OtherUser nobody;
      EXPECT_TRUE(nobody.Held()) << nobody.Why();
      if (!nobody.Held()) return result;
      result.opened = OpenDataFile(rData);
    }
    result.messages = log.texts;
    if (result.opened) result.version = LiveVersion();
    return result;
  }

  // Makes rDir a folder of mode 0311: owned by the other user (who may change it, not list it)
  // together with its files, or left to root (the other user may only enter it).
  static void MakeUnlistable(const test::TempDir& rDir, bool rOwnedByOther) {
    if (rOwnedByOther) {
      for (const auto& entry : fs::directory_iterator(rDir.Path()))
        ASSERT_EQ(::lchown(entry.path().c_str(), test::kNobody, test::kNobodyGroup), 0) << entry.path();
      ASSERT_EQ(::chown(rDir.Path().c_str(), test::kNobody, test::kNobodyGroup), 0);
    }
    fs::permissions(rDir.Path(), fs::perms(0311));
  }

 private:
  std::unique_ptr<test::TempProgramFolder> mProgram;
};

// Each state, in a folder of mode 0311 that the opening user owns (it may change the folder) and
// in one it does not (it may only enter it), opened twice as that user. The first open reads
// the version the table names, silently where the group is clean, saying the save was completed
// where a whole journal settles it in place, else with one message naming every file left beside
// the group; it loses no content
// but the side of a save its whole journal proves to lose, and changes nothing in a folder it may
// not change. The second open reads the same version; it is silent once the first one settled
// the folder (a kept version is told once, by the open that made it), else it repeats the
// message.
TEST_F(UnlistableFolder, AGroupOpensByItsNamesWhenTheFolderCannotBeListed) {
  struct Case {
    const char* name;
    std::function<void(const test::TempDir&)> arrange;  // from the old group saved
    bool ownedByOther;
    Version opens;
    const char* told;  // nullptr: silent; else a part of the one message
  };
  const auto clean = [](const test::TempDir&) {};
  const auto journalStands = [](const test::TempDir& rDir) { StopSaveBefore(rDir, DiskCall::kRename, 3); };
  const auto noJournal = [](const test::TempDir& rDir) { StopSaveBefore(rDir, DiskCall::kRename, 1); };
  // The same beside a kept version of this minute (made by an open just before): the kept
  // names a new one takes must not be its.
  const auto besideKept = [&](const test::TempDir& rDir) {
    const std::string first = rDir.File("radio.dat");
    const std::string mark = kept::NewMark(std::time(nullptr), 1, first);
    for (const auto& [name, bytes] : mOld) test::WriteBytes(kept::KeptPath(rDir.File(name), first, mark), bytes);
    noJournal(rDir);
  };
  const Case cases[] = {
      {"a clean group", clean, true, Version::kOld, nullptr},
      {"a clean group, in a folder of another user", clean, false, Version::kOld, nullptr},
      {"a save stopped with the data file replaced, its journal whole", journalStands, true, Version::kNew,
       "has been completed"},
      {"a save stopped with the data file replaced, in a folder of another user", journalStands, false,
       Version::kNew, "Opened: "},
      {"a save stopped before its journal stood", noJournal, true, Version::kOld, "was kept beside it"},
      {"a save stopped before its journal stood, in a folder of another user", noJournal, false, Version::kOld,
       "was left where it lies"},
      {"a save stopped before its journal stood, beside a kept version of this minute", besideKept, true,
       Version::kOld, "was kept beside it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    SaveOld(dir);
    c.arrange(dir);
    const Folder before = FolderBytes(dir.Path());
    MakeUnlistable(dir, c.ownedByOther);
    MakeData(Version::kThird);
    const Opened first = OpenAsOtherUser(dir.File("radio.dat"));
    const Folder after = FolderBytes(dir.Path());
    ASSERT_TRUE(first.opened) << (first.messages.empty() ? "" : first.messages[0]);
    EXPECT_EQ(NameOf(first.version), NameOf(c.opens));
    if (!c.ownedByOther) { EXPECT_EQ(after, before) << "a folder the user may not change is not changed"; }
    // A whole journal settles the new version in place, and proves the old side to lose.
    const bool settled = c.opens == Version::kNew && c.ownedByOther;
    for (const auto& [name, bytes] : before) {
      const bool stands = std::any_of(after.begin(), after.end(), [&, &bytes = bytes](const auto& a) { return a.second == bytes; });
      const bool losing = settled &&
                          std::any_of(mOld.begin(), mOld.end(), [&, &bytes = bytes](const auto& o) { return o.second == bytes; });
      if (name.find(".save-journal") == std::string::npos && !losing) { EXPECT_TRUE(stands) << "the content of " << name << " is lost"; }
    }
    if (c.told == nullptr) {
      EXPECT_EQ(first.messages, std::vector<std::string>{});
      EXPECT_EQ(after, c.opens == Version::kOld ? mOld : mNew) << "just the group";
    } else {
      ASSERT_EQ(first.messages.size(), 1u);
      EXPECT_NE(first.messages[0].find(c.told), std::string::npos) << first.messages[0];
      if (settled) { EXPECT_EQ(after, mNew) << "just the group"; }
      for (const auto& [name, bytes] : after) {
        const bool keptBefore = before.count(name) && name.find("(kept ") != std::string::npos;  // may go unseen
        if (name.find(".save-journal") == std::string::npos && !keptBefore &&
            (!name.starts_with("radio.") || name.ends_with(".save-new") || name.ends_with(".save-old"))) {
          EXPECT_NE(first.messages[0].find(name), std::string::npos) << name << " is not named";
        }
      }
    }

    MakeData(Version::kThird);
    const Opened second = OpenAsOtherUser(dir.File("radio.dat"));
    ASSERT_TRUE(second.opened);
    EXPECT_EQ(NameOf(second.version), NameOf(c.opens));
    EXPECT_EQ(second.messages, c.ownedByOther ? std::vector<std::string>{} : first.messages);
    EXPECT_EQ(FolderBytes(dir.Path()), after) << "the second open moves nothing";
    fs::permissions(dir.Path(), fs::perms(0700));
  }
}

// A folder the user may neither list nor enter (root's, mode 0700) cannot be looked at by name
// either: the open is refused, naming the folder and the reason, and nothing changes.
TEST_F(UnlistableFolder, AFolderThatCannotBeEnteredIsRefusedNamingIt) {
  test::TempDir dir;
  SaveOld(dir);
  fs::permissions(dir.Path(), fs::perms(0700));
  MakeData(Version::kThird);
  const Opened opened = OpenAsOtherUser(dir.File("radio.dat"));
  EXPECT_FALSE(opened.opened);
  EXPECT_EQ(LiveVersion(), Version::kThird) << "the live data stay";
  ASSERT_EQ(opened.messages.size(), 1u);
  EXPECT_NE(opened.messages[0].find(dir.Path() + ": Permission denied"), std::string::npos) << opened.messages[0];
  EXPECT_EQ(FolderBytes(dir.Path()), mOld);
}

}  // namespace
}  // namespace tq
