#include "core/ui/frm_language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/app_globals.h"
#include "core/ui/choice_dialog.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "core/ui/apply_language.h"

namespace tq {

namespace {

std::function<void()> gLanguageSwitchHook;

constexpr BuiltInText kCaption{1503, "Language"};
constexpr BuiltInText kOk{101, "OK"};
constexpr BuiltInText kCancel{102, "Cancel"};
constexpr BuiltInText kEnglish{1501, "English"};
constexpr BuiltInText kChinese{1502, "Chinese"};
constexpr BuiltInText kDialogTexts[] = {kCaption, kOk, kCancel, kEnglish, kChinese};

}  // namespace

std::span<const BuiltInText> LanguageDialogTexts() { return kDialogTexts; }

std::function<void()> SetLanguageSwitchHook(std::function<void()> rHook) {
  std::function<void()> old = std::move(gLanguageSwitchHook);
  gLanguageSwitchHook = std::move(rHook);
  return old;
}

FrmLanguage::FrmLanguage(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmLanguage");
  const ChoiceDialogControls controls = BuildChoiceDialog(this, 160);
  Label1 = controls.Label1;
  Combo1 = controls.Combo1;
  CommandOK = controls.CommandOK;
  CommandCancel = controls.CommandCancel;
  setMinimumWidth(280);

  // Load: texts of the current language file, the current language selected.
  QString title = LangText(kCaption.key);
  setWindowTitle(title);
  Label1->setText(title);
  CommandOK->setText(LangText(kOk.key));
  CommandCancel->setText(LangText(kCancel.key));
  Combo1->addItem(LangText(kEnglish.key));
  Combo1->addItem(LangText(kChinese.key));
  Combo1->setCurrentIndex(gLanguage == 2 ? 1 : 0);

  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmLanguage::CommandOK_Click() {
  // A language whose file cannot serve is named to the user, and the program keeps (or falls
  // back to) one that can, so the menus never go blank.
  UseServingLanguage(Combo1->currentIndex() == 1 ? 2 : 1);
  if (gHelpReady) gHelpFile = HelpFileOf(gLanguage);
  if (gLanguageSwitchHook) gLanguageSwitchHook();
  ReTranslateOpenWindows();
  accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }

}  // namespace tq
