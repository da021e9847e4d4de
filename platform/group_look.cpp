#include "platform/group_look.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/kept_versions.h"

namespace tq::group {
namespace {

// The names in the group's folder (rOwn: its own files) that the look takes up. A folder that may
// be entered but not read refuses its listing (EACCES), yet the group's names are fixed, so each
// is looked at by name: the own names, their new and set-aside names, the journal, the temporary
// files (kTemporaryNames), and the kept versions whose marks carry the minute of rNow (each number up
// to the first with nothing there), so that the recovery sees those it makes itself and makes
// none over one that stands. Kept versions of other minutes are not found. A name that cannot
// be looked at counts as there, for its own look to tell why. False, with errno set, when the
// folder can be neither listed nor searched.
bool ListGroupNames(const std::string& rFolder, const std::vector<std::string>& rOwn, std::time_t rNow,
                    std::vector<std::string>& rNames) {
  if (disk::ListFolder(rFolder, rNames)) return true;
  if (errno != EACCES) return false;
  rNames.clear();
  bool refused = false;
  // Takes the names of rPaths that stand there; whether any does.
  const auto take = [&](const std::vector<std::string>& rPaths) {
    bool any = false;
    for (const std::string& path : rPaths) {
      const disk::PathState state = disk::Look(path);
      refused = refused || (state.Unknown() && state.error == EACCES);  // not even by name
      if (!state.present && !state.Unknown()) continue;
      rNames.push_back(disk::NameOf(path));
      any = true;
    }
    return any;
  };
  const std::string journal = GroupJournalPath(rOwn[0]);
  std::vector<std::string> fixed = TemporaryPaths(TemporaryOf::kJournal, journal);
  fixed.push_back(journal);
  for (const std::string& path : rOwn) {
    fixed.insert(fixed.end(), {path, NewFilePath(path), OldFilePath(path)});
    const std::vector<std::string> temporaries = TemporaryPaths(TemporaryOf::kAside, OldFilePath(path));
    fixed.insert(fixed.end(), temporaries.begin(), temporaries.end());
  }
  take(fixed);
  bool more = true;
  constexpr int kMostKeptInAMinute = 100;  // a bound no folder needs; a guard against a loop
  for (int number = 1; more && !refused && number <= kMostKeptInAMinute; ++number) {
    const std::string mark = kept::NewMark(rNow, number, rOwn[0]);
    std::vector<std::string> kept;
    for (const std::string& path : rOwn) {
      const std::string keptPath = kept::KeptPath(path, rOwn[0], mark);
      const std::vector<std::string> temporaries = TemporaryPaths(TemporaryOf::kKept, keptPath);
      kept.push_back(keptPath);
      kept.insert(kept.end(), temporaries.begin(), temporaries.end());
    }
    more = take(kept);
  }
  if (refused) errno = EACCES;
  return !refused;
}

// The name a link at rPath leads to, from its text rTarget: a relative one from the link's folder.
std::string LinkedName(const std::string& rPath, const std::string& rTarget) {
  const std::filesystem::path target(rTarget);
  const std::filesystem::path folder(disk::FolderOf(rPath));
  return (target.is_absolute() ? target : folder / target).lexically_normal().string();
}

FileId IdOf(const struct stat& rStat) {
  return {rStat.st_dev, rStat.st_ino, uint64_t(rStat.st_size), int64_t(rStat.st_mtim.tv_sec),
          int64_t(rStat.st_mtim.tv_nsec)};
}

}  // namespace

std::vector<std::string> TemporaryPaths(TemporaryOf rOf, const std::string& rFrom) {
  std::vector<std::string> paths;
  for (const TemporaryName& temporary : kTemporaryNames)
    if (temporary.of == rOf) paths.push_back(temporary.name(rFrom));
  return paths;
}

bool IsTemporaryOf(TemporaryOf rOf, const std::string& rFrom, const std::string& rPath) {
  return std::any_of(std::begin(kTemporaryNames), std::end(kTemporaryNames),
                     [&](const TemporaryName& rName) { return rName.of == rOf && rName.name(rFrom) == rPath; });
}

std::vector<const Seen*> Look::All() const {
  std::vector<const Seen*> all = {&journal};
  for (const auto* names : {&own, &made, &aside, &temporaries})
    for (const Seen& seen : *names) all.push_back(&seen);
  for (const KeptSeen& set : kept)
    for (const Seen& seen : set.files) all.push_back(&seen);
  return all;
}

const Seen* Look::Find(const std::string& rPath) const {
  for (const Seen* seen : All())
    if (seen->path == rPath) return seen;
  return nullptr;
}

Looker::Looker(const std::vector<GroupFile>& rGroup, std::time_t rNow) : mGroup(rGroup), mNow(rNow) {
  for (const GroupFile& file : rGroup) mOwn.push_back(file.path);
}

Seen Looker::See(const std::string& rPath, uint64_t rMaxSize, bool rPresent, bool rThroughLink) {
  Seen seen;
  seen.path = rPath;
  if (!rPresent) return seen;  // not in the folder's list
  const disk::PathState state = disk::Look(rPath);
  if (state.Unknown()) {
    seen.kind = Seen::kUnknown;
    seen.why = rPath + ": " + disk::ErrorText(state.error);
    return seen;
  }
  if (!state.present) return seen;  // gone since the folder was listed
  // [link] (platform/group_plan.h) A symbolic link is a file of its own kind: never followed, so
  // never the same content as the file it points to, and never moved. At an own name the open
  // reads through it.
  if (state.link) {
    seen.kind = Seen::kOther;
    seen.link = true;
    if (!state.linkTarget.empty()) seen.leadsTo = LinkedName(rPath, state.linkTarget);
    seen.leadsNowhere = S_ISLNK(state.st.st_mode);  // no file's status took the link's place
    if (rThroughLink && state.regular && !Read(seen, state, rMaxSize)) return seen;
    seen.kind = Seen::kOther;
    return seen;
  }
  if (!state.regular) {
    seen.kind = Seen::kOther;
    return seen;
  }
  seen.kind = Seen::kFile;
  Read(seen, state, rMaxSize);
  return seen;
}

bool Looker::Read(Seen& rSeen, const disk::PathState& rState, uint64_t rMaxSize) {
  rSeen.size = uint64_t(rState.st.st_size);
  rSeen.id = IdOf(rState.st);
  if (auto known = mRead.find(rSeen.id); known != mRead.end()) {
    rSeen.bytes = known->second;
  } else {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    std::string error;
    const size_t covered = size_t(std::min(rSeen.size, rMaxSize));
    if (!ReadFileStart(rSeen.path, covered, *bytes, error)) {
      rSeen.kind = Seen::kUnknown;
      rSeen.why = error;
      return false;
    }
    if (bytes->size() != covered) {  // it changed while it was read: nothing to trust
      rSeen.kind = Seen::kUnknown;
      rSeen.why = rSeen.path + ": " + disk::ErrorText(EIO);
      return false;
    }
    rSeen.bytes = bytes;
    mRead[rSeen.id] = bytes;
  }
  rSeen.sum = {rSeen.size, journal::SumOf(*rSeen.bytes).crc};
  return true;
}

bool Looker::Unchanged(const Seen& rSeen) {
  if (!rSeen.IsFile() || !rSeen.bytes) return true;
  // One byte more than was seen, where all of it was: a file that grew differs too.
  const size_t seen = rSeen.bytes->size();
  std::vector<uint8_t> bytes;
  std::string error;
  const bool same = ReadFileStart(rSeen.path, seen + (seen == rSeen.size), bytes, error) && bytes == *rSeen.bytes;
  if (!same) mRead.erase(rSeen.id);
  return same;
}

Look Looker::Take(bool rLookAtOwnNames) {
  Look look;
  const std::string folder = disk::FolderOf(mOwn[0]);
  std::vector<std::string> listed;
  if (!ListGroupNames(folder, mOwn, mNow, listed)) {
    look.folderWhy = folder + ": " + disk::ErrorText(errno);
    return look;
  }
  const std::set<std::string> names(listed.begin(), listed.end());
  const auto there = [&](const std::string& rPath) { return names.count(disk::NameOf(rPath)) > 0; };
  const std::vector<std::string> marks = kept::MarksAmong(listed, mOwn);
  const std::string journalPath = GroupJournalPath(mOwn[0]);
  // The temporary files (kTemporaryNames) of the journal, the set-aside files and the kept
  // versions found. A kept file's ".save-new" is not among them ([kept save],
  // platform/group_plan.h): it is the new file of a save of the kept version, which is a group of
  // its own. Each is read (at most as much as the file it stands for can hold), for the plan
  // lets one go only for its content ([may go]).
  std::vector<std::pair<std::string, uint64_t>> temporaries;
  const auto addTemporaries = [&](TemporaryOf rOf, const std::string& rFrom, uint64_t rMaxSize) {
    for (const std::string& path : TemporaryPaths(rOf, rFrom)) temporaries.push_back({path, rMaxSize});
  };
  addTemporaries(TemporaryOf::kJournal, journalPath, journal::kMaxSize);
  for (size_t i = 0; i < mOwn.size(); ++i) addTemporaries(TemporaryOf::kAside, OldFilePath(mOwn[i]), mGroup[i].maxSize);
  for (const std::string& mark : marks)
    for (size_t i = 0; i < mOwn.size(); ++i)
      addTemporaries(TemporaryOf::kKept, kept::KeptPath(mOwn[i], mOwn[0], mark), mGroup[i].maxSize);

  bool beside = rLookAtOwnNames || there(journalPath) || !marks.empty();
  for (const std::string& path : mOwn) beside = beside || there(NewFilePath(path)) || there(OldFilePath(path));
  for (const auto& [path, max] : temporaries) beside = beside || there(path);
  look.onlyOwn = !beside;
  for (size_t i = 0; i < mOwn.size(); ++i) {
    const uint64_t max = mGroup[i].maxSize;
    look.own.push_back(See(mOwn[i], max, there(mOwn[i]) && beside, true));
    look.made.push_back(See(NewFilePath(mOwn[i]), max, there(NewFilePath(mOwn[i]))));
    look.aside.push_back(See(OldFilePath(mOwn[i]), max, there(OldFilePath(mOwn[i]))));
  }
  if (look.onlyOwn) return look;

  look.journal = See(journalPath, journal::kMaxSize + 1, there(journalPath));
  if (look.journal.IsFile() && look.journal.bytes->size() <= journal::kMaxSize) {
    std::vector<std::string> ownNames;
    for (const std::string& path : mOwn) ownNames.push_back(disk::NameOf(path));
    look.journalIntact = journal::Parse(*look.journal.bytes, ownNames, look.entries);
  }
  for (const auto& [path, max] : temporaries)
    if (there(path)) look.temporaries.push_back(See(path, max, true));
  for (const std::string& mark : marks) {
    KeptSeen set{mark, {}};
    for (size_t i = 0; i < mOwn.size(); ++i) {
      const std::string path = kept::KeptPath(mOwn[i], mOwn[0], mark);
      set.files.push_back(See(path, mGroup[i].maxSize, there(path)));
    }
    look.kept.push_back(std::move(set));
  }
  return look;
}

}  // namespace tq::group
