#pragma once
// The options dialog: the radio's function options (the option block of the signalling data,
// edited on the copy gOptionEdit) and three option words of the radio data (beep tone,
// external speaker, repeater PTT), written straight back at OK. Construction loads it from
// the data, so the printout can build it hidden and read its controls by name and index.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class FrmOption : public QDialog {
  Q_OBJECT
 public:
  explicit FrmOption(QWidget* rParent = nullptr);

  // 1 shows the password caption and box; any other value hides both.
  void EnablePassWord(int rValue);

  void Combo1_Click(int rIndex);
  void Check1_Click(int rIndex);
  void Check2_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // Lists 0 to 28; list 12 and its caption are hidden, list 18 (the further choice of display
  // mode 1) shows only while list 0 shows item 1, and its caption Label1[18] never shows.
  std::array<QComboBox*, 29> Combo1{};
  std::array<QLabel*, 29> Label1{};
  // Check boxes 0 to 9; 2 to 5 are hidden.
  std::array<QCheckBox*, 10> Check1{};
  // The welcome text, one character per box; the user sees boxes 0 to 6.
  std::array<QLineEdit*, 14> Text1{};
  QLabel* Label2 = nullptr;
  QCheckBox* Check2 = nullptr;  // power-on password switched on
  QLabel* Label3 = nullptr;
  QLineEdit* Text2 = nullptr;   // power-on password
  QLabel* Label4 = nullptr;     // caption of the colour box Text3; both never shown
  QLineEdit* Text3 = nullptr;
  std::array<QLabel*, 2> Label5{};
  std::array<QLineEdit*, 2> Text4{};  // scrambler frequencies in Hz
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void BuildControls();
  void ConnectHandlers();
  void InitOptionCaptions();
  void InitOptionLists();
  void ShowOptionData();

  bool mLoaded = false;
};

}  // namespace tq
