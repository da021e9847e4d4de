// The 5-Tone dialog's data: showing the edit copy in the controls and the grid, storing them
// back, the own ID and PTT-ID boxes, the buttons, OK and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/channel_list.h"
#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/value_setters.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/flex_grid.h"
#include "five_tone/code_rules.h"
#include "five_tone/tone_standards.h"
#include "five_tone/ui/five_tone_texts.h"
#include "five_tone/ui/frm_5tone.h"
#include "five_tone/ui/frm_5tone_def_ts.h"
#include "five_tone/ui/frm_special.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// Stored tone times from 30 to 100 are shown as they are. Any other value, such as 25, shows the
// default and is kept so it can be written back.
constexpr int kMinToneTime = 30;
constexpr int kMaxToneTime = 100;
bool IsToneTime(int rValue) { return rValue >= kMinToneTime && rValue <= kMaxToneTime; }

// The number of a list's selected text (tone times, off-or-number lists).
int NumberOfSelected(const QComboBox* rCombo, int rDefault) {
  // rDefault is the starting value handed to GetComboNumber.
  int value = rDefault;
  GetComboNumber(rCombo, value, 0);
  return value;
}

}  // namespace

// --- Out-of-range stored values -----------------------------------------------------------

void Frm5Tone::SelectKept(QComboBox* rCombo, int rStored, int rIndex) {
  // If the index fits the list, any kept value for the list is dropped. Otherwise entry 0 is shown
  // and the stored value is remembered against it. Example: Standard 9 on a five-entry list shows
  // entry 0, and mKept holds {9, 0}.
  if (rIndex >= 0 && rIndex < rCombo->count()) {
    mKept.erase(rCombo);
    SetComboIndex(rCombo, rIndex);
    return;
  }
  SetComboIndex(rCombo, 0);
  mKept[rCombo] = {rStored, 0};
}

void Frm5Tone::SelectKeptText(QComboBox* rCombo, int rStored, bool rInList, const std::string& rText,
                              const std::string& rShownInstead) {
  SelectComboText(rCombo, rInList ? rText : rShownInstead);
  // shownIndex is read after the selection, so it is the index of rShownInstead, which is the
  // entry StoredChoice later compares against.
  if (rInList) mKept.erase(rCombo);
  else mKept[rCombo] = {rStored, rCombo->currentIndex()};
}

int Frm5Tone::StoredChoice(QComboBox* rCombo, int rFromControl) const {
  const auto kept = mKept.find(rCombo);
  // The kept value wins only while the current index still equals the index shown in its place.
  // Once another entry is selected, the control's value is stored.
  if (kept != mKept.end() && rCombo->currentIndex() == kept->second.shownIndex) return kept->second.stored;
  return rFromControl;
}

void Frm5Tone::ForgetKeptCell(int rRow, int rCol) { mKeptCells.erase({rRow, rCol}); }

// --- Show ---------------------------------------------------------------------------------

void Frm5Tone::ShowFiveToneData() {
  // f is the edit copy itself, not a copy, so the corrections below (Timing4 and CodeLength)
  // change gSignalEdit as well as the controls.
  FiveToneData& f = gSignalEdit.FiveTone;
  SetText(Text2, f.OwnID.Str());
  // Combo1[3] is set after this, so the stored tone time replaces the default the standard has
  // just put there.
  SelectKept(Combo1[1], f.Standard, f.Standard);  // sets the table and the default tone time
  SelectKept(Combo1[2], f.DecodeResponse, f.DecodeResponse);
  SelectKeptText(Combo1[3], f.ToneTime, IsToneTime(f.ToneTime), std::to_string(f.ToneTime),
                 std::to_string(kDefaultToneTime));
  // These lists are chosen by text and saved by index. Example: Timing2 3 selects "30", and
  // SaveFiveToneData stores the index plus one.
  SelectComboText(Combo1[4], std::to_string(f.Timing2 * 10));
  // Timing1 is shown in tenths: a stored 15 selects "1.5".
  SelectComboText(Combo1[5], FormatNumber(f.Timing1 / 10.0, "#0.0"));
  SelectComboText(Combo1[6], std::to_string(f.Timing3 * 10));
  // A Timing4 of 4 or less counts as off. It is reset to 0 in the edit copy, and entry 0 is shown.
  if (f.Timing4 > 4) {
    SelectComboText(Combo1[7], std::to_string(f.Timing4));
  } else {
    f.Timing4 = 0;
    SetComboIndex(Combo1[7], 0);
  }
  SelectComboText(Combo1[8], std::to_string(f.FirstDigitDelay * 10));
  SelectComboText(Combo1[9], std::to_string(f.PauseTime * 10));
  // A pause digit from 1 to 15 selects its hex character (10 shows "A"). A value of 0 selects
  // entry 0.
  const bool pauseDigit = f.PauseDigit > 0 && f.PauseDigit < 16;
  if (f.PauseDigit == 0) SetComboIndex(Combo1[10], 0);
  else SelectComboText(Combo1[10], pauseDigit ? std::string(1, "0123456789ABCDEF"[f.PauseDigit]) : "");
  // The pause time can be set only while a pause digit is chosen.
  Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
  // The decode time is taken from the dialog's own member, not from the edit copy.
  SetComboIndex(Combo1[11], mDecodeTime);
  SetComboIndex(Combo1[12], f.FirstCodeDelay);
  // A side tone other than 0 or 1 is remembered, so saving writes it back unchanged whatever the
  // check box shows.
  mKeptSideTone = (f.SideTone == 0 || f.SideTone == 1) ? -1 : f.SideTone;
  SetCheckValue(Check1, f.SideTone);

  SetComboIndex(Combo6, 0);

  MSHFlexGrid1->SetRedraw(false);
  for (int k = 1; k <= 100; ++k) {
    // A code length beyond what the list can hold is reset to 0 in the edit copy before the row is
    // shown.
    if (f.Codes[size_t(k)].CodeLength > kListCodeDigits) f.Codes[size_t(k)].CodeLength = 0;
    ShowCodeRow(k);
  }
  MSHFlexGrid1->SetRedraw(true);

  ShowPttCode(0, f.PttIdBegin);
  ShowPttCode(1, f.PttIdEnd);
}

void Frm5Tone::ShowCodeRow(int rCode) {
  const FiveToneCode& code = gSignalEdit.FiveTone.Codes[size_t(rCode)];
  FlexGrid* grid = MSHFlexGrid1;
  const int row = rCode;
  // The row's kept cells are cleared first, so showing it again never leaves a stale kept value.
  // They are set again below if they are still out of range.
  for (int col = kColStandard; col <= kColToneTime; ++col) ForgetKeptCell(row, col);
  // An empty code shows the first standard and the default tone time. These cell texts are what
  // SaveCodeRow reads back for the row.
  if (code.Empty != 0) {
    grid->SetTextMatrix(row, kColKind, "");
    grid->SetTextMatrix(row, kColCode, "");
    grid->SetTextMatrix(row, kColStandard, QString::fromStdString(GetComboItem(Combo2, 0)));
    grid->SetTextMatrix(row, kColToneTime, QString::number(kDefaultToneTime));
    grid->SetTextMatrix(row, kColName, "");
    return;
  }
  ShowCodeColumns(rCode);
  // If the standard is out of range, the stored number is kept, so SaveCodeRow writes it back
  // whatever the cell shows.
  if (code.Standard >= kFiveToneStandardCount) mKeptCells[{row, kColStandard}] = code.Standard;
  grid->SetTextMatrix(row, kColStandard, QString::fromStdString(GetComboItem(Combo2, code.Standard)));
  if (!IsToneTime(code.ToneTime)) mKeptCells[{row, kColToneTime}] = code.ToneTime;
  grid->SetTextMatrix(row, kColToneTime, QString::number(IsToneTime(code.ToneTime) ? code.ToneTime : kDefaultToneTime));
  grid->SetTextMatrix(row, kColName, RecordText(code.Name.Str()));
}

void Frm5Tone::ShowCodeColumns(int rCode) {
  const FiveToneCode& code = gSignalEdit.FiveTone.Codes[size_t(rCode)];
  const ListCodeDisplay shown =
      ListCodeDisplayOf(code, TextOf(Text2), OptionText(60073).toStdString(), OptionText(60084).toStdString());
  // If the display sets no kind, the kind column keeps its current text.
  if (shown.setsKind) MSHFlexGrid1->SetTextMatrix(rCode, kColKind, QString::fromStdString(shown.kind));
  // The language's label and the record's characters, each read in its own encoding.
  MSHFlexGrid1->SetTextMatrix(rCode, kColCode,
                              RecordText(shown.code) + QString::fromStdString(shown.label) + RecordText(shown.message));
}

void Frm5Tone::ShowPttCode(int rIndex, FiveToneCode& rCode) {
  if (rCode.CodeLength > kListCodeDigits) rCode.CodeLength = 0;
  // The box holds what the 16-byte slot carries: a longer stored code shows cut to it.
  SetText(Text4[size_t(rIndex)], FitCodeToLength(TrimBlanks(rCode.Code.Raw()), rCode.CodeLength).substr(0, kPttIdCodeDigits));
  // Combo5 is set after this, so the stored tone time replaces the standard's default.
  SelectKept(Combo4[size_t(rIndex)], rCode.Standard, rCode.Standard);  // sets the default tone time
  SelectKeptText(Combo5[size_t(rIndex)], rCode.ToneTime, IsToneTime(rCode.ToneTime), std::to_string(rCode.ToneTime),
                 std::to_string(kDefaultToneTime));
}

// --- Save ---------------------------------------------------------------------------------

void Frm5Tone::SaveFiveToneData() {
  FiveToneData& f = gSignalEdit.FiveTone;
  const std::string ownID = TextOf(Text2);
  // The own ID is padded with blanks to the slot's size, while OwnIDLength counts only the typed
  // characters.
  f.OwnID.Set(PadWithBlanks(ownID, f.OwnID.Size()));
  f.OwnIDLength = uint8_t(ownID.size());

  f.Standard = uint8_t(StoredChoice(Combo1[1], Combo1[1]->currentIndex()));
  f.DecodeResponse = uint8_t(StoredChoice(Combo1[2], Combo1[2]->currentIndex()));
  f.ToneTime = uint8_t(StoredChoice(Combo1[3], NumberOfSelected(Combo1[3], kDefaultToneTime)));
  // These are the inverse of the show: index plus one for Timing2 and Timing3, the plain index for
  // Timing1. Example: index 2 stores 3, which shows as "30" next time.
  f.Timing2 = uint8_t(Combo1[4]->currentIndex() + 1);
  f.Timing1 = uint8_t(Combo1[5]->currentIndex());
  f.Timing3 = uint8_t(Combo1[6]->currentIndex() + 1);
  // Entry 0 stores 0 (off); any other entry stores the number in its text.
  f.Timing4 = uint8_t(Combo1[7]->currentIndex() <= 0 ? 0 : NumberOfSelected(Combo1[7], 0));
  f.FirstDigitDelay = int16_t(Combo1[8]->currentIndex() + 1);
  // The first character of the entry is read as a hex digit, so "A" stores 10.
  f.PauseDigit = int16_t(Combo1[10]->currentIndex() <= 0 ? 0 : HexDigitValue(Combo1[10]->currentText().toStdString()[0]));
  f.PauseTime = int16_t(Combo1[9]->currentIndex());
  mDecodeTime = Combo1[11]->currentIndex();  // reaches the live data at OK
  f.FirstCodeDelay = int16_t(Combo1[12]->currentIndex());
  f.SideTone = int16_t(mKeptSideTone >= 0 ? mKeptSideTone : CheckValue(Check1));

  SavePttCode(0, f.PttIdBegin);
  SavePttCode(1, f.PttIdEnd);
  // All 100 rows are read back from the grid, including rows that were never edited.
  for (int k = 1; k <= 100; ++k) SaveCodeRow(k);
}

void Frm5Tone::SaveCodeRow(int rCode) {
  FiveToneData& f = gSignalEdit.FiveTone;
  FiveToneCode& code = f.Codes[size_t(rCode)];
  const int row = rCode;
  // SaveFiveToneData has already written Text2 into f.OwnID, so both arguments carry the same own
  // ID. The first one is padded to the slot.
  BindListCodeToOwnID(code, f.OwnID.Raw(), TextOf(Text2));

  const std::string standard = MSHFlexGrid1->TextMatrix(row, kColStandard).toStdString();
  const auto keptStandard = mKeptCells.find({row, kColStandard});
  // A kept standard wins. Otherwise the cell text is looked up in Combo2, with 0 as the fallback.
  code.Standard = uint8_t(keptStandard != mKeptCells.end() ? keptStandard->second : ComboIndexOf(Combo2, standard, 0));

  const auto keptTime = mKeptCells.find({row, kColToneTime});
  double toneTime = 0;
  const bool isNumber = ReadsAsNumber(MSHFlexGrid1->TextMatrix(row, kColToneTime).toStdString(), toneTime);
  if (keptTime != mKeptCells.end()) code.ToneTime = uint8_t(keptTime->second);
  else code.ToneTime = uint8_t(isNumber && IsToneTime(int(RoundHalfEven(toneTime))) ? int(RoundHalfEven(toneTime)) : kDefaultToneTime);

  code.Name.Set(TrimNullStr(RecordBytes(MSHFlexGrid1->TextMatrix(row, kColName))));
}

void Frm5Tone::SavePttCode(int rIndex, FiveToneCode& rCode) {
  // The stored PTT code and its length both come from the formatted text, not the raw box.
  const std::string stored = FormatFiveToneCode(TextOf(Text4[size_t(rIndex)]), TextOf(Text2));
  rCode.Code.Set(stored);
  rCode.CodeLength = uint8_t(stored.size());
  QComboBox* standard = Combo4[size_t(rIndex)];
  QComboBox* toneTime = Combo5[size_t(rIndex)];
  rCode.Standard = uint8_t(StoredChoice(standard, standard->currentIndex()));
  rCode.ToneTime = uint8_t(StoredChoice(toneTime, NumberOfSelected(toneTime, kDefaultToneTime)));
}

// --- Own ID and PTT-ID boxes ----------------------------------------------------------------

void Frm5Tone::Text2_LostFocus() {
  // During construction and while the dialog is hidden, leaving the box checks nothing.
  if (!FormLoaded || !isVisible()) return;
  QWidget* next = focusWidget();
  // Cancel always closes; OK checks the own ID itself, so the message is not shown twice.
  if (next == CommandCancel) return;
  const std::string ownID = TextOf(Text2);
  if (int(ownID.size()) < kOwnIDChars) {
    if (next == CommandOK) return;
    RefuseShortOwnID();
    return;
  }
  FiveToneData& f = gSignalEdit.FiveTone;
  // The old ID is captured before the overwrite, because ApplyOwnIDToCodes needs it to rewrite the
  // codes.
  mPreviousOwnID = f.OwnID.Str();
  f.OwnID.Set(PadWithBlanks(ownID, f.OwnID.Size()));
  // The show below rewrites the rows: a code editor hidden by a scroll must not commit its
  // old text over them later, so it is dropped as well.
  if (!Text3->isHidden()) SaveGridCell(CurTone5Row, CurTone5Col);
  ForgetOpenCodeCell(CurTone5Row);
  // The controls are saved before the codes are rewritten, so the show that follows does not drop
  // unsaved edits.
  SaveFiveToneData();
  ApplyOwnIDToCodes();
  ShowFiveToneData();
}

// Taking the focus back refuses the leave: the click that tried to leave the box does
// nothing (the input filter drops it), so no cell editor opens behind the message. The text
// is selected here as well, since a window that is not yet active again after the message
// gives the box the focus without a focus event of its own.
void Frm5Tone::RefuseShortOwnID() {
  MsgBox(MsgText("900C").toStdString());
  Text2->setFocus();
  Text2->selectAll();
}

void Frm5Tone::ApplyOwnIDToCodes() {
  FiveToneData& f = gSignalEdit.FiveTone;
  const std::string ownID = TextOf(Text2);
  // The rewrite covers all 100 list codes and both PTT codes.
  for (int k = 1; k <= 100; ++k) ApplyOwnIDToCode(f.Codes[size_t(k)], ownID, mPreviousOwnID);
  ApplyOwnIDToCode(f.PttIdBegin, ownID, mPreviousOwnID);
  ApplyOwnIDToCode(f.PttIdEnd, ownID, mPreviousOwnID);
}

void Frm5Tone::Text4_LostFocus(int rIndex) {
  QLineEdit* box = Text4[size_t(rIndex)];
  // The same formatter as SavePttCode is used, so the box already shows what will be stored.
  SetText(box, FormatFiveToneCode(TextOf(box), TextOf(Text2)));
}

// --- Lists and buttons ----------------------------------------------------------------------

void Frm5Tone::Combo1_Click(int rIndex) {
  if (rIndex == 1) {
    ShowStandardTable(Combo1[1]->currentText());
    SelectComboText(Combo1[3], std::to_string(DefaultToneTimeOf(Combo1[1]->currentText().toStdString())));
  } else if (rIndex == 10) {
    Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
  }
}

void Frm5Tone::Combo4_Click(int rIndex) {
  const QString name = Combo4[size_t(rIndex)]->currentText();
  SelectComboText(Combo5[size_t(rIndex)], std::to_string(DefaultToneTimeOf(name.toStdString())));
  ShowStandardTable(name);
}

// The special-call buttons: the grid row's code, the PTT ID begin code, the end code.
void Frm5Tone::Command1_Click() {
  // The open code editor is committed, hidden and released, so the special-call dialog sees the
  // typed code and nothing is committed over its result.
  if (!Text3->isHidden()) {
    SaveGridCell(CurTone5Row, CurTone5Col);
    Text3->hide();
    CurTone5Row = 0;
  }
  // FrmSpecial reads gSpecialKind to decide which code it composes.
  gSpecialKind = 0;
  OpenSpecialCall();
}
void Frm5Tone::Command2_Click() {
  gSpecialKind = 1;
  OpenSpecialCall();
}
void Frm5Tone::Command3_Click() {
  gSpecialKind = 2;
  OpenSpecialCall();
}

void Frm5Tone::OpenSpecialCall() {
  FrmSpecial special(*this);
  special.exec();
}

void Frm5Tone::Command4_Click() {
  Frm5ToneDefTS tones;
  tones.exec();
  // The user tones may have changed, so the table of the current standard is shown again.
  ShowStandardTable(Combo1[1]->currentText());
}

void Frm5Tone::CommandOK_Click() {
  // The length must be exactly kOwnIDChars.
  if (TextOf(Text2).size() != size_t(kOwnIDChars)) {
    RefuseShortOwnID();
    return;
  }
  SaveGridCell(CurTone5Row, CurTone5Col);
  SaveFiveToneData();
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  // If this check fails, the dialog stays open. The edit copy already holds the saved controls,
  // but the live data is untouched.
  if (!IsInfoKillStunWakenOK()) return;
  // Only from here is the live data changed: the whole signal block is copied from the edit copy.
  gRadioData.Signal = gSignalEdit;
  gRadioData.FiveToneDecodeTime = uint8_t(mDecodeTime);
  // The references are fixed after the copy, so they read the new codes.
  FixChannelSignalRefs();
  FixAlertFiveToneRef();
  accept();
}

// Cancel leaves gRadioData as it was.
void Frm5Tone::CommandCancel_Click() { reject(); }

}  // namespace tq
