/*
 * Keeps one process-wide set of view hooks; each forwarding call runs its hook only when one is
 * installed.
 */
#include "core/view_hooks.h"

#include <utility>

namespace tq {
namespace {
ViewHooks gHooks;
}

// Swaps the whole set at once; the returned set can be installed again to restore it.
ViewHooks SetViewHooks(ViewHooks rHooks) { return std::exchange(gHooks, std::move(rHooks)); }

void ReShowListByData() {
  if (gHooks.reShowListByData) gHooks.reShowListByData();
}

void ReShowGrid(int rGrid, int rRow, int rCol) {
  if (gHooks.reShowGrid) gHooks.reShowGrid(rGrid, rRow, rCol);
}

void ClearClipboardFlags() {
  if (gHooks.clearClipboardFlags) gHooks.clearClipboardFlags();
}

}  // namespace tq
