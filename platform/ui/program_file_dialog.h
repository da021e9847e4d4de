#pragma once
// The file dialog the program shows behind the UI seam: Qt's own, not the desktop's, so that it
// speaks the language the user chose in the program, its list's columns too; and it tells the
// kind of each file it lists from the file's name, never reading a file (file_kind_icons.h).
#include <QFileDialog>

#include "platform/ui/file_kind_icons.h"

namespace tq {

struct FileDialogRequest;

class ProgramFileDialog {
 public:
  ProgramFileDialog(QWidget* rParent, const FileDialogRequest& rRequest);
  QFileDialog& Dialog() { return mDialog; }

 private:
  FileKindIcons mIcons;  // made first and ended last: the dialog asks it until it ends
  QFileDialog mDialog;
};

}  // namespace tq
