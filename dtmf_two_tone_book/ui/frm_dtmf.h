#pragma once
// The DTMF dialog: the 16 code memories, the PTT-ID begin and end codes, the kill and stun
// codes, the own ID with its separator and group digit, and the DTMF timings. It edits a
// copy of the DTMF block: loading (also hidden, for the printout) and Cancel change nothing
// in the data; OK writes the copy back. Its Special button opens the code composer.
#include <QDialog>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tq {

class FrmDTMF : public QDialog {
  Q_OBJECT
 public:
  explicit FrmDTMF(QWidget* rParent = nullptr);

  void ShowDTMFCaptions();
  void ShowDTMFData();
  void Combo1_Click(int rIndex);
  void Text2_GotFocus(int rIndex);
  void Text3_LostFocus();
  void CommandOK_Click();
  void OKTimer_Timer();
  void CommandCancel_Click();
  void CommandSpecial_Click();

  // The index 0..19 of the code box that last had the focus; the composer writes into it.
  int CurDTMFEditID = 0;

  // Controls by name and index, read by the composer and by the printout.
  QLabel* Label3[13] = {};
  QComboBox* Combo1[13] = {};
  QLineEdit* Text3 = nullptr;
  QCheckBox* Check1 = nullptr;
  QLabel* Label1[20] = {};
  QLineEdit* Text2[20] = {};
  QGroupBox* Frame1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* CommandSpecial = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QTimer* OKTimer = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  DTMFData mData;  // the copy the dialog edits
};

}  // namespace tq
