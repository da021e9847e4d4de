#include "platform/ui/program_file_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ui/file_dialog_columns.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// Opens rDialog where rPath (a folder, or a file's name, which is proposed) points, as Qt's
// dialog does with a path given when it is made: in the folder, or in the file's folder with
// its name in the name box. It is given only now, once the dialog tells kinds by name: Qt
// tells the kind of the proposed file as it selects it.
void StartAt(QFileDialog& rDialog, const QString& rPath) {
  if (rPath.isEmpty()) return;
  const QFileInfo start(QDir::current(), rPath);
  if (start.isDir()) {
    rDialog.setDirectory(QDir::cleanPath(start.absoluteFilePath()));
    return;
  }
  if (QFileInfo(start.absolutePath()).isDir()) rDialog.setDirectory(start.absolutePath());
  rDialog.selectFile(start.fileName());
}

}  // namespace

ProgramFileDialog::ProgramFileDialog(QWidget* rParent, const FileDialogRequest& rRequest)
    : mDialog(rParent, QString::fromStdString(rRequest.title), QString(), QString::fromStdString(rRequest.filter)) {
  mDialog.setOption(QFileDialog::DontUseNativeDialog);
  mDialog.setIconProvider(&mIcons);
  UseChosenLanguageColumns(mDialog);
  mDialog.setAcceptMode(rRequest.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  mDialog.setFileMode(rRequest.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  mDialog.setOption(QFileDialog::DontConfirmOverwrite, !rRequest.confirmOverwrite);
  StartAt(mDialog, QString::fromStdString(rRequest.initialPath));
}

}  // namespace tq
