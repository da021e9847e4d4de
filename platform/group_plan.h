#pragma once
// The plan of a group's recovery: from one look at the group (platform/group_look.h), the fate of
// every name, the moves that carry the fates out, which version the open reads and what it
// tells. A pure function of the look and its input: it keeps nothing between its calls, and
// within one it derives every fate from the look before it lists a move, so no answer rests on
// the order of its steps. The mover (platform/group_recovery.cpp) makes the plan's first move,
// looks again and plans again, until no move is left or a move fails.
//
// Three words are kept apart: the journal is "intact" (of its form, its checksum right, made
// for this group); a version "passes the check" (GroupCheck: each file of its form, the files
// fitting, which cannot tell saves apart); a version is "verified" when the intact journal shows
// it to be one version of its save, none of its files missing. Each row below carries a tag
// ([decide], [may go], ...) that the code of its rule carries too.
//
// [decide] The version that stands (called R below) is decided by the intact journal alone:
//   journal intact, every written file's new content at its own or its new name ...... R = new
//   else every written file's old content at its own or set-aside name (or none, where
//   the group had no such file) ..................................................... R = old
//   else, or no intact journal ........................................................ none
// [both] A file whose old and new content the journal gives as the same bytes holds both sides
// wherever either stands: at its own, its new or its set-aside name, for R = new and R = old
// alike. So the plan decides once: its moves only move a side between the names it is looked
// for at, and the version decided after each of them is the one decided before.
// [undecided] A name that could not be looked at and could hold what decides R leaves it
// undecided: the open then reads nothing.
//
// [may go] What may go, and what is kept. Only these contents may be removed or renamed over:
//   - an empty file (it holds nothing);
//   - an exact copy of content that stays (R's files, the own names where nothing replaces
//     them, a kept file): the same inode, or the same bytes compared;
//   - [proven] content the intact journal proves to be of the side of its save that loses, at
//     a name where its save puts that side: the old side when R is new, the new side when R is
//     old.
//   [neither] Where neither version is whole (no R), no side loses: what is left of either may
//   be the last copy of its file's content, so nothing of either side is proven, and what no
//   own name holds is kept like anything foreign.
//   A temporary file (the journal's, a copy made where the disk makes no links) goes first, and
//   only when empty, when the journal's holds a journal's start, or when a copy holds a start of
//   a file at another name of the group; any other file at such a name is left where it lies.
//   The mover reads a file again, fresh, right before its name is removed or renamed over: one
//   that no longer holds what the plan judged (another program wrote it) stays, and is planned
//   anew from a fresh look.
// [foreign] Everything else (a file the journal does not know, a file cut short, a side at the
// other side's name, anything beside a group with no intact journal) is foreign: it keeps its
// bytes under a kept name. The leftovers form three groups: what the save was making (the own
// files R replaces, else the new names), the new names left over from that, and the set-aside
// names. A group holding anything foreign is kept as one kept version (without filling it up
// from elsewhere, so it never mixes in files it did not hold); a group holding nothing foreign
// goes.
// [kept whole] A kept version keeps every file it needs to be opened: a group kept keeps each
// file it holds, a copy of what stays among them (its set-aside channel file the same as the own
// one, or the same as its data file, linked or copied), and each waits at its name until the
// kept version holds it under its own kept name; the journal waits while any does. A copy
// elsewhere (in another kept version, or under the kept name of another file) keeps no version
// whole, so it lets none go. A group is kept into the kept version a stop left unfinished only
// where that one holds nothing but files of the group; one holding a file of another content is
// another save's, and the group is kept as a version of its own.
// [link] A symbolic link at any name is a file of its own kind: never followed to compare, never
// the same content as its target, never moved, removed or linked into a kept version; at an own
// name the open reads through it. The file an own name's link leads to is that own file's
// content: it stays where the link finds it (never kept, removed or renamed over), and is no trace
// of a save; at a name of the group's saves it is in the way of the next save ([in the way]).
// [kept save] A kept version is a group of its own: its save's names (its ".save-new",
// ".save-old", journal) are never this group's; only copies under CopyFilePath are.
// [in the way] What stands at a name of the group's saves (the journal, its temporary, a new or
// set-aside name, a temporary copy) and is not the program's by the rules above is never moved
// or removed by the recovery: anything but a regular file, a file at the journal's name that is
// neither empty nor begins as a journal, a temporary file that may not go, the file an own name's
// link leads to. It stays where it lies and is no trace of a save; the open names it
// (GroupRecovery::atSaveNames), and a save moves it aside to a kept name before it writes
// (platform/move_aside.h).
//
//   state                                        moves, in this order             reads
//   -------------------------------------------  -------------------------------  ---------------
//   [quiet] only the own names                   none                             own names, quiet
//                                                                                 (a kept version:
//                                                                                 saying they may
//                                                                                 be of two saves)
//   [placed] R decided, own names can take it    temporaries go; foreign groups   own names; R new
//                                                kept (links, first file last);   and not all in
//                                                R renamed into place; the rest   place: saying the
//                                                goes; the journal last           save is completed
//   [blocked] R decided, an own name is no       none                             R where it lies
//   regular file
//   [mixed] no R, journal intact                 as above without the renames;    own names, saying
//                                                the journal stays while it shows they may be of two
//                                                the own names mixed, named; a    saves; never a mix
//                                                save replacing them all keeps    the journal shows
//                                                them, and the journal goes
//   [neither] no R, journal intact, files        as [mixed]; nothing of either    own names if whole,
//   missing from both versions                   side goes: what no own name      else a whole version
//                                                holds is kept (a lost channel    kept; else nothing,
//                                                file's new copy alone among      naming the reason
//                                                them), then the journal goes     and each file kept
//   [no journal] none, damaged, another          as above; a damaged journal      own names, saying
//   group's, another's file                      (one that begins as a journal)   so when a trace of
//                                                goes last                        a save (Traces)
//                                                                                 lay beside them
//   [unknown] a name unknown, or a move failed   none                             as above, from
//                                                                                 what lies there
// [completed] An open that reads R = new while the save had not put it all in place, or while
// its old version still stood beside it, completes that save and says so: it cannot tell a save
// that was stopped from one that reported a failure (after the renames, its folder flush failed,
// and so did putting the old group back).
// [told] A recovery that kept versions leaves the last trace of the save (its journal, or its
// last leftover: it goes after every other removal) until its caller has told them
// (GroupRecovery::finishAfterTelling), and tells
// what the group is once it is gone: stopped before its message is shown, it leaves the next
// open a trace, so that one tells them.
// [fallback] Where the version named in the last column does not pass the check, the open reads
// the first one that does of: the leftover groups where they lie, then the kept versions (the
// latest first), saying they may be of two saves; else it reads nothing and says why. Whatever
// it reads, the open never reads files of two saves without saying so.
// [unread] A reader that does not read every file of the group (PlanInput::reads: the init data's
// channel file where only their settings are taken, their test-data file outside the factory
// mode) never loses a version for a file it does not read: the check is given no file for it,
// whatever stands at its name (a folder, a FIFO, a file that cannot be read), and a name of it
// that could not be looked at leaves R decided, taken to hold neither side (an own name is never
// a trace of a save, Traces). Otherwise it plans as the open does. A list that is not one per
// file of the group is refused: nothing is read.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/group_look.h"
#include "platform/group_write.h"

namespace tq::group {

struct Move {
  enum Kind { kLink, kRename, kRemove };
  Kind kind;
  std::string from, to;  // kLink, kRename: from -> to; kRemove: from
};

// What becomes of one name: it stays, it is replaced by the file named in from, its content is
// kept under the name keptAs (and the name goes), or it is removed. An own name that is replaced
// may have its content kept too (keptAs).
enum class Fate { kStays, kReplaced, kKept, kRemoved };
struct NameFate {
  std::string path;
  Fate fate = Fate::kStays;
  std::string from, keptAs;
};

// The files of one version, per file of the group (none: the version has no such file).
using VersionIds = std::vector<std::optional<FileId>>;

struct Plan {
  // Every regular file the look found at a name of the group, once (but the files put in place of
  // another, named by that one's from).
  std::vector<NameFate> fates;
  std::vector<Move> moves;      // in order; empty: nothing (more) to move
  // R's files, when the intact journal decided R: the mover hands them to the next plans, so
  // that R stands verified at the own names even once the journal is gone.
  VersionIds decided;
  // The intact journal decided its new version while the save had not put it all in place, or
  // the old one still stood beside it: this recovery completes that save.
  bool completesSave = false;
  // What the open reads and tells, from what lies there now (the mover takes it once no move is
  // left); its lock and busy are not set.
  GroupRecovery outcome;
};

struct PlanInput {
  std::time_t now = 0;         // the time the kept names this recovery makes carry
  bool canMove = true;         // false once the folder refused a change: only the outcome
  bool tracesAtStart = false;  // Traces() of the look the recovery began with, or of one after a
                               // file changed under it
  VersionIds decided;          // R's files, as an earlier plan of this recovery decided them
  bool completesSave = false;  // an earlier plan of this recovery completes a save
  std::vector<bool> replacing;  // per file of the group: a write that follows replaces it
  // [unread] Per file of the group: whether the reader reads it (empty: every file).
  std::vector<bool> reads;
};

Plan MakePlan(const Look& rLook, const GroupCheck& rCheck, const PlanInput& rInput);

// What an open reads of a file of a version, as the group check takes it: rSeen is what the look
// saw at the name the version holds it under (null: the version has no such file), rOwnPath the
// own name of that file of the group. A regular file is read; at an own name, a symbolic link is
// read through (one that leads nowhere: no file). False, with rWhy naming the name and the
// reason, for anything else there and for a name that could not be looked at or read.
bool AsRead(const Seen* rSeen, const std::string& rOwnPath, FileSeen& rFile, std::string& rWhy);

// [unread] The files a reader takes of a version, as the group check takes them: rFiles one per
// file of the group (null, or seen as nothing: no such file), each as AsRead reads it (rOwn: what
// the look saw at the own names), but a file the reader does not read (rReads false for it) is no
// file, whatever stands at its name. rReads empty: the reader reads every file. False, with rWhy,
// where a file it reads cannot be read, or where rFiles or rReads is not one per file.
bool FilesAsRead(const std::vector<const Seen*>& rFiles, const std::vector<Seen>& rOwn, const std::vector<bool>& rReads,
                 std::vector<FileSeen>& rOut, std::string& rWhy);

// The one rule of what may be a trace of a save: something of a save or of a recovery lies, or
// may lie, beside the own names: a journal (a file at its name that is empty or begins as one;
// another program's file there is none), a temporary file that may go, a new or set-aside file
// that holds more than an exact copy of its own file (and is not the file an own name's link leads
// to), or a name other than an own one that could not be looked at, which may hide any of these.
// rBut: a name left out (the reader that changes nothing asks whether anything but a journal it
// cannot read lies there).
bool Traces(const Look& rLook, const Seen* rBut = nullptr);

}  // namespace tq::group
