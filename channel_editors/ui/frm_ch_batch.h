#pragma once
// FrmCHBatch: the batch editor. It writes chosen settings (items) into a range of the normal
// channels in one pass: stepped receive and transmit frequencies, stepped or random tones,
// fixed or counted names and one value for each other setting. The item panel chooses the
// items (kept in the item flags and their file); the value panel holds one row per item,
// shown while the item is on. Apply writes into the live list and leaves the dialog open.
//
//   frm_ch_batch.cpp         load, lists, captions, rows, item boxes, enabling rules, Apply
//   frm_ch_batch_layout.cpp  the controls and their places
#include <QDialog>
#include <array>
#include <vector>

#include "channel_editors/batch_apply.h"
#include "channel_editors/batch_values.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tq {

class FrmCHBatch : public QDialog {
  Q_OBJECT
 public:
  // Construction is the load: lists, captions, start values; the value panel is shown.
  explicit FrmCHBatch(QWidget* rParent = nullptr);

  // --- Public methods ---------------------------------------------------------------------
  void InitShowList();
  void ChangShowByLanguage();
  void ShowBatchFun();
  void SetShowData();
  std::string DefaultData(const std::string& rData, const std::string& rDef) const;
  double StepDataFre(double rData, bool rIsRx) const;
  std::string StepDataFree(const std::string& rData) const;
  std::string StepData(const std::string& rData) const;

  // --- Event handlers ---------------------------------------------------------------------
  void Check1_Click(int rIndex);
  void Check2_Click(int rIndex);
  void Check3_Click(int rIndex);
  void Text1_Change(int rIndex);
  void Text2_Change(int rIndex);
  void Text2_KeyPress(int rIndex, int& rKeyAscii);
  void Text2_LostFocus(int rIndex);
  void Text3_LostFocus();
  void Option1_Click(int rIndex);
  void Option3_Click(int rIndex);
  void Option6_Click(int rIndex);
  void Combo1_Click(int rIndex);
  void CommandFun_Click();
  void CommandSelAll_Click();
  void CommandSelNone_Click();
  void CommandApply_Click();
  void CommandClose_Click();

  // The flag byte an item box stands for, or -1 for the boxes that stand for none.
  static int ItemOfBox(int rBox);

  // --- Controls ---------------------------------------------------------------------------
  QLabel* Label1 = nullptr;  // range
  QLabel* Label2 = nullptr;  // "to"
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 2> Text1{};
  QCheckBox* Check4 = nullptr;  // clear the channels outside the range
  QPushButton* CommandApply = nullptr;
  QPushButton* CommandClose = nullptr;
  QPushButton* CommandFun = nullptr;
  QFrame* Frame1 = nullptr;  // value panel
  QFrame* Frame2 = nullptr;  // item panel
  // Item boxes; 18 and 19 stand for no offered item and stay hidden.
  std::array<QCheckBox*, 22> Check2{};
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandSelNone = nullptr;
  std::array<QLabel*, 17> Label3{};  // row labels; index 5 is not used
  std::array<QLabel*, 8> Label4{};   // labels in front of value boxes
  QLabel* Label5 = nullptr;          // custom tone
  std::array<QLineEdit*, kBatchBoxCount> Text2{};
  QLineEdit* Text3 = nullptr;        // custom tone, Hz
  std::array<QComboBox*, 16> Combo1{};
  std::array<QCheckBox*, 4> Check1{};  // transmit forbid, compander, -, reverse
  std::array<QCheckBox*, 3> Check3{};  // decode random, encode random, encode follows decode
  std::array<QRadioButton*, 2> Option2{}, Option4{}, Option5{}, Option6{}, Option7{}, Option9{},
      Option10{};
  std::array<QRadioButton*, 3> Option3{};

 private:
  void BuildControls();
  void BuildValuePanel();
  void BuildItemPanel();
  void ConnectControls();
  void InstallKeyRules();
  void PlaceLabel4();
  void ShowRow(int rItem, bool rVisible);
  void SelectOption(QRadioButton* rOption);
  void SetItemBoxes(int rValue);
  BatchValues ReadValues();

  bool IsShowFun = false;
  std::array<std::vector<QWidget*>, 22> mRows;  // each item's value row
};

}  // namespace tq
