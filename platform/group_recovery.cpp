// FinishGroupWrite: what a group write that was stopped or failed left, settled before the group
// is read or written again.
#include <algorithm>
#include <ctime>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/group_journal.h"
#include "platform/group_write.h"

namespace tq {
namespace {

// What stands under one name, as far as the journal tells.
enum class Held { kNothing, kOther, kOld, kNew, kBoth, kNeither };

bool IsOld(Held rHeld) { return rHeld == Held::kOld || rHeld == Held::kBoth; }
bool IsNew(Held rHeld) { return rHeld == Held::kNew || rHeld == Held::kBoth; }

Held Classify(const std::string& rPath, uint64_t rMaxSize, const journal::Entry& rEntry) {
  const disk::PathState state = disk::Look(rPath);
  if (!state.present) return Held::kNothing;
  if (!state.regular) return Held::kOther;
  const bool old = rEntry.hadOld && journal::Holds(rPath, rMaxSize, rEntry.oldSum);
  const bool fresh = journal::Holds(rPath, rMaxSize, rEntry.newSum);
  return old && fresh ? Held::kBoth : old ? Held::kOld : fresh ? Held::kNew : Held::kNeither;
}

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

// "a.dat" -> "a (kept 2026-12-13 04.12).dat", the companions alike ("a (kept …).fre"), so the
// kept files form a group of their own under the same rules of names.
std::string KeptPath(const std::string& rPath, const std::string& rFirst, const std::string& rMark) {
  const size_t nameStart = rFirst.find_last_of('/') + 1;
  const size_t dot = rFirst.find_last_of('.');
  const std::string stem = dot == std::string::npos || dot < nameStart ? rFirst : rFirst.substr(0, dot);
  if (rPath.starts_with(stem)) return stem + rMark + rPath.substr(stem.size());
  const size_t ownDot = rPath.find_last_of('.');
  if (ownDot == std::string::npos || ownDot < rPath.find_last_of('/') + 1) return rPath + rMark;
  return rPath.substr(0, ownDot) + rMark + rPath.substr(ownDot);
}

std::string KeptMark(int rNumber) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M", &local);
  return " (kept " + std::string(stamp) + (rNumber > 1 ? " " + std::to_string(rNumber) : "") + ")";
}

class Recovery {
 public:
  Recovery(const std::vector<GroupFile>& rGroup, const GroupCheck& rWhole)
      : mGroup(rGroup), mWhole(rWhole), mJournal(GroupJournalPath(rGroup[0].path)) {
    for (const GroupFile& file : rGroup) mOwn.push_back(file.path);
  }

  GroupRecovery Run() {
    RemoveStrayTemporaries();
    const disk::PathState journalState = disk::Look(mJournal);
    // Anything but a regular file at the journal's name is no journal, and is left alone.
    mJournalFile = journalState.regular;
    if (mJournalFile && ReadJournal()) return FromJournal();
    if (!mJournalFile && std::none_of(mOwn.begin(), mOwn.end(), [](auto& p) { return IsRegular(OldFilePath(p)); })) {
      // A write that never reached its journal replaced nothing: its new files go.
      for (const std::string& path : mOwn)
        if (IsRegular(NewFilePath(path))) disk::Remove(NewFilePath(path));
      return Read(mOwn, mOwn[0]);
    }
    if (!LeftoversRemain()) {
      // A journal that is not whole, with nothing beside the group for it to tell about.
      if (disk::Remove(mJournal)) disk::SyncFolder(mJournal);
      return Read(mOwn, mOwn[0]);
    }
    return Versions(false, true);
  }

 private:
  // The journal's own temporary file, and the temporary copy of a set-aside file: a write
  // stopped while making them had not touched the group yet, so they never hold the only copy.
  void RemoveStrayTemporaries() {
    std::vector<std::string> names = {NewFilePath(mJournal)};
    for (const std::string& path : mOwn) names.push_back(NewFilePath(OldFilePath(path)));
    for (const std::string& name : names)
      if (disk::PathState s = disk::Look(name); s.present && !S_ISDIR(s.st.st_mode)) disk::Remove(name);
  }

  bool ReadJournal() {
    std::vector<uint8_t> bytes;
    std::string error;
    std::vector<std::string> names;
    for (const std::string& path : mOwn) names.push_back(disk::NameOf(path));
    return ReadFileStart(mJournal, journal::kMaxSize + 1, bytes, error) && bytes.size() <= journal::kMaxSize &&
           journal::Parse(bytes, names, mEntries);
  }

  // --- With a whole journal ------------------------------------------------------------------

  GroupRecovery FromJournal() {
    const size_t n = mOwn.size();
    std::vector<Held> own(n), old(n), fresh(n);
    bool unexplained = false, newWhole = true, oldWhole = true;
    for (size_t i = 0; i < n; ++i) {
      const journal::Entry& e = mEntries[i];
      const std::string& path = mOwn[i];
      if (!e.written) {
        // The write left this file alone: anything beside it is not the write's.
        unexplained = unexplained || IsRegular(OldFilePath(path)) || IsRegular(NewFilePath(path));
        continue;
      }
      own[i] = Classify(path, mGroup[i].maxSize, e);
      old[i] = Classify(OldFilePath(path), mGroup[i].maxSize, e);
      fresh[i] = Classify(NewFilePath(path), mGroup[i].maxSize, e);
      unexplained = unexplained || own[i] == Held::kOther || own[i] == Held::kNeither ||
                    (old[i] != Held::kNothing && old[i] != Held::kOther && !IsOld(old[i])) ||
                    (fresh[i] != Held::kNothing && fresh[i] != Held::kOther && !IsNew(fresh[i]));
      newWhole = newWhole && (IsNew(own[i]) || IsNew(fresh[i]));
      oldWhole = oldWhole && (!e.hadOld || IsOld(own[i]) || IsOld(old[i]));
    }
    if (unexplained || !(newWhole || oldWhole)) return Versions(newWhole, true);
    const bool carried = newWhole ? Complete(own) : RollBack(own, old);
    if (carried && !LeftoversRemain()) return Read(mOwn, mOwn[0]);
    // The folder refused a rename or a removal: what lies beside the group is told and left
    // as it is, with the journal, for the next time. The files at the own names are read only
    // when they are all of one side; else the side the journal chose, where it lies.
    bool allOld = true, allNew = true;
    for (size_t i = 0; i < n; ++i) {
      if (!mEntries[i].written) continue;
      allOld = allOld && (IsOld(own[i]) || (!mEntries[i].hadOld && own[i] == Held::kNothing));
      allNew = allNew && IsNew(own[i]);
    }
    mCanChange = false;
    return Versions(newWhole, allOld || allNew);
  }

  // Puts each new file in place over its verified old one (or where none is); once that is on
  // the disk, the verified set-aside and temporary files go, and the journal last.
  bool Complete(const std::vector<Held>& rOwn) {
    bool moved = false;
    for (size_t i = 0; i < mOwn.size(); ++i) {
      if (!mEntries[i].written || IsNew(rOwn[i])) continue;
      if (!disk::Rename(NewFilePath(mOwn[i]), mOwn[i])) return false;
      moved = true;
    }
    if (moved && !disk::SyncFolder(mJournal)) return true;  // it stands; the journal stays
    CleanUp();
    return true;
  }

  // Puts each verified old file back over its new one (or removes a new file that had no old
  // one), newest first; then the verified new and set-aside files go, and the journal last.
  bool RollBack(const std::vector<Held>& rOwn, const std::vector<Held>& rOld) {
    bool moved = false;
    for (size_t i = mOwn.size(); i-- > 0;) {
      if (!mEntries[i].written || IsOld(rOwn[i])) continue;
      if (IsOld(rOld[i])) {
        if (!disk::Rename(OldFilePath(mOwn[i]), mOwn[i])) return false;
      } else if (!mEntries[i].hadOld && IsNew(rOwn[i])) {
        if (!disk::Remove(mOwn[i])) return false;
      } else {
        continue;
      }
      moved = true;
    }
    if (moved && !disk::SyncFolder(mJournal)) return true;
    CleanUp();
    return true;
  }

  // Everything beside the group was verified: the temporary files hold the new content, the
  // set-aside ones the old, and one of the two stands at the own name.
  // Stops at the first removal that fails, so what stays behind is still whole where it can be.
  void CleanUp() {
    for (size_t i = 0; i < mOwn.size(); ++i) {
      if (!mEntries[i].written) continue;
      for (const std::string& name : {NewFilePath(mOwn[i]), OldFilePath(mOwn[i])})
        if (IsRegular(name) && !disk::Remove(name)) return;
    }
    if (disk::SyncFolder(mJournal) && disk::Remove(mJournal)) disk::SyncFolder(mJournal);
  }

  bool LeftoversRemain() const {
    return std::any_of(mOwn.begin(), mOwn.end(),
                       [](auto& p) { return IsRegular(OldFilePath(p)) || IsRegular(NewFilePath(p)); });
  }

  // --- Where it cannot be told which version is the user's -----------------------------------

  // A version beside the group: one path per file, and whether any of them is a leftover.
  struct Candidate {
    std::vector<std::string> files;
    bool leftover = false;
    bool whole = false;
    bool moved = false;
  };

  // rNewFirst: the new version (".save-new") is offered before the old one (".save-old").
  // rOwnFirst: the files at the own names are read when they are whole.
  GroupRecovery Versions(bool rNewFirst, bool rOwnFirst) {
    if (!mWhole) return Refuse(mOwn[0] + ": another version of the group lies beside it");
    const size_t n = mOwn.size();
    // A set-aside file whose own file is missing returns to its place; copies identical to the
    // file at their own name go.
    for (size_t i = 0; i < n && mCanChange; ++i)
      if (!disk::Look(mOwn[i]).present && IsRegular(OldFilePath(mOwn[i])))
        mCanChange = disk::Rename(OldFilePath(mOwn[i]), mOwn[i]);
    std::vector<std::vector<bool>> identical(2, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i) {
      const std::string names[2] = {OldFilePath(mOwn[i]), NewFilePath(mOwn[i])};
      for (int k = 0; k < 2; ++k) {
        if (!Identical(names[k], mOwn[i], mGroup[i].maxSize)) continue;
        identical[k][i] = true;
        if (mCanChange) mCanChange = disk::Remove(names[k]);
      }
    }

    std::vector<Candidate> candidates;
    for (int k : rNewFirst ? std::vector<int>{1, 0} : std::vector<int>{0, 1}) {
      Candidate c;
      for (size_t i = 0; i < n; ++i) {
        const std::string leftover = k == 0 ? OldFilePath(mOwn[i]) : NewFilePath(mOwn[i]);
        const bool here = IsRegular(leftover) && !identical[k][i];
        c.files.push_back(here ? leftover : mOwn[i]);
        c.leftover = c.leftover || here;
      }
      if (!c.leftover) continue;
      std::string why;
      c.whole = mWhole(c.files, why);
      candidates.push_back(std::move(c));
    }
    for (Candidate& c : candidates)
      if (mCanChange) Keep(c);
    if (mCanChange && mJournalFile && disk::Remove(mJournal)) disk::SyncFolder(mJournal);

    std::string why;
    GroupRecovery result;
    if (mWhole(mOwn, why) && (rOwnFirst || std::none_of(candidates.begin(), candidates.end(),
                                                        [](const Candidate& c) { return c.whole; }))) {
      result = Read(mOwn, mOwn[0]);
    } else {
      auto first = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.whole; });
      result = first == candidates.end() ? Refuse(why)
                                         : Read(first->files, first->moved ? first->files[0] : mOwn[0]);
      result.why = why;
      if (first != candidates.end()) candidates.erase(first);
    }
    for (const Candidate& c : candidates) {
      // A kept version is named by its kept files; one left in place by those of its files
      // that were not read.
      GroupRecovery::Version version{{}, c.whole};
      for (size_t i = 0; i < n; ++i) {
        const bool read = std::find(result.read.begin(), result.read.end(), c.files[i]) != result.read.end();
        if (disk::Look(c.files[i]).present && !(c.moved && c.files[i] == mOwn[i]) && !read)
          version.files.push_back(c.files[i]);
      }
      (c.moved ? result.kept : result.leftInPlace).push_back(std::move(version));
    }
    return result;
  }

  // Gives a version names of its own beside the group: a whole version gets all of its files
  // (those it shares with the group as second names), any other just its leftover files.
  void Keep(Candidate& rVersion) {
    std::vector<std::string> kept;
    for (int number = 1; kept.empty(); ++number) {
      const std::string mark = KeptMark(number);
      for (const std::string& path : mOwn) kept.push_back(KeptPath(path, mOwn[0], mark));
      if (std::any_of(kept.begin(), kept.end(), [](auto& p) { return disk::Look(p).present; })) kept.clear();
    }
    // Second names first: should a rename fail, nothing is missing anywhere.
    for (size_t i = 0; i < mOwn.size() && mCanChange; ++i) {
      if (rVersion.files[i] != mOwn[i] || !rVersion.whole || !IsRegular(mOwn[i])) continue;
      mCanChange = disk::LinkOrCopy(mOwn[i], kept[i]);
      if (mCanChange) rVersion.files[i] = kept[i];
    }
    for (size_t i = 0; i < mOwn.size() && mCanChange; ++i) {
      if (rVersion.files[i] == mOwn[i] || rVersion.files[i] == kept[i]) continue;
      mCanChange = disk::Rename(rVersion.files[i], kept[i]);
      if (mCanChange) rVersion.files[i] = kept[i];
    }
    if (mCanChange) disk::SyncFolder(mJournal);
    rVersion.moved = mCanChange;
  }

  GroupRecovery Read(const std::vector<std::string>& rFiles, const std::string& rAs) const {
    GroupRecovery result;
    result.read = rFiles;
    result.readAs = rAs;
    return result;
  }

  GroupRecovery Refuse(const std::string& rWhy) const {
    GroupRecovery result;
    result.why = rWhy;
    return result;
  }

  const std::vector<GroupFile>& mGroup;
  const GroupCheck& mWhole;
  const std::string mJournal;
  std::vector<std::string> mOwn;
  std::vector<journal::Entry> mEntries;
  bool mJournalFile = false;
  bool mCanChange = true;  // false once the folder refused a change: the rest stays in place
};

}  // namespace

GroupRecovery FinishGroupWrite(const std::vector<GroupFile>& rGroup, const GroupCheck& rWhole) {
  if (rGroup.empty()) return {};
  return Recovery(rGroup, rWhole).Run();
}

}  // namespace tq
