#include "platform/ui/program_file_dialog.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "platform/disk_calls.h"
#include "platform/name_text.h"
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

// The file in rChosen's folder whose name is not UTF-8 text and that a list shows as rChosen's,
// as the system names it; empty where rChosen is the name it stands for (a file there, or a new
// name that no such file shows as). A folder that cannot be listed lists no such file.
std::string NotTextNameShownAs(const QString& rChosen) {
  const std::string path = QFile::encodeName(rChosen).toStdString();
  const disk::PathState state = disk::Look(path);
  if (state.present || state.Unknown()) return {};
  const std::string folder = disk::FolderOf(path);
  const QString name = QFileInfo(rChosen).fileName();
  std::vector<std::string> names;
  if (!disk::ListFolder(folder, names)) return {};
  for (const std::string& entry : names)
    if (!IsUtf8Text(entry) && QFile::decodeName(QByteArray::fromStdString(entry)) == name)
      return folder + (folder == "/" ? "" : "/") + entry;
  return {};
}

}  // namespace

void NameKeepingFileDialog::accept() {
  const QStringList chosen = selectedFiles();
  if (!chosen.isEmpty()) {
    if (const std::string notText = NotTextNameShownAs(chosen.first()); !notText.empty()) {
      MsgBox(NameNotTextRefusal(notText), kMsgOkOnly + kMsgExclamation);
      return;
    }
  }
  QFileDialog::accept();
}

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
