#pragma once
// The alert dialog: the emergency-alarm settings, edited on a copy the dialog holds and
// copied back whole at OK. The lone-worker group (Frame1) is part of the design but never
// shown; its fields still pass through. Construction loads it from the data, so the
// printout can build it hidden and read its controls by name and index.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tq {

class FrmAlert : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAlert(QWidget* rParent = nullptr);

  void Combo1_Click(int rIndex);
  void Check1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // Lists 0 to 9; list 7 (a group number of the emergency channel) and its caption are never
  // shown and never get items.
  std::array<QComboBox*, 10> Combo1{};
  std::array<QLabel*, 10> Label1{};
  QGroupBox* Frame1 = nullptr;  // lone worker: Check1, Label2 and Combo2
  QCheckBox* Check1 = nullptr;
  std::array<QLabel*, 2> Label2{};
  std::array<QComboBox*, 2> Combo2{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  void InitAlertCaptions();
  void InitAlertLists();
  void ShowAlertData();
  void ShowIdentityCodes();

  AlertData mAlert;  // the working copy
};

}  // namespace tq
