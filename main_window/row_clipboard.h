#pragma once
// The channel grid's row clipboard: Ctrl+C, Ctrl+X and Ctrl+V on a row of the list shown
// (normal, limit or a hyper set). The clipboard holds one channel record (gChannelClipboard).
//
// A copy or cut of a row without a channel does nothing, so a paste never deletes. A cut
// deletes a normal channel and empties a limit channel; a hyper channel always stays in its
// set, so a cut there only copies. A paste into a row whose band rules differ from those of
// the row it was copied from fits the frequencies to the new row first, as typing them would.
#include <array>

namespace tq {

// Per grid of the main window: a copy or cut has been made since the data were last built
// anew; Ctrl+V does nothing before.
extern std::array<bool, 3> gClipboardFull;

// Clears the three flags (the data were built anew).
void ClearClipboardFull();

// A key on grid rGrid with its shift state (1 Shift, 2 Ctrl, 4 Alt): Ctrl+C, Ctrl+X and
// Ctrl+V act on row rNo (only grid 0 has a row clipboard); with Ctrl alone the channel
// references are renumbered afterwards whatever the key. Returns true when the data of the
// row changed and the row must be drawn again.
bool RowClipboardKey(int rGrid, int rNo, int rKeyCode, int rShift);

}  // namespace tq
