#pragma once
// The TV frequency list: 128 TV channels and the TV VFO (TVChannels of gRadioData), edited
// one row at a time through the TV list's box.
#include <string>

namespace tq {

// The cell of the TV list the box belongs to; 0 until the box has been placed.
extern int gTVEditRow;
extern int gTVEditCol;

// Takes the box's text into the entry of row rRow (1 to 129; 129 is the TV VFO). A text is
// checked and formatted as a TV frequency (10.0 to 999.0 MHz; the out-of-band warning and the
// nearer limit otherwise); an empty text empties the entry, except for the TV VFO, which keeps
// its frequency after the message "TV VFO can't be null!". Returns true when the entry was
// stored; rCellText then holds the text its cell shows.
bool CommitTVText(int rRow, const std::string& rText, std::string& rCellText);

// The grid row the box moves to after Enter in row rRow of a grid of rRows rows.
int NextTVRow(int rRow, int rRows);

}  // namespace tq
