#include "platform/move_aside.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "platform/disk_calls.h"
#include "platform/group_lock.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"

namespace tq {
namespace {

MovedAsideHook gMovedAside;

// The moves of this thread not yet told: those of the write in progress (no write named yet)
// after those of ended writes. Each thread writes and tells its own.
struct Held {
  MovedAside move;
  bool ended = false;
};
thread_local std::vector<Held> tHeld;
thread_local int tSpans = 0;  // the write spans open on this thread

// Renames rFrom to rTo only where nothing stands at rTo. A file system that cannot say so in one
// call (EINVAL) gets a look first: a name taken in between by another program is the only race
// left there.
bool RenameToFreeName(const std::string& rFrom, const std::string& rTo) {
  if (!disk::Allow(DiskCall::kRename, rFrom)) return false;
  if (::renameat2(AT_FDCWD, rFrom.c_str(), AT_FDCWD, rTo.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  const disk::PathState target = disk::Look(rTo);
  if (target.Unknown() || target.present) {
    errno = target.Unknown() ? target.error : EEXIST;
    return false;
  }
  return std::rename(rFrom.c_str(), rTo.c_str()) == 0;
}

}  // namespace

bool MoveAside(const std::string& rPath, std::time_t rNow, std::string& rKeptAs, std::string& rError) {
  // A kept name of this minute not yet taken: the second one of a minute is numbered.
  constexpr int kNamesAMinute = 999;
  for (int number = 1; number <= kNamesAMinute; ++number) {
    const std::string keptAs = HelperPath(rPath, kept::NewMark(rNow, number, rPath));
    if (RenameToFreeName(rPath, keptAs)) {
      rKeptAs = keptAs;
      tHeld.push_back({{rPath, keptAs, "", false}, false});
      if (disk::SyncFolder(rPath)) return true;
      rError = disk::Reason(disk::FolderOf(rPath));
      return false;
    }
    if (errno != EEXIST && errno != ENOTEMPTY) {
      rError = disk::Reason(rPath);
      return false;
    }
  }
  // Every name of the minute is taken: the system's "File exists" would not say which, nor why.
  rError = rPath + ": " + kNoKeptNameLeftReason;
  return false;
}

WriteSpan::WriteSpan() : mOutermost(tSpans++ == 0) {
  if (mOutermost) TellMovedAside();
}

WriteSpan::~WriteSpan() {
  --tSpans;
  // Stopped inside the write: its moves go untold, as they would with the program.
  if (mOutermost && !mEnded) std::erase_if(tHeld, [](const Held& rHeld) { return !rHeld.ended; });
}

void WriteSpan::End(const std::string& rWritten, bool rWentThrough) {
  mEnded = true;
  if (!mOutermost) return;
  for (Held& held : tHeld) {
    if (held.ended) continue;
    held.move.write = rWritten;
    held.move.wentThrough = rWentThrough;
    held.ended = true;
  }
}

bool HoldsMovedAside() {
  return std::any_of(tHeld.begin(), tHeld.end(), [](const Held& rHeld) { return rHeld.ended; });
}

std::vector<MovedAside> TakeMovedAside() {
  std::vector<MovedAside> moves;
  for (const Held& held : tHeld)
    if (held.ended) moves.push_back(held.move);
  std::erase_if(tHeld, [](const Held& rHeld) { return rHeld.ended; });
  return moves;
}

MovedAsideHook SetMovedAsideHook(MovedAsideHook rHook) {
  MovedAsideHook earlier = std::move(gMovedAside);
  gMovedAside = std::move(rHook);
  return earlier;
}

void TellMovedAside() {
  // Not under a group's lock: the holder tells them, with its own, once it has let go.
  if (!HoldsMovedAside() || HoldsAGroupLock()) return;
  const std::vector<MovedAside> moves = TakeMovedAside();
  if (gMovedAside) gMovedAside(moves);
}

}  // namespace tq
