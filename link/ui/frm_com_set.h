#pragma once
// The serial port dialog: the ports present, each as "COM" + number with its device name
// beside it ("COM33 (ttyUSB0)"), kept current every second while the dialog is open; OK
// stores the choice in gComPort and in "\language\mysetup.ini".
#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tq {

class Timer;

// Empties the list and adds one item per present port; returns the first port's number,
// 0 when there is none.
int FillComPortList(QComboBox* rCombo);
// The port number of a list item ("COM33 (ttyUSB0)" -> 33); 0 when it names none.
int PortNumberOfItem(const QString& rItem);

class FrmComSet : public QDialog {
  Q_OBJECT
 public:
  explicit FrmComSet(QWidget* rParent = nullptr);
  ~FrmComSet() override;

  int PortID = 0;  // number of the port selected in the list, 0 when none

  void Combo1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();
  void ReShowComPortTimer_Timer();

  QComboBox* Combo1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  std::unique_ptr<Timer> ReShowComPortTimer;

 protected:
  void done(int rResult) override;  // Form_Unload: the refresh stops

 private:
  void ChangShowByLanguage();
  void SelectPort(int rPort);
};

}  // namespace tq
