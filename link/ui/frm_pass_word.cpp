/*
 * Builds the password dialog: a masked line edit preloaded with gPassWord. The constructor sets
 * gPassWordEntered to 0. Only OK sets it to -1 and stores the trimmed text in gPassWord, so after
 * exec a caller can tell whether a password was entered.
 */
#include "link/ui/frm_pass_word.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/fixed_text.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "link/link_session.h"
#include "link/link_settings.h"

namespace tq {

FrmPassWord::FrmPassWord(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmPassWord");
  KeepReadingTabOrder(this);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setEchoMode(QLineEdit::Password);
  Text1->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*" per character
  // The edit itself refuses any character beyond the fourth.
  Text1->setMaxLength(4);
  Text1->setMinimumWidth(120);
  InputRules rules;  // printable ASCII only: the radio compares the bytes
  rules.enter = EnterKey::kPass;
  InstallInputFilter(Text1, rules);
  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);

  auto* entry = new QHBoxLayout;
  entry->addWidget(Label1);
  entry->addWidget(Text1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(entry);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  // The flag is cleared before the dialog shows, so Cancel, Esc or closing the window leave it at
  // 0.
  gPassWordEntered = 0;
  ChangShowByLanguage();
  ShowPassWord();
}

void FrmPassWord::ChangShowByLanguage() {
  setWindowTitle(LangText(3100));
  Label1->setText(LangText(3101));
  SetOKCancelCaptions(this);
}

void FrmPassWord::ShowPassWord() { Text1->setText(QString::fromStdString(gPassWord)); }

void FrmPassWord::CommandOK_Click() {
  // Cancel changes neither the flag nor gPassWord, so a cancelled dialog keeps the earlier
  // password.
  gPassWordEntered = -1;
  gPassWord = TrimNullStr(Text1->text().toStdString());
  accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

}  // namespace tq
