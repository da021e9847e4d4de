#pragma once
// The calls that the data model makes into the main window: it registers them when it
// opens (tests register their own). A call with no hook registered does nothing.
#include <functional>

namespace tq {

struct ViewHooks {
  std::function<void()> reShowListByData;                    // caption and current list
  std::function<void(int rGrid, int rRow, int rCol)> reShowGrid;  // one row of a grid
  std::function<void()> clearClipboardFlags;                 // the grids' clipboard flags
};

// Installs the hooks; returns the ones they replace.
ViewHooks SetViewHooks(ViewHooks rHooks);

void ReShowListByData();
void ReShowGrid(int rGrid, int rRow, int rCol);
void ClearClipboardFlags();

}  // namespace tq
