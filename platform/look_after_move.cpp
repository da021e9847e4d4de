#include "platform/look_after_move.h"

#include <algorithm>

#include "platform/disk_calls.h"
#include "platform/kept_versions.h"

namespace tq::group {
namespace {

std::vector<std::string> OwnPaths(const Look& rLook) {
  std::vector<std::string> own;
  for (const Seen& seen : rLook.own) own.push_back(seen.path);
  return own;
}

// The name rPath of a kept version the look does not list yet: a new kept version, listed with a
// name for each file of the group, all empty. Null where rPath is no kept name of the group.
Seen* NewKeptName(Look& rLook, const std::string& rPath) {
  const std::vector<std::string> own = OwnPaths(rLook);
  const std::vector<std::string> marks = kept::MarksAmong({disk::NameOf(rPath)}, own);
  if (marks.size() != 1) return nullptr;
  KeptSeen set{marks[0], {}};
  for (const std::string& path : own) set.files.push_back(Seen{Seen::kNothing, kept::KeptPath(path, own[0], marks[0])});
  rLook.kept.push_back(std::move(set));
  return rLook.Find(rPath);
}

// The temporary files and kept versions as a look lists them: a temporary file removed is no
// longer listed, and the kept versions stand in the order a look gives them (the latest first).
// (No move of a plan takes a file from a kept name.)
void Relist(Look& rLook) {
  std::erase_if(rLook.temporaries, [](const Seen& s) { return s.kind == Seen::kNothing; });
  std::vector<std::string> names;
  for (const KeptSeen& set : rLook.kept)
    for (const Seen& seen : set.files)
      if (seen.kind != Seen::kNothing) names.push_back(disk::NameOf(seen.path));
  const std::vector<std::string> order = kept::MarksAmong(names, OwnPaths(rLook));
  const auto place = [&](const KeptSeen& rSet) { return std::find(order.begin(), order.end(), rSet.mark) - order.begin(); };
  std::stable_sort(rLook.kept.begin(), rLook.kept.end(),
                   [&](const KeptSeen& a, const KeptSeen& b) { return place(a) < place(b); });
}

// A link at an own name leads to whatever stands at its target's name once a move has put a file
// there or taken one away, as on the disk: the file now there (its content is read through the
// link), or nothing. (A move leaves nothing else at a name.)
void FollowLinks(Look& rLook, const Move& rMove) {
  for (Seen& own : rLook.own) {
    const bool moved = !own.leadsTo.empty() && (own.leadsTo == rMove.from || own.leadsTo == rMove.to);
    if (!own.link || !moved) continue;
    const Seen* target = rLook.Find(own.leadsTo);
    if (!target) continue;
    own.leadsNowhere = !target->IsFile();
    own.size = target->size;
    own.id = target->id;
    own.bytes = target->bytes;
    own.sum = target->sum;
  }
}

}  // namespace

Look AfterMove(const Look& rLook, const Move& rMove) {
  Look after = rLook;
  Seen* from = after.Find(rMove.from);
  if (!from) return after;
  Seen moved = *from;
  if (rMove.kind != Move::kLink) *from = Seen{Seen::kNothing, rMove.from};
  if (rMove.kind != Move::kRemove) {
    Seen* to = after.Find(rMove.to);
    if (!to) to = NewKeptName(after, rMove.to);
    if (to) {
      moved.path = rMove.to;
      *to = moved;
    }
  }
  FollowLinks(after, rMove);
  if (after.journal.kind != Seen::kFile) {  // the journal removed
    after.journalIntact = false;
    after.entries.clear();
  }
  Relist(after);
  return after;
}

}  // namespace tq::group
