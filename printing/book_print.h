#pragma once
// The communication-book and embedded-message sections of the printout, one sheet each.
#include <array>
#include <string>

#include "platform/printer.h"

namespace tq {

// The 100 entries of the live communication book in two groups of 50 lines (index, call ID
// and name); the heading of an empty third group stands beside them.
void Prt_CommBook(Printer& rPrinter);

// One line of the embedded message: the label at 10 %, the value at 35 %.
struct EmgLine {
  std::string label;
  std::string value;
};
inline constexpr int kEmgLines = 14;

// The embedded-message sheet from the lines the embedded-information dialog shows.
void PrintEmgSheet(Printer& rPrinter, const std::array<EmgLine, kEmgLines>& rLines);

}  // namespace tq
