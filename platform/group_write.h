#pragma once
// Several files that must all be replaced or none (a data file and its companions), and the
// recovery of a group whose write was stopped or failed halfway.
//
// A group write never leaves a moment without a file at its own name:
// 1. each new content is written beside its file (".save-new") and flushed;
// 2. a journal beside the group's first file (".save-journal") records the whole group: for
//    each file whether it is written, the size and checksum of its old and of its new content;
// 3. each old file gets a second name (".save-old", a hard link, or a copy where the disk has
//    no links), so it stays at its own name until
// 4. its new content replaces it in one rename;
// 5. only once the folder holds the new group for good are the set-aside names removed, and
//    the journal last. Any failure before that puts the old group back; a removal that fails
//    after it leaves the journal, and the next FinishGroupWrite finishes the clean-up.
// Every step is flushed to the disk before the next one relies on it, and a failed flush fails
// the write (the old group standing) until the new group stands.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/group_lock.h"

namespace tq {

// One file of a group and the largest size a whole file of its kind has. The checksum of an
// old file covers at most that many bytes, so a huge file is never read whole.
inline constexpr uint64_t kAnyGroupFileSize = 64ull * 1024 * 1024;
struct GroupFile {
  std::string path;
  uint64_t maxSize = kAnyGroupFileSize;
};

struct FileToWrite {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Writes rFiles together; rGroup lists every file of the group in a fixed order, the written
// ones among them (all in one folder; the journal lies beside rGroup[0]); empty means the
// written files are the whole group. A single file is written as WriteWholeFile does. Leftovers
// of an earlier write of the group are settled first (FinishGroupWrite without a check), and the
// group stays locked against other copies of the program to the end of the write; a group it
// cannot settle unasked, or one another copy keeps locked, is not written. On failure rError
// names the file and says why.
bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError,
                        const std::vector<GroupFile>& rGroup = {});

// Whether one version of the group is whole: rFiles holds one path per file of the group, in
// its order (a path may name no file). False with rWhy naming the file and the reason.
using GroupCheck = std::function<bool(const std::vector<std::string>& rFiles, std::string& rWhy)>;

// What FinishGroupWrite found and left.
struct GroupRecovery {
  // The files to read, one per file of the group: the group's own names, or another version's
  // when the files at the own names are not whole or mix two versions. Empty when no version
  // is whole, or when another copy of the program kept the group locked.
  std::vector<std::string> read;
  // The name the version read goes by from now on: the group's first file, or the first file
  // of the kept version read.
  std::string readAs;
  // The other versions found, each as the list of its files as they now lie: kept beside the
  // group under visible names ("a (kept 2026-12-13 04.12).dat" with its companions), or left
  // where they were when the folder could not be changed. whole: the check found it whole.
  struct Version {
    std::vector<std::string> files;
    bool whole = false;
  };
  std::vector<Version> kept, leftInPlace;
  // Why the files at the group's own names were not read (names the file and the reason).
  std::string why;
  // Nothing of an earlier save is left beside the group (no journal, no new or set-aside file):
  // the group may be written.
  bool settled = false;
  // Another copy of the program kept the group locked the whole wait: nothing was touched.
  bool busy = false;
  // Keeps the group locked until the caller has read the files named (drop it before asking
  // the user anything).
  std::shared_ptr<GroupLock> lock;
  bool Refused() const { return read.empty(); }
  // Nothing to tell: the group's own files are read and no other version lies beside them.
  bool Quiet() const { return !read.empty() && kept.empty() && leftInPlace.empty() && why.empty(); }
};

// Settles what an interrupted or failed write of the group left (call it before reading a
// group; a group write calls it first), under the group's lock, and looks at the disk again
// after each of its own moves, so that whatever stops or fails it, it decides from what the
// disk holds. Recovery renames or removes only regular files whose content it has checked
// against a whole journal (its own checksum right, naming exactly this group), or copies found
// identical to a file that stays:
// - the version the journal chose (the new group when it is complete, else the old one) is put
//   at the group's own names and the rest of the save goes, the journal last;
// - where the journal shows the own names mixing two versions and something beside them that
//   it cannot explain, that something is kept first, then the chosen version is put in place;
// - temporary files of a write that never reached its journal go.
// Where it cannot tell which version is the user's (a set-aside file beside its file with no
// whole journal, a file matching neither side of the journal, something other than a regular
// file at a group name, a folder it cannot write), nothing at the group's own names is changed
// but a set-aside file returning to its empty name: every other version is kept beside the
// group under visible names (left in place when the folder cannot be changed), identical copies
// are removed, and the version to read is the one at the own names when rWhole finds it whole
// and the journal does not show it mixed, else the first whole other version, a kept one last.
// A kept version gets its names by links first, its first file last, and only then loses its
// old names, so a stop anywhere leaves every version whole; the next recovery completes it.
// Without rWhole such a group is left exactly as it is and refused. Anything that is not a
// regular file is never touched.
GroupRecovery FinishGroupWrite(const std::vector<GroupFile>& rGroup, const GroupCheck& rWhole);

// The names a write uses beside a file: the new content before it replaces the file, the old
// file while a group is replaced, and the journal of a group whose first file this is. Each is
// the file's name with an ending, or, where that would pass the longest name a folder takes,
// the name cut short and marked with a checksum of the whole name (HelperPath).
std::string NewFilePath(const std::string& rPath);
std::string OldFilePath(const std::string& rPath);
std::string GroupJournalPath(const std::string& rFirstPath);
std::string HelperPath(const std::string& rPath, const std::string& rEnding);

// The longest file name, in bytes, the system's folders take; and a name cut to at most rMax
// bytes without splitting a character.
inline constexpr size_t kNameMax = 255;
std::string CutName(const std::string& rName, size_t rMax);

}  // namespace tq
