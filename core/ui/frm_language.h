#pragma once
// The language dialog: English or Chinese for the rest of the run (the choice is not stored;
// the next start follows the system locale again).
#include <QDialog>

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

}  // namespace tq
