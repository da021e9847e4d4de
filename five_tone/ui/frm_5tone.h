#pragma once
// The 5-Tone dialog: the own ID, the settings lists, the tone table of the chosen standard,
// the info-code frame, the code list grid and the two PTT-ID frames. It edits the 5-Tone
// block of the edit copy gSignalEdit; OK copies the copy back into the live data and points
// channels and the alert settings that name an emptied code at the first used one.
//
// Construction loads the dialog (captions, lists, grid, data) without showing it, raising no
// message box and setting no focus, so the printout can read its controls by name and index.
#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tq {

class FlexGrid;
struct FiveToneCode;

// What the special-call dialog composes: 0 the current grid row's code, 1 the PTT ID begin
// code, 2 the PTT ID end code.
extern int gSpecialKind;

class Frm5Tone : public QDialog {
  Q_OBJECT
 public:
  // Code grid: 100 codes in rows 1 to 100, the row number in column 0.
  static constexpr int kGridRows = 101;
  static constexpr int kGridCols = 6;
  enum GridCol { kColNumber = 0, kColKind = 1, kColCode = 2, kColStandard = 3, kColToneTime = 4, kColName = 5 };
  // Colours of the header texts and of the row numbers; the other cells keep the grid's own.
  static inline const QColor kGridHeaderColor{0, 0, 155};
  static inline const QColor kGridNumberColor{0, 0, 255};

  explicit Frm5Tone(QWidget* rParent = nullptr);
  ~Frm5Tone() override;

  // State the grid editors and the info frame keep (0: none open / none shown).
  int CurTone5Row = 0;
  int CurTone5Col = 0;
  int CurInfoCodeID = 0;

  void SaveInfoCode(int rID);
  void ShowInfoCode();
  std::string Mid5ToneNoE(const std::string& rStr, int rStart, int rLen) const;
  bool IsInfoKillStunWakenOK();

  // Moving the data between gSignalEdit and the controls.
  void ShowFiveToneData();
  void SaveFiveToneData();
  // One row of the code grid from code k (1 to 100) of the edit copy, and back. The in-cell
  // editors build on these: an editor that commits a cell calls ForgetKeptCell for it, so an
  // out-of-range stored value the cell stood in for is replaced by what the user chose.
  void ShowCodeRow(int rCode);
  // The kind and code columns of code k's row, as the list shows the stored code: the one
  // composer of these texts, for the show and for a special call just composed alike.
  void ShowCodeColumns(int rCode);
  void SaveCodeRow(int rCode);
  void ForgetKeptCell(int rRow, int rCol);
  // Commits the open in-cell editor of the grid, if any, into its code and cell.
  void SaveGridCell(int rRow, int rCol);
  // A writer that puts a new code into row rRow first drops the code editor open on that
  // row (visible or hidden by a scroll), so its old text is never committed over the new code.
  void ForgetOpenCodeCell(int rRow);

  // Handlers, named after control and event.
  void Combo1_Click(int rIndex);
  void Combo4_Click(int rIndex);
  void Combo6_Click();
  void Combo7_Click(int rIndex);
  void Text2_LostFocus();
  void Text4_LostFocus(int rIndex);
  // The code grid and its in-cell editors.
  void MSHFlexGrid1_Click();
  void MSHFlexGrid1_DblClick();
  void MSHFlexGrid1_EnterCell();
  void MSHFlexGrid1_Scroll();
  void Combo2_Click();
  void Combo2_KeyPress(int& rKeyAscii);
  void Combo3_KeyPress(int& rKeyAscii);
  void Text3_KeyPress(int& rKeyAscii);
  void Text6_KeyPress(int& rKeyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // Controls; arrays keep the indexes the printout reads: the settings are Combo1[1] to
  // Combo1[12] with their labels Label1[1] to Label1[12], and Label1[0] labels the own ID.
  std::array<QLabel*, 13> Label1{};
  std::array<QComboBox*, 13> Combo1{};  // [0] does not exist
  QLineEdit* Text2 = nullptr;           // own ID
  QCheckBox* Check1 = nullptr;          // side tone
  QPlainTextEdit* Text1 = nullptr;      // tone table
  QGroupBox* Frame2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* Combo6 = nullptr;          // info code number
  QGroupBox* Frame3 = nullptr;
  std::array<QLabel*, 4> Label4{};
  std::array<QComboBox*, 2> Combo7{};   // decode function, decode response
  QLineEdit* Text5 = nullptr;           // info code
  QLineEdit* Text7 = nullptr;           // info code name
  FlexGrid* MSHFlexGrid1 = nullptr;
  QLineEdit* Text3 = nullptr;           // in-cell editors, hidden until a cell is edited
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo3 = nullptr;
  QLineEdit* Text6 = nullptr;
  std::array<QGroupBox*, 2> Frame1{};   // PTT ID begin, end
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> Text4{};
  std::array<QComboBox*, 2> Combo4{};
  std::array<QComboBox*, 2> Combo5{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void BuildSettingsColumn();
  void BuildInfoFrame();
  void BuildGridAndEditors();
  void BuildPttFrames();
  void SetHelpContexts();
  void ConnectHandlers();
  void SetCaptions();
  void PlaceLabels();
  void InitFiveToneLists();
  void InitFiveToneGrid();
  void ShowStandardTable(const QString& rName);
  void ShowPttCode(int rIndex, FiveToneCode& rCode);
  void SavePttCode(int rIndex, FiveToneCode& rCode);
  void ApplyOwnIDToCodes();
  // The message that an own ID needs five digits; the own ID box takes the focus back with
  // its whole text selected.
  void RefuseShortOwnID();
  void ConnectGridHandlers();
  // Makes (rRow, rCol) the grid's current cell, a row past the last wrapping to row 1, and
  // runs the cell-entering rules as a move by the user would.
  void MoveToCell(int rRow, int rCol);
  void OpenCellEditor(int rRow, int rCol);
  void HideCellEditors(std::initializer_list<QWidget*> rEditors);
  // Escape in an in-cell editor: the editor closes without a commit and the row is as it was
  // when the editor opened; no cell counts as open, so the next Escape cancels the dialog.
  void CancelCellEdit();
  // The editors' key handlers begin here: Escape runs CancelCellEdit and is dropped (true).
  bool EscapeClosesEditor(int& rKeyAscii);
  // Opens FrmSpecial modally for gSpecialKind.
  void OpenSpecialCall();
  void FillResponseList(int rCount);

  // A stored value that no entry of its list shows stays stored until the user picks an
  // entry of that list: the list remembers it with the entry shown in its place.
  struct KeptValue {
    int stored;
    int shownIndex;
  };
  // Selects entry rIndex, or entry 0 keeping rStored when the list has no such entry.
  void SelectKept(QComboBox* rCombo, int rStored, int rIndex);
  // Selects the entry rText when rInList, else rShownInstead keeping rStored.
  void SelectKeptText(QComboBox* rCombo, int rStored, bool rInList, const std::string& rText,
                      const std::string& rShownInstead);
  // The kept value while the list still shows the entry put in its place, else rFromControl.
  int StoredChoice(QComboBox* rCombo, int rFromControl) const;
  std::map<QObject*, KeptValue> mKept;
  std::map<std::pair<int, int>, int> mKeptCells;  // (row, column) -> stored value
  int mKeptSideTone = -1;                        // a side tone other than 0 and 1

  bool FormLoaded = false;
  bool mOpeningStandard = false;  // the standard editor takes its cell's entry: no choice
  // The row's tone time as it was when the standard editor opened: a standard chosen there
  // writes its default tone time at once, and Escape puts this back.
  struct ToneTimeBefore {
    QString cell;
    uint8_t stored = 0;
    std::optional<int> kept;
  };
  ToneTimeBefore mToneTimeBefore;
  std::string mPreviousOwnID;
  int mDecodeTime = 0;  // the decode-time list's index, written to the live data at OK
};

}  // namespace tq
