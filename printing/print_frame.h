#pragma once
// The frame every sheet of the printout shares: the page header (title, date and time, model
// and data file), the centred sheet number at the foot, the section title, and the row rule
// that prints the cells of one line at fixed positions on a common top.
#include <array>
#include <functional>
#include <initializer_list>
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

// One cell of a row: its left edge in percent of the printable width, and its text.
struct PrintCell {
  double percent;
  std::string text;
};

// Fits one line of text into rSpace twips in the printer's current font: a line that does
// not fit is drawn smaller (the font size is lowered, down to a floor) and, if still too wide,
// cut at its end. Leaves the font at the size chosen and returns it.
double FitText(Printer& rPrinter, std::string& rLine, double rSpace);
// Prints rText from the current position as Print does, each line fitted to end by rRight
// (twips from the left edge of the printable area); the lines end as lines of the current
// size would, and the font size is left as it was.
void PrintFitted(Printer& rPrinter, const std::string& rText, double rRight);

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
