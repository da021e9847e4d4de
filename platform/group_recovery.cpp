// FinishGroupWrite: the mover of a group's recovery. It takes one look at every name of the group
// (platform/group_look.h), makes the first move of the plan that look gives
// (platform/group_plan.h, where the rules of what moves stand), and looks again, until the plan
// has no move left. A move that fails stops every move after it (the folder refused a change),
// as does a name that cannot be looked at; the outcome is then planned from what lies there.
// Each move leaves every content at some name, so a stop anywhere leaves the next open a state
// its plan takes up. Before a move drops a name whose content was linked elsewhere, the links
// and renames before it are flushed to the disk, so no power cut can leave that content without
// a name either. Right before a name is removed or renamed over, the file there is read again,
// fresh: the plan let it go for its content, and another program may have changed that since.
// A recovery that kept versions leaves the last trace of the save for its caller to remove once
// it has told them.
// ReadGroupAsItStands: the version the open reads, for a reader that moves nothing, takes no lock
// and says nothing itself: the same loop (Recover) runs with each move made to the look in
// memory (platform/look_after_move.h) instead of on the disk, so the two agree by construction.
// Its looks take in the own names too (so that two looks that agree saw the same files), which
// the open's first look leaves to the open's own reads where nothing stands beside them; what the
// open would read is the same. Where the journal cannot be read, the open reads nothing (it
// cannot tell which version stands); with nothing else of a save beside the own names, this reader
// reads them, where they pass the check. It gives a reason to tell only where it read nothing
// because a name beside a save's traces (group::Traces) could not be looked at.
#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>

#include "platform/disk_calls.h"
#include "platform/group_look.h"
#include "platform/group_plan.h"
#include "platform/group_write.h"
#include "platform/look_after_move.h"

namespace tq {
namespace {

constexpr int kMostMoves = 256;  // a bound no settling needs; a guard against a loop

bool Make(const group::Move& rMove) {
  switch (rMove.kind) {
    case group::Move::kLink: return disk::LinkOrCopy(rMove.from, rMove.to);
    case group::Move::kRename: return disk::Rename(rMove.from, rMove.to);
    case group::Move::kRemove: return disk::Remove(rMove.from);
  }
  return false;
}

// [told] Which of rPlan's moves to make next once this recovery kept a version: the first, unless
// it is a removal that takes the last trace of the save from beside the group while another
// removal is left; then that other one first (each move of a plan is safe made alone), so that
// the trace goes last, and a stop before it leaves the next open a trace to tell the kept
// version by.
size_t NextMove(const group::Look& rLook, const group::Plan& rPlan) {
  const std::vector<group::Move>& moves = rPlan.moves;
  const auto leavesATrace = [&](const group::Move& rMove) {
    return rMove.kind == group::Move::kRemove && group::Traces(group::AfterMove(rLook, rMove));
  };
  if (moves[0].kind != group::Move::kRemove || leavesATrace(moves[0]) || !group::Traces(rLook)) return 0;
  const auto other = std::find_if(moves.begin() + 1, moves.end(), leavesATrace);
  return other == moves.end() ? 0 : size_t(other - moves.begin());
}

// [told] The last trace of the save waits until the kept versions this recovery made are told:
// where the one move left removes it, the outcome of the group once it is gone, its removal left
// to the caller. None where that move is no such removal, or where an own name is a link (what it
// leads to once the trace is gone is not known before).
std::optional<GroupRecovery> OutcomeOnceTold(const group::Look& rLook, const group::Plan& rPlan,
                                             const GroupCheck& rCheck, const group::PlanInput& rInput) {
  const bool ownLinked = std::any_of(rLook.own.begin(), rLook.own.end(), [](auto& s) { return s.link; });
  if (ownLinked || rPlan.moves.size() != 1 || rPlan.moves[0].kind != group::Move::kRemove || !group::Traces(rLook))
    return std::nullopt;
  group::Plan then = group::MakePlan(group::AfterMove(rLook, rPlan.moves[0]), rCheck, rInput);
  if (!then.moves.empty()) return std::nullopt;
  then.outcome.finishAfterTelling = true;
  return then.outcome;
}

// What became of a move the loop asked for.
enum class Step {
  kMade,       // made; rNext is the look after it
  kFailed,     // refused: no move is made after it; rNext is the look after it
  kLookAgain,  // not made, for a file changed under the plan; rNext is a fresh look
};
using MakeStep = std::function<Step(const group::Look& rLook, const group::Move& rMove, group::Look& rNext)>;

// The recovery's one loop, on the disk or in memory: plan from the look, make the plan's first
// move (rStep), plan again from the look after it, until no move is left or a move fails. The
// open and the reader that changes nothing run it alike, so they read the same version. rLook
// ends as the look the outcome names its files in.
GroupRecovery Recover(group::Look& rLook, group::PlanInput rInput, const GroupCheck& rCheck, const MakeStep& rStep) {
  rInput.tracesAtStart = group::Traces(rLook);
  bool keptSome = false;  // a kept version was made (or a file linked to one)
  for (int moves = 0;; ++moves) {
    rInput.canMove = rInput.canMove && moves < kMostMoves;
    group::Plan plan = group::MakePlan(rLook, rCheck, rInput);
    if (!plan.decided.empty()) rInput.decided = plan.decided;
    rInput.completesSave = rInput.completesSave || plan.completesSave;
    if (plan.moves.empty()) return plan.outcome;
    if (keptSome)
      if (std::optional<GroupRecovery> told = OutcomeOnceTold(rLook, plan, rCheck, rInput)) return *told;
    const group::Move& move = plan.moves[keptSome ? NextMove(rLook, plan) : 0];
    group::Look next;
    switch (rStep(rLook, move, next)) {
      case Step::kMade: keptSome = keptSome || move.kind == group::Move::kLink; break;
      case Step::kFailed: rInput.canMove = false; break;
      case Step::kLookAgain:
        rInput.tracesAtStart = rInput.tracesAtStart || group::Traces(next);  // what it keeps now is told
        break;
    }
    rLook = std::move(next);
  }
}

GroupRecovery Settle(const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck,
                     const std::vector<std::string>& rReplacing) {
  const std::time_t now = std::time(nullptr);
  group::Looker looker(rGroup, now);
  group::PlanInput input;
  for (const GroupFile& file : rGroup)
    input.replacing.push_back(std::find(rReplacing.begin(), rReplacing.end(), file.path) != rReplacing.end());
  input.now = now;
  // Links and renames not yet flushed; at the start, those of a recovery that was stopped.
  bool linked = true, moved = true;
  const MakeStep onDisk = [&](const group::Look& rLook, const group::Move& rMove, group::Look& rNext) {
    // A rename may drop a name whose content a link keeps, a removal any name whose content a
    // link or a rename keeps: those must be on the disk first.
    const bool flush = rMove.kind == group::Move::kRename ? linked : rMove.kind == group::Move::kRemove && moved;
    bool made = !flush || disk::SyncFolder(rGroup[0].path);
    if (flush && made) linked = moved = false;
    // [may go] The content that lets the name go was judged from a read the looker keeps by the
    // file's identity; a rewrite of the same size within one clock tick keeps that identity. So
    // the file is read again: changed, it does not go, and the next look reads it anew and plans
    // from it. (A write between this read and the unlink or rename itself cannot be caught: no
    // call drops a name only while its content is unchanged.)
    const group::Seen* dropped = rMove.kind == group::Move::kLink ? nullptr
                                 : rLook.Find(rMove.kind == group::Move::kRemove ? rMove.from : rMove.to);
    if (made && dropped && !looker.Unchanged(*dropped)) {
      rNext = looker.Take(true);
      return Step::kLookAgain;
    }
    made = made && Make(rMove);
    if (made && rMove.kind != group::Move::kRemove) {
      moved = true;
      linked = linked || rMove.kind == group::Move::kLink;
    }
    rNext = looker.Take(true);
    return made ? Step::kMade : Step::kFailed;
  };
  group::Look look = looker.Take();
  return Recover(look, std::move(input), rCheck, onDisk);
}

// Two looks saw the same: the same names, each of the same kind, and every regular file (and what
// a link at an own name leads to) of the same identity.
bool SameLook(const group::Look& a, const group::Look& b) {
  const std::vector<const group::Seen*> first = a.All(), second = b.All();
  if (a.folderWhy != b.folderWhy || first.size() != second.size()) return false;
  for (size_t i = 0; i < first.size(); ++i) {
    const group::Seen &x = *first[i], &y = *second[i];
    if (x.path != y.path || x.kind != y.kind || x.link != y.link || x.leadsNowhere != y.leadsNowhere ||
        x.size != y.size || x.id != y.id)
      return false;
  }
  return true;
}

}  // namespace

GroupAsItStands ReadGroupAsItStands(const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck,
                                    const std::vector<bool>& rReads) {
  if (rGroup.empty()) return {};
  GroupAsItStands version;
  const std::time_t now = std::time(nullptr);
  group::Looker looker(rGroup, now);
  // Without the lock, another copy of the program may be saving the group meanwhile, and a look
  // that read some names before a move of that save and some after could show files of two saves
  // as one version. A look that the next one repeats saw the group while nothing changed. (The
  // looker reads a file again only once its identity changed, so a repeated look reads nothing.)
  constexpr int kMostLooks = 8;  // a save's moves come to an end long before; a guard
  group::Look look = looker.Take(true);
  for (int looks = 1;; ++looks) {
    if (looks == kMostLooks) return {};
    group::Look again = looker.Take(true);
    const bool same = SameLook(look, again);
    look = std::move(again);
    if (same) break;
  }
  // The open's own loop, its moves made to the look in memory: the version it reads, and what it
  // says of it.
  std::vector<const group::Seen*> read;
  if (look.journal.Unknown() && !group::Traces(look, &look.journal)) {
    // A journal that cannot be read, with nothing else of a save beside the own names, tells
    // nothing of them: they are read as they stand. (The open reads nothing: it cannot tell the
    // journal from one that names files beside them.)
    for (const group::Seen& own : look.own) read.push_back(&own);
  } else {
    group::PlanInput input;
    input.now = now;
    input.reads = rReads;
    const MakeStep inMemory = [](const group::Look& rLook, const group::Move& rMove, group::Look& rNext) {
      rNext = group::AfterMove(rLook, rMove);
      return Step::kMade;
    };
    const GroupRecovery outcome = Recover(look, input, rCheck, inMemory);
    if (outcome.read.size() != rGroup.size()) {
      // Nothing is read. Where a name could not be looked at beside what may be a save's trace,
      // the version cannot be known: that is told. A plain failure to read, with nothing of a save
      // beside the own names, is not; nor is a version that does not pass the check.
      if (!outcome.unknown.empty() && group::Traces(look))
        version.why = outcome.why.empty() ? outcome.unknown.front() : outcome.why;
      return version;
    }
    for (const std::string& path : outcome.read) read.push_back(path.empty() ? nullptr : look.Find(path));
    version.mayMix = outcome.mayMix;
  }
  std::string why;
  if (!group::FilesAsRead(read, look.own, rReads, version.files, why) || (rCheck && !rCheck(version.files, why))) {
    version.files.clear();
    version.mayMix = false;
    return version;
  }
  for (size_t i = 0; i < read.size(); ++i)
    if (version.files[i].present) version.held.push_back(read[i]->bytes);
  return version;
}

GroupRecovery FinishGroupWrite(const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck,
                               const std::vector<std::string>& rReplacing) {
  if (rGroup.empty()) return {};
  auto lock = std::make_shared<GroupLock>(rGroup[0].path);
  if (!lock->Held()) {
    GroupRecovery busy;
    busy.busy = true;
    busy.why = GroupBusyReason(rGroup[0].path);
    return busy;
  }
  GroupRecovery result = Settle(rGroup, rCheck, rReplacing);
  result.lock = std::move(lock);
  return result;
}

}  // namespace tq
