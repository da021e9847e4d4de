#pragma once
// One look at every name of a group at once, for its recovery (platform/group_plan.h): the
// group's own names, their new (".save-new") and set-aside (".save-old") names, the journal, the
// temporary files of a write or of a recovery, and the kept versions. Each name is seen as
// nothing, a regular file, something else (a symbolic link among them: it is never followed),
// or unknown. Only "no such file" counts as nothing:
// any other failure to look at or read a name (and a read that comes back short) leaves it
// unknown, and the recovery then moves nothing. The folder is listed once, and only the names
// listed are looked at; where nothing but the own names stands there (and the recovery found
// nothing else before), nothing more is looked at or read: the usual open reads them itself.
// A folder that may be entered but not read is looked at name by name instead of listed (its
// kept versions then go unseen, but those of the minute the recovery's own carry).
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <sys/types.h>
#include <compare>
#include <vector>

#include "platform/disk_calls.h"
#include "platform/group_journal.h"
#include "platform/group_write.h"

namespace tq::group {

// The temporary files of a save or of a recovery, each named from another name beside the group.
// A stop while one is made leaves it holding nothing that is not elsewhere, so it may go for its
// content ([may go], platform/group_plan.h). This is the one list of them: the look finds each,
// and the plan and the kept versions take each from it.
enum class TemporaryOf { kJournal, kAside, kKept };  // the name a temporary is made from
struct TemporaryName {
  TemporaryOf of;
  std::string (*name)(const std::string& rFrom);  // its name, made from that one
};
inline constexpr TemporaryName kTemporaryNames[] = {
    {TemporaryOf::kJournal, NewFilePath},  // the journal, written whole before its rename
    {TemporaryOf::kAside, CopyFilePath},   // a set-aside file copied where the disk makes no links
    {TemporaryOf::kAside, NewFilePath},    // the same, under the name earlier versions copied it to
    {TemporaryOf::kKept, CopyFilePath},    // a kept file copied where the disk makes no links
};
// The temporary names made from rFrom, a name of the kind rOf.
std::vector<std::string> TemporaryPaths(TemporaryOf rOf, const std::string& rFrom);
// Whether rPath is one of them.
bool IsTemporaryOf(TemporaryOf rOf, const std::string& rFrom, const std::string& rPath);

// A regular file by its identity, as a look saw it: the file itself (device and inode) and the
// state of its content (size and time of last change). The one notion of identity of the
// recovery: two names of one inode hold the same content (SameFile); bytes read under one
// identity are read again only once it changes.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  uint64_t size = 0;
  int64_t changedSec = 0, changedNsec = 0;
  auto operator<=>(const FileId&) const = default;
  bool SameFile(const FileId& rOther) const { return dev == rOther.dev && ino == rOther.ino; }
};

// What stands under one name.
struct Seen {
  enum Kind { kNothing, kFile, kOther, kUnknown };
  Kind kind = kNothing;
  std::string path;
  std::string why;  // kUnknown: "<path>: <reason>"
  // A regular file (kFile): its size and identity, and its first bytes (at most as many as a
  // whole file of its kind holds) with their checksum, as a journal records a file.
  uint64_t size = 0;
  FileId id;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  journal::FileSum sum;
  // A symbolic link (kOther): it leads to no file at all; and at an own name, where the open
  // reads through it, what the regular file it leads to holds (its size, identity and bytes:
  // that file is the own file's content, [link] in platform/group_plan.h).
  bool link = false, leadsNowhere = false;
  // A symbolic link: the name it leads to, taken from its folder (empty where its text could not
  // be read), so that a look worked out in memory after a move follows it as the disk does.
  std::string leadsTo;
  bool IsFile() const { return kind == kFile; }
  bool Unknown() const { return kind == kUnknown; }
  bool Empty() const { return kind == kFile && size == 0; }
};

// A kept version: its mark and one name per file of the group.
struct KeptSeen {
  std::string mark;
  std::vector<Seen> files;
};

struct Look {
  std::string folderWhy;  // not empty: the folder could not be listed, and nothing is known
  bool onlyOwn = false;   // nothing but the own names stands there; they were not looked at
  std::vector<Seen> own, made, aside;  // per file of the group
  Seen journal;
  // The journal is intact: of its form, its checksum right, and made for this group. (A group
  // version "passes the check" (GroupCheck) and is "verified" when the intact journal shows it
  // to be one version of its save: three meanings kept apart by name.)
  bool journalIntact = false;
  std::vector<journal::Entry> entries;
  // The temporary files that stand there (kTemporaryNames): a stop while making them left
  // nothing that holds the only copy of anything.
  std::vector<Seen> temporaries;
  std::vector<KeptSeen> kept;  // the latest first
  // Every name looked at, for the lists of unknown names.
  std::vector<const Seen*> All() const;
  // What was seen at rPath; null when the look has no such name.
  const Seen* Find(const std::string& rPath) const;
  Seen* Find(const std::string& rPath) { return const_cast<Seen*>(std::as_const(*this).Find(rPath)); }
};

// Takes the looks of one recovery. The contents it has read are kept by file identity (device,
// inode, size and time of last change), so a look after a move reads only what the move made
// anew.
class Looker {
 public:
  // rNow: the time the kept names of this recovery carry (where the folder cannot be listed,
  // the kept versions of its minute are looked at by name, so that none is made over).
  explicit Looker(const std::vector<GroupFile>& rGroup, std::time_t rNow = std::time(nullptr));
  // rLookAtOwnNames: look at the own names even when nothing else stands there.
  Look Take(bool rLookAtOwnNames = false);
  // Whether the regular file rSeen still holds the bytes it was seen with, read again now, past
  // the kept reads: a rewrite of the same size within one tick of the clock leaves its identity
  // as it was. When it does not (or cannot be read), its kept read is dropped, so the next look
  // reads it anew. A name seen without its bytes is not judged.
  bool Unchanged(const Seen& rSeen);

 private:
  Seen See(const std::string& rPath, uint64_t rMaxSize, bool rPresent, bool rThroughLink = false);
  // Reads the first bytes of the regular file at rPath into rSeen; false, with rSeen unknown,
  // when that fails.
  bool Read(Seen& rSeen, const disk::PathState& rState, uint64_t rMaxSize);

  std::vector<GroupFile> mGroup;
  std::time_t mNow;
  std::vector<std::string> mOwn;
  std::map<FileId, std::shared_ptr<const std::vector<uint8_t>>> mRead;
};

}  // namespace tq::group
