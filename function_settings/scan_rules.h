#pragma once
// The scan dialog's revert-channel entries: a master list of eight, of which the priority
// mode offers some, in master order.
#include <vector>

namespace tq {

inline constexpr int kRevertEntryCount = 8;

// The master indexes offered for a priority mode (0 none, 1 and 2 one priority channel,
// 3 both); none for any other mode (no selection).
std::vector<int> RevertEntriesOf(int rPriorityMode);

}  // namespace tq
