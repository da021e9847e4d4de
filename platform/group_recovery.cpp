// FinishGroupWrite: what a group write that was stopped or failed left, settled before the group
// is read or written again.
//
// The recovery makes one disk call at a time and looks at the disk again after each: every
// choice it makes follows from what the disk holds at that moment, never from what it held
// before a move, so a move that fails (or a stop, which the next open takes up) can never leave
// it deciding on a state that is gone. Once the folder refuses a change, nothing more is
// changed, and the version to read is chosen from what lies there then.
#include <algorithm>
#include <ctime>
#include <optional>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/group_journal.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"

namespace tq {
namespace {

// What stands under one name, as far as the journal tells (kNeither also stands for any
// regular file when there is no whole journal to tell by).
enum class Held { kNothing, kOther, kOld, kNew, kBoth, kNeither };

bool IsOld(Held rHeld) { return rHeld == Held::kOld || rHeld == Held::kBoth; }
bool IsNew(Held rHeld) { return rHeld == Held::kNew || rHeld == Held::kBoth; }
bool IsFile(Held rHeld) { return rHeld != Held::kNothing && rHeld != Held::kOther; }

bool IsRegular(const std::string& rPath) { return disk::Look(rPath).regular; }

// True when rCopy holds exactly what rOwn holds: the same file under two names, or two files of
// the same bytes (read only when no longer than their kind can be).
bool Identical(const std::string& rCopy, const std::string& rOwn, uint64_t rMaxSize) {
  const disk::PathState a = disk::Look(rCopy), b = disk::Look(rOwn);
  if (!a.regular || !b.regular) return false;
  if (a.st.st_dev == b.st.st_dev && a.st.st_ino == b.st.st_ino) return true;
  if (a.st.st_size != b.st.st_size || uint64_t(a.st.st_size) > rMaxSize) return false;
  std::vector<uint8_t> x, y;
  std::string error;
  return ReadFileStart(rCopy, size_t(rMaxSize), x, error) && ReadFileStart(rOwn, size_t(rMaxSize), y, error) &&
         x == y;
}

// The version the journal chose, when it can choose one.
enum class Side { kNone, kNew, kOld };

// A version of the group: one path per file (a path may name no file).
using Files = std::vector<std::string>;

// A kept version of the group beside it: its mark, its files, and whether its first file is
// there. The first file is always kept last, so a set without it is one still being made.
struct KeptSet {
  std::string mark;
  Files files;
  bool complete = false;
};

// What the disk holds now, as far as the recovery needs it.
struct Scene {
  bool journalFile = false;   // a regular file at the journal's name
  bool journalWhole = false;  // ... whole, and made for this group
  std::vector<journal::Entry> entries;
  std::vector<Held> own, aside, fresh;  // per file of the group: at its name, ".save-old", ".save-new"
  Side chosen = Side::kNone;
  // The side the journal prefers, counting the kept sets as places its files may lie: the
  // side chosen before the recovery moved any of it into a kept set.
  Side preferred = Side::kNone;
  bool unexplained = false;   // something beside the group the journal cannot account for
  bool otherAtOwn = false;    // something other than a regular file at a written file's name
  bool ownMixed = false;      // the journal shows files of both versions at the own names
  bool leftovers = false;     // a regular file at a new or set-aside name of the group
  std::vector<KeptSet> kept;  // newest first
  bool Written(size_t rFile) const { return journalWhole && entries[rFile].written; }
};

class Recovery {
 public:
  Recovery(const std::vector<GroupFile>& rGroup, const GroupCheck& rWhole)
      : mGroup(rGroup), mWhole(rWhole), mJournal(GroupJournalPath(rGroup[0].path)) {
    for (const GroupFile& file : rGroup) mOwn.push_back(file.path);
  }

  GroupRecovery Run() {
    RemoveStrayTemporaries();
    Scene scene = Look();
    mWorkFound = scene.journalFile || scene.leftovers ||
                 std::any_of(scene.kept.begin(), scene.kept.end(), [](const KeptSet& k) { return !k.complete; });
    // The usual case: nothing to settle, the group read as it stands. Only where kept versions
    // lie beside a group that is not whole does the open offer them.
    std::string why;
    if (!mWorkFound && (scene.kept.empty() || !mWhole || mWhole(mOwn, why))) return Read(mOwn, mOwn[0], scene);
    // New files with no journal and no set-aside file beside them are of a write that never
    // reached its journal, which replaced nothing. Told once, from what lay there at the start:
    // the recovery's own moves may leave the same picture while it keeps a version.
    mUnjournalled = !scene.journalFile && std::none_of(scene.aside.begin(), scene.aside.end(), IsFile);
    for (int moves = 0; mCanChange && moves < kMostMoves; ++moves) {
      NotePreferred(scene);
      if (!NextMove(scene)) break;
      scene = Look();
    }
    scene = Look();
    NotePreferred(scene);
    return Decide(scene);
  }

 private:
  static constexpr int kMostMoves = 256;  // a bound no settling needs; a guard against a loop

  uint64_t MaxSize(size_t rFile) const { return mGroup[rFile].maxSize; }
  size_t Count() const { return mOwn.size(); }

  // --- Looking at the disk ---------------------------------------------------------------------

  // The journal's own temporary file, the temporary copy of a set-aside file and of a kept file:
  // a stop while making them had not touched anything that holds the only copy of anything.
  // Only regular files go: anything else under those names is left as it is.
  void RemoveStrayTemporaries() {
    std::vector<std::string> names = {NewFilePath(mJournal)};
    for (const std::string& path : mOwn) names.push_back(NewFilePath(OldFilePath(path)));
    for (const std::string& mark : kept::FindMarks(mOwn))
      for (const std::string& path : mOwn) names.push_back(NewFilePath(kept::KeptPath(path, mOwn[0], mark)));
    for (const std::string& name : names)
      if (disk::Look(name).regular && mCanChange) mCanChange = disk::Remove(name);
  }

  Held Classify(const std::string& rPath, size_t rFile, const Scene& rScene) const {
    const disk::PathState state = disk::Look(rPath);
    if (!state.present) return Held::kNothing;
    if (!state.regular) return Held::kOther;
    if (!rScene.Written(rFile)) return Held::kNeither;
    const journal::Entry& e = rScene.entries[rFile];
    const bool old = e.hadOld && journal::Holds(rPath, MaxSize(rFile), e.oldSum);
    const bool fresh = journal::Holds(rPath, MaxSize(rFile), e.newSum);
    return old && fresh ? Held::kBoth : old ? Held::kOld : fresh ? Held::kNew : Held::kNeither;
  }

  Scene Look() const {
    Scene s;
    s.journalFile = disk::Look(mJournal).regular;
    s.journalWhole = s.journalFile && ReadJournal(s.entries);
    const size_t n = Count();
    s.own.resize(n);
    s.aside.resize(n);
    s.fresh.resize(n);
    bool newWhole = s.journalWhole, oldWhole = s.journalWhole, anyNew = false, anyOld = false;
    for (size_t i = 0; i < n; ++i) {
      s.own[i] = Classify(mOwn[i], i, s);
      s.aside[i] = Classify(OldFilePath(mOwn[i]), i, s);
      s.fresh[i] = Classify(NewFilePath(mOwn[i]), i, s);
      s.leftovers = s.leftovers || IsFile(s.aside[i]) || IsFile(s.fresh[i]);
      if (!s.Written(i)) {
        // A file the write left alone (or any file, without a whole journal): what lies beside
        // it is not the write's.
        s.unexplained = s.unexplained || IsFile(s.aside[i]) || IsFile(s.fresh[i]);
        continue;
      }
      const journal::Entry& e = s.entries[i];
      s.otherAtOwn = s.otherAtOwn || s.own[i] == Held::kOther;
      s.unexplained = s.unexplained || s.own[i] == Held::kOther || s.own[i] == Held::kNeither ||
                      s.aside[i] == Held::kOther || s.aside[i] == Held::kNeither || s.aside[i] == Held::kNew ||
                      s.fresh[i] == Held::kOther || s.fresh[i] == Held::kNeither || s.fresh[i] == Held::kOld;
      newWhole = newWhole && (IsNew(s.own[i]) || IsNew(s.fresh[i]));
      oldWhole = oldWhole && (!e.hadOld || IsOld(s.own[i]) || IsOld(s.aside[i]));
      anyNew = anyNew || s.own[i] == Held::kNew;
      anyOld = anyOld || s.own[i] == Held::kOld || (!e.hadOld && s.own[i] == Held::kNothing);
    }
    s.chosen = newWhole ? Side::kNew : oldWhole ? Side::kOld : Side::kNone;
    s.ownMixed = anyNew && anyOld;
    for (const std::string& mark : kept::FindMarks(mOwn)) {
      KeptSet set{mark, {}, false};
      for (const std::string& path : mOwn) set.files.push_back(kept::KeptPath(path, mOwn[0], mark));
      set.complete = IsRegular(set.files[0]);
      s.kept.push_back(std::move(set));
    }
    s.preferred = s.chosen;
    if (s.journalWhole && s.chosen != Side::kNew) {
      bool keptNew = true;
      for (size_t i = 0; i < n && keptNew; ++i)
        keptNew = !s.Written(i) || IsNew(s.own[i]) || IsNew(s.fresh[i]) ||
                  std::any_of(s.kept.begin(), s.kept.end(), [&](const KeptSet& k) {
                    return k.complete && IsNew(Classify(k.files[i], i, s));
                  });
      if (keptNew) s.preferred = Side::kNew;
    }
    return s;
  }

  bool ReadJournal(std::vector<journal::Entry>& rEntries) const {
    std::vector<uint8_t> bytes;
    std::string error;
    std::vector<std::string> names;
    for (const std::string& path : mOwn) names.push_back(disk::NameOf(path));
    return ReadFileStart(mJournal, journal::kMaxSize + 1, bytes, error) && bytes.size() <= journal::kMaxSize &&
           journal::Parse(bytes, names, rEntries);
  }

  // The content of rPath (a file of the group's rFile-th kind) lies also in a complete kept set.
  bool InKeptSet(const std::string& rPath, size_t rFile, const Scene& rScene) const {
    return std::any_of(rScene.kept.begin(), rScene.kept.end(), [&](const KeptSet& k) {
      return k.complete && k.files[rFile] != rPath && Identical(rPath, k.files[rFile], MaxSize(rFile));
    });
  }

  // A leftover whose content stays elsewhere: at its own name, or in a complete kept set.
  bool Copy(const std::string& rLeftover, size_t rFile, const Scene& rScene) const {
    return Identical(rLeftover, mOwn[rFile], MaxSize(rFile)) || InKeptSet(rLeftover, rFile, rScene);
  }

  // --- The version the journal chose -----------------------------------------------------------

  bool OfChosen(Held rHeld, Side rSide) const { return rSide == Side::kNew ? IsNew(rHeld) : IsOld(rHeld); }

  // Where the chosen version's file lies (empty: it has none, a file the old group lacked).
  std::string ChosenFile(size_t rFile, const Scene& rScene) const {
    if (!rScene.Written(rFile)) return mOwn[rFile];
    if (rScene.chosen == Side::kNew) return IsNew(rScene.own[rFile]) ? mOwn[rFile] : NewFilePath(mOwn[rFile]);
    if (!rScene.entries[rFile].hadOld) return "";
    return IsOld(rScene.own[rFile]) ? mOwn[rFile] : OldFilePath(mOwn[rFile]);
  }

  Files ChosenVersion(const Scene& rScene) const {
    Files files;
    for (size_t i = 0; i < Count(); ++i) {
      const std::string file = ChosenFile(i, rScene);
      files.push_back(file.empty() ? mOwn[i] : file);  // the own name then holds nothing
    }
    return files;
  }

  // The journal decides: the chosen version goes to the own names. With something the journal
  // cannot explain beside the group, only when the own names mix two versions (else what
  // stands there is the user's, as far as anyone can tell).
  bool JournalDecides(const Scene& rScene) const {
    if (!rScene.journalWhole || rScene.chosen == Side::kNone || rScene.otherAtOwn) return false;
    return !rScene.unexplained || (rScene.ownMixed && mWhole);
  }

  // --- Moves ------------------------------------------------------------------------------------

  // Makes the next move; false when there is none left to make (or a move failed).
  bool NextMove(const Scene& rScene) {
    if (JournalDecides(rScene)) return NextJournalMove(rScene);
    if (mUnjournalled) {
      for (const std::string& path : mOwn)
        if (IsRegular(NewFilePath(path))) return Do(disk::Remove(NewFilePath(path)));
      return false;
    }
    if (!mWhole) {
      // Without a check nothing but a journal with nothing beside it is settled.
      if (!rScene.leftovers && rScene.journalFile) return Do(disk::Remove(mJournal));
      return false;
    }
    return NextUndecidedMove(rScene);
  }

  // Where the journal decides: what it cannot explain is kept first, then the chosen version is
  // put in place file by file, and once that is on the disk the rest of the save goes, the
  // journal last.
  bool NextJournalMove(const Scene& rScene) {
    if (rScene.unexplained) {
      for (const Files& rest : RestVersions(rScene))
        if (auto link = MissingLink(rest, rScene)) return LinkMove(link->first, link->second);
    }
    const std::vector<std::string> chosen = ChosenVersion(rScene);
    const size_t n = Count();
    // Leftovers whose content a kept set holds (never a file of the chosen version).
    for (size_t i = 0; i < n; ++i)
      for (const std::string& name : {NewFilePath(mOwn[i]), OldFilePath(mOwn[i])})
        if (name != chosen[i] && IsRegular(name) && InKeptSet(name, i, rScene)) return RemoveMove(name);
    // The chosen version into place: the new one in the order of the save, the old one back
    // from the last file.
    for (size_t k = 0; k < n; ++k) {
      const size_t i = rScene.chosen == Side::kNew ? k : n - 1 - k;
      if (!rScene.Written(i) || OfChosen(rScene.own[i], rScene.chosen)) continue;
      const std::string from = ChosenFile(i, rScene);
      if (from.empty()) {
        if (rScene.own[i] == Held::kNothing) continue;  // the old group had no such file
        mDirty = true;
        return Do(disk::Remove(mOwn[i]));
      }
      mDirty = true;
      return Do(disk::Rename(from, mOwn[i]));
    }
    // The rest of the save: the files the journal shows to be of one side or the other, and
    // copies of files that stay. Anything else is left and told.
    for (size_t i = 0; i < n; ++i) {
      const Held beside[2] = {rScene.fresh[i], rScene.aside[i]};
      const std::string names[2] = {NewFilePath(mOwn[i]), OldFilePath(mOwn[i])};
      for (int k = 0; k < 2; ++k) {
        if (!IsFile(beside[k])) continue;
        if (!(rScene.Written(i) && beside[k] != Held::kNeither) && !Copy(names[k], i, rScene)) return false;
        return RemoveMove(names[k]);
      }
    }
    if (rScene.journalFile) return RemoveMove(mJournal);
    return false;
  }

  // The contents beside the group that are not the chosen version's and lie nowhere else, as
  // versions to keep: the files the save was making (at the own names or new names), then the
  // set-aside ones. Each is filled up with the chosen version's files where it has none.
  std::vector<Files> RestVersions(const Scene& rScene) const {
    const size_t n = Count();
    const Files chosen = ChosenVersion(rScene);
    auto rest = [&](const std::string& rName, size_t i) {
      return IsRegular(rName) && rName != chosen[i] && !Identical(rName, chosen[i], MaxSize(i)) &&
             !InKeptSet(rName, i, rScene);
    };
    Files first(n), second(n), third(n);
    for (size_t i = 0; i < n; ++i) {
      const std::string made = NewFilePath(mOwn[i]), aside = OldFilePath(mOwn[i]);
      const bool atOwn = rScene.Written(i) && rest(mOwn[i], i);
      const bool atMade = rest(made, i);
      if (atOwn) first[i] = mOwn[i];
      if (atMade) (atOwn ? second : first)[i] = made;
      if (rest(aside, i)) third[i] = aside;
    }
    std::vector<Files> versions;
    for (Files* v : {&first, &second, &third}) {
      if (std::all_of(v->begin(), v->end(), [](auto& f) { return f.empty(); })) continue;
      for (size_t i = 0; i < n; ++i)
        if ((*v)[i].empty()) (*v)[i] = chosen[i];
      versions.push_back(*v);
    }
    return versions;
  }

  // Where the journal cannot decide: nothing at the own names changes but a set-aside file
  // going back to its empty name; every other version is kept beside the group, the new one
  // first (so that the set-aside files, which tell this case apart, go last); then copies go,
  // and the journal last.
  bool NextUndecidedMove(const Scene& rScene) {
    for (const std::string& path : mOwn)
      if (!disk::Look(path).present && IsRegular(OldFilePath(path))) {
        mDirty = true;
        return Do(disk::Rename(OldFilePath(path), path));
      }
    for (const Files& version : LeftoverVersions(rScene))
      if (auto link = MissingLink(version, rScene)) return LinkMove(link->first, link->second);
    for (size_t i = 0; i < Count(); ++i)
      for (const std::string& name : {NewFilePath(mOwn[i]), OldFilePath(mOwn[i])})
        if (IsRegular(name) && Copy(name, i, rScene)) return RemoveMove(name);
    if (rScene.journalFile && !rScene.leftovers) return RemoveMove(mJournal);
    return false;
  }

  // The versions the leftovers make beside the group: each file of the group taken from its
  // new (or set-aside) name where a leftover lies there that is no copy, else from its own
  // name.
  std::vector<Files> LeftoverVersions(const Scene& rScene) const {
    std::vector<Files> versions;
    const bool newFirst = rScene.chosen == Side::kNew || !rScene.journalWhole;
    for (bool fromNew : {newFirst, !newFirst}) {
      Files files = mOwn;
      bool any = false;
      for (size_t i = 0; i < Count(); ++i) {
        const std::string leftover = fromNew ? NewFilePath(mOwn[i]) : OldFilePath(mOwn[i]);
        if (!IsRegular(leftover) || Copy(leftover, i, rScene)) continue;
        files[i] = leftover;
        any = true;
      }
      if (any) versions.push_back(files);
    }
    return versions;
  }

  // Which files of rVersion a kept set holds: all of them for a whole version, else its first
  // file and those not at the own names.
  std::vector<bool> FilesToKeep(const Files& rVersion) const {
    std::string why;
    const bool whole = mWhole(rVersion, why);
    std::vector<bool> keep(Count(), false);
    for (size_t i = 0; i < Count(); ++i)
      keep[i] = IsRegular(rVersion[i]) && (whole || i == 0 || rVersion[i] != mOwn[i]);
    return keep;
  }

  // The next second name rVersion needs to be kept beside the group (its file and that name),
  // its first file last, so that a set with its first file is complete; none once it is.
  std::optional<std::pair<std::string, std::string>> MissingLink(const Files& rVersion, const Scene& rScene) {
    const std::vector<bool> keep = FilesToKeep(rVersion);
    const Files names = KeptNames(rVersion, keep, rScene);
    for (size_t k = 1; k <= Count(); ++k) {
      const size_t i = k % Count();
      if (!keep[i] || disk::Look(names[i]).present) continue;
      if (std::find(mMade.begin(), mMade.end(), names[0]) == mMade.end()) mMade.push_back(names[0]);
      return std::pair(rVersion[i], names[i]);
    }
    return std::nullopt;
  }

  // The kept names for rVersion: those of a kept set that holds some of its files already (a
  // stop left it unfinished), else a new mark no file bears yet.
  Files KeptNames(const Files& rVersion, const std::vector<bool>& rKeep, const Scene& rScene) const {
    for (const KeptSet& set : rScene.kept) {
      bool some = false, fits = true;
      for (size_t i = 0; i < Count() && fits; ++i) {
        if (!disk::Look(set.files[i]).present) continue;
        fits = rKeep[i] && Identical(set.files[i], rVersion[i], MaxSize(i));
        some = true;
      }
      if (some && fits) return set.files;
    }
    for (int number = 1;; ++number) {
      const std::string mark = kept::NewMark(mStart, number);
      Files names;
      for (const std::string& path : mOwn) names.push_back(kept::KeptPath(path, mOwn[0], mark));
      if (std::none_of(names.begin(), names.end(), [](auto& p) { return disk::Look(p).present; })) return names;
    }
  }

  bool LinkMove(const std::string& rFrom, const std::string& rTo) {
    mDirty = true;
    return Do(disk::LinkOrCopy(rFrom, rTo));
  }

  // A removal, after the moves before it are on the disk.
  bool RemoveMove(const std::string& rPath) {
    if (mDirty) return Sync();
    return Do(disk::Remove(rPath));
  }

  bool Sync() {
    if (!Do(disk::SyncFolder(mJournal))) return false;
    mDirty = false;
    return true;
  }

  // Takes a call's result: once the folder refuses a change, nothing more is changed.
  bool Do(bool rMade) {
    mCanChange = mCanChange && rMade;
    return rMade;
  }

  // --- Deciding what to read ------------------------------------------------------------------

  GroupRecovery Decide(const Scene& rScene) const {
    std::string why;
    const bool ownWhole = !rScene.ownMixed && (mWhole ? mWhole(mOwn, why) : Settled(rScene));
    if (rScene.ownMixed) why = MixedReason(rScene);
    if (!mWhole) {
      return ownWhole ? Read(mOwn, mOwn[0], rScene)
                      : Refuse(mOwn[0] + ": another version of the group lies beside it", rScene);
    }

    // The versions to read when the own names are not whole, in order.
    struct Offer {
      Files files;
      std::string as;
      bool kept = false;
      bool whole = false;
    };
    std::vector<Offer> offers;
    if (rScene.journalWhole && rScene.chosen != Side::kNone) offers.push_back({ChosenVersion(rScene), mOwn[0]});
    for (const Files& version : LeftoverVersions(rScene)) offers.push_back({version, mOwn[0]});
    for (const KeptSet& set : KeptInOrder(rScene)) offers.push_back({set.files, set.files[0], true});
    for (Offer& offer : offers) {
      std::string ignored;
      offer.whole = (!offer.kept || IsRegular(offer.files[0])) && !MixedByJournal(offer.files, rScene) &&
                    mWhole(offer.files, ignored);
    }

    GroupRecovery result;
    const Offer* read = nullptr;
    if (ownWhole) {
      result = Read(mOwn, mOwn[0], rScene);
    } else {
      auto first = std::find_if(offers.begin(), offers.end(), [](const Offer& o) { return o.whole; });
      if (first != offers.end()) read = &*first;
      result = read ? Read(read->files, read->as, rScene) : Refuse(why, rScene);
      result.why = why;
    }
    // Every other version is told: the leftovers where they lie, and the kept sets whenever
    // there was something to settle (a stop may have kept them before its message was shown)
    // or the own names could not be read.
    const bool tellKept = mWorkFound || !ownWhole;
    std::vector<Files> told = {result.read};
    for (const Offer& offer : offers) {
      if (&offer == read || (offer.kept && !tellKept)) continue;
      if (std::find(told.begin(), told.end(), offer.files) != told.end()) continue;
      told.push_back(offer.files);
      GroupRecovery::Version version{{}, offer.whole};
      for (const std::string& file : offer.files) {
        const bool isRead = std::find(result.read.begin(), result.read.end(), file) != result.read.end();
        if (disk::Look(file).present && !isRead) version.files.push_back(file);
      }
      if (!version.files.empty()) (offer.kept ? result.kept : result.leftInPlace).push_back(std::move(version));
    }
    return result;
  }

  // Notes the kept sets that hold the version the journal prefers, while there is a journal to
  // tell: they are offered first even once the journal is gone.
  void NotePreferred(const Scene& rScene) {
    for (const KeptSet& set : rScene.kept)
      if (set.complete && OfSide(set.files, rScene.preferred, rScene) &&
          std::find(mPreferred.begin(), mPreferred.end(), set.files[0]) == mPreferred.end())
        mPreferred.push_back(set.files[0]);
  }

  // The kept sets in the order they are offered: those holding the version the journal chose
  // (kept by this recovery or by one stopped before it); then those this recovery made, as it
  // made them; then the rest, latest first.
  std::vector<KeptSet> KeptInOrder(const Scene& rScene) const {
    std::vector<KeptSet> sets = rScene.kept;
    auto rank = [&](const KeptSet& rSet) {
      if (std::find(mPreferred.begin(), mPreferred.end(), rSet.files[0]) != mPreferred.end()) return 0;
      const auto made = std::find(mMade.begin(), mMade.end(), rSet.files[0]);
      return made != mMade.end() ? 1 + int(made - mMade.begin()) : 1 + int(mMade.size());
    };
    std::stable_sort(sets.begin(), sets.end(), [&](const KeptSet& a, const KeptSet& b) { return rank(a) < rank(b); });
    return sets;
  }

  // The journal shows rFiles to be all of rSide.
  bool OfSide(const Files& rFiles, Side rSide, const Scene& rScene) const {
    if (!rScene.journalWhole || rSide == Side::kNone) return false;
    for (size_t i = 0; i < Count(); ++i) {
      if (!rScene.Written(i)) continue;
      const Held held = Classify(rFiles[i], i, rScene);
      const bool none = held == Held::kNothing && rSide == Side::kOld && !rScene.entries[i].hadOld;
      if (!OfChosen(held, rSide) && !none) return false;
    }
    return true;
  }

  // The files of a written file's two sides lie mixed in rFiles, as the journal tells.
  bool MixedByJournal(const Files& rFiles, const Scene& rScene) const {
    if (!rScene.journalWhole) return false;
    bool anyNew = false, anyOld = false;
    for (size_t i = 0; i < Count(); ++i) {
      if (!rScene.Written(i)) continue;
      const Held held = Classify(rFiles[i], i, rScene);
      anyNew = anyNew || held == Held::kNew;
      anyOld = anyOld || held == Held::kOld || (!rScene.entries[i].hadOld && held == Held::kNothing);
    }
    return anyNew && anyOld;
  }

  // Names the first own file that the journal shows to be of the side not standing at the first
  // written own file.
  std::string MixedReason(const Scene& rScene) const {
    for (size_t i = 0; i < Count(); ++i)
      if (rScene.Written(i) && rScene.own[i] == Held::kOld) return mOwn[i] + ": from another save than the files beside it";
    return mOwn[0] + ": from another save than the files beside it";
  }

  GroupRecovery Read(const Files& rFiles, const std::string& rAs, const Scene& rScene) const {
    GroupRecovery result;
    result.read = rFiles;
    result.readAs = rAs;
    result.settled = Settled(rScene);
    return result;
  }

  GroupRecovery Refuse(const std::string& rWhy, const Scene& rScene) const {
    GroupRecovery result;
    result.why = rWhy;
    result.settled = Settled(rScene);
    return result;
  }

  // Nothing of an earlier save lies beside the group.
  static bool Settled(const Scene& rScene) { return !rScene.journalFile && !rScene.leftovers; }

  const std::vector<GroupFile>& mGroup;
  const GroupCheck& mWhole;
  const std::string mJournal;
  Files mOwn;
  bool mWorkFound = false;  // something of an earlier save or recovery lay there at the start
  bool mUnjournalled = false;
  Files mMade;       // the first file of each kept set this recovery made, in order
  Files mPreferred;  // the first file of each kept set holding the version the journal chose
  // One time for every kept set of a recovery, so its sets sort in the order it made them.
  const std::time_t mStart = std::time(nullptr);
  bool mCanChange = true;   // false once the folder refused a change: the rest stays in place
  // A rename or link may not be on the disk yet: the folder is flushed before anything is
  // removed. True at the start, for the moves of a recovery that was stopped.
  bool mDirty = true;
};

}  // namespace

GroupRecovery FinishGroupWrite(const std::vector<GroupFile>& rGroup, const GroupCheck& rWhole) {
  if (rGroup.empty()) return {};
  auto lock = std::make_shared<GroupLock>(rGroup[0].path);
  if (!lock->Held()) {
    GroupRecovery busy;
    busy.busy = true;
    busy.why = GroupBusyReason(rGroup[0].path);
    return busy;
  }
  GroupRecovery result = Recovery(rGroup, rWhole).Run();
  result.lock = std::move(lock);
  return result;
}

}  // namespace tq
