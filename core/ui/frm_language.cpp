#include "core/ui/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/ui/apply_language.h"

namespace tq {

FrmLanguage::FrmLanguage(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmLanguage");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setMinimumWidth(160);
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");

  auto* choice = new QHBoxLayout;
  choice->addWidget(Label1);
  choice->addWidget(Combo1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  setMinimumWidth(280);

  // Load: texts of the current language file, the current language selected.
  QString title = LangText(1503);
  setWindowTitle(title);
  Label1->setText(title);
  CommandOK->setText(LangText(101));
  CommandCancel->setText(LangText(102));
  Combo1->addItem(LangText(1501));
  Combo1->addItem(LangText(1502));
  Combo1->setCurrentIndex(gLanguage == 2 ? 1 : 0);

  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmLanguage::CommandOK_Click() {
  int index = Combo1->currentIndex();
  gLanguage = index == 1 ? 2 : 1;
  gLangFile = LangFileOf(gLanguage);
  gLangPath = LangPathOf(gLanguage);
  if (gHelpReady) gHelpFile = HelpFileOf(gLanguage);
  ReTranslateOpenWindows();
  accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }

}  // namespace tq
