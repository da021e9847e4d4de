#pragma once
// The band-variant dialog: the model (fixed) and the band-plan variant the data are made
// for, with the band plan of the variant chosen. Changing the variant makes the data new.
#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tq {

class FrmModel : public QDialog {
  Q_OBJECT
 public:
  explicit FrmModel(QWidget* rParent = nullptr);

  void ChangShowByLanguage();
  void InitModelList();
  void ShowModelType();
  void Combo1_Click(int rIndex);
  void CommandOK_Click();
  void CommandCancel_Click();

  QLabel* Label1[2] = {};
  QComboBox* Combo1[2] = {};
  QPlainTextEdit* Text1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
};

}  // namespace tq
