#include "platform/ui/program_print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/print_output.h"
#include "platform/ui_seam.h"

namespace tq {

ProgramPrintDialog::ProgramPrintDialog(QPrinter* rPrinter, QWidget* rParent, const PrinterDialogRequest& rRequest)
    : mDialog(rPrinter, rParent) {
  // The set-up variant chooses the printer and its settings; there is no page range.
  if (rRequest.setup) mDialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  UseProgramFileDialog();
  CheckOutputOnPrint();
}

// Qt's print widget (the controls of its form, found by their names) offers the files of a
// folder typed into its file name box through a file system model, and its "..." button opens
// a file dialog of Qt's making; both tell a file's kind by reading it. The model is given the
// program's tellers now, before the event loop brings it the first folder's files, and the
// button asks the program's own dialog instead.
void ProgramPrintDialog::UseProgramFileDialog() {
  for (QFileSystemModel* files : mDialog.findChildren<QFileSystemModel*>()) files->setIconProvider(&mIcons);
  mFileName = mDialog.findChild<QLineEdit*>("filename");
  mPrinters = mDialog.findChild<QComboBox*>("printers");
  auto* browse = mDialog.findChild<QToolButton*>("fileBrowser");
  if (!browse) return;
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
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
  request.initialPath = PrintOutputPath(mFileName->text().toStdString());
  request.confirmOverwrite = false;
  const std::optional<std::string> chosen = AskFileName(request);
  if (!chosen || chosen->empty()) return;
  mFileName->setText(QString::fromStdString(*chosen));
  mPrinters->setCurrentIndex(mPrinters->count() - 1);
}

// Qt's dialog tests the file named in its name box once Print is pressed: the accepted signal
// of its button box runs its check, which opens that file for appending before it asks
// anything, so a FIFO keeps it waiting for good. The box tells of the press first (clicked comes
// before accepted): the file the name means is put in the box then, and a name no printout may
// be written to is refused, and the box's signals are held back for the rest of that press, so
// that Qt neither opens the file nor accepts.
void ProgramPrintDialog::CheckOutputOnPrint() {
  auto* buttons = mDialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  if (!buttons) return;
  QObject::connect(buttons, &QDialogButtonBox::clicked, &mDialog, [this, buttons](QAbstractButton* rButton) {
    if (buttons->buttonRole(rButton) != QDialogButtonBox::AcceptRole || !OutputRefused()) return;
    buttons->blockSignals(true);
    QMetaObject::invokeMethod(buttons, [buttons] { buttons->blockSignals(false); }, Qt::QueuedConnection);
  });
}

// The file name box takes part only while the PDF entry is chosen (it is enabled then); an empty
// name Qt refuses itself, opening nothing. Qt's check looks for a name without a folder in the
// working folder, and Qt writes it in the home folder; a link Qt's check opens through, but would
// remove as a new name where it leads nowhere. So the box is given the file the name means first,
// absolute and at the end of any link, so that Qt's questions, the program's check and the job
// all mean the file it shows. A name that is not text is never put in the box, which would hold
// it altered: the typed text stays. A name no printout may be written to is refused by a message
// naming it and saying why, with the reason where there is one.
bool ProgramPrintDialog::OutputRefused() {
  if (!mFileName || !mFileName->isEnabled() || mFileName->text().isEmpty()) return false;
  std::string why, path;
  PrintOutputRefusedFor refusedFor{};
  const bool mayTake = MayTakePrintOutput(QFile::encodeName(mFileName->text()).toStdString(), &why, &path, &refusedFor);
  const bool notText = !mayTake && refusedFor == PrintOutputRefusedFor::kNotText;
  if (const QString shown = QFile::decodeName(path.c_str()); !notText && shown != mFileName->text())
    mFileName->setText(shown);
  if (mayTake) return false;
  MsgBox(PrintOutputRefusal(path, why, refusedFor), kMsgOkOnly + kMsgExclamation);
  return true;
}

}  // namespace tq
