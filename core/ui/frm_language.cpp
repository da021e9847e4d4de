#include "core/ui/frm_language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/app_globals.h"
#include "core/ui/choice_dialog.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "core/ui/apply_language.h"
#include "core/ui/tab_order.h"

namespace tq {

FrmLanguage::FrmLanguage(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmLanguage");
  KeepReadingTabOrder(this);
  const ChoiceDialogControls controls = BuildChoiceDialog(this, 160);
  Label1 = controls.Label1;
  Combo1 = controls.Combo1;
  CommandOK = controls.CommandOK;
  CommandCancel = controls.CommandCancel;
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
  // A language file that cannot serve, or lacks texts, is named to the user, in the language
  // chosen (Qt's own texts follow the choice before that message).
  UseServingLanguage(Combo1->currentIndex() == 1 ? 2 : 1);
  if (gHelpReady) gHelpFile = HelpFileOf(gLanguage);
  ReTranslateOpenWindows();
  accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }

}  // namespace tq
