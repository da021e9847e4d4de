// The look worked out in memory after a move (AfterMove) is the look the looker takes of the disk
// once that move is made there: the same names, each of the same kind and identity, with the same
// bytes, the kept versions in the same order, and a symbolic link at an own name leading to what
// stands at its target's name now. Each state is made in a folder of its own; each move of the
// plan from it, and each of a few moves of the file an own name's link leads to, is made alone.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/disk_calls.h"
#include "platform/group_look.h"
#include "platform/group_plan.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"
#include "platform/look_after_move.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;
const std::vector<std::string> kNames = {"radio.dat", "radio.fre", "radio.ted"};

// Every name of a look as text, in the look's order: its kind, its identity (unless rWithoutInodes:
// a state made again has files of other inodes) and its bytes, and for a link, where it leads and
// what it reads through.
std::string Describe(const group::Look& rLook, bool rWithoutInodes = false) {
  std::string text = rLook.journalIntact ? "journal intact\n" : "no intact journal\n";
  for (const group::KeptSeen& set : rLook.kept) text += "kept " + set.mark + "\n";
  for (const group::Seen* seen : rLook.All()) {
    text += fs::path(seen->path).filename().string() + ": kind " + std::to_string(seen->kind);
    if (seen->link) text += ", a link to " + fs::path(seen->leadsTo).filename().string() +
                            (seen->leadsNowhere ? " leading nowhere" : "");
    if (seen->bytes) {
      if (!rWithoutInodes) text += ", inode " + std::to_string(seen->id.ino);
      text += ", " + std::to_string(seen->size) + " bytes:";
      for (uint8_t byte : *seen->bytes) text += " " + std::to_string(byte);
    }
    text += "\n";
  }
  return text;
}

std::string MoveText(const group::Move& rMove) {
  const char* kinds[] = {"link", "rename", "remove"};
  return std::string(kinds[rMove.kind]) + " " + fs::path(rMove.from).filename().string() +
         (rMove.to.empty() ? "" : " -> " + fs::path(rMove.to).filename().string());
}

// Everything but the kind of the file of the group they hold differs between these contents.
Bytes ContentOf(size_t i, uint8_t rVersion) { return {uint8_t('D' + i), rVersion, 0, 0}; }
bool Check(const std::vector<FileSeen>&, std::string&) { return true; }

class LookAfterMove : public ::testing::Test {
 protected:
  std::string Own(size_t i) const { return mDir.File(kNames[i]); }
  std::vector<GroupFile> Group() const {
    std::vector<GroupFile> group;
    for (size_t i = 0; i < kNames.size(); ++i) group.push_back({Own(i), 64});
    return group;
  }
  std::string Kept(size_t i, std::time_t rWhen) const {
    return kept::KeptPath(Own(i), Own(0), kept::NewMark(rWhen, 1, Own(0)));
  }
  void Clear() const {
    for (const auto& entry : fs::directory_iterator(mDir.Path())) fs::remove_all(entry.path());
  }

  // rArrange makes the state; each move of rMoves (and of the plan from the state) is made alone
  // on the disk, from the state, and compared with the look worked out in memory.
  void ExpectEachMoveFollowsTheDisk(const std::string& rState, const std::function<void()>& rArrange,
                                    std::vector<group::Move> rMoves) {
    Clear();
    rArrange();
    const group::Look start = group::Looker(Group(), mNow).Take(true);
    group::PlanInput input;
    input.now = mNow;
    const group::Plan plan = group::MakePlan(start, Check, input);
    rMoves.insert(rMoves.end(), plan.moves.begin(), plan.moves.end());
    ASSERT_FALSE(rMoves.empty()) << rState;
    for (const group::Move& move : rMoves) {
      SCOPED_TRACE(rState + ": " + MoveText(move));
      Clear();
      rArrange();
      const group::Look before = group::Looker(Group(), mNow).Take(true);
      ASSERT_EQ(Describe(before, true), Describe(start, true));
      const group::Look inMemory = group::AfterMove(before, move);
      switch (move.kind) {
        case group::Move::kLink: ASSERT_TRUE(disk::Link(move.from, move.to)); break;
        case group::Move::kRename: ASSERT_TRUE(disk::Rename(move.from, move.to)); break;
        case group::Move::kRemove: ASSERT_TRUE(disk::Remove(move.from)); break;
      }
      EXPECT_EQ(Describe(inMemory), Describe(group::Looker(Group(), mNow).Take(true)));
      ++mCompared;
    }
  }

  TempDir mDir;
  const std::time_t mNow = std::time(nullptr);
  int mCompared = 0;
};

// Files beside the group that no journal vouches for are kept as a new version beside two kept an
// hour and two hours before: the new one is the latest, listed first.
TEST_F(LookAfterMove, AKeptVersionMadeNowIsListedFirst) {
  ExpectEachMoveFollowsTheDisk(
      "a file kept beside two earlier kept versions",
      [&] {
        for (size_t i = 0; i < kNames.size(); ++i) {
          WriteBytes(Own(i), ContentOf(i, 1));
          WriteBytes(Kept(i, mNow - 7200), ContentOf(i, 2));
          WriteBytes(Kept(i, mNow - 3600), ContentOf(i, 3));
        }
        WriteBytes(NewFilePath(Own(0)), ContentOf(0, 4));
        WriteBytes(NewFilePath(Own(1)), ContentOf(1, 4));
      },
      {});
  EXPECT_EQ(mCompared, 2);  // each file of the version kept linked to its kept name
}

// A symbolic link at an own name leads to what stands at its target's name after a move: nothing
// once its file is renamed away or removed, the file put there by a link or a rename.
TEST_F(LookAfterMove, AnOwnNamesLinkLeadsToWhatStandsAtItsTargetsName) {
  const auto linked = [&](bool rTargetThere) {
    return [&, rTargetThere] {
      WriteBytes(Own(0), ContentOf(0, 1));
      if (rTargetThere) WriteBytes(NewFilePath(Own(1)), ContentOf(1, 1));
      fs::create_symlink(fs::path(NewFilePath(Own(1))).filename(), Own(1));
      WriteBytes(OldFilePath(Own(1)), ContentOf(1, 2));
    };
  };
  const std::string target = NewFilePath(Own(1)), kept = Kept(1, mNow);
  ExpectEachMoveFollowsTheDisk("the channel file linked to its new name", linked(true),
                               {{group::Move::kRename, target, kept},
                                {group::Move::kRemove, target, ""},
                                {group::Move::kRename, OldFilePath(Own(1)), target}});
  ExpectEachMoveFollowsTheDisk("the channel file linked to its new name, with nothing there", linked(false),
                               {{group::Move::kLink, OldFilePath(Own(1)), target},
                                {group::Move::kRename, OldFilePath(Own(1)), target}});
  // An absolute link, and one through the folder's own name.
  for (const std::string& text : {target, "../" + fs::path(mDir.Path()).filename().string() + "/radio.fre.save-new"})
    ExpectEachMoveFollowsTheDisk(
        "the channel file linked to " + text,
        [&] {
          WriteBytes(Own(0), ContentOf(0, 1));
          WriteBytes(target, ContentOf(1, 1));
          fs::create_symlink(text, Own(1));
        },
        {{group::Move::kRemove, target, ""}});
}

}  // namespace
}  // namespace tq::test
