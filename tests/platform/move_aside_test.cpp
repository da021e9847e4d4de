// Moving aside what stands in a write's way: of its own kind, to a free kept name beside it,
// never over anything, told once; a move that fails changes nothing and says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"
#include "platform/move_aside.h"
#include "support/leftovers.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::Leftover;

std::set<std::string> NamesIn(const std::string& rFolder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(rFolder)) names.insert(entry.path().filename().string());
  return names;
}

// Records what the hook is told, in place of the program's message, for the object's lifetime.
struct ToldMoves {
  std::vector<std::pair<std::string, std::string>> told;
  MovedAsideHook previous = SetMovedAsideHook([this](const std::vector<MovedAside>& rMoved) {
    for (const MovedAside& move : rMoved) told.push_back({move.path, move.keptAs});
  });
  ~ToldMoves() { SetMovedAsideHook(std::move(previous)); }
};

// MoveAside within the span of a write that goes through and tells its moves, as the writes do.
bool MoveAsideInAWrite(const std::string& rPath, std::time_t rNow, std::string& rKeptAs, std::string& rError) {
  WriteSpan span;
  const bool moved = MoveAside(rPath, rNow, rKeptAs, rError);
  span.End(rPath + ".written", true);
  TellMovedAside();
  return moved;
}

// Every kind of thing is moved as it is: a file with its bytes, a link as the same link (never
// followed, a dangling one too), a folder with its contents, a FIFO without being opened. It
// goes to "<name> (kept <minute> ~<mark>)" beside it, and the hook is told that once.
TEST(MoveAside, MovesEveryKindAsItIsToAKeptNameBesideItAndTellsIt) {
  const std::vector<uint8_t> newBytes = {1, 2, 3, 4, 5, 6};
  const std::time_t now = 1'800'000'000;
  for (const auto& leftover : test::kLeftovers) {
    if (leftover.kind == Leftover::kNothing) continue;
    SCOPED_TRACE(leftover.name);
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini.save-tmp");
    test::MakeLeftover(leftover.kind, path, newBytes);
    const std::set<std::string> before = NamesIn(dir.Path());
    ToldMoves moves;
    std::string keptAs, error;
    ASSERT_TRUE(MoveAsideInAWrite(path, now, keptAs, error)) << error;
    EXPECT_EQ(keptAs, path + kept::NewMark(now, 1, path));
    EXPECT_TRUE(test::IsLeftover(leftover.kind, keptAs, path, newBytes));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    ASSERT_EQ(moves.told.size(), 1u);
    EXPECT_EQ(moves.told[0], std::make_pair(path, keptAs));
    std::set<std::string> after = NamesIn(dir.Path());
    after.erase(fs::path(keptAs).filename().string());
    after.insert(fs::path(path).filename().string());
    EXPECT_EQ(after, before) << "only the object moved";
  }
}

// A kept name already taken (a move earlier in the same minute) is never moved over: the next
// one of the minute is numbered.
TEST(MoveAside, NeverMovesOverAKeptNameAlreadyTaken) {
  test::TempDir dir;
  const std::string path = dir.File("BatchFun.ini.save-tmp");
  const std::time_t now = 1'800'000'000;
  ToldMoves moves;
  std::vector<std::string> kept;
  for (int round = 0; round < 3; ++round) {
    test::WriteBytes(path, {uint8_t(round)});
    std::string keptAs, error;
    ASSERT_TRUE(MoveAsideInAWrite(path, now, keptAs, error)) << error;
    kept.push_back(keptAs);
  }
  // A folder taken for a kept name is not filled either.
  fs::create_directory(path + kept::NewMark(now, 4, path));
  fs::create_directory(path);
  std::string keptAs, error;
  ASSERT_TRUE(MoveAsideInAWrite(path, now, keptAs, error)) << error;
  EXPECT_EQ(keptAs, path + kept::NewMark(now, 5, path));
  EXPECT_TRUE(fs::is_empty(path + kept::NewMark(now, 4, path)));
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(kept[size_t(round)], path + kept::NewMark(now, round + 1, path));
    EXPECT_EQ(test::ReadBytes(kept[size_t(round)]), std::vector<uint8_t>{uint8_t(round)});
  }
}

// A move the system refuses changes nothing, is not told, and names the object and the reason;
// a folder that cannot be flushed after the move is named with its reason, and the move, made,
// is told and named.
TEST(MoveAside, AFailedMoveChangesNothingAndAFailedFlushIsNamed) {
  test::TempDir dir;
  const std::string path = dir.File("book.cb.save-tmp");
  test::WriteBytes(path, {4, 2});
  ToldMoves moves;
  std::string keptAs, error;
  DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    return rCall == DiskCall::kRename && rPath == path ? EIO : 0;
  });
  EXPECT_FALSE(MoveAsideInAWrite(path, std::time(nullptr), keptAs, error));
  EXPECT_EQ(error, path + ": Input/output error");
  EXPECT_TRUE(keptAs.empty());
  EXPECT_TRUE(moves.told.empty());
  EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"book.cb.save-tmp"});
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{4, 2}));

  SetDiskCallHook([&](DiskCall rCall, const std::string&) { return rCall == DiskCall::kSyncFolder ? EIO : 0; });
  EXPECT_FALSE(MoveAsideInAWrite(path, std::time(nullptr), keptAs, error));
  SetDiskCallHook(std::move(previous));
  EXPECT_EQ(error, dir.Path() + ": Input/output error");
  ASSERT_FALSE(keptAs.empty());
  EXPECT_EQ(test::ReadBytes(keptAs), (std::vector<uint8_t>{4, 2}));
  ASSERT_EQ(moves.told.size(), 1u);
  EXPECT_EQ(moves.told[0], std::make_pair(path, keptAs));
}

// With every kept name of the minute beside it taken, nothing is moved and nothing held, and
// the refusal names the object and says that no name is left to keep it under, not the bare
// "File exists" of the last name tried.
TEST(MoveAside, WithEveryKeptNameOfTheMinuteTakenItSaysSoNamingTheObject) {
  test::TempDir dir;
  const std::string path = dir.File("book.cb.save-tmp");
  const std::time_t now = 1'800'000'000;
  test::WriteBytes(path, {4, 2});
  for (int number = 1; number <= 999; ++number) test::WriteBytes(HelperPath(path, kept::NewMark(now, number, path)), {});
  const std::set<std::string> before = NamesIn(dir.Path());
  ToldMoves moves;
  std::string keptAs, error;
  EXPECT_FALSE(MoveAsideInAWrite(path, now, keptAs, error));
  EXPECT_EQ(error, path + ": " + kNoKeptNameLeftReason);
  EXPECT_TRUE(keptAs.empty());
  EXPECT_TRUE(moves.told.empty());
  EXPECT_EQ(NamesIn(dir.Path()), before);
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{4, 2}));
}

// A write that moves something out of its way tells it once it has ended: one that went through
// tells it through the hook, when its new content already stands, with its outcome; one that
// failed tells nothing itself and holds it, with its outcome, for the message of its failure;
// one stopped between the move and its end (the program stopped) holds and tells nothing, and
// what was moved stands whole under its kept name.
TEST(MoveAside, AWriteTellsWhatItMovedOnceItHasEndedWithWhetherItWentThrough) {
  const std::vector<uint8_t> oldBytes = {1, 2, 3}, newBytes = {4, 5, 6, 7};
  struct Stopped {};
  const struct {
    const char* name;
    int createFails;  // 0, an errno, or -1: the program stops right before the create
  } rows[] = {{"the write goes through", 0}, {"the write fails", ENOSPC}, {"the program stops", -1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir dir;
    const std::string path = dir.File("radio.cb"), fresh = path + ".save-tmp";
    test::WriteBytes(path, oldBytes);
    test::WriteBytes(fresh, test::OtherSettingsText());
    std::vector<std::vector<uint8_t>> standingWhenTold;
    std::vector<MovedAside> told;
    const MovedAsideHook previousTeller = SetMovedAsideHook([&](const std::vector<MovedAside>& rMoved) {
      told.insert(told.end(), rMoved.begin(), rMoved.end());
      standingWhenTold.push_back(test::ReadBytes(path));
    });
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string&) {
      if (rCall == DiskCall::kCreate && r.createFails < 0) throw Stopped{};
      return rCall == DiskCall::kCreate ? r.createFails : 0;
    });
    std::string error;
    bool written = false;
    try {
      written = WriteWholeFile(path, newBytes, error);
    } catch (const Stopped&) {
    }
    SetDiskCallHook(previous);
    const std::vector<MovedAside> held = TakeMovedAside();
    SetMovedAsideHook(previousTeller);
    std::vector<std::string> kept;
    for (const std::string& name : NamesIn(dir.Path()))
      if (name.starts_with("radio.cb.save-tmp (kept ")) kept.push_back(dir.File(name));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(test::ReadBytes(kept[0]), test::OtherSettingsText());
    const MovedAside move{fresh, kept[0], path, written};
    const auto same = [](const MovedAside& rA, const MovedAside& rB) {
      return rA.path == rB.path && rA.keptAs == rB.keptAs && rA.write == rB.write && rA.wentThrough == rB.wentThrough;
    };
    if (r.createFails == 0) {
      EXPECT_TRUE(written) << error;
      ASSERT_EQ(told.size(), 1u);
      EXPECT_TRUE(same(told[0], move));
      EXPECT_EQ(standingWhenTold, std::vector<std::vector<uint8_t>>{newBytes}) << "told before the write went through";
      EXPECT_TRUE(held.empty());
    } else if (r.createFails > 0) {
      EXPECT_FALSE(written);
      EXPECT_TRUE(told.empty()) << "told apart from the failure";
      ASSERT_EQ(held.size(), 1u);
      EXPECT_TRUE(same(held[0], move));
    } else {
      EXPECT_TRUE(told.empty());
      EXPECT_TRUE(held.empty());
    }
    EXPECT_EQ(test::ReadBytes(path), written ? newBytes : oldBytes);
  }
}

}  // namespace
}  // namespace tq
