#pragma once
// The printer dialog the program shows behind the UI seam: Qt's own, its set-up variant
// without a page range. Its file name box and the "..." button beside it tell a file's kind
// from its name, as the program's file dialogs do (file_kind_icons.h): the box completes a
// typed folder's name through the program's tellers of kinds, and the button asks for the
// name through the seam, so the program's own file dialog answers, not the one Qt's button
// makes, which reads a file to tell its kind. Print puts the file the name means in the box (a
// name without a folder made absolute, a link followed to its end) where that is text, then
// refuses a name no printout may be written to (platform/print_output.h) before Qt's own check
// opens it, and the dialog stays open.
#include <QPrintDialog>

#include "platform/ui/file_kind_icons.h"

class QComboBox;
class QLineEdit;

namespace tq {

struct PrinterDialogRequest;

class ProgramPrintDialog {
 public:
  ProgramPrintDialog(QPrinter* rPrinter, QWidget* rParent, const PrinterDialogRequest& rRequest);
  ProgramPrintDialog(const ProgramPrintDialog&) = delete;
  ProgramPrintDialog& operator=(const ProgramPrintDialog&) = delete;
  QPrintDialog& Dialog() { return mDialog; }

 private:
  void UseProgramFileDialog();
  void BrowseForFile();
  void CheckOutputOnPrint();
  bool OutputRefused();

  FileKindIcons mIcons;  // made first and ended last: the name box's completer asks it until it ends
  QPrintDialog mDialog;
  QLineEdit* mFileName = nullptr;
  QComboBox* mPrinters = nullptr;
};

}  // namespace tq
