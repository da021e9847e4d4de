#include "core/ui/choice_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

ChoiceDialogControls BuildChoiceDialog(QDialog* rDialog, int rComboMinimumWidth) {
  ChoiceDialogControls c{new QLabel(rDialog), new QComboBox(rDialog), new QPushButton(rDialog),
                         new QPushButton(rDialog)};
  c.Label1->setObjectName("Label1");
  c.Combo1->setObjectName("Combo1");
  c.Combo1->setEditable(false);
  c.Combo1->setMinimumWidth(rComboMinimumWidth);
  c.CommandOK->setObjectName("CommandOK");
  c.CommandOK->setDefault(true);
  c.CommandCancel->setObjectName("CommandCancel");

  auto* choice = new QHBoxLayout;
  choice->addWidget(c.Label1);
  choice->addWidget(c.Combo1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(c.CommandOK);
  buttons->addWidget(c.CommandCancel);
  auto* layout = new QVBoxLayout(rDialog);
  layout->addLayout(choice);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  return c;
}

}  // namespace tq
