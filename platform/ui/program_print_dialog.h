#pragma once
// The printer dialog the program shows behind the UI seam: Qt's own, its set-up variant
// without a page range.
#include <QPrintDialog>

namespace tq {

struct PrinterDialogRequest;

class ProgramPrintDialog {
 public:
  ProgramPrintDialog(QPrinter* rPrinter, QWidget* rParent, const PrinterDialogRequest& rRequest);
  ProgramPrintDialog(const ProgramPrintDialog&) = delete;
  ProgramPrintDialog& operator=(const ProgramPrintDialog&) = delete;
  QPrintDialog& Dialog() { return mDialog; }

 private:
  QPrintDialog mDialog;
};

}  // namespace tq
