#pragma once
// Grid positions of the main window.

namespace tq {

extern int gEditCol;  // column of the channel grid's open cell editor
extern int gTVRow;    // cell of the TV list's open cell editor
extern int gTVCol;

// The grid positions become 0.
void ResetGridState();

}  // namespace tq
