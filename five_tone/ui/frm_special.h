#pragma once
// The special-call dialog of the 5-Tone dialog: composes a message call, an ANI code or a PTT
// ID and writes it, for gSpecialKind 0, into the chosen row of the code list (code and grid
// row), or, for 1 and 2, into the PTT ID begin or end box. Construction loads it; OK writes
// and closes, Cancel closes.
#include <QDialog>
#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class Frm5Tone;

class FrmSpecial : public QDialog {
  Q_OBJECT
 public:
  // Call types, the entries of Combo1(1).
  enum CallType { kMessageCall = 0, kAni = 1, kPttId = 2 };
  // A message call for a PTT ID box takes at most this many characters: 8 tones of head and
  // two per character fill the box's 24 tones.
  static constexpr int kPttMessageChars = 8;
  static constexpr int kListMessageChars = 16;

  explicit FrmSpecial(Frm5Tone& rOwner);

  void Combo1_Click(int rIndex);
  void CommandOK_Click();
  void CommandCancel_Click();
  void Text1_LostFocus(int rIndex);

  std::array<QLabel*, 2> Label1{};      // code row, call type
  std::array<QComboBox*, 2> Combo1{};   // code row "0".."99", call type
  QGroupBox* Frame2 = nullptr;          // message call
  QGroupBox* Frame4 = nullptr;          // ANI
  std::array<QLabel*, 2> Label2{};      // called ID labels
  std::array<QLineEdit*, 2> Text1{};    // called ID of the message call, of the ANI code
  QLabel* Label3 = nullptr;
  QLineEdit* Text2 = nullptr;           // message
  QLabel* Label5 = nullptr;
  QComboBox* Combo3 = nullptr;          // separator: none, "A" .. "F"
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  void ShowSpecialSettings();
  void InitSpecialLists();
  // Writes a composed code into code rCode (1..100) of the list, and shows its grid row's kind
  // and code as the list shows every stored code.
  void PutListCode(int rCode, const std::string& rStored, int rLength);

  Frm5Tone& mOwner;
};

}  // namespace tq
