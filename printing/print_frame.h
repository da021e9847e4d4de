#pragma once
// The frame every sheet of the printout shares: the page header (title, date and time, model
// and data file), the centred sheet number at the foot, the section title, and the row rule
// that prints the cells of one line at fixed positions on a common top.
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/printer.h"

namespace tq {

// The selection confirmed by the last OK of the print dialog, one element per print item.
extern std::array<int, 10> gPrintItem;
// -1 when the last run printed its document, 0 when it was cancelled or abandoned.
extern int gPrintDone;
// The top of the row being printed, in whole twips.
extern long gPrintRowY;

// The date and time of the page header, in the user's short date and time formats. Tests
// replace it to get a fixed text.
extern std::function<std::string()> gPrintDateTimeText;
std::string SystemDateTimeText();

// How a text too wide for its room is cut; the cut is marked by "…".
enum class TextCut {
  kEnd,       // drawn smaller first, down to a floor; then its end goes: "Maintained Desc…"
  kFileName,  // a file's path, at its own size: the end of its folder part goes first, a
              // folder gone whole leaves "…/", then the middle of the file's own name goes,
              // whose start, end and extension stay:
              // "/home/us…/radio.dat", "…/radio.dat", "…/START_nn…n_the_END.dat"
};

// One cell of a row: its left edge in percent of the printable width, its text, and how the
// text is cut when it cannot fit.
struct PrintCell {
  double percent;
  std::string text;
  TextCut cut = TextCut::kEnd;
};

// Where a line of text must end, in twips: its width by `advance` (the sheet's edge), the ink
// of its glyphs by `ink` (3 points short of the ink of the next text of its line).
struct TextRoom {
  TextRoom(double rAdvance, double rInk = std::numeric_limits<double>::infinity()) : advance(rAdvance), ink(rInk) {}
  double advance;
  double ink;
};

// Fits one line of text into the room from its left edge, in the printer's current font: a
// line that fits keeps the font's size; one that does not is drawn smaller (in half points,
// down to a floor) and, if still too wide, cut, or cut at once where rCut says so. Leaves the
// font at the size chosen and returns it.
double FitText(Printer& rPrinter, std::string& rLine, TextRoom rRoom, TextCut rCut = TextCut::kEnd);
// Prints rText from the current position as Print does, each line fitted to end by rRight
// (twips from the left edge of the printable area). A line drawn smaller keeps the baseline
// it would have at the current size, and the lines end as lines of the current size would;
// the font size is left as it was.
void PrintFitted(Printer& rPrinter, const std::string& rText, TextRoom rRight, TextCut rCut = TextCut::kEnd);

void PrintPageHead(Printer& rPrinter);
// The sheet number at the foot of the current sheet; does not start a new sheet.
void PrintPage(Printer& rPrinter);
// The section title at 5 % followed by two empty lines (rEmptyLines).
void PrintSectionTitle(Printer& rPrinter, const std::string& rTitle, int rEmptyLines = 2);
// Prints the cells on one line: the first at the current y, each further one back at it.
void PrintRow(Printer& rPrinter, std::initializer_list<PrintCell> rCells);
// A switch as the printout shows it: "OFF"/"ON" (Chinese "关"/"开") for 0 and 1, empty for
// -1, and any other stored value as its number.
std::string SwitchText(int rValue);

}  // namespace tq
