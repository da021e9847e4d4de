#pragma once
// The print selection dialog: the sections to print, Select All, Clear All, the printer
// set-up (Set), OK to print and Cancel. Its title is "打印列表" in both languages.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace tq {

inline constexpr int kPrintListHelpContext = 8100;

class FrmPrintList : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPrintList(QWidget* rParent = nullptr);

  // Items 1 and 2 are invisible: they take part in Select All, Clear All and the
  // nothing-ticked test, but no section prints for them.
  std::array<QCheckBox*, 10> Check1{};
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandClrAll = nullptr;
  QPushButton* CommandSet = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // Cancel

  void CommandSelAll_Click();
  void CommandClrAll_Click();
  void CommandSet_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  void SetPrintListCaptions();
  void SavePrintSelection();
  void SetAll(bool rTicked);

  // Once Set has shown the set-up variant of the printer dialog, OK shows that variant too.
  bool mSetupVariant = false;
};

// Sets the captions of the dialog's buttons named Command1 and Command2 to OK and Cancel of
// the current language.
void SetPrintButtonCaption(QDialog* rDialog);

}  // namespace tq
