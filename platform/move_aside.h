#pragma once
// What stands at a name a write needs and cannot be proven the program's own (another program's
// file, a folder, a symbolic link, a stopped write of other content) is never removed for its
// name: it is renamed aside, keeping its kind (a link stays a link, a folder keeps its
// contents), to a kept name beside it, and the user is told where it went. The kept name is the
// whole name followed by a mark, "mysetup.ini.save-tmp (kept 2026-12-13 22.05 ~1a2b3c4d)":
// no write or recovery of any group takes it for one of its own names, so it is never moved or
// removed again.
#include <ctime>
#include <functional>
#include <string>

namespace tq {

// Moves whatever stands at rPath to a free kept name beside it (never over anything), flushes
// the folder, and tells the hook below where it went. True with rKeptAs naming where it now
// is; false with rError naming rPath (or, where only the flush failed, its folder) and the
// system's reason. A move that was made is told, and named in rKeptAs, even when its flush
// failed.
bool MoveAside(const std::string& rPath, std::time_t rNow, std::string& rKeptAs, std::string& rError);

// Told each time a write moved something out of its way: rPath, where it stood; rKeptAs, where
// it now is. The program shows a message naming both; empty tells nobody. Returns the hook it
// replaces.
using MovedAsideHook = std::function<void(const std::string& rPath, const std::string& rKeptAs)>;
MovedAsideHook SetMovedAsideHook(MovedAsideHook rHook);
void TellMovedAside(const std::string& rPath, const std::string& rKeptAs);

}  // namespace tq
