#include "platform/ui/program_print_dialog.h"

#include "platform/ui_seam.h"

namespace tq {

ProgramPrintDialog::ProgramPrintDialog(QPrinter* rPrinter, QWidget* rParent, const PrinterDialogRequest& rRequest)
    : mDialog(rPrinter, rParent) {
  // The set-up variant chooses the printer and its settings; there is no page range.
  if (rRequest.setup) mDialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
}

}  // namespace tq
