/*
 * Lists the radio's notes as returned by NotesNewestFirst, one row a note, and lets the user
 * remove rows. Until OK the list widget is the only state that changes. OK reads the rows in their
 * order back to bytes and hands them to StoreNotesNewestFirst; Cancel rejects and leaves
 * gRadioData.Notes untouched.
 */
#include "function_settings/ui/frm_note.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "function_settings/notes_ring.h"

namespace tq {

FrmNote::FrmNote(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmNote");
  KeepReadingTabOrder(this);
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  // Sorting stays off, so the rows keep the newest-first order that OK passes back to
  // StoreNotesNewestFirst.
  List1->setSortingEnabled(false);
  List1->setMinimumSize(200, 220);
  CommandDel = new QPushButton(this);
  CommandDel->setObjectName("CommandDel");
  // Not auto-default, so Enter does not trigger a delete.
  CommandDel->setAutoDefault(false);
  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  // Inserted at the front, so Del stands left of OK and Cancel.
  buttons->insertWidget(0, CommandDel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1, 1);
  layout->addLayout(buttons);

  connect(CommandDel, &QPushButton::clicked, this, [this] { CommandDel_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  InstallDialogHelp(this, 3710);

  InitNoteCaptions();
  ShowNoteList();
}

void FrmNote::InitNoteCaptions() {
  setWindowTitle(LangText(3300));
  CommandDel->setText(LangText(1015));
  SetOKCancelCaptions(this);
}

void FrmNote::ShowNoteList() {
  List1->clear();
  // One character a stored byte, as every box shows record texts, so OK stores each note
  // back byte for byte.
  for (const std::string& note : NotesNewestFirst(gRadioData.Notes)) List1->addItem(RecordText(note));
}

void FrmNote::CommandDel_Click() {
  const int selected = List1->currentRow();
  // A delete needs a current row that is also selected; after a delete both are cleared, so this
  // test fails until the user picks a row.
  if (selected < 0 || !List1->currentItem() || !List1->currentItem()->isSelected()) return;
  delete List1->takeItem(selected);
  // Nothing stays selected, so a second Del deletes nothing until the user chooses again.
  List1->setCurrentRow(-1);
  List1->clearSelection();
}

void FrmNote::CommandOK_Click() {
  std::vector<std::string> notes;
  // RecordBytes reverses RecordText, so each note that is left is stored with the bytes it was
  // loaded with.
  for (int i = 0; i < List1->count(); ++i) notes.push_back(RecordBytes(List1->item(i)->text()));
  StoreNotesNewestFirst(gRadioData.Notes, notes);
  accept();
}

void FrmNote::CommandCancel_Click() { reject(); }

}  // namespace tq
