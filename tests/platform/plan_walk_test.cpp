// The plan of a recovery, walked over a state space built in memory (tests/platform/memory_look.h)
// with every move of every plan made alone and the plan made again from the look after it:
// - the plan decides once: the version it decides after a move is the one it decided before,
//   and once the journal is gone the outcome reads the files of that version;
// - a file of a group being kept never leaves its name, nor does the journal go, while the kept
//   version lacks it (a stop right after such a move would leave the kept version without it);
// and, step by step to the end, the loop of plan and first move reads the version decided first.
// Each file of a three-file group holds at its own name nothing, its old or new content or
// another file's; at its new name nothing, its new content or another file's; at its set-aside
// name nothing, its old content or another file's. Its old and new content differ, or are the
// same bytes (a file the save did not change: a test-data file kept as it was). Then the rules
// the walk does not reach, each in a table of states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "memory_look.h"
#include "platform/group_plan.h"
#include "platform/look_after_move.h"

namespace tq::test {
namespace {

constexpr size_t kFiles = 3;
const std::vector<std::string> kNames = {"radio.dat", "radio.fre", "radio.ted"};
const uint8_t kKindMark[kFiles] = {'D', 'F', 'T'};

enum Content : uint8_t { kOld = 1, kNew = 2, kOther = 9 };
Bytes ContentOf(size_t i, Content rContent) { return {kKindMark[i], rContent, 0, 0}; }

// Each file of its form; the data and channel files there, the test-data file optional. Like the
// loaders it cannot tell versions apart.
bool Check(const std::vector<FileSeen>& rFiles, std::string& rWhy) {
  for (size_t i = 0; i < rFiles.size(); ++i) {
    if (!rFiles[i].present) {
      if (i == 2) continue;
      rWhy = rFiles[i].path + ": missing";
      return false;
    }
    if (rFiles[i].size != 4 || (*rFiles[i].bytes)[0] != kKindMark[i]) {
      rWhy = rFiles[i].path + ": not of its form";
      return false;
    }
  }
  return true;
}

// What stands at a file's names: own 0 nothing, 1 old, 2 new, 3 another file; new name 0
// nothing, 1 new, 2 another file; set-aside name 0 nothing, 1 old, 2 another file.
struct FileState {
  bool alike = false;  // its old and new content are the same bytes
  int own = 0, made = 0, aside = 0;
};
constexpr int kOwnChoices = 4, kMadeChoices = 3, kAsideChoices = 3;

std::string Describe(const std::vector<FileState>& rFiles) {
  std::string text;
  for (size_t i = 0; i < rFiles.size(); ++i)
    text += kNames[i] + (rFiles[i].alike ? "(alike)=" : "=") + std::to_string(rFiles[i].own) + "/" +
            std::to_string(rFiles[i].made) + "/" + std::to_string(rFiles[i].aside) + " ";
  return text;
}

MemoryLook LookAt(const std::vector<FileState>& rFiles) {
  MemoryLook look("/group", kNames);
  std::vector<std::optional<Bytes>> old;
  std::vector<Bytes> fresh;
  for (size_t i = 0; i < kFiles; ++i) {
    const FileState& file = rFiles[i];
    const Bytes oldBytes = ContentOf(i, kOld), newBytes = file.alike ? oldBytes : ContentOf(i, kNew);
    old.push_back(oldBytes);
    fresh.push_back(newBytes);
    const Bytes other = ContentOf(i, kOther);
    if (file.own) look.Put(look.OwnName(i), file.own == 1 ? oldBytes : file.own == 2 ? newBytes : other);
    if (file.made) look.Put(look.NewName(i), file.made == 1 ? newBytes : other);
    if (file.aside) look.Put(look.AsideName(i), file.aside == 1 ? oldBytes : other);
  }
  look.Journal(old, fresh);
  return look;
}

// Every state of the walk: each file's old and new content differing, or alike for the channel
// and test-data files (the data file of a save always changes here), every choice at each name.
std::vector<std::vector<FileState>> AllStates() {
  std::vector<FileState> choices[2];  // per file: differing, alike
  for (int alike = 0; alike < 2; ++alike)
    for (int own = 0; own < kOwnChoices; ++own)
      for (int made = 0; made < kMadeChoices; ++made)
        for (int aside = 0; aside < kAsideChoices; ++aside)
          if (!alike || own != 2)  // alike, old and new are one content
            choices[alike].push_back({alike == 1, own, made, aside});
  std::vector<std::vector<FileState>> all;
  for (int pattern = 0; pattern < 4; ++pattern)
    for (const FileState& first : choices[0])
      for (const FileState& second : choices[pattern & 1])
        for (const FileState& third : choices[(pattern >> 1) & 1]) all.push_back({first, second, third});
  return all;
}

// The identity of the file an outcome reads of each file of the group, in rLook (none: no file).
std::vector<std::optional<group::FileId>> ReadIds(const group::Look& rLook, const GroupRecovery& rOutcome) {
  std::vector<std::optional<group::FileId>> ids;
  for (const std::string& path : rOutcome.read) {
    const group::Seen* seen = path.empty() ? nullptr : rLook.Find(path);
    ids.push_back(seen && seen->IsFile() ? std::optional(seen->id) : std::nullopt);
  }
  return ids;
}

bool SameBytes(const group::Seen* a, const group::Seen* b) {
  return a && b && a->IsFile() && b->IsFile() && a->bytes && b->bytes && *a->bytes == *b->bytes;
}

// The walk runs in shards, each a test of its own (…/0, …/1, …) that takes the states whose place
// in the list leaves its number when divided by kShards, so each stays short on a slow machine.
constexpr size_t kShards = 8;

class PlanWalk : public ::testing::TestWithParam<size_t> {
 protected:
  // The input of the plan after rPlan's move, as the mover carries it.
  static group::PlanInput After(const group::PlanInput& rInput, const group::Plan& rPlan) {
    group::PlanInput next = rInput;
    if (!rPlan.decided.empty()) next.decided = rPlan.decided;
    next.completesSave = next.completesSave || rPlan.completesSave;
    return next;
  }

  // The plan from rAfter, once rMove of a plan that decided rDecided was made, decides the same.
  void ExpectSameDecision(const group::VersionIds& rDecided, const group::Look& rAfter, const group::Plan& rThen,
                          const std::string& rCase) {
    if (rAfter.journalIntact) {
      Expect(rThen.decided == rDecided, "the plan changed its decision", rCase);
    } else if (!rDecided.empty()) {
      Expect(ReadIds(rAfter, rThen.outcome) == rDecided, "once the journal went, the open read another version", rCase);
    }
  }

  // No move drops a file of a kept group, nor the journal, while the kept version lacks that file.
  void ExpectKeptFilesWait(const group::Look& rLook, const group::Plan& rPlan, const group::Move& rMove,
                           const std::string& rCase) {
    for (const group::NameFate& fate : rPlan.fates) {
      if (fate.fate != group::Fate::kKept || SameBytes(rLook.Find(fate.path), rLook.Find(fate.keptAs))) continue;
      const bool drops = (rMove.kind == group::Move::kRemove && (rMove.from == fate.path || rMove.from == rLook.journal.path)) ||
                         (rMove.kind == group::Move::kRename && (rMove.from == fate.path || rMove.to == fate.path));
      Expect(!drops, "a move drops " + fate.path + " (or the journal) before it is kept", rCase);
    }
  }

  // Every move of the plan from rLook made alone, and the loop of first moves to its end. (The
  // journal's removal, listed last, is made only once every other move is: alone, it is the only
  // move left.)
  void Walk(const group::Look& rLook, const group::PlanInput& rInput, const std::string& rCase) {
    const group::Plan plan = group::MakePlan(rLook, Check, rInput);
    for (const group::Move& move : plan.moves) {
      ExpectKeptFilesWait(rLook, plan, move, rCase);
      if (move.kind == group::Move::kRemove && move.from == rLook.journal.path && plan.moves.size() > 1) continue;
      const group::Look after = group::AfterMove(rLook, move);
      ExpectSameDecision(plan.decided, after, group::MakePlan(after, Check, After(rInput, plan)), rCase);
      ++mMoves;
    }
    if (plan.decided.empty()) return;  // nothing decided that a later plan could change
    group::Look look = rLook;
    group::PlanInput input = rInput;
    group::Plan step = plan;
    for (int moves = 0; !step.moves.empty(); ++moves) {
      ASSERT_LT(moves, 64) << rCase << ": the moves never end";
      input = After(input, step);
      look = group::AfterMove(look, step.moves[0]);
      step = group::MakePlan(look, Check, input);
      ExpectSameDecision(plan.decided, look, step, rCase + " (after the loop's move " + std::to_string(moves) + ")");
    }
    if (!plan.decided.empty())
      Expect(ReadIds(look, step.outcome) == plan.decided, "the loop's end read another version", rCase);
  }

  void Expect(bool rHolds, const std::string& rWhat, const std::string& rCase) {
    if (rHolds) return;
    if (++mFailures <= 20) ADD_FAILURE() << rCase << ": " << rWhat;
  }

  int mFailures = 0;
  size_t mMoves = 0;
};

INSTANTIATE_TEST_SUITE_P(, PlanWalk, ::testing::Range<size_t>(0, kShards));

TEST_P(PlanWalk, ThePlanDecidesOnceAndAKeptFileWaitsUntilItIsKept) {
  const std::vector<std::vector<FileState>> states = AllStates();
  size_t walked = 0, decided = 0, alikeAtASideName = 0;
  for (size_t n = GetParam(); n < states.size(); n += kShards) {
    const std::vector<FileState>& state = states[n];
    ++walked;
    const MemoryLook look = LookAt(state);
    group::PlanInput input;
    const group::Plan first = group::MakePlan(look.Look(), Check, input);
    decided += !first.decided.empty();
    alikeAtASideName += std::any_of(state.begin(), state.end(), [](auto& f) { return f.alike && f.own != 1 && f.aside == 1; });
    Walk(look.Look(), input, Describe(state));
    // With neither version decided, a write that follows replaces every file: the own files the
    // journal shows mixed are kept first.
    if (first.decided.empty() && !first.outcome.blockingJournal.empty()) {
      input.replacing.assign(kFiles, true);
      Walk(look.Look(), input, Describe(state) + "(a write replaces them)");
    }
  }
  EXPECT_EQ(mFailures, 0);
  EXPECT_EQ(states.size(), size_t(36 * (36 + 27) * (36 + 27)));
  EXPECT_GT(decided, walked / 5);  // the walk reaches decided states, and moves in them
  EXPECT_GT(alikeAtASideName, walked / 20);
  EXPECT_GT(mMoves, walked);
}

}  // namespace
}  // namespace tq::test
