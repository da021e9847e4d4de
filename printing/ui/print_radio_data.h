#pragma once
// The print job: the printer dialog, then every ticked section in the fixed order, on sheets
// numbered across the whole document.
#include <vector>

#include "platform/printer.h"
#include "platform/ui_seam.h"

namespace tq {

// A section of the printout: the print item that selects it and the procedure that prints
// it on sheets of its own, leaving the printer at the start of a fresh sheet.
struct PrintSection {
  int item;
  void (*print)(Printer& rPrinter);
};

// Every section, in the order they are printed.
const std::vector<PrintSection>& PrintSections();

// Runs one job for the selection in gPrintItem; the outcome is left in gPrintDone (-1 done,
// 0 cancelled in the printer dialog or abandoned). An error abandons the whole document,
// unloads whatever the interrupted section had loaded, and says that printing failed.
void PrintRadioData(const PrinterDialogRequest& rDialog);

}  // namespace tq
