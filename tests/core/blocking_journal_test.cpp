// A whole journal that shows the files at a data file's own names to be of two saves, with
// neither of its versions complete, blocks the group: every open is refused. The refusal names
// the journal and says what the user can do, and a save of the whole group to that name goes
// through, keeping the files that stood there as a kept version beside it and naming it.
#include "save_group_fixture.h"

namespace tq {
namespace {

using BlockingJournal = SaveGroupFixture;

TEST_F(BlockingJournal, IsNamedAndASaveToTheNameKeepsWhatStoodThereAndGoesThrough) {
  test::TempDir dir;
  SaveOld(dir);
  // A save stopped with the data file replaced; the files that would settle it removed by hand.
  StopSaveBefore(dir, DiskCall::kRename, 3);
  fs::remove(dir.File("radio.fre.save-new"));
  fs::remove(dir.File("radio.dat.save-old"));
  const std::string journal = fs::path(GroupJournalPath(dir.File("radio.dat"))).filename().string();

  // Each open is refused the same way; the second changes nothing.
  Folder mixed;
  for (int time = 0; time < 2; ++time) {
    test::UiScript ui;
    ui.ExpectMessage("remove " + journal + " to open them as they are");
    EXPECT_FALSE(OpenDataFile(dir.File("radio.dat")));
    if (time == 1) { EXPECT_EQ(FolderBytes(dir.Path()), mixed); }
    mixed = FolderBytes(dir.Path());
  }
  ASSERT_TRUE(mixed.count(journal));

  MakeData(Version::kThird);
  std::vector<std::string> messages;
  {
    MessageLog log;
    EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
    messages = log.texts;
  }
  ASSERT_EQ(messages.size(), 1u);
  const Folder after = FolderBytes(dir.Path());
  EXPECT_FALSE(after.count(journal));
  // The files that stood there are kept beside the group and named.
  for (const char* own : {"radio.dat", "radio.fre", "radio.ted"}) {
    bool kept = false;
    for (const auto& [name, bytes] : after)
      if (name.find("(kept ") != std::string::npos && bytes == mixed.at(own)) {
        kept = true;
        EXPECT_NE(messages[0].find(name), std::string::npos) << name << " is not named in: " << messages[0];
      }
    EXPECT_TRUE(kept) << own << " was not kept";
  }
  MakeData(Version::kOld);
  EXPECT_TRUE(OpenDataFile(dir.File("radio.dat")));  // any message fails the test
  EXPECT_EQ(LiveVersion(), Version::kThird);
}

}  // namespace
}  // namespace tq
