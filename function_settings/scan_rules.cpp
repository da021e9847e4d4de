/*
 * Maps priority modes 0 to 3 to the revert-entry indexes each offers, ascending; any other mode
 * gets an empty list.
 */
#include "function_settings/scan_rules.h"

namespace tq {

std::vector<int> RevertEntriesOf(int rPriorityMode) {
  switch (rPriorityMode) {
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
  }
}

}  // namespace tq
