#pragma once
// What stands at a name a write needs and cannot be proven the program's own (another program's
// file, a folder, a symbolic link, a stopped write of other content) is never removed for its
// name: it is renamed aside, keeping its kind (a link stays a link, a folder keeps its
// contents), to a kept name beside it, and the user is told where it went. The kept name is the
// whole name followed by a mark, "mysetup.ini.save-tmp (kept 2026-12-13 22.05 ~1a2b3c4d)":
// no write or recovery of any group takes it for one of its own names, so it is never moved or
// removed again.
//
// The user is told a move once the write that made it has ended, with whether that write went
// through, in one message per write: a single write that went through tells it through the hook
// below; a write that failed leaves its moves held for the message that tells its failure
// (TakeMovedAside), and a group write leaves them to its caller, which tells them once it has
// let go of the group's lock. No move is told while this process holds a group's lock
// (HoldsAGroupLock, platform/group_lock.h): moves held from before wait, and the lock's holder
// tells them with its own once it has let go. Only a stop of the program between a move and its
// message leaves a move untold; what was moved then stands whole under its kept name.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tq {

// The reason a move aside fails when every kept name of the minute beside the object is taken.
inline constexpr const char* kNoKeptNameLeftReason =
    "stands in the way, and every name it could be kept under beside it is taken this minute";

// Moves whatever stands at rPath to a free kept name beside it (never over anything), flushes
// the folder, and holds the move for the message of the write that made it. True with rKeptAs
// naming where it now is; false with rError naming rPath (or, where only the flush failed, its
// folder) and the reason. A move that was made is held, and named in rKeptAs, even when its
// flush failed.
bool MoveAside(const std::string& rPath, std::time_t rNow, std::string& rKeptAs, std::string& rError);

// One move aside, and the write that made it.
struct MovedAside {
  std::string path;    // where it stood
  std::string keptAs;  // where it stands now
  std::string write;   // the file that write wrote (the first file of a group)
  bool wentThrough = false;
};

// The span of one write of the file layer, an object on the writer's stack from the write's
// start to its end: the moves aside made meanwhile are held, and End gives them the write's
// outcome. Only the outermost span of a thread counts: a write made of writes ends its moves
// once. A span left without End (the program stopped inside the write) drops its moves untold,
// as a stop of the program would. Moves an earlier write left held and nobody told are told
// (through the hook below) before the write begins, so none waits for a later message; under a
// group's lock they wait for its holder, which tells them once it has let go.
class WriteSpan {
 public:
  WriteSpan();
  ~WriteSpan();
  WriteSpan(const WriteSpan&) = delete;
  WriteSpan& operator=(const WriteSpan&) = delete;
  // rWritten: the file the write wrote; rWentThrough: whether it did.
  void End(const std::string& rWritten, bool rWentThrough);
  // Whether this is the outermost span of its thread (the one whose End counts).
  bool Outermost() const { return mOutermost; }

 private:
  bool mOutermost;
  bool mEnded = false;
};

// Whether this thread holds moves of an ended write that no message has told yet.
bool HoldsMovedAside();
// Those moves, in the order they were made; taken, they are held no longer.
std::vector<MovedAside> TakeMovedAside();

// Told the moves of ended writes (each with its write and whether that went through) that the
// program shows in a message of their own: rMoved is never empty. Empty tells nobody. Returns
// the hook it replaces.
using MovedAsideHook = std::function<void(const std::vector<MovedAside>& rMoved)>;
MovedAsideHook SetMovedAsideHook(MovedAsideHook rHook);
// Takes the moves this thread holds and tells them through the hook; nothing when none is held,
// nor while this process holds a group's lock: they stay held for the lock's holder to tell.
void TellMovedAside();

}  // namespace tq
