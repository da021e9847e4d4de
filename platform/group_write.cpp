#include "platform/group_write.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/group_journal.h"
#include "platform/group_look.h"
#include "platform/move_aside.h"

namespace tq {
namespace {

using disk::Reason;

// A group write in progress: the files, their places in the group, and what it has made.
class GroupWrite {
 public:
  // rInTheWay: what the settling left at names of the group's saves, to be moved aside.
  GroupWrite(const std::vector<FileToWrite>& rFiles, const std::vector<GroupFile>& rGroup,
             const std::vector<std::string>& rInTheWay)
      : mFiles(rFiles),
        mGroup(rGroup),
        mInTheWay(rInTheWay),
        mJournal(GroupJournalPath(rGroup[0].path)),
        mHadOld(rFiles.size(), false),
        mFresh(rFiles.size(), false),
        mAside(rFiles.size(), false) {}

  bool Run(std::string& rError) {
    if (!Prepare(rError) || !WriteNewFiles(rError) || !WriteJournal(rError) || !SetOldFilesAside(rError))
      return false;
    for (size_t i = 0; i < mFiles.size(); ++i) {
      if (!disk::Rename(NewFilePath(Path(i)), Path(i))) {
        rError = Reason(Path(i));
        PutBack(i);
        return false;
      }
      mFresh[i] = false;
    }
    // The new group stands once this is on the disk; until then a failure puts the old back.
    if (!disk::SyncFolder(mJournal)) {
      rError = Reason(disk::FolderOf(mJournal));
      PutBack(mFiles.size());
      return false;
    }
    CleanUp();
    return true;
  }

 private:
  const std::string& Path(size_t rFile) const { return mFiles[rFile].path; }

  // A file that cannot be replaced, or a name that cannot be looked at, fails the save before
  // anything is made. Nothing else stands in its way: what the settling left at a name of the
  // group's saves, and whatever stands at a name this save uses (the journal and its temporary,
  // each file's new and set-aside name), is not proven the program's, so it is moved aside to a
  // kept name beside it (told once the write has ended), never removed; only a move that fails
  // fails the save, naming the object and the reason. (The set-aside names' temporaries are the
  // settling's: a group it calls settled holds nothing there that it does not name among what
  // it left.)
  bool Prepare(std::string& rError) {
    for (size_t i = 0; i < mFiles.size(); ++i)
      if (!disk::CheckReplaceable(Path(i), rError)) return false;
    // The save's own names, and the journal's temporaries as the one list of them gives.
    std::vector<std::string> names = mInTheWay;
    const auto add = [&](const std::vector<std::string>& rMore) { names.insert(names.end(), rMore.begin(), rMore.end()); };
    add(group::TemporaryPaths(group::TemporaryOf::kJournal, mJournal));
    names.push_back(mJournal);
    for (size_t i = 0; i < mFiles.size(); ++i) {
      names.insert(names.end(), {NewFilePath(Path(i)), OldFilePath(Path(i))});
    }
    for (const std::string& name : names)
      if (!Clear(name, rError)) return false;
    return true;
  }

  // False, with rError naming rPath and the reason, when what stands there is unknown.
  static bool Known(const std::string& rPath, const disk::PathState& rState, std::string& rError) {
    if (rState.Unknown()) rError = rPath + ": " + disk::ErrorText(rState.error);
    return !rState.Unknown();
  }

  // Nothing stands at rPath once what stood there is moved aside.
  static bool Clear(const std::string& rPath, std::string& rError) {
    const disk::PathState state = disk::Look(rPath);
    if (!Known(rPath, state, rError)) return false;
    std::string keptAs;
    return !state.present || MoveAside(rPath, std::time(nullptr), keptAs, rError);
  }

  // 1. Every new file written whole beside its old one and flushed; nothing is replaced yet.
  bool WriteNewFiles(std::string& rError) {
    for (size_t i = 0; i < mFiles.size(); ++i) {
      if (!disk::WriteNewFile(Path(i), NewFilePath(Path(i)), mFiles[i].bytes, rError)) {
        Withdraw();
        return false;
      }
      mFresh[i] = true;
    }
    return true;
  }

  // 2. The journal: the whole group, and for each written file its old content (when there is
  // one) and its new content, by size and checksum. From the moment it stands, an interrupted
  // write is completed by the next FinishGroupWrite.
  bool WriteJournal(std::string& rError) {
    std::vector<journal::Entry> entries;
    for (const GroupFile& file : mGroup) {
      journal::Entry entry;
      entry.name = disk::NameOf(file.path);
      auto it = std::find_if(mFiles.begin(), mFiles.end(), [&](const FileToWrite& f) { return f.path == file.path; });
      if (it != mFiles.end()) {
        const size_t i = size_t(it - mFiles.begin());
        entry.written = true;
        entry.newSum = journal::SumOf(it->bytes);
        const disk::PathState old = disk::Look(file.path);
        entry.hadOld = mHadOld[i] = old.present;
        if (!Known(file.path, old, rError)) {
          Withdraw();
          return false;
        }
        if (entry.hadOld && !journal::SumOfFile(file.path, file.maxSize, entry.oldSum, rError)) {
          Withdraw();
          return false;
        }
      }
      entries.push_back(entry);
    }
    const std::string fresh = NewFilePath(mJournal);
    if (!disk::WriteNewFile(mJournal, fresh, journal::Bytes(entries), rError)) {
      Withdraw();
      return false;
    }
    if (!disk::Rename(fresh, mJournal)) {
      rError = Reason(mJournal);
      disk::Remove(fresh);
      Withdraw();
      return false;
    }
    mJournalMade = true;
    if (!disk::SyncFolder(mJournal)) {
      rError = Reason(disk::FolderOf(mJournal));
      Withdraw();
      return false;
    }
    return true;
  }

  // 3. Each old file gets its second name, and that is on the disk before any rename.
  bool SetOldFilesAside(std::string& rError) {
    for (size_t i = 0; i < mFiles.size(); ++i) {
      if (!mHadOld[i]) continue;
      if (!disk::LinkOrCopy(Path(i), OldFilePath(Path(i)), rError)) {
        Withdraw();
        return false;
      }
      mAside[i] = true;
    }
    if (!disk::SyncFolder(mJournal)) {
      rError = Reason(disk::FolderOf(mJournal));
      Withdraw();
      return false;
    }
    return true;
  }

  // Takes back a write that replaced nothing: the new files first, so that a stop in between
  // leaves a journal whose new group is incomplete and the old group is kept; then the
  // set-aside names, and the journal last.
  void Withdraw() {
    bool all = true;
    for (size_t i = 0; i < mFiles.size(); ++i) {
      if (!mFresh[i]) continue;
      if (disk::Remove(NewFilePath(Path(i)))) mFresh[i] = false;
      else all = false;
    }
    // With a new file left, the journal must stay to tell what it is.
    if (!all || !mJournalMade || !disk::SyncFolder(mJournal)) return;
    for (size_t i = 0; i < mFiles.size(); ++i) {
      if (!mAside[i]) continue;
      if (!disk::Remove(OldFilePath(Path(i)))) return;
      mAside[i] = false;
    }
    if (disk::SyncFolder(mJournal) && disk::Remove(mJournal)) disk::SyncFolder(mJournal);
  }

  // Puts the old files back after files 0 to rReplaced - 1 were replaced, newest first, each
  // old file renamed over its new one. Whatever stops this, the journal still tells the next
  // FinishGroupWrite that the new group is incomplete, so the old one is put back.
  void PutBack(size_t rReplaced) {
    for (size_t j = rReplaced; j-- > 0;) {
      const bool back = mAside[j] ? disk::Rename(OldFilePath(Path(j)), Path(j)) : disk::Remove(Path(j));
      if (!back) return;
      mAside[j] = false;  // its second name went with the rename
    }
    Withdraw();
  }

  // 4. The new group stands: the set-aside names go, and once that is on the disk the journal.
  // A removal or flush that fails here leaves the journal, and the next FinishGroupWrite
  // finishes the clean-up; the write has succeeded.
  void CleanUp() {
    // Stops at the first removal that fails, so the old group beside it stays whole.
    for (size_t i = 0; i < mFiles.size(); ++i)
      if (mAside[i] && !disk::Remove(OldFilePath(Path(i)))) return;
    if (!disk::SyncFolder(mJournal)) return;
    if (disk::Remove(mJournal)) disk::SyncFolder(mJournal);
  }

  const std::vector<FileToWrite>& mFiles;
  const std::vector<GroupFile>& mGroup;
  const std::vector<std::string>& mInTheWay;
  const std::string mJournal;
  // Per written file: it had an old file; its new content lies under its temporary name; its
  // old file has its second name.
  std::vector<bool> mHadOld, mFresh, mAside;
  bool mJournalMade = false;
};

// The written files belong to the group, once each, all in its folder, the first one first.
bool ValidGroup(const std::vector<FileToWrite>& rFiles, const std::vector<GroupFile>& rGroup) {
  if (rGroup.size() > journal::kMaxEntries || rGroup[0].path != rFiles[0].path) return false;
  for (const GroupFile& file : rGroup)
    if (disk::FolderOf(file.path) != disk::FolderOf(rGroup[0].path)) return false;
  for (const FileToWrite& file : rFiles)
    if (std::count_if(rGroup.begin(), rGroup.end(), [&](const GroupFile& g) { return g.path == file.path; }) != 1)
      return false;
  return true;
}

// Every name of the group is one a folder takes; else rError names the first that is not and
// gives the system's reason, as an open of that file does.
bool NamesFit(const std::vector<GroupFile>& rGroup, std::string& rError) {
  for (const GroupFile& file : rGroup) {
    if (disk::NameOf(file.path).size() > kNameMax) {
      rError = file.path + ": " + disk::ErrorText(ENAMETOOLONG);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string CutName(const std::string& rName, size_t rMax) {
  if (rName.size() <= rMax) return rName;
  size_t end = rMax;
  while (end > 0 && (uint8_t(rName[end]) & 0xC0) == 0x80) --end;  // not inside a character
  return rName.substr(0, end);
}

std::string NameMark(const std::string& rName) {
  // FNV-1a of the whole name.
  uint32_t hash = 2166136261u;
  for (char c : rName) hash = (hash ^ uint8_t(c)) * 16777619u;
  char mark[16];
  std::snprintf(mark, sizeof mark, "~%08x", unsigned(hash));
  return mark;
}

std::string HelperPath(const std::string& rPath, const std::string& rEnding) {
  const std::string name = disk::NameOf(rPath);
  if (name.size() + rEnding.size() <= kNameMax) return rPath + rEnding;
  // Two long names cut alike still get helper names of their own.
  const std::string mark = NameMark(name);
  const std::string folder = rPath.substr(0, rPath.size() - name.size());
  return folder + CutName(name, kNameMax - rEnding.size() - mark.size()) + mark + rEnding;
}

std::string NewFilePath(const std::string& rPath) { return HelperPath(rPath, ".save-new"); }
std::string OldFilePath(const std::string& rPath) { return HelperPath(rPath, ".save-old"); }
std::string GroupJournalPath(const std::string& rFirstPath) { return HelperPath(rFirstPath, ".save-journal"); }
std::string CopyFilePath(const std::string& rPath) { return HelperPath(rPath, ".save-copy"); }

namespace {
// WriteFilesTogether within the span of the write.
bool WriteGroup(const std::vector<FileToWrite>& rFiles, std::string& rError, const std::vector<GroupFile>& rGroup) {
  if (rFiles.size() == 1) return WriteWholeFile(rFiles[0].path, rFiles[0].bytes, rError);
  std::vector<GroupFile> group = rGroup;
  if (group.empty())
    for (const FileToWrite& file : rFiles) group.push_back({file.path});
  if (!NamesFit(group, rError)) return false;
  if (!ValidGroup(rFiles, group)) {
    rError = rFiles[0].path + ": " + kNotOneGroup;
    return false;
  }
  // The group stays locked from the settling to the end of the write.
  // The write reads nothing of the group: it needs only that nothing of an earlier save is left.
  // (The settling reads the own names only where nothing beside them may be of a save, and
  // another's file at the journal's name may hide one; it is moved aside below.)
  const GroupRecovery settled = FinishGroupWrite(group, nullptr);
  if (!settled.settled) {
    // A name that could not be looked at holds the settling up before anything else does: it is
    // named with the reason its look failed.
    rError = !settled.unknown.empty() ? settled.unknown.front()
             : !settled.why.empty()   ? settled.why
                                      : GroupJournalPath(group[0].path) + ": files of an earlier save cannot be settled";
    return false;
  }
  return GroupWrite(rFiles, group, settled.atSaveNames).Run(rError);
}
}  // namespace

bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError,
                        const std::vector<GroupFile>& rGroup) {
  if (rFiles.empty()) return true;
  // The moves aside of the write are held for the caller, which tells them once it has let go of
  // the group's lock (a message shown under it would keep another copy waiting, and busy).
  WriteSpan span;
  const bool written = WriteGroup(rFiles, rError, rGroup);
  span.End(rFiles[0].path, written);
  return written;
}

}  // namespace tq
