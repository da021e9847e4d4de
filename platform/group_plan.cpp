#include "platform/group_plan.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/disk_calls.h"
#include "platform/kept_versions.h"

namespace tq::group {
namespace {

// Which side of the journal's save a regular file holds.
enum class Side { kOld, kNew, kBoth, kNeither };
// The version that stands, as the journal decides it.
enum class Chosen { kNone, kOld, kNew };

// [may go] The same content: the same file under two names (one inode), or two files of the same
// bytes, compared whole. A symbolic link is no regular file here, never the same as its target
// ([link]).
bool Same(const Seen& a, const Seen& b) {
  if (!a.IsFile() || !b.IsFile()) return false;
  if (a.id.SameFile(b.id)) return true;
  return a.bytes && b.bytes && a.size == b.size && a.bytes->size() == a.size && *a.bytes == *b.bytes;
}

// [link] The regular file rSeen is the one a symbolic link at an own name leads to: the own file's
// content, read through that link. It stays where the link finds it.
bool OwnLinkLeadsTo(const Look& rLook, const Seen& rSeen) {
  if (!rSeen.IsFile()) return false;
  return std::any_of(rLook.own.begin(), rLook.own.end(), [&](const Seen& rOwn) {
    return rOwn.link && !rOwn.leadsNowhere && rOwn.bytes && rOwn.id.SameFile(rSeen.id);
  });
}

// [may go] A temporary file of a save or of a recovery may go only for its content, never for
// its name: when it is empty, when the journal's temporary holds a journal's start (no data of
// the user's), or when a copy holds, read whole, a start of a regular file at another name of
// the group (a copy stopped part way holds nothing that is not there). Temporaries go before
// any other move, so that file still stands when one goes. Any other file at such a name is
// left where it lies.
bool Disposable(const Seen& rTemporary, const Look& rLook) {
  if (!rTemporary.IsFile() || OwnLinkLeadsTo(rLook, rTemporary)) return false;
  if (rTemporary.Empty()) return true;
  if (!rTemporary.bytes || rTemporary.bytes->size() != rTemporary.size) return false;
  const std::vector<uint8_t>& bytes = *rTemporary.bytes;
  if (IsTemporaryOf(TemporaryOf::kJournal, GroupJournalPath(rLook.own[0].path), rTemporary.path))
    return journal::BeginsAsJournal(bytes);
  const auto holdsItsStart = [&](const Seen& rOther) {
    return rOther.IsFile() && rOther.bytes && rOther.bytes->size() >= bytes.size() &&
           std::equal(bytes.begin(), bytes.end(), rOther.bytes->begin());
  };
  for (const auto* names : {&rLook.own, &rLook.made, &rLook.aside})
    if (std::any_of(names->begin(), names->end(), holdsItsStart)) return true;
  for (const KeptSeen& set : rLook.kept)
    if (std::any_of(set.files.begin(), set.files.end(), holdsItsStart)) return true;
  return false;
}

// [may go] A file at the journal's name is the program's when it holds nothing or begins as a
// journal (a damaged one among them); any other file there is another's, left where it lies
// ([in the way]).
bool JournalOfASave(const Seen& rJournal) {
  return rJournal.IsFile() && (rJournal.Empty() || (rJournal.bytes && journal::BeginsAsJournal(*rJournal.bytes)));
}

// A version to read: one name per file of the group (a name seen as nothing: no such file).
struct Candidate {
  std::vector<const Seen*> files;
  std::string as;
  // Verified: the intact journal shows it to be one version of its save, none of its files
  // missing (or an earlier plan of this recovery decided it so).
  bool verified = false;
  bool atOwn = false;     // it stands at the own names
};

class Planner {
 public:
  Planner(const Look& rLook, const GroupCheck& rCheck, const PlanInput& rInput)
      : mLook(rLook), mCheck(rCheck), mInput(rInput), mCount(rLook.own.size()) {}

  Plan Make() {
    if (!mLook.folderWhy.empty()) return Refuse(mLook.folderWhy, {mLook.folderWhy});
    // A list of the files read that is not one per file of the group says nothing sure of any.
    if (!mInput.reads.empty() && mInput.reads.size() != mCount)
      return Refuse(mLook.own[0].path + ": " + kNotOneGroup, {});
    if (mLook.onlyOwn) return ReadOwnQuietly();  // [quiet]
    std::vector<std::string> unknown;
    for (const Seen* seen : mLook.All())
      if (seen->Unknown()) unknown.push_back(seen->why);
    // [undecided] A journal that cannot be read, or a name that might change which version
    // stands: no version can be read, and what lies there is told.
    mUndecided = mLook.journal.Unknown() || !Decide();
    FindSources();
    FormGroups();
    PlanKeeps();
    Plan plan;
    if (mChosen != Chosen::kNone && !mUndecided)
      for (const Seen* source : mSource)
        plan.decided.push_back(
            source && source->IsFile() ? std::optional(source->id) : std::nullopt);
    plan.completesSave = mInput.completesSave || (mChosen == Chosen::kNew && !mUndecided && SaveUnfinished());
    // [unknown], [blocked]: nothing moves.
    const bool canMove = mInput.canMove && unknown.empty() && !mBlocked && (mCheck || mKeptGroups.empty());
    if (canMove) AddMoves(plan);
    // Every other file stays where it is (but those put in place of another).
    for (const Seen* seen : mLook.All())
      if (seen->IsFile() &&
          std::none_of(plan.fates.begin(), plan.fates.end(), [&](auto& f) { return f.from == seen->path; }))
        FateOf(plan, seen->path);
    plan.outcome = Outcome(unknown);
    if (mChosen == Chosen::kNone && OwnShownMixed() && mLook.journal.IsFile())
      plan.outcome.blockingJournal = mLook.journal.path;
    plan.outcome.completed = plan.completesSave && plan.outcome.read == ReadOfDecided() && AllOwnHold();
    return plan;
  }

 private:
  // --- What the journal tells -------------------------------------------------------------

  bool Written(size_t i) const { return mLook.journalIntact && mLook.entries[i].written; }

  // [unread] The reader reads the file i of the group.
  bool Reads(size_t i) const { return mInput.reads.empty() || mInput.reads[i]; }

  // A name that could not be looked at may hold what decides R; [unread] not that of a file the
  // reader does not read: it is taken to hold neither side.
  bool MayDecide(const Seen& rSeen, size_t i) const { return rSeen.Unknown() && Reads(i); }

  Side SideOf(const Seen& rSeen, size_t i) const {
    if (!Written(i)) return Side::kNeither;
    const journal::Entry& e = mLook.entries[i];
    const bool old = e.hadOld && rSeen.sum == e.oldSum;
    const bool fresh = rSeen.sum == e.newSum;
    return old && fresh ? Side::kBoth : old ? Side::kOld : fresh ? Side::kNew : Side::kNeither;
  }

  bool Of(const Seen& rSeen, size_t i, Chosen rSide) const {
    if (!rSeen.IsFile() || rSide == Chosen::kNone) return false;
    const Side side = SideOf(rSeen, i);
    return side == Side::kBoth || (rSide == Chosen::kNew ? side == Side::kNew : side == Side::kOld);
  }

  // [both] The journal's old and new content of the file i are the same bytes: what stands at
  // either side's name holds both sides.
  bool BothSidesAlike(size_t i) const {
    const journal::Entry& e = mLook.entries[i];
    return Written(i) && e.hadOld && e.oldSum == e.newSum;
  }

  // The names where side rSide of the file i may stand, in the order R takes it from: its own
  // name, then the name its save puts that side at (the new name, or the set-aside name), then,
  // for a file whose two sides are the same bytes, the other side's name.
  std::vector<const Seen*> PlacesOf(size_t i, Chosen rSide) const {
    const Seen* its = rSide == Chosen::kNew ? &mLook.made[i] : &mLook.aside[i];
    const Seen* other = rSide == Chosen::kNew ? &mLook.aside[i] : &mLook.made[i];
    if (BothSidesAlike(i)) return {&mLook.own[i], its, other};
    return {&mLook.own[i], its};
  }

  // The first of those names that holds side rSide of the file i; null where none does.
  const Seen* Holder(size_t i, Chosen rSide) const {
    for (const Seen* place : PlacesOf(i, rSide))
      if (Of(*place, i, rSide)) return place;
    return nullptr;
  }

  // Whether a name that could not be looked at may hold side rSide of the file i.
  bool MayHold(size_t i, Chosen rSide) const {
    const std::vector<const Seen*> places = PlacesOf(i, rSide);
    return std::any_of(places.begin(), places.end(), [&](const Seen* s) { return MayDecide(*s, i); });
  }

  // [decide] R: the new version when it is complete, else the old one when it is; false when a
  // name that could not be looked at might change the answer. The names looked at for each side
  // are those it may stand at, so no move of R into place (which only moves a side between its
  // names) can change the answer: the plan decides once.
  bool Decide() {
    if (!mLook.journalIntact) return true;
    bool newDone = true, newMaybe = true, oldDone = true, oldMaybe = true;
    for (size_t i = 0; i < mCount; ++i) {
      if (!Written(i)) continue;
      const bool fresh = Holder(i, Chosen::kNew) != nullptr;
      const bool old = !mLook.entries[i].hadOld || Holder(i, Chosen::kOld) != nullptr;
      newDone = newDone && fresh;
      newMaybe = newMaybe && (fresh || MayHold(i, Chosen::kNew));
      oldDone = oldDone && old;
      oldMaybe = oldMaybe && (old || MayHold(i, Chosen::kOld));
    }
    if (newDone) {
      mChosen = Chosen::kNew;
      return true;
    }
    if (newMaybe) return false;  // a name not looked at may hold the new file missing
    if (oldDone) mChosen = Chosen::kOld;
    return oldDone || !oldMaybe;
  }

  // [completed] R = new is not all at the own names yet, or the old version still stands beside
  // it.
  bool SaveUnfinished() const {
    for (size_t i = 0; i < mCount; ++i)
      if (Written(i) && (!Of(mLook.own[i], i, Chosen::kNew) || Of(mLook.aside[i], i, Chosen::kOld))) return true;
    return false;
  }

  // R stands at the own names (or, with R undecided, the own names are read where they are).
  bool AllOwnHold() const { return std::all_of(mOwnHolds.begin(), mOwnHolds.end(), [](bool b) { return b; }); }

  // The paths an outcome reads when it reads R.
  std::vector<std::string> ReadOfDecided() const {
    std::vector<std::string> paths;
    for (size_t i = 0; i < mCount; ++i)
      paths.push_back(mSource[i] && mSource[i]->kind != Seen::kNothing ? mSource[i]->path : "");
    return paths;
  }

  // Where R's files lie, and which own names it must take over.
  void FindSources() {
    mSource.assign(mCount, nullptr);
    mOwnHolds.assign(mCount, true);
    mVacate.assign(mCount, false);
    for (size_t i = 0; i < mCount; ++i) {
      const Seen& own = mLook.own[i];
      if (mChosen == Chosen::kNone || !Written(i)) {
        mSource[i] = &own;
        continue;
      }
      mSource[i] = Holder(i, mChosen);  // none: R has no such file (a file the old group lacked)
      mOwnHolds[i] = mSource[i] == &own || (!mSource[i] && own.kind == Seen::kNothing);
      mVacate[i] = !mOwnHolds[i] && own.kind != Seen::kNothing;
      mBlocked = mBlocked || (mVacate[i] && !own.IsFile());  // [blocked] R cannot take that name
    }
  }

  bool IsSource(const Seen& rSeen) const {
    return std::any_of(mSource.begin(), mSource.end(), [&](const Seen* s) { return s == &rSeen; });
  }

  // A copy of content that stays: R's files, or the own names where nothing replaces them.
  bool CopyOfStanding(const Seen& rSeen) const {
    for (const Seen* source : mSource)
      if (source && source != &rSeen && Same(rSeen, *source)) return true;
    return false;
  }

  bool InKept(const Seen& rSeen) const {
    for (const KeptSeen& set : mLook.kept)
      for (const Seen& file : set.files)
        if (&file != &rSeen && Same(rSeen, file)) return true;
    return false;
  }

  // [proven] Content the intact journal proves to be of the side of its save that loses, at a
  // name where its save puts that side: the old side (at the own or the set-aside name) when R is
  // new; the new side (at the own or the new name) when R is old. Content of the side that
  // stays, or of both sides at once, goes only as an exact copy ([may go]): a checksum proves no
  // copy. (Content of one side at the other side's name was put there by someone else; the
  // journal proves nothing of it.)
  // [neither] With neither version whole, no side loses: what is left of each may be the last
  // copy of its file's content, so nothing of either is proven.
  bool Proven(const Seen& rSeen, size_t i) const {
    if (!rSeen.IsFile() || !Written(i) || mChosen == Chosen::kNone) return false;
    const Side losing = mChosen == Chosen::kNew ? Side::kOld : Side::kNew;
    if (SideOf(rSeen, i) != losing) return false;
    return &rSeen != (losing == Side::kOld ? &mLook.made[i] : &mLook.aside[i]);
  }

  // [foreign] Content that is kept when its name must go.
  bool Foreign(const Seen& rSeen, size_t i) const {
    return rSeen.IsFile() && !rSeen.Empty() && !CopyOfStanding(rSeen) && !Proven(rSeen, i);
  }

  // --- The leftovers, in groups ------------------------------------------------------------

  using Group = std::vector<const Seen*>;  // one per file of the group; null: none

  // [link] A file an own name's link leads to is no leftover: it stays.
  bool Leftover(const Seen& rSeen) const {
    return rSeen.IsFile() && !IsSource(rSeen) && !OwnLinkLeadsTo(mLook, rSeen);
  }

  // What the save was making (the own files R replaces, else the new names), the new names left
  // over from that, and the set-aside names; each without empty files, and none that holds
  // nothing but copies of what stays.
  // [kept whole] A copy of what stays in a group that holds something else is a file of that
  // version: it stays in the group, so that the version is kept (or read) with every file it
  // needs to be opened, never split by the removal of a copy.
  std::vector<Group> Groups() const {
    Group making(mCount, nullptr), more(mCount, nullptr), aside(mCount, nullptr);
    for (size_t i = 0; i < mCount; ++i) {
      const Seen &own = mLook.own[i], &made = mLook.made[i];
      if (mVacate[i] && own.IsFile()) making[i] = &own;
      if (Leftover(made)) (making[i] ? more : making)[i] = &made;
      if (Leftover(mLook.aside[i])) aside[i] = &mLook.aside[i];
    }
    std::vector<Group> groups;
    for (Group* group : {&making, &more, &aside}) {
      for (const Seen*& seen : *group)
        if (seen && seen->Empty()) seen = nullptr;
      if (std::any_of(group->begin(), group->end(), [&](const Seen* s) { return s && !CopyOfStanding(*s); }))
        groups.push_back(*group);
    }
    return groups;
  }

  bool HasForeign(const Group& rGroup) const {
    for (size_t i = 0; i < mCount; ++i)
      if (rGroup[i] && Foreign(*rGroup[i], i)) return true;
    return false;
  }

  void FormGroups() {
    for (const Group& group : Groups())
      if (HasForeign(group)) mKeptGroups.push_back(group);
  }

  // --- Moves -------------------------------------------------------------------------------

  // [may go] Content that may leave its name now: nothing is in it, it stands elsewhere, or the
  // journal proves it of the losing side; [kept whole] but never a file of a kept group before
  // the kept version holds it.
  bool MayGo(const Seen& rSeen, size_t i) const {
    if (AwaitsKeep(rSeen)) return false;
    return rSeen.kind == Seen::kNothing || rSeen.Empty() || CopyOfStanding(rSeen) || InKept(rSeen) || Proven(rSeen, i);
  }

  // [placed] Every move listed may be made in the state looked at; the mover makes the first.
  void AddMoves(Plan& rPlan) {
    // Temporary files whose content allows it, and empty leftovers, first: they hold nothing that
    // is not elsewhere. (What
    // holds something goes last, so a stop leaves it there to tell the next open of what was
    // kept.)
    for (const Seen& temporary : mLook.temporaries)
      if (Disposable(temporary, mLook)) Remove(rPlan, temporary.path);
    for (size_t i = 0; i < mCount; ++i)
      for (const Seen* leftover : {&mLook.made[i], &mLook.aside[i]})
        if (Leftover(*leftover) && leftover->Empty()) Remove(rPlan, leftover->path);
    // What is foreign is kept before anything is renamed over it or removed.
    for (const KeepOf& keep : mKeeps) Keep(rPlan, keep);
    // R into place: the new version in the order of the save, the old one back from the last
    // file; each once what stood there is kept (or may go).
    bool placed = true;  // every move R needs is listed
    for (size_t k = 0; k < mCount && mChosen != Chosen::kNone; ++k) {
      const size_t i = mChosen == Chosen::kNew ? k : mCount - 1 - k;
      if (mOwnHolds[i]) continue;
      NameFate& fate = FateOf(rPlan, mLook.own[i].path);
      fate.fate = mSource[i] ? Fate::kReplaced : Fate::kRemoved;
      if (mSource[i]) fate.from = mSource[i]->path;
      placed = placed && MayGo(mLook.own[i], i);
      if (placed)
        rPlan.moves.push_back(mSource[i] ? Move{Move::kRename, mSource[i]->path, mLook.own[i].path}
                                         : Move{Move::kRemove, mLook.own[i].path, ""});
    }
    // The rest of the save, each leftover once it is kept, a copy of what stays, or proven;
    // the journal last, once nothing else is left.
    bool left = false, stuck = false;
    for (size_t i = 0; i < mCount; ++i)
      for (const Seen* leftover : {&mLook.made[i], &mLook.aside[i]}) {
        if (!Leftover(*leftover) || leftover->Empty()) continue;
        if (MayGo(*leftover, i)) {
          Remove(rPlan, leftover->path);
        } else {
          left = true;
          stuck = stuck || FateOf(rPlan, leftover->path).fate != Fate::kKept;
        }
      }
    if (JournalOfASave(mLook.journal) && !stuck && JournalGoes()) {
      FateOf(rPlan, mLook.journal.path).fate = Fate::kRemoved;
      if (!left && placed) rPlan.moves.push_back({Move::kRemove, mLook.journal.path, ""});
    }
  }

  void Remove(Plan& rPlan, const std::string& rPath) {
    rPlan.moves.push_back({Move::kRemove, rPath, ""});
    NameFate& fate = FateOf(rPlan, rPath);
    if (fate.fate == Fate::kStays) fate.fate = Fate::kRemoved;  // a kept file's name goes once it is kept
  }

  // The fate of the name rPath, stays until the plan says otherwise.
  static NameFate& FateOf(Plan& rPlan, const std::string& rPath) {
    for (NameFate& fate : rPlan.fates)
      if (fate.path == rPath) return fate;
    return rPlan.fates.emplace_back(NameFate{rPath, Fate::kStays, "", ""});
  }

  // [kept whole] Where a group is kept: into the kept version that holds some of its files already
  // (one a stop left unfinished, holding nothing else), or into a new one; and which of its files
  // that version lacks yet. Derived from the look alone, once, before any fate or move is planned,
  // so that what may go and when the journal goes never rest on the order of the plan's steps.
  struct KeepOf {
    Group group;
    const KeptSeen* into = nullptr;
    std::string mark;
    std::vector<bool> lacks;  // per file: the group holds it, and the kept version not yet
  };

  bool KeptHoldsAt(const KeptSeen& rSet, const Group& rGroup, size_t i) const {
    return rGroup[i] && Same(rSet.files[i], *rGroup[i]);
  }

  void PlanKeeps() {
    std::vector<Group> groups = mKeptGroups;
    if (OwnGiveWay()) groups.push_back(OwnFiles());
    std::set<std::string> marks;
    for (const KeptSeen& set : mLook.kept) marks.insert(set.mark);
    std::set<const KeptSeen*> taken;
    for (const Group& group : groups) {
      // Nothing, where one kept version holds every file of it.
      const auto holdsAll = [&](const KeptSeen& rSet) {
        for (size_t i = 0; i < mCount; ++i)
          if (group[i] && !KeptHoldsAt(rSet, group, i)) return false;
        return true;
      };
      if (std::any_of(mLook.kept.begin(), mLook.kept.end(), holdsAll)) continue;
      // A kept version holding any file of another content (of another save) is none of this
      // group's: linking this group's files into it would make one kept version of two saves.
      const auto unfinishedOfIt = [&](const KeptSeen& rSet) {
        bool some = false;
        for (size_t i = 0; i < mCount; ++i) {
          if (rSet.files[i].kind == Seen::kNothing) continue;
          if (!KeptHoldsAt(rSet, group, i)) return false;
          some = true;
        }
        return some;
      };
      KeepOf keep{group, nullptr, "", std::vector<bool>(mCount, false)};
      for (const KeptSeen& set : mLook.kept)
        if (!taken.count(&set) && unfinishedOfIt(set)) {
          keep.into = &set;
          taken.insert(&set);
          break;
        }
      keep.mark = keep.into ? keep.into->mark : "";
      for (int number = 1; keep.mark.empty(); ++number) {
        const std::string candidate = kept::NewMark(mInput.now, number, mLook.own[0].path);
        if (!marks.count(candidate)) keep.mark = candidate;
      }
      marks.insert(keep.mark);
      for (size_t i = 0; i < mCount; ++i) keep.lacks[i] = group[i] && !(keep.into && KeptHoldsAt(*keep.into, group, i));
      mKeeps.push_back(std::move(keep));
    }
  }

  // [kept whole] rSeen is a file of a kept group that its kept version lacks yet: it waits at its
  // name.
  bool AwaitsKeep(const Seen& rSeen) const {
    for (const KeepOf& keep : mKeeps)
      for (size_t i = 0; i < mCount; ++i)
        if (keep.group[i] == &rSeen && keep.lacks[i]) return true;
    return false;
  }

  // Links the files of a kept group its kept version lacks; its first file last, so a kept
  // version without its first file is one still being made.
  void Keep(Plan& rPlan, const KeepOf& rKeep) {
    for (size_t k = 1; k <= mCount; ++k) {
      const size_t i = k % mCount;
      if (!rKeep.group[i]) continue;
      const std::string keptAs = kept::KeptPath(mLook.own[i].path, mLook.own[0].path, rKeep.mark);
      NameFate& fate = FateOf(rPlan, rKeep.group[i]->path);
      fate.fate = Fate::kKept;
      fate.keptAs = keptAs;
      if (rKeep.lacks[i] && !KeptNameTaken(keptAs)) rPlan.moves.push_back({Move::kLink, rKeep.group[i]->path, keptAs});
    }
  }

  bool KeptNameTaken(const std::string& rPath) const {
    for (const KeptSeen& set : mLook.kept)
      for (const Seen& file : set.files)
        if (file.path == rPath && file.kind != Seen::kNothing) return true;
    return false;
  }

  // The journal goes last, once nothing else of its save is left: with R, once R is at the own
  // names; with none, unless it shows the own names mixed: it stays to tell it, until they are
  // kept for a write that replaces them.
  bool JournalGoes() const {
    if (mChosen != Chosen::kNone || !OwnShownMixed()) return true;
    if (!OwnGiveWay()) return false;
    const Group own = OwnFiles();
    return std::all_of(own.begin(), own.end(),
                       [&](const Seen* s) { return !s || (InKept(*s) && !AwaitsKeep(*s)); });
  }

  // [mixed] The own names the journal shows mixed, neither version complete, are all to be
  // replaced by a write that follows: they are kept, and the journal blocks the group no longer.
  bool OwnGiveWay() const {
    if (mChosen != Chosen::kNone || !OwnShownMixed() || mInput.replacing.size() != mCount) return false;
    for (size_t i = 0; i < mCount; ++i)
      if (Written(i) && mLook.own[i].IsFile() && !mInput.replacing[i]) return false;
    return true;
  }

  Group OwnFiles() const {
    Group own(mCount, nullptr);
    for (size_t i = 0; i < mCount; ++i)
      if (mLook.own[i].IsFile() && !mLook.own[i].Empty()) own[i] = &mLook.own[i];
    return own;
  }

  bool OwnShownMixed() const {
    if (!mLook.journalIntact) return false;
    std::set<Side> sides;
    for (size_t i = 0; i < mCount; ++i)
      if (Written(i) && mLook.own[i].IsFile() && SideOf(mLook.own[i], i) != Side::kBoth)
        sides.insert(SideOf(mLook.own[i], i));
    return sides.size() > 1;
  }

  std::string MixedReason() const {
    std::optional<Side> first;
    for (size_t i = 0; i < mCount; ++i) {
      if (!Written(i) || !mLook.own[i].IsFile() || SideOf(mLook.own[i], i) == Side::kBoth) continue;
      const Side side = SideOf(mLook.own[i], i);
      if (first && side != *first) return mLook.own[i].path + ": from another save than the files beside it";
      first = side;
    }
    return mLook.own[0].path + ": from another save than the files beside it";
  }

  // --- What the open reads and tells --------------------------------------------------------

  std::vector<Candidate> Candidates() const {
    std::vector<Candidate> candidates;
    const std::string& first = mLook.own[0].path;
    if (mChosen != Chosen::kNone) {
      Candidate r{{}, first, true, true};
      for (size_t i = 0; i < mCount; ++i) r.files.push_back(mSource[i]);
      r.atOwn = std::all_of(mOwnHolds.begin(), mOwnHolds.end(), [](bool b) { return b; });
      candidates.push_back(r);
    } else if (!OwnShownMixed()) {
      Candidate own{{}, first, false, true};
      for (const Seen& seen : mLook.own) own.files.push_back(&seen);
      own.verified = Decided(own.files);
      candidates.push_back(own);
    }
    for (const Group& group : Groups()) candidates.push_back({group, first, false, false});
    for (const KeptSeen& set : mLook.kept) {
      Candidate kept{{}, set.files[0].path, false, false};
      for (const Seen& seen : set.files) kept.files.push_back(&seen);
      kept.verified = Verified(kept.files);
      candidates.push_back(kept);
    }
    return candidates;
  }

  // The path each file of a candidate is read from ("" for none) and named by.
  std::string PathOf(const Candidate& rCandidate, size_t i) const {
    const Seen* seen = rCandidate.files[i];
    return seen && seen->kind != Seen::kNothing ? seen->path : "";
  }

  // Whether the candidate passes the group check (each file of its form, the files fitting
  // each other), which cannot tell saves apart; rWhy says why not.
  bool PassesCheck(const Candidate& rCandidate, std::string& rWhy) const {
    std::vector<FileSeen> files;
    return FilesAsRead(rCandidate.files, mLook.own, mInput.reads, files, rWhy) && (!mCheck || mCheck(files, rWhy));
  }

  // rFiles are R's files as an earlier plan of this recovery decided them ([unread] but those the
  // reader does not read, whatever stands there).
  bool Decided(const std::vector<const Seen*>& rFiles) const {
    if (mInput.decided.size() != mCount) return false;
    for (size_t i = 0; i < mCount; ++i) {
      if (!Reads(i)) continue;
      const Seen& seen = *rFiles[i];
      if (seen.kind != Seen::kNothing && !seen.IsFile()) return false;
      const std::optional<FileId> id = seen.IsFile() ? std::optional(seen.id) : std::nullopt;
      if (id != mInput.decided[i]) return false;
    }
    return true;
  }

  // The journal shows rFiles to be all of one side of its save, none missing ([unread] but those
  // the reader does not read).
  bool Verified(const std::vector<const Seen*>& rFiles) const {
    if (!mLook.journalIntact) return false;
    for (Chosen side : {Chosen::kNew, Chosen::kOld}) {
      bool all = true;
      for (size_t i = 0; i < mCount && all; ++i) {
        if (!Written(i) || !Reads(i)) continue;
        const bool none = !rFiles[i] || rFiles[i]->kind == Seen::kNothing;
        all = (rFiles[i] && Of(*rFiles[i], i, side)) || (side == Chosen::kOld && !mLook.entries[i].hadOld && none);
      }
      if (all) return true;
    }
    return false;
  }

  // The last column of the table, and [fallback].
  GroupRecovery Outcome(const std::vector<std::string>& rUnknown) const {
    GroupRecovery out;
    out.unknown = rUnknown;
    out.settled = rUnknown.empty() && !JournalOfASave(mLook.journal) && Unsettled() == 0;
    out.atSaveNames = LeftAtSaveNames();

    std::vector<Candidate> candidates = Candidates();
    const Candidate* read = nullptr;
    std::string firstWhy = mChosen == Chosen::kNone && OwnShownMixed() ? MixedReason() : "";
    for (const Candidate& candidate : candidates) {
      if (mUndecided) break;
      // With anything unknown, only a version the journal vouches for, or the own names.
      if (!rUnknown.empty() && !candidate.verified && !candidate.atOwn) continue;
      // Without a check, only what the journal decides or what stands settled at the own names.
      if (!mCheck && !candidate.verified && !(candidate.atOwn && !Traces(mLook))) continue;
      std::string why;
      if (PassesCheck(candidate, why)) {
        read = &candidate;
        break;
      }
      if (firstWhy.empty()) firstWhy = why;
    }
    if (!mCheck && !read && firstWhy.empty())
      firstWhy = mLook.own[0].path + ": another version of the group lies beside it";
    if (!read && firstWhy.empty() && !rUnknown.empty()) firstWhy = rUnknown.front();
    if (read) {
      for (size_t i = 0; i < mCount; ++i) out.read.push_back(PathOf(*read, i));
      out.readAs = read->as;
      out.mayMix = !read->verified && (!read->atOwn || mInput.tracesAtStart || Traces(mLook) || KeptVersion());
      if (read != &candidates.front() || !read->atOwn) out.why = firstWhy;
      if (read == &candidates.front() && !read->atOwn && mBlocked) out.why = BlockedReason();
    } else {
      out.why = firstWhy;
    }

    // What else lies there: the leftover groups where they lie, and the kept versions. (Two
    // names of the same content are two names the user finds: each is listed.)
    for (const Group& group : Groups()) {
      GroupRecovery::Version version;
      for (size_t i = 0; i < mCount; ++i)
        if (group[i]) version.files.push_back(group[i]->path);
      std::string ignored;
      version.verifiedAndPasses = Verified(group) && PassesCheck({group, "", true, false}, ignored);
      out.leftInPlace.push_back(version);
    }
    const bool quiet = read && read->atOwn && !out.mayMix && out.why.empty() && rUnknown.empty() && out.settled &&
                       out.leftInPlace.empty() && !(mInput.tracesAtStart && !mLook.kept.empty());
    if (!quiet) {
      // Every kept version but the one read, each file once.
      std::set<std::string> listed(out.read.begin(), out.read.end());
      for (const GroupRecovery::Version& left : out.leftInPlace) listed.insert(left.files.begin(), left.files.end());
      for (const KeptSeen& set : mLook.kept) {
        GroupRecovery::Version version;
        std::vector<const Seen*> files;
        for (const Seen& seen : set.files) {
          files.push_back(&seen);
          if (seen.kind != Seen::kNothing && listed.insert(seen.path).second) version.files.push_back(seen.path);
        }
        std::string ignored;
        version.verifiedAndPasses = Verified(files) && PassesCheck({files, "", true, false}, ignored);
        if (!version.files.empty()) out.kept.push_back(version);
      }
    }
    return out;
  }

  // The regular files in a save's way: the journal's and the set-aside files' temporary files,
  // new and set-aside files.
  size_t Unsettled() const {
    size_t count = 0;
    for (const Seen& temporary : mLook.temporaries)
      if (Disposable(temporary, mLook) && (IsTemporaryOf(TemporaryOf::kJournal, mLook.journal.path, temporary.path) ||
                                           IsAsideTemporary(temporary.path)))
        ++count;
    for (size_t i = 0; i < mCount; ++i)
      for (const Seen* leftover : {&mLook.made[i], &mLook.aside[i]})
        count += leftover->IsFile() && !OwnLinkLeadsTo(mLook, *leftover);
    return count;
  }

  // [in the way] The names of the group's saves at which something stays that nothing proves
  // the program's: anything but a regular file, another's file at the journal's name or at a
  // temporary name, the file an own name's link leads to. (Any other file at a new or set-aside
  // name is kept as a version instead.)
  std::vector<std::string> LeftAtSaveNames() const {
    std::vector<std::string> left;
    const auto add = [&](const Seen& rSeen, bool rAnothersFile) {
      if (rSeen.kind == Seen::kOther || rAnothersFile) left.push_back(rSeen.path);
    };
    add(mLook.journal, mLook.journal.IsFile() && !JournalOfASave(mLook.journal));
    for (const Seen& temporary : mLook.temporaries) add(temporary, temporary.IsFile() && !Disposable(temporary, mLook));
    for (size_t i = 0; i < mCount; ++i) {
      add(mLook.made[i], OwnLinkLeadsTo(mLook, mLook.made[i]));
      add(mLook.aside[i], OwnLinkLeadsTo(mLook, mLook.aside[i]));
    }
    return left;
  }

  bool IsAsideTemporary(const std::string& rPath) const {
    return std::any_of(mLook.aside.begin(), mLook.aside.end(),
                       [&](const Seen& aside) { return IsTemporaryOf(TemporaryOf::kAside, aside.path, rPath); });
  }

  std::string BlockedReason() const {
    for (size_t i = 0; i < mCount; ++i)
      if (mVacate[i] && !mLook.own[i].IsFile())
        return mLook.own[i].Unknown() ? mLook.own[i].why : mLook.own[i].path + ": not a regular file";
    return "";
  }

  // The group is a kept version: its files are not known to be of one save (what is kept holds
  // something the journal of its save did not vouch for), unless a journal of its own decides.
  bool KeptVersion() const { return kept::IsKeptPath(mLook.own[0].path); }

  Plan ReadOwnQuietly() const {
    Plan plan;
    for (const Seen& seen : mLook.own) plan.outcome.read.push_back(seen.path);
    plan.outcome.readAs = mLook.own[0].path;
    plan.outcome.settled = true;
    plan.outcome.mayMix = KeptVersion();
    return plan;
  }

  Plan Refuse(const std::string& rWhy, const std::vector<std::string>& rUnknown) {
    Plan plan;
    plan.outcome.why = rWhy;
    plan.outcome.unknown = rUnknown;
    return plan;
  }

  const Look& mLook;
  const GroupCheck& mCheck;
  const PlanInput mInput;
  const size_t mCount;
  Chosen mChosen = Chosen::kNone;
  std::vector<const Seen*> mSource;  // where R's file lies, per file (null: R has none)
  std::vector<bool> mOwnHolds;       // the own name holds R's file (or nothing, where R has none)
  std::vector<bool> mVacate;         // something at the own name must make room for R
  bool mBlocked = false;             // an own name R must take is no regular file
  bool mUndecided = false;           // something unknown might change which version stands
  std::vector<Group> mKeptGroups;    // the leftover groups that hold something foreign
  std::vector<KeepOf> mKeeps;        // [kept whole] where each of those, and the own files a write
                                     // replaces, is kept
};

}  // namespace

bool AsRead(const Seen* rSeen, const std::string& rOwnPath, FileSeen& rFile, std::string& rWhy) {
  if (rSeen && rSeen->Unknown()) {
    rWhy = rSeen->why;
    return false;
  }
  // A symbolic link at an own name is read through, as the open reads it: a link to nothing is
  // no file there.
  const bool readThrough = rSeen && rSeen->link && (rSeen->leadsNowhere || rSeen->bytes);
  if (rSeen && rSeen->kind == Seen::kOther && !readThrough) {
    rWhy = rSeen->path + ": not a regular file";
    return false;
  }
  const bool present = rSeen && (rSeen->IsFile() || (readThrough && !rSeen->leadsNowhere));
  rFile = {rSeen ? rSeen->path : rOwnPath, present, present ? rSeen->size : 0, present ? rSeen->bytes.get() : nullptr};
  return true;
}

bool FilesAsRead(const std::vector<const Seen*>& rFiles, const std::vector<Seen>& rOwn, const std::vector<bool>& rReads,
                 std::vector<FileSeen>& rOut, std::string& rWhy) {
  rOut.assign(rOwn.size(), {});
  if (rFiles.size() != rOwn.size() || (!rReads.empty() && rReads.size() != rOwn.size())) {
    rWhy = (rOwn.empty() ? std::string() : rOwn[0].path) + ": " + kNotOneGroup;
    return false;
  }
  for (size_t i = 0; i < rOwn.size(); ++i)
    if (!rReads.empty() && !rReads[i]) rOut[i] = {rOwn[i].path};  // [unread] no file, whatever stands there
    else if (!AsRead(rFiles[i], rOwn[i].path, rOut[i], rWhy)) return false;
  return true;
}

Plan MakePlan(const Look& rLook, const GroupCheck& rCheck, const PlanInput& rInput) {
  return Planner(rLook, rCheck, rInput).Make();
}

bool Traces(const Look& rLook, const Seen* rBut) {
  if (rLook.onlyOwn) return false;
  // A name that could not be looked at may hide any of them; an own name is none.
  for (const Seen* seen : rLook.All())
    if (seen->Unknown() && seen != rBut &&
        std::none_of(rLook.own.begin(), rLook.own.end(), [&](const Seen& rOwn) { return &rOwn == seen; }))
      return true;
  // A journal, damaged or whole, or an empty file in its place (a journal whose content a power
  // cut lost). Another program's file there is no trace of a save ([in the way]): it tells
  // nothing of the files beside it.
  if (JournalOfASave(rLook.journal)) return true;
  for (const Seen& temporary : rLook.temporaries)
    if (Disposable(temporary, rLook)) return true;
  for (size_t i = 0; i < rLook.own.size(); ++i)
    for (const Seen* leftover : {&rLook.made[i], &rLook.aside[i]})
      if (leftover->IsFile() && !leftover->Empty() && !Same(*leftover, rLook.own[i]) &&
          !OwnLinkLeadsTo(rLook, *leftover))
        return true;
  return false;
}

}  // namespace tq::group
