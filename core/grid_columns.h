#pragma once
// The columns of the main window's channel grid, numbered as the grid numbers them. The grid,
// its in-place editors and the channel-list operations that commit a cell use these names.

namespace tq {

enum GridColumn : int {
  kColumnLabel = 0,        // row label
  kColumnRxFre = 1,        // receive frequency
  kColumnTxFre = 2,        // transmit frequency
  kColumnName = 3,         // channel name
  kColumnStep = 4,         // step
  kColumnWN = 5,           // bandwidth (W/N)
  kColumnUnused = 6,       // never seen, edits nothing
  kColumnPower = 7,        // power
  kColumnDecodeTone = 8,   // receive tone: type, then CTCSS or DCS
  kColumnEncodeTone = 9,   // transmit tone: type, then CTCSS or DCS
  kColumnOptSig = 10,      // optional signalling
  kColumnGroup = 11,       // group
  kColumnEditor = 12,      // ">>": opens the single-channel editor
  kColumnFiller = 13,      // the width beyond the last column
};

}  // namespace tq
