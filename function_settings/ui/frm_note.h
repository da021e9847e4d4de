#pragma once
// The notes dialog: the radio's notes, newest first; the user may only delete some. OK stores
// what is left back into the ring, Cancel keeps the notes as they were.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace tq {

class FrmNote : public QDialog {
  Q_OBJECT
 public:
  explicit FrmNote(QWidget* rParent = nullptr);

  void CommandDel_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  QListWidget* List1 = nullptr;  // the working state: NoteData is not touched until OK
  QPushButton* CommandDel = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void InitNoteCaptions();
  void ShowNoteList();
};

}  // namespace tq
