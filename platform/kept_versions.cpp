#include "platform/kept_versions.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "platform/disk_calls.h"
#include "platform/group_look.h"
#include "platform/group_write.h"

namespace tq::kept {
namespace {

constexpr const char* kLead = " (kept ";
// Room a mark and a companion's ending take at most beside a stem.
constexpr size_t kMarkRoom = 64;

// rPath without its extension ("/d/a.dat" -> "/d/a").
std::string WithoutExtension(const std::string& rPath) {
  const size_t dot = rPath.find_last_of('.');
  return dot == std::string::npos || dot < rPath.find_last_of('/') + 1 ? rPath : rPath.substr(0, dot);
}

// The stem of the group's kept names: its first file without its extension, its name cut
// where a kept name would pass the longest name a folder takes.
std::string StemOf(const std::string& rFirst) {
  const std::string stem = WithoutExtension(rFirst);
  const size_t nameStart = stem.find_last_of('/') + 1;
  const std::string name = stem.substr(nameStart);
  if (name.size() + kMarkRoom <= kNameMax) return stem;
  return stem.substr(0, nameStart) + CutName(name, kNameMax - kMarkRoom);
}

// What follows the stem in rPath's kept name: its own ending when it shares the first file's
// stem ("a.fre" -> ".fre"), else its own extension.
std::string EndingOf(const std::string& rPath, const std::string& rFirst) {
  const std::string stem = WithoutExtension(rFirst);
  if (rPath.starts_with(stem)) return rPath.substr(stem.size());
  return rPath.substr(WithoutExtension(rPath).size());
}

// What closes the marks of the group whose first file is rFirst: " ~1a2b3c4d)".
std::string MarkEnd(const std::string& rFirst) { return " " + NameMark(disk::NameOf(rFirst)) + ")"; }

// A mark's minute and its number within the minute (none counts as 1).
std::tuple<std::string, int> Age(const std::string& rMark) {
  const std::string inner = rMark.substr(std::string(kLead).size());  // "2026-12-13 04.12 2 ~1a2b3c4d)"
  const size_t date = inner.find(' ');
  const size_t minuteEnd = date == std::string::npos ? date : inner.find(' ', date + 1);
  if (minuteEnd == std::string::npos) return {inner, 1};
  const int number = inner[minuteEnd + 1] == '~' ? 1 : std::atoi(inner.c_str() + minuteEnd + 1);
  return {inner.substr(0, minuteEnd), number};
}

}  // namespace

std::string NewMark(std::time_t rWhen, int rNumber, const std::string& rFirst) {
  std::tm local{};
  localtime_r(&rWhen, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M", &local);
  return kLead + std::string(stamp) + (rNumber > 1 ? " " + std::to_string(rNumber) : "") + MarkEnd(rFirst);
}

std::string KeptPath(const std::string& rPath, const std::string& rFirst, const std::string& rMark) {
  return StemOf(rFirst) + rMark + EndingOf(rPath, rFirst);
}

bool IsKeptPath(const std::string& rPath) {
  const std::string stem = disk::NameOf(WithoutExtension(rPath));
  const size_t lead = stem.rfind(kLead);
  const size_t tilde = stem.rfind(" ~");
  // " (kept <date> <minute>[ <number>] ~1a2b3c4d)"
  return lead != std::string::npos && tilde != std::string::npos && tilde > lead && stem.size() == tilde + 11 &&
         stem.back() == ')' && stem.find(')', lead) == stem.size() - 1;
}

std::vector<std::string> MarksAmong(const std::vector<std::string>& rNames, const std::vector<std::string>& rGroup) {
  const std::string stem = StemOf(rGroup[0]);
  const std::string prefix = disk::NameOf(stem) + kLead;
  const std::string end = MarkEnd(rGroup[0]);
  // The endings of kept files, and of their temporary copies (made where the disk makes no
  // links).
  std::vector<std::string> endings;
  for (const std::string& path : rGroup) {
    endings.push_back(end + EndingOf(path, rGroup[0]));
    for (const std::string& temporary : group::TemporaryPaths(group::TemporaryOf::kKept, EndingOf(path, rGroup[0])))
      endings.push_back(end + temporary);
  }
  std::vector<std::string> marks;
  for (const std::string& name : rNames) {
    if (!name.starts_with(prefix)) continue;
    for (const std::string& ending : endings) {
      if (name.size() < prefix.size() + ending.size() || !name.ends_with(ending)) continue;
      const size_t markStart = prefix.size() - std::string(kLead).size();
      const std::string mark = name.substr(markStart, name.size() - ending.size() + end.size() - markStart);
      // One mark only: a kept version of a kept version belongs to that one.
      if (mark.find(')') == mark.size() - 1 && mark.find('(') == 1 &&
          std::find(marks.begin(), marks.end(), mark) == marks.end())
        marks.push_back(mark);
    }
  }
  // The latest minute first; within it the first made first, as one recovery makes its sets
  // in the order it prefers them.
  std::sort(marks.begin(), marks.end(), [](const std::string& a, const std::string& b) {
    const auto [minuteA, numberA] = Age(a);
    const auto [minuteB, numberB] = Age(b);
    return minuteA != minuteB ? minuteA > minuteB : numberA < numberB;
  });
  return marks;
}

}  // namespace tq::kept
