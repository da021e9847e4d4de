/*
 * Builds the one-choice dialogs in code: a label beside a non-editable list, above a right-aligned
 * OK and Cancel row. Every control is parented to rDialog, and the outer QVBoxLayout is installed
 * on it. Captions stay empty; the object names let the language and caption helpers find the
 * controls.
 */
#include "core/ui/choice_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

QHBoxLayout* BuildOKCancelRow(QDialog* rDialog, QPushButton*& rCommandOK, QPushButton*& rCommandCancel) {
  rCommandOK = new QPushButton(rDialog);
  rCommandOK->setObjectName("CommandOK");
  rCommandOK->setDefault(true);
  rCommandCancel = new QPushButton(rDialog);
  rCommandCancel->setObjectName("CommandCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(rCommandOK);
  buttons->addWidget(rCommandCancel);
  return buttons;
}

ChoiceDialogControls BuildChoiceDialog(QDialog* rDialog, int rComboMinimumWidth) {
  // The two buttons start null and are filled in by BuildOKCancelRow through its reference
  // arguments.
  ChoiceDialogControls c{new QLabel(rDialog), new QComboBox(rDialog), nullptr, nullptr};
  c.Label1->setObjectName("Label1");
  c.Combo1->setObjectName("Combo1");
  c.Combo1->setEditable(false);
  c.Combo1->setMinimumWidth(rComboMinimumWidth);
  QHBoxLayout* buttons = BuildOKCancelRow(rDialog, c.CommandOK, c.CommandCancel);

  auto* choice = new QHBoxLayout;
  choice->addWidget(c.Label1);
  // The list takes all extra width of the row.
  choice->addWidget(c.Combo1, 1);
  auto* layout = new QVBoxLayout(rDialog);
  layout->addLayout(choice);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  return c;
}

}  // namespace tq
