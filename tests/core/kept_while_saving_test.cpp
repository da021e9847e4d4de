// A save that finds what an interrupted save left beside its group, and keeps versions while it
// settles that, tells them: its message comes before it writes anything, while the last trace of
// the interrupted save still stands. So wherever the save is stopped, each version it kept was
// told by it, or is told by the next open, which finds that trace.
#include "save_group_fixture.h"

namespace tq {
namespace {

using KeptWhileSaving = SaveGroupFixture;

TEST_F(KeptWhileSaving, IsToldByTheSaveOrByTheNextOpenWhereverTheSaveStops) {
  struct Case {
    const char* name;
    std::function<void(KeptWhileSaving&, const test::TempDir&)> arrange;
  };
  const Case cases[] = {
      {"a whole other version set aside, no journal",
       [](KeptWhileSaving& rTest, const test::TempDir& rDir) {
         for (const auto& [name, bytes] : rTest.SavedFiles(Version::kThird))
           test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
       }},
      {"own names a journal shows to be of two saves (the save keeps them and writes anew)",
       [](KeptWhileSaving&, const test::TempDir& rDir) {
         StopSaveBefore(rDir, DiskCall::kRename, 3);
         fs::remove(rDir.File("radio.fre.save-new"));
         fs::remove(rDir.File("radio.dat.save-old"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto arrange = [&](const test::TempDir& rDir) {
      SaveOld(rDir);
      c.arrange(*this, rDir);
      MakeData(Version::kNew);
      gScript = {};
    };
    // The calls of the save without a stop: it keeps a version and tells it once.
    int calls;
    {
      test::TempDir dir;
      arrange(dir);
      MessageLog log;
      EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
      ASSERT_EQ(log.texts.size(), 1u);
      EXPECT_NE(log.texts[0].find("(kept "), std::string::npos) << log.texts[0];
      calls = gScript.count;
    }
    for (int stopAt = 1; stopAt <= calls; ++stopAt) {
      SCOPED_TRACE("the save stopped before its call " + std::to_string(stopAt));
      test::TempDir dir;
      arrange(dir);
      std::vector<std::string> told;
      {
        MessageLog log;
        gScript.stopAt = stopAt;
        EXPECT_THROW(SaveDataFile(dir.File("radio.dat")), Killed);
        told = log.texts;
      }
      gScript = {};
      {
        MessageLog log;
        OpenDataFile(dir.File("radio.dat"));  // refused where the save stopped before it kept the mix
        told.insert(told.end(), log.texts.begin(), log.texts.end());
      }
      for (const auto& [name, bytes] : FolderBytes(dir.Path()))
        if (name.find("(kept ") != std::string::npos) {
          EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&, &name = name](auto& t) { return t.find(name) != std::string::npos; }))
              << name << " was kept and never told";
        }
    }
  }
}

}  // namespace
}  // namespace tq
