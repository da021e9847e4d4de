#pragma once
// The language dialog: English or Chinese for the rest of the run (the choice is not stored;
// the next start follows the system locale again).
#include <QDialog>
#include <functional>
#include <span>

#include "core/lang_texts.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tq {

class FrmLanguage : public QDialog {
  Q_OBJECT
 public:
  explicit FrmLanguage(QWidget* rParent = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  void CommandOK_Click();
  void CommandCancel_Click();
};

// The dialog's texts (caption and label, its two entries, OK and Cancel), with the English the
// program has built in: the way to another language stays readable whatever the language
// file holds.
std::span<const BuiltInText> LanguageDialogTexts();

// Runs when OK has switched the language, before the open windows are translated again (the
// program makes Qt's own dialog texts follow the language). Returns the hook it replaces.
std::function<void()> SetLanguageSwitchHook(std::function<void()> rHook);

}  // namespace tq
