#pragma once
// The file dialog the program shows behind the UI seam: Qt's own, not the desktop's, so that it
// speaks the language the user chose in the program, its list's columns too; and it tells the
// kind of each file it lists from the file's name, never reading a file (file_kind_icons.h).
// Its list holds a file whose name is not UTF-8 text with that name altered, and the altered
// text names another file or none, which a save would make: such a file, chosen, is refused
// with a message naming it by its bytes (platform/name_text.h), and the dialog stays open.
#include <QFileDialog>

#include "platform/ui/file_kind_icons.h"

namespace tq {

struct FileDialogRequest;

// Qt's file dialog that checks the name chosen before it takes it.
class NameKeepingFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override;
};

class ProgramFileDialog {
 public:
  ProgramFileDialog(QWidget* rParent, const FileDialogRequest& rRequest);
  QFileDialog& Dialog() { return mDialog; }

 private:
  FileKindIcons mIcons;  // made first and ended last: the dialog asks it until it ends
  NameKeepingFileDialog mDialog;
};

}  // namespace tq
