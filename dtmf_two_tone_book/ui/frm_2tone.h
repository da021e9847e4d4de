#pragma once
// The 2-Tone dialog: tab 1 holds the tone pair, the decode response and the tones A..D;
// tab 0 the timings, the side tone and the list of 24 calls, edited in place through two
// boxes laid over the current cell. It edits the copy gSignalEdit; OK writes the copy back
// and re-points the channels that named a call now free; Cancel drops the copy.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tq {

class FlexGrid;

class Frm2Tone : public QDialog {
  Q_OBJECT
 public:
  explicit Frm2Tone(QWidget* rParent = nullptr);

  // Settings.
  void InitTwoToneLists();
  void ShowTwoToneData();
  void SaveTwoToneSettings();
  void ClampToneFrequency(int rIndex);
  void EnableTonePair(int rPair);
  void Combo2_Click(int rIndex);
  void SSTab1_Click();
  void Text2_LostFocus(int rIndex);
  void CommandOK_Click();
  void CommandCancel_Click();

  // The call list.
  void InitTwoToneGrid();
  void ShowTwoToneCalls();
  void SaveTwoToneCell(int rRow, int rCol);
  void MSHFlexGrid1_EnterCell();
  void MSHFlexGrid1_Click();
  void MSHFlexGrid1_Scroll();
  // Enter moves on; Escape closes the editor and drops its text, leaving the cell and the call
  // as they were, and the grid takes the keys, so the next Escape cancels the dialog.
  void Text1_KeyPress(int& rKeyAscii);
  void Text3_KeyPress(int& rKeyAscii);
  // Makes (row, column) the current cell and enters it, as a user's move would.
  void MoveToCell(int rRow, int rCol);

  QTabWidget* SSTab1 = nullptr;
  QLabel* Label1[5] = {};
  QComboBox* Combo1[5] = {};
  QCheckBox* Check1 = nullptr;
  FlexGrid* MSHFlexGrid1 = nullptr;
  QLineEdit* Text1 = nullptr;  // tone cell editor
  QLineEdit* Text3 = nullptr;  // name cell editor
  QLabel* Label2[2] = {};
  QComboBox* Combo2[2] = {};
  QLabel* Label3[4] = {};
  QLineEdit* Text2[4] = {};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The cell under the open editor; 0 and 0 until a cell has been entered.
  int CurEditRow = 0;
  int CurEditCol = 0;
  bool FormLoaded = false;

 private:
  void BuildControls();
  void ConnectHandlers();
  void SetCaptions();
  // Closes the open cell editor without committing it; no cell counts as entered any more.
  void CloseCellEditor();
};

}  // namespace tq
