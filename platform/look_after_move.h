#pragma once
// A look at a group as it stands once a move of its recovery is made, worked out in memory from
// the look before it: for a reader that must change nothing on the disk yet read what an open
// that makes the moves reads (ReadGroupAsItStands), and for tests of the plan that walk its moves
// without a disk. A link gives the name it makes the file it links (its identity and content); a
// rename moves the file to its new name, over what stood there; a removal leaves the name empty.
// A symbolic link at an own name follows its target's name: it leads to what stands there now.
// The look is kept as a look taken then would be: a temporary file removed is no longer listed, a
// new kept version takes its place among the kept ones (the latest first), and a journal removed
// is no longer intact.
#include "platform/group_look.h"
#include "platform/group_plan.h"

namespace tq::group {

Look AfterMove(const Look& rLook, const Move& rMove);

}  // namespace tq::group
