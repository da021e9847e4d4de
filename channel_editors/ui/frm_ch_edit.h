#pragma once
// The single-channel editor: every field of channel gEditRow of the list gEditType (normal,
// limit or a hyper set), kept consistent by the field rules while the user edits, and stored
// back by OK. Construction loads the dialog without showing it, so the printout can build it
// hidden and read its captions and lists by control name and index.
#include <QDialog>
#include <array>
#include <map>
#include <string>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

struct ChannelEditValues;

class FrmCHEdit : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCHEdit(QWidget* rParent = nullptr);
  ~FrmCHEdit() override;

  // Control arrays keep the indexes of the original design; an index the design does not
  // use holds nullptr (Text1(9); Label2 and Combo1 3, 12 and 14).
  std::array<QLineEdit*, 11> Text1{};  // 0 Rx, 1 offset (hidden), 2..8 name, 10 Tx
  std::array<QLabel*, 4> Label1{};     // Rx, direction (hidden), name, Tx
  std::array<QLabel*, 18> Label2{};    // the label of the Combo1 of the same index
  std::array<QComboBox*, 18> Combo1{};
  QComboBox* Combo2 = nullptr;                // direction (hidden)
  std::array<QComboBox*, 4> Combo3{};         // decode CTCSS, encode CTCSS, decode DCS, encode DCS
  std::array<QComboBox*, 3> Combo4{};         // DTMF, 2-Tone, 5-Tone entries
  QCheckBox* Check1 = nullptr;                // Tx forbid
  std::array<QCheckBox*, 2> Check2{};         // decode, encode DCS inverted
  std::array<QCheckBox*, 2> Check4{};         // reverse, talk-around
  QCheckBox* Check5 = nullptr;                // compander
  QCheckBox* Check7 = nullptr;                // AM/FM auto (hidden)
  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text3 = nullptr;                 // custom tone in Hz
  QLabel* Label4 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // Loading.
  void InitEditCaption();
  void InitEditList();
  void LoadEditData();
  void ShowEditData();
  void ShowScanGroupItem(int rListType);
  void ShowNameItem(bool rShow);

  // Field rules.
  void ReShowSqlMode();
  void DisableEditItem();
  // rApplyAMFMRule false: the receive box is still being typed in, so FM/AM waits until
  // the box is left.
  void EnableEditItem(bool rApplyAMFMRule = true);
  void SetAMFMByFre(const std::string& rText);
  void Combo1_Click(int rIndex);
  void Check4_Click(int rIndex);
  void Text1_Change(int rIndex);
  void Text1_LostFocus(int rIndex);
  void Text3_LostFocus();

  // Commit.
  void CommandOK_Click();
  void CommandCancel_Click();
  void ModifyUFreData(int rID);
  void AddNewUFreData(int rID);

 private:
  void BuildControls();
  void PlaceControls();
  void ConnectControls();
  void InstallKeyRules();
  // Selects entry rValue, or entry 0 when the list has none, remembering the stored value
  // so that OK keeps it until the user or a rule changes that list.
  void ShowKeptIndex(QComboBox* rCombo, int rValue);
  void ShowEntryNumber(QComboBox* rCombo, int rNumber, bool rActive);
  void DropKept(QComboBox* rCombo);
  ChannelEditValues ReadControls() const;
  void WriteBack(const ChannelEditValues& rValues);
  void ApplyKept(ChannelData& rChannel) const;
  void BuildChannelFromControls(ChannelData& rChannel);

  bool mLoading = false;
  std::map<const QComboBox*, int> mKept;
  // Whether the user changed the receive or the transmit box since loading.
  bool mFrequencyEdited = false;
};

// Opens the editor modally over the active window for gEditType and gEditRow.
void ShowChannelEditor();

}  // namespace tq
