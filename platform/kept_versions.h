#pragma once
// The names under which the recovery keeps another version of a group beside it, visible to
// the user: "a.dat" -> "a (kept 2026-12-13 04.12 ~1a2b3c4d).dat", its companions alike
// ("a (kept 2026-12-13 04.12 ~1a2b3c4d).fre"), so a kept version forms a group of its own under
// the same rules of names and opens as one. The mark ends with a checksum of the group's whole
// first name, so that no two groups share kept names, even where their stems are cut alike or
// their companions share a name. Used by the recovery only (platform/group_look.cpp,
// platform/group_plan.cpp).
#include <ctime>
#include <string>
#include <vector>

namespace tq::kept {

// " (kept 2026-12-13 04.12 ~1a2b3c4d)" for the local time rWhen and the group whose first file
// is rFirst, or " (kept 2026-12-13 04.12 2 ~1a2b3c4d)" for the second of a minute.
std::string NewMark(std::time_t rWhen, int rNumber, const std::string& rFirst);

// The kept name of rPath, a file of the group whose first file is rFirst. A stem so long that
// a kept name would pass the longest name a folder takes is cut short, the same for every file
// of the group.
std::string KeptPath(const std::string& rPath, const std::string& rFirst, const std::string& rMark);

// Whether rPath is the first file of a kept version: its name without extension ends with a
// kept mark.
bool IsKeptPath(const std::string& rPath);

// The marks of the kept versions of the group (rGroup: its files, first one first) among rNames,
// the names in its folder, any of their files (or their temporary files) present: the latest
// minute first, and within a minute in the order they were made.
std::vector<std::string> MarksAmong(const std::vector<std::string>& rNames, const std::vector<std::string>& rGroup);

}  // namespace tq::kept
