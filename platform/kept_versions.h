#pragma once
// The names under which the recovery keeps another version of a group beside it, visible to
// the user: "a.dat" -> "a (kept 2026-12-13 04.12).dat", its companions alike
// ("a (kept 2026-12-13 04.12).fre"), so a kept version forms a group of its own under the same
// rules of names and opens as one. Used by platform/group_recovery.cpp only.
#include <ctime>
#include <string>
#include <vector>

namespace tq::kept {

// " (kept 2026-12-13 04.12)" for the local time rWhen, or " (kept 2026-12-13 04.12 2)" for the
// second of a minute.
std::string NewMark(std::time_t rWhen, int rNumber);

// The kept name of rPath, a file of the group whose first file is rFirst. A stem so long that
// a kept name would pass the longest name a folder takes is cut short, the same for every file
// of the group.
std::string KeptPath(const std::string& rPath, const std::string& rFirst, const std::string& rMark);

// The marks of the kept versions of the group (rGroup: its files, first one first) that lie in
// its folder, any of their files present: the latest minute first, and within a minute in the
// order they were made.
std::vector<std::string> FindMarks(const std::vector<std::string>& rGroup);

}  // namespace tq::kept
