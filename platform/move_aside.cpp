#include "platform/move_aside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "platform/disk_calls.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"

namespace tq {
namespace {

MovedAsideHook gMovedAside;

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
  for (int number = 1; number < 1000; ++number) {
    const std::string keptAs = HelperPath(rPath, kept::NewMark(rNow, number, rPath));
    if (RenameToFreeName(rPath, keptAs)) {
      rKeptAs = keptAs;
      TellMovedAside(rPath, keptAs);
      if (disk::SyncFolder(rPath)) return true;
      rError = disk::Reason(disk::FolderOf(rPath));
      return false;
    }
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  rError = disk::Reason(rPath);
  return false;
}

MovedAsideHook SetMovedAsideHook(MovedAsideHook rHook) {
  MovedAsideHook earlier = std::move(gMovedAside);
  gMovedAside = std::move(rHook);
  return earlier;
}

void TellMovedAside(const std::string& rPath, const std::string& rKeptAs) {
  if (gMovedAside) gMovedAside(rPath, rKeptAs);
}

}  // namespace tq
