#include "platform/ui/program_print_dialog.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/ui_seam.h"

namespace tq {

ProgramPrintDialog::ProgramPrintDialog(QPrinter* rPrinter, QWidget* rParent, const PrinterDialogRequest& rRequest)
    : mDialog(rPrinter, rParent) {
  // The set-up variant chooses the printer and its settings; there is no page range.
  if (rRequest.setup) mDialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  UseProgramFileDialog();
}

// Qt's print widget (the controls of its form, found by their names) offers the files of a
// folder typed into its file name box through a file system model, and its "..." button opens
// a file dialog of Qt's making; both tell a file's kind by reading it. The model is given the
// program's tellers now, before the event loop brings it the first folder's files, and the
// button asks the program's own dialog instead.
void ProgramPrintDialog::UseProgramFileDialog() {
  for (QFileSystemModel* files : mDialog.findChildren<QFileSystemModel*>()) files->setIconProvider(&mIcons);
  auto* browse = mDialog.findChild<QToolButton*>("fileBrowser");
  if (!browse) return;
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  mFileName = mDialog.findChild<QLineEdit*>("filename");
  mPrinters = mDialog.findChild<QComboBox*>("printers");
  if (!mFileName || !mPrinters) {  // a form of another make: the name is typed into its box
    browse->hide();
    return;
  }
  QObject::connect(browse, &QAbstractButton::clicked, &mDialog, [this] { BrowseForFile(); });
}

// As Qt's own button: a Save dialog titled as Qt's, starting at the name in the box, that does
// not ask before naming a file that exists (the printer dialog asks when it is accepted); the
// name chosen goes into the box, and the last entry of the printer list, the PDF file, is
// chosen.
void ProgramPrintDialog::BrowseForFile() {
  FileDialogRequest request;
  request.save = true;
  request.title = QPrintDialog::tr("Print To File ...").toStdString();
  request.initialPath = mFileName->text().toStdString();
  request.confirmOverwrite = false;
  const std::optional<std::string> chosen = AskFileName(request);
  if (!chosen || chosen->empty()) return;
  mFileName->setText(QString::fromStdString(*chosen));
  mPrinters->setCurrentIndex(mPrinters->count() - 1);
}

}  // namespace tq
