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

// The reason given for files that are not one group of files in one folder.
inline constexpr const char* kNotOneGroup = "not one group of files in one folder";

struct FileToWrite {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Writes rFiles together; rGroup lists every file of the group in a fixed order, the written
// ones among them (all in one folder; the journal lies beside rGroup[0]); empty means the
// written files are the whole group. A single file is written as WriteWholeFile does. Leftovers
// of an earlier write of the group are settled first (FinishGroupWrite without a check), and the
// group stays locked against other copies of the program to the end of the write; a group it
// cannot settle unasked, or one another copy keeps locked, is not written. What the settling
// leaves at a name of the group's saves (GroupRecovery::atSaveNames), and anything at a name
// the write uses, is moved aside under a kept name (MoveAside), never removed: only a move that
// fails refuses the write. The moves are held, with whether the write went through, for the
// caller to tell once it has let go of the group (TellMovedAside, or in the message of the
// failure: TakeMovedAside). On failure rError names the object whose call failed (a file of the
// group, one of the write's own names, or the folder) and gives that call's reason.
bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError,
                        const std::vector<GroupFile>& rGroup = {});

// One file of a version as the recovery saw it: no file (present false), or a regular file of
// size bytes, of which bytes holds the first ones, at most as many as a whole file of its kind
// holds (GroupFile::maxSize).
struct FileSeen {
  std::string path;
  bool present = false;
  uint64_t size = 0;
  const std::vector<uint8_t>* bytes = nullptr;
};
// Whether one version of the group passes the check: rFiles holds one file per file of the
// group, in its order. False with rWhy naming the file and the reason. It judges each file's form
// and how the files fit (a data file's count against its channel file); that they are of one
// save, only the journal can tell.
using GroupCheck = std::function<bool(const std::vector<FileSeen>& rFiles, std::string& rWhy)>;

// What FinishGroupWrite found and left.
struct GroupRecovery {
  // The files to read, one per file of the group (an empty path: the version has no such file):
  // the group's own names, the version the journal chose where it lies, or another version when
  // the files at the own names do not pass the check. Empty when no version passes it or nothing
  // could be verified, or when another copy of the program kept the group locked.
  std::vector<std::string> read;
  // The name the version read goes by from now on: the group's first file, or the first file
  // of the kept version read.
  std::string readAs;
  // The other versions found, each as the list of its files as they now lie: kept beside the
  // group under visible names ("a (kept 2026-12-13 04.12 ~1a2b3c4d).dat" with its companions),
  // or left where they lie when they could not be moved. verifiedAndPasses: the intact journal
  // shows every file of it to be of one side of its save, none missing, and it passes the check.
  struct Version {
    std::vector<std::string> files;
    bool verifiedAndPasses = false;
  };
  std::vector<Version> kept, leftInPlace;
  // Why the files at the group's own names were not read (names the file and the reason).
  std::string why;
  // The journal that shows the files at the own names to be of two saves, neither version of
  // its save complete: it stays until a save to the group replaces them or the user removes it.
  std::string blockingJournal;
  // The names that could not be looked at or read, each "<name>: <reason>": while there are
  // any, nothing was moved.
  std::vector<std::string> unknown;
  // The files read are not known to be of one save: no intact journal tells, and something of a
  // save lay beside them (or the version read was kept or left beside the group).
  bool mayMix = false;
  // The version read is that of a save the recovery completed: one that was stopped, or that
  // reported a failure once the new files stood (the two cannot be told apart).
  bool completed = false;
  // Nothing of an earlier save is left beside the group (no journal, no new or set-aside file):
  // the group may be written.
  bool settled = false;
  // Another copy of the program kept the group locked the whole wait: nothing was touched.
  bool busy = false;
  // This recovery kept versions, and left the last trace of the save beside the group (its
  // journal, or its last leftover) so that, stopped before its message is shown, the next open
  // tells them: the caller calls FinishGroupWrite again once it has told them, which removes it.
  bool finishAfterTelling = false;
  // What stands at a name of the group's saves (the journal, its temporary, a new or set-aside
  // name, a temporary copy) and was left where it lies, as nothing proves it the program's: a
  // folder, a symbolic link or anything else that is no regular file, a file at the journal's
  // name that is no journal, a file at a temporary name whose content does not let it go. An
  // open names them; a save moves each aside first (platform/move_aside.h).
  std::vector<std::string> atSaveNames;
  // Keeps the group locked until the caller has read the files named (drop it before asking
  // the user anything).
  std::shared_ptr<GroupLock> lock;
  bool Refused() const { return read.empty(); }
  // Nothing to tell of the versions: the group's own files are read, known to be one version as
  // far as anything lying beside them tells, and no other version lies beside them. (What stands
  // at the save's names, atSaveNames, is told apart.)
  bool Quiet() const {
    return !read.empty() && kept.empty() && leftInPlace.empty() && why.empty() && unknown.empty() && !mayMix &&
           !completed;
  }
};

// Settles what an interrupted or failed write of the group left (call it before reading a
// group; a group write calls it first), under the group's lock. It looks at every name of the
// group at once (platform/group_look.h), plans each name's fate from that one look
// (platform/group_plan.h, where the rules stand), makes the first move of the plan, and looks
// again, until the plan has no move left or a move fails. A name it cannot look at stops every
// move. Only content the journal proves to be the side of its save that loses, or an exact
// copy of content that stays, is ever removed or renamed over; anything else keeps its bytes at
// some name and is told. Anything that is not a regular file is never touched. Without rCheck,
// only what the journal decides is settled, nothing is kept, and the group is read only from
// its own names.
// rReplacing: the files a write that follows replaces. Where an intact journal shows the files at
// the own names to be of two saves, and neither of its versions is complete, the journal stays
// and blocks the group (blockingJournal names it); once a write is to replace every file it
// shows mixed, they are kept as a kept version instead, and the journal goes.
GroupRecovery FinishGroupWrite(const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck,
                               const std::vector<std::string>& rReplacing = {});

// The version of a group that an open (FinishGroupWrite with rCheck) reads, as it stands now, for
// a reader that must leave the folder as it is and never wait for another copy of the program
// (the init data beside the program): the open's own loop of plan, move and look again, run with
// its moves made to the look in memory (platform/look_after_move.h), so no move is made, no lock
// taken and nothing said. rReads: per file of the group, whether the reader reads it (empty:
// every file); a file it does not read is given to rCheck as no file, whatever stands at its name
// (a folder, a FIFO, a file that cannot be read), and a name of it that cannot be looked at
// decides nothing, so it never costs the reader the version. A journal that cannot be read, with
// nothing else of a save beside the own names, leaves them read where they pass rCheck.
// files: one per file of the group, holding what that look read of it (no file: present false),
// so that what is taken is what the plan judged; empty when nothing is read. The bytes are held
// with it. why: nothing is read because the version cannot be known (a name that could not be
// looked at, where what may be a save's trace stands beside the own names, group::Traces),
// naming the name and the reason, for the reader to tell; empty for a plain failure to read an
// own name with nothing of a save beside it, where no version passes rCheck, or where rReads is
// not one per file of the group (the plan refuses it). mayMix: the files read are not known to be
// of one save (the open reads them saying so), for the reader to tell.
struct GroupAsItStands {
  std::vector<FileSeen> files;
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> held;
  std::string why;
  bool mayMix = false;
};
GroupAsItStands ReadGroupAsItStands(const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck,
                                    const std::vector<bool>& rReads = {});

// The names a write uses beside a file: the new content before it replaces the file, the old
// file while a group is replaced, and the journal of a group whose first file this is. Each is
// the file's name with an ending, or, where that would pass the longest name a folder takes,
// the name cut short and marked with a checksum of the whole name (HelperPath).
std::string NewFilePath(const std::string& rPath);
std::string OldFilePath(const std::string& rPath);
std::string GroupJournalPath(const std::string& rFirstPath);
// The name under which a second name of a file is copied where the disk makes no links
// (disk::LinkOrCopy): of its own ending, so that it is never taken for a save's new file.
std::string CopyFilePath(const std::string& rPath);
std::string HelperPath(const std::string& rPath, const std::string& rEnding);
// "~1a2b3c4d": a checksum of the whole of rName, marking names made from it.
std::string NameMark(const std::string& rName);

// The longest file name, in bytes, the system's folders take; and a name cut to at most rMax
// bytes without splitting a character.
inline constexpr size_t kNameMax = 255;
std::string CutName(const std::string& rName, size_t rMax);

}  // namespace tq
