#pragma once
// The DTMF code composer: builds an ANI code (called ID, separator, own ID) or a PTT-ID code
// (separator, own ID) from the separator and own ID shown in the DTMF dialog beneath and
// writes it into that dialog's code box that last had the focus. It touches no data.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class FrmDTMF;

class FrmDTMFSpecial : public QDialog {
  Q_OBJECT
 public:
  explicit FrmDTMFSpecial(FrmDTMF& rOwner);

  void Combo1_Click(int rIndex);
  void Text1_LostFocus();
  void CommandOK_Click();
  void CommandCancel_Click();

  QLabel* Label1 = nullptr;
  QComboBox* Combo1[1] = {};
  QFrame* Frame1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  FrmDTMF& mOwner;
};

}  // namespace tq
