#pragma once
// The channel numbers the alert and scan dialogs offer for their channel choices.
#include <vector>

namespace tq {

// The numbers of the used normal channels, each once, ascending.
std::vector<int> UsedChannelNumbers();

}  // namespace tq
