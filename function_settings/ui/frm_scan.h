#pragma once
// The scan dialog: the scan settings, edited on a copy the dialog holds. Loading normalises
// the copy (the revert channel to one the priority mode offers, the entry tone to 0 or 1);
// OK copies the whole copy back, Cancel drops it and leaves the data untouched.
// The program keeps the dialog switched off; nothing opens it while gScanMenuOn is off.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tq {

class FrmScan : public QDialog {
  Q_OBJECT
 public:
  explicit FrmScan(QWidget* rParent = nullptr);

  // Refills the revert list for the shown priority mode and enables that mode's
  // priority-channel lists; it never disables anything.
  void InitRevertList();

  void Combo1_Click(int rIndex);
  void CommandOK_Click();
  void CommandCancel_Click();

  // Lists 0 to 12; 3 and 5 (group parts of the priority channels, no items), 11 (scan type)
  // and 12 (wait time) are never shown, nor are their captions.
  std::array<QComboBox*, 13> Combo1{};
  std::array<QLabel*, 13> Label1{};
  QComboBox* Combo2 = nullptr;  // the eight revert entries; never shown
  QCheckBox* Check1 = nullptr;  // entry tone
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  void InitScanCaptions();
  void InitScanLists();
  void ShowScanData();
  void EnableScanControls();
  void SelectRevertEntry();

  ScanData mScan;  // the working copy
};

}  // namespace tq
