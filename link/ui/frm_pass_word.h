#pragma once
// The password dialog: the radio's programming password, typed as "*" characters, at most
// four. It opens from the menu before an exchange, and from the link when the radio's
// password does not match the one entered.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class FrmPassWord : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPassWord(QWidget* rParent = nullptr);

  void CommandOK_Click();
  void CommandCancel_Click();

  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void ChangShowByLanguage();
  void ShowPassWord();
};

}  // namespace tq
