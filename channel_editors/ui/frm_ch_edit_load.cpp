// Loading of the single-channel editor: the record of gEditType and gEditRow into
// gEditChannel, the rows each list shows, and the record into the controls, each setting
// running its field rule as a user's change would.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "channel_editors/channel_edit_rules.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/value_setters.h"

namespace tq {

namespace {
constexpr ClickWhen kOnChange = ClickWhen::kOnChange;

// The index of a value shown "by GetComboItem": the value when the list has that entry,
// else entry 0.
int IndexOrFirst(const QComboBox* rCombo, int rValue) { return rValue >= 0 && rValue < rCombo->count() ? rValue : 0; }
}  // namespace

void FrmCHEdit::LoadEditData() {
  const int listType = gEditType;
  if (listType >= 0 && listType <= 3) {
    gEditRow = EditRowOnLoad(listType, gEditRow);
    gEditChannel = LoadEditChannel(gEditRow);
    ShowNameItem(listType < 2);
  }
  ShowScanGroupItem(listType);
  ShowEditData();
}

void FrmCHEdit::ShowScanGroupItem(int rListType) {
  for (int i : {16, 17}) {
    Label2[size_t(i)]->setVisible(!IsHyperList(ListKind(rListType)));
    Combo1[size_t(i)]->setVisible(!IsHyperList(ListKind(rListType)));
  }
}

void FrmCHEdit::ShowNameItem(bool rShow) {
  Label1[2]->setVisible(rShow);
  for (int i = 2; i <= 8; ++i) Text1[size_t(i)]->setVisible(rShow);
}

void FrmCHEdit::ShowKeptIndex(QComboBox* rCombo, int rValue) {
  if (rValue >= 0 && rValue < rCombo->count()) {
    mKept.erase(rCombo);
    SetComboIndex(rCombo, rValue, kOnChange);
  } else {
    SetComboIndex(rCombo, 0, kOnChange);
    mKept[rCombo] = rValue;
  }
}

// The entry list of the signalling in use shows the stored number, or its first entry when
// that number is not in use; the other two lists keep their stored numbers out of sight.
void FrmCHEdit::ShowEntryNumber(QComboBox* rCombo, int rNumber, bool rActive) {
  const int index = rCombo->findText(QString::number(rNumber), Qt::MatchExactly);
  if (index >= 0 || rActive) {
    mKept.erase(rCombo);
    SetComboIndex(rCombo, index >= 0 ? index : 0, kOnChange);
  } else {
    mKept[rCombo] = rNumber;
  }
}

void FrmCHEdit::DropKept(QComboBox* rCombo) {
  if (!mLoading) mKept.erase(rCombo);
}

void FrmCHEdit::ShowEditData() {
  ChannelData& c = gEditChannel;
  for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0], Combo4[1],
                                                    Combo4[2], Check2[0], Check2[1], Combo1[11], Label2[11]})
    w->setVisible(false);
  mKept.clear();
  mFrequencyEdited = false;

  SetText(Text1[0], EditRxText(c.RxFre));
  SetComboIndex(Combo2, IndexOrFirst(Combo2, c.ShiftDir), kOnChange);
  SetText(Text1[1], StoredToOffsetText(c.OffsetFre.Raw()));
  SetText(Text1[10], EditTxText(TextOf(Text1[0]), TextOf(Text1[1]), Combo2->currentIndex()));

  const std::string name = TrimNullStr(c.Name.Raw());
  for (size_t i = 0; i < 7; ++i) SetText(Text1[i + 2], i < name.size() ? name.substr(i, 1) : std::string());

  ShowKeptIndex(Combo1[0], c.StepIndex);
  ShowKeptIndex(Combo1[1], c.WN == 2 ? 1 : c.WN);
  if (c.Power > 3) c.Power = 0;
  SetComboIndex(Combo1[2], IndexOrFirst(Combo1[2], c.Power), kOnChange);
  SetComboIndex(Combo1[4], c.OptSig >= 1 && c.OptSig <= 3 ? c.OptSig : 0, kOnChange);
  ShowKeptIndex(Combo1[5], c.De_CTC_Type);
  ShowKeptIndex(Combo1[10], c.En_CTC_Type);
  SetComboIndex(Combo1[6], IndexOrFirst(Combo1[6], c.Scramble), kOnChange);
  ShowKeptIndex(Combo1[7], c.PTTID);
  SetComboIndex(Combo1[13], IndexOrFirst(Combo1[13], c.BusyLock), kOnChange);
  SetCheckValue(Check1, c.TxForbid);
  SetCheckValue(Check4[0], c.Reverse);
  SetCheckValue(Check4[1], c.TalkAround);
  ReShowSqlMode();
  // The stored squelch mode is matched once reverse is set, since reverse decides which
  // tone the modes offered follow.
  SelectComboText(Combo1[9], GetComboItemOr(c.SqlMode, Combo1[11], 0), kOnChange);
  SetCheckValue(Check5, c.Compander);
  SetComboIndex(Combo1[16], IndexOrFirst(Combo1[16], c.ScanMode), kOnChange);
  SetComboIndex(Combo1[17], IndexOrFirst(Combo1[17], c.Group), kOnChange);

  ShowKeptIndex(Combo4[0], c.DTMFCodeNo);
  ShowEntryNumber(Combo4[1], c.TwoToneNo, c.OptSig == 2);
  ShowEntryNumber(Combo4[2], c.FiveToneNo, c.OptSig == 3);

  // Both tone lists of each direction hold the stored values; the tone types above showed the
  // one of their type.
  ShowKeptIndex(Combo3[0], c.De_CTCSS);
  ShowKeptIndex(Combo3[2], c.De_CDCSS);
  ShowKeptIndex(Combo3[1], c.En_CTCSS);
  ShowKeptIndex(Combo3[3], c.En_CDCSS);
  SetCheckValue(Check2[0], c.De_DCSInvert);
  SetCheckValue(Check2[1], c.En_DCSInvert);

  SetComboIndex(Combo1[15], IndexOrFirst(Combo1[15], c.AMFM), kOnChange);
  SetCheckValue(Check7, c.AMFMAuto);
  SetText(Text3, FormatNumber(c.DefCTCSS / 10.0, "#.0"));

  const std::string rx = TrimNullStr(c.RxFre.Raw());
  if (!rx.empty() && rx != "FFFFFFFFF") EnableEditItem();
  else DisableEditItem();
}

}  // namespace tq
