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
#include <set>
#include <string>
#include <vector>

#include "memory_look.h"
#include "platform/group_plan.h"
#include "platform/kept_versions.h"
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

class PlanChecks : public ::testing::Test {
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

// The walk runs in shards, each a test of its own (…/0, …/1, …) that takes the states whose place
// in the list leaves its number when divided by kShards, so each stays short on a slow machine.
constexpr size_t kShards = 8;

class PlanWalk : public PlanChecks, public ::testing::WithParamInterface<size_t> {};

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

// --- Rules the walk does not reach ----------------------------------------------------------

// The whole old and new version of each file of the group.
std::vector<std::optional<Bytes>> OldVersion() {
  return {ContentOf(0, kOld), ContentOf(1, kOld), ContentOf(2, kOld)};
}
std::vector<Bytes> NewVersion() { return {ContentOf(0, kNew), ContentOf(1, kNew), ContentOf(2, kNew)}; }

// [undecided] A name that could not be looked at and may hold what decides the version leaves it
// undecided, at any name a side may stand at: the open reads nothing and names it. Each row: a
// stopped save's state, the name that cannot be looked at, and whether that name may change the
// decision; with that name seen (holding what it holds then), the state is decided.
TEST(PlanRules, ANameNotLookedAtThatMayDecideLeavesTheVersionUndecided) {
  enum Name { kOwn, kNewName, kAside };
  const struct {
    const char* name;
    std::function<void(MemoryLook&)> arrange;  // the rest of the state
    size_t file;
    Name unknown;
    bool undecided;
    std::optional<Content> whenSeen = std::nullopt;  // what the name holds when it is seen
  } rows[] = {
      // The old version at the own names, the new data file not seen: the new version may be whole.
      {"new data file not seen",
       [](MemoryLook& rLook) {
         for (size_t i = 0; i < kFiles; ++i) rLook.Put(rLook.OwnName(i), ContentOf(i, kOld));
         for (size_t i = 1; i < kFiles; ++i) rLook.Put(rLook.NewName(i), ContentOf(i, kNew));
       },
       0, kNewName, true},
      // The data file renamed into place, the others not: the old data file may be set aside.
      {"set-aside data file not seen",
       [](MemoryLook& rLook) {
         rLook.Put(rLook.OwnName(0), ContentOf(0, kNew));
         for (size_t i = 1; i < kFiles; ++i) rLook.Put(rLook.OwnName(i), ContentOf(i, kOld));
       },
       0, kAside, true, kOld},
      // The new version whole at the new names: what the set-aside name holds changes nothing.
      {"set-aside name beside a whole new version",
       [](MemoryLook& rLook) {
         for (size_t i = 0; i < kFiles; ++i) rLook.Put(rLook.OwnName(i), ContentOf(i, kOld));
         for (size_t i = 0; i < kFiles; ++i) rLook.Put(rLook.NewName(i), ContentOf(i, kNew));
       },
       1, kAside, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool seen : {false, true}) {
      MemoryLook look("/group", kNames);
      row.arrange(look);
      group::Seen& name = row.unknown == kOwn ? look.OwnName(row.file) : row.unknown == kNewName ? look.NewName(row.file)
                                                                                             : look.AsideName(row.file);
      if (!seen) look.Unknown(name);
      else if (row.whenSeen) look.Put(name, ContentOf(row.file, *row.whenSeen));
      look.Journal(OldVersion(), NewVersion());
      const group::Plan plan = group::MakePlan(look.Look(), Check, {});
      const bool undecided = !seen && row.undecided;
      EXPECT_EQ(plan.decided.empty(), undecided) << (seen ? "seen" : "not seen");
      EXPECT_EQ(plan.outcome.read.empty(), undecided) << (seen ? "seen" : "not seen");
      EXPECT_TRUE(plan.moves.empty() || seen) << "a move was planned beside a name not looked at";
      if (undecided) {
        const std::vector<std::string>& unknown = plan.outcome.unknown;
        EXPECT_NE(std::find(unknown.begin(), unknown.end(), name.why), unknown.end()) << "the name is not told";
      }
    }
  }
}

// [kept whole] A group kept goes into the kept version a stop left unfinished only where that one
// holds nothing but files of the group; one that holds a file of another content is another
// save's: the group is kept as a version of its own, and the two never make one kept version.
TEST(PlanRules, AGroupIsKeptIntoAnUnfinishedKeptVersionOnlyWhereThatHoldsNothingElse) {
  const std::string first = "/group/radio.dat";
  const std::string unfinished = kept::NewMark(0, 1, first);
  for (bool ofThisGroup : {true, false}) {
    SCOPED_TRACE(ofThisGroup ? "the unfinished kept version holds the group's channel file"
                             : "the unfinished kept version holds another channel file");
    // No journal: the new names hold files nothing vouches for, kept as a version of their own.
    MemoryLook look("/group", kNames);
    for (size_t i = 0; i < kFiles; ++i) look.Put(look.OwnName(i), ContentOf(i, kOld));
    look.Put(look.NewName(0), ContentOf(0, kOther));
    look.Put(look.NewName(1), ContentOf(1, kOther));
    Bytes channels = ContentOf(1, kOther);
    if (!ofThisGroup) channels[2] = 7;  // another save's
    look.Kept(unfinished, {std::nullopt, channels, std::nullopt});
    const group::Plan plan = group::MakePlan(look.Look(), Check, {});
    std::vector<std::string> linkedTo;
    for (const group::Move& move : plan.moves)
      if (move.kind == group::Move::kLink) linkedTo.push_back(move.to);
    const std::string intoUnfinished = kept::KeptPath(first, first, unfinished);
    if (ofThisGroup) {
      EXPECT_EQ(linkedTo, std::vector<std::string>{intoUnfinished}) << "the unfinished kept version is not finished";
    } else {
      EXPECT_EQ(linkedTo.size(), 2u);
      for (const std::string& to : linkedTo) EXPECT_EQ(to.find(unfinished), std::string::npos) << to;
    }
  }
}

// [both] A file the save did not change (the journal gives it the same old and new content) holds
// both sides at whichever of its own, new or set-aside names it stands: the new version is decided
// with it there, and so is the old one, each reading it from there, and the moves to the end put
// the decided version at the own names.
TEST(PlanRules, AnUnchangedFileHoldsBothSidesAtEachOfItsNames) {
  enum Name { kOwn, kNewName, kAside };
  for (Content side : {kNew, kOld}) {
    for (Name at : {kOwn, kNewName, kAside}) {
      SCOPED_TRACE(std::string(side == kNew ? "the new version" : "the old version") + ", the unchanged file at its " +
                   (at == kOwn ? "own" : at == kNewName ? "new" : "set-aside") + " name");
      // The data and test-data files old at their own names, and new at their new names for the
      // new version to be whole.
      MemoryLook look("/group", kNames);
      for (size_t i : {size_t(0), size_t(2)}) {
        look.Put(look.OwnName(i), ContentOf(i, kOld));
        if (side == kNew) look.Put(look.NewName(i), ContentOf(i, kNew));
      }
      const Bytes unchanged = ContentOf(1, kOld);
      group::Seen& holder = at == kOwn ? look.OwnName(1) : at == kNewName ? look.NewName(1) : look.AsideName(1);
      look.Put(holder, unchanged);
      look.Journal(OldVersion(), {ContentOf(0, kNew), unchanged, ContentOf(2, kNew)});
      const group::Plan plan = group::MakePlan(look.Look(), Check, {});
      ASSERT_EQ(plan.decided.size(), kFiles) << "no version decided";
      EXPECT_EQ(plan.decided[1], holder.id);
      for (size_t i : {size_t(0), size_t(2)})
        EXPECT_EQ(plan.decided[i], (side == kNew ? look.NewName(i) : look.OwnName(i)).id);
      group::Look now = look.Look();
      group::PlanInput input;
      for (group::Plan step = plan; !step.moves.empty(); step = group::MakePlan(now, Check, input)) {
        if (!step.decided.empty()) input.decided = step.decided;
        now = group::AfterMove(now, step.moves[0]);
      }
      for (size_t i = 0; i < kFiles; ++i)
        EXPECT_TRUE(now.own[i].IsFile() && *now.own[i].bytes == (i == 1 ? unchanged : ContentOf(i, side))) << i;
    }
  }
}

// [kept whole] Two groups beside the own names, each holding a file of the same bytes as the one a
// kept version left unfinished holds: only one of them finishes it; the other is kept as a version
// of its own, so that no kept version holds files of two groups.
TEST(PlanRules, AnUnfinishedKeptVersionIsFinishedByOneGroupAlone) {
  MemoryLook look("/group", kNames);
  for (size_t i = 0; i < kFiles; ++i) look.Put(look.OwnName(i), ContentOf(i, kOld));
  const Bytes shared = ContentOf(1, kOther);
  Bytes otherData = ContentOf(0, kOther);
  look.Put(look.NewName(0), otherData);
  look.Put(look.NewName(1), shared);
  otherData[2] = 7;
  look.Put(look.AsideName(0), otherData);
  look.Put(look.AsideName(1), shared);
  look.Kept(kept::NewMark(0, 1, "/group/radio.dat"), {std::nullopt, shared, std::nullopt});
  const group::Plan plan = group::MakePlan(look.Look(), Check, {});
  std::string newKeptAs, asideKeptAs;
  for (const group::NameFate& fate : plan.fates) {
    if (fate.path == look.NewName(0).path) newKeptAs = fate.keptAs;
    if (fate.path == look.AsideName(0).path) asideKeptAs = fate.keptAs;
  }
  EXPECT_FALSE(newKeptAs.empty());
  EXPECT_FALSE(asideKeptAs.empty());
  EXPECT_NE(newKeptAs, asideKeptAs) << "two groups' data files are kept under one name";
  std::set<std::string> linkedTo;
  for (const group::Move& move : plan.moves)
    if (move.kind == group::Move::kLink) {
      EXPECT_TRUE(linkedTo.insert(move.to).second) << "two files linked to " << move.to;
    }
}

// [link] The file an own name's link leads to (at the own file's new, set-aside or a temporary
// copy's name) is that own file's content: no move takes it from there, it is no trace of a save,
// the open reads it through the link without a word of mixing and names it as standing at a name
// of the saves.
TEST(PlanRules, TheFileAnOwnNamesLinkLeadsToStaysWhereItIs) {
  for (size_t file : {size_t(1), size_t(2)}) {
    for (bool atNewName : {true, false}) {
      SCOPED_TRACE(kNames[file] + " a link to its " + (atNewName ? "new" : "set-aside") + " name");
      MemoryLook look("/group", kNames);
      for (size_t i = 0; i < kFiles; ++i)
        if (i != file) look.Put(look.OwnName(i), ContentOf(i, kOld));
      group::Seen& target = atNewName ? look.NewName(file) : look.AsideName(file);
      look.Put(target, ContentOf(file, kOld));
      look.LinkTo(look.OwnName(file), target);
      EXPECT_FALSE(group::Traces(look.Look()));
      const group::Plan plan = group::MakePlan(look.Look(), Check, {});
      for (const group::Move& move : plan.moves)
        EXPECT_TRUE(move.from != target.path && move.to != target.path) << "a move of " << move.from << " to " << move.to;
      std::vector<std::string> own;
      for (size_t i = 0; i < kFiles; ++i) own.push_back(look.OwnName(i).path);
      EXPECT_EQ(plan.outcome.read, own);
      EXPECT_FALSE(plan.outcome.mayMix);
      EXPECT_TRUE(plan.outcome.settled);
      EXPECT_EQ(plan.outcome.atSaveNames, std::vector<std::string>{target.path});
      EXPECT_TRUE(plan.outcome.kept.empty() && plan.outcome.leftInPlace.empty());
    }
  }
  // At a temporary copy's name, beside a copy of its bytes (which would let such a copy go): it
  // stays too, and the copy beside it is kept.
  MemoryLook look("/group", kNames);
  for (size_t i : {size_t(0), size_t(2)}) look.Put(look.OwnName(i), ContentOf(i, kOld));
  look.Put(look.AsideName(1), ContentOf(1, kOld));
  const group::Seen& target = look.Temporary(CopyFilePath(look.AsideName(1).path), ContentOf(1, kOld));
  look.LinkTo(look.OwnName(1), target);
  const group::Plan plan = group::MakePlan(look.Look(), Check, {});
  EXPECT_FALSE(plan.moves.empty());
  for (const group::Move& move : plan.moves)
    EXPECT_TRUE(move.from != target.path && move.to != target.path) << "a move of " << move.from << " to " << move.to;
  EXPECT_EQ(plan.outcome.atSaveNames, std::vector<std::string>{target.path});
}

// [kept whole] The own files a journal shows mixed are kept before a write replaces them, and the
// journal goes only once the kept version holds each: a copy of one in an earlier kept version
// keeps none of them. Every move of every plan from there on is checked as the walk checks them.
TEST_F(PlanChecks, TheJournalWaitsWhileAnOwnFileAwaitsItsKeptName) {
  MemoryLook look("/group", kNames);
  look.Put(look.OwnName(0), ContentOf(0, kOld));
  look.Put(look.OwnName(1), ContentOf(1, kNew));
  look.Put(look.OwnName(2), ContentOf(2, kOld));
  look.Journal(OldVersion(), NewVersion());
  look.Kept(kept::NewMark(0, 1, "/group/radio.dat"), OldVersion());  // an earlier kept version of the old group
  group::PlanInput input;
  input.replacing.assign(kFiles, true);
  const group::Plan plan = group::MakePlan(look.Look(), Check, input);
  ASSERT_FALSE(plan.moves.empty());
  Walk(look.Look(), input, "the own files mixed, an old version kept before");
  // And the loop to its end.
  group::Look now = look.Look();
  group::Plan step = plan;
  for (int moves = 0; !step.moves.empty() && moves < 64; ++moves) {
    for (const group::Move& move : step.moves) ExpectKeptFilesWait(now, step, move, "step " + std::to_string(moves));
    now = group::AfterMove(now, step.moves[0]);
    step = group::MakePlan(now, Check, input);
  }
  EXPECT_TRUE(step.moves.empty());
  EXPECT_FALSE(now.journal.IsFile()) << "the journal stays once the own files are kept";
  EXPECT_EQ(mFailures, 0);
}

// [unread] A list of the files read that is not one per file of the group says nothing sure of
// any: the plan reads nothing, and so does FilesAsRead.
TEST(PlanRules, AListOfTheFilesReadOfAnotherSizeIsRefused) {
  MemoryLook look("/group", kNames);
  for (size_t i = 0; i < kFiles; ++i) look.Put(look.OwnName(i), ContentOf(i, kOld));
  look.Put(look.NewName(0), ContentOf(0, kOther));  // something beside them, so the plan is made
  for (const std::vector<bool>& reads : {std::vector<bool>{true}, std::vector<bool>{true, true, true, true}}) {
    group::PlanInput input;
    input.reads = reads;
    EXPECT_TRUE(group::MakePlan(look.Look(), Check, input).outcome.read.empty()) << reads.size() << " files read";
    std::vector<const group::Seen*> files;
    for (const group::Seen& own : look.Look().own) files.push_back(&own);
    std::vector<FileSeen> out;
    std::string why;
    EXPECT_FALSE(group::FilesAsRead(files, look.Look().own, reads, out, why));
    EXPECT_NE(why.find(kNotOneGroup), std::string::npos) << why;
  }
  group::PlanInput input;
  input.reads = {true, true, false};
  EXPECT_FALSE(group::MakePlan(look.Look(), Check, input).outcome.read.empty());
}

}  // namespace
}  // namespace tq::test
