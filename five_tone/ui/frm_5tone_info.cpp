// The 5-Tone dialog's info-code frame: one of the 16 info codes at a time, its decode
// function with the response list and name box that follow from it, and the kill, stun and
// wake check at OK.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "core/fixed_text.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "five_tone/code_rules.h"
#include "five_tone/info_codes.h"
#include "five_tone/ui/five_tone_texts.h"
#include "five_tone/ui/frm_5tone.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// Functions 0 (none) and 6 carry no name.
bool FunctionHasName(int rFunction) { return rFunction != 0 && rFunction != 6; }

}  // namespace

void Frm5Tone::Combo6_Click() {
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  CurInfoCodeID = Combo6->currentIndex() + 1;
  Frame3->setTitle(LangText(3005) + Combo6->currentText());
  ShowInfoCode();
}

void Frm5Tone::ShowInfoCode() {
  const FiveToneInfoCode& info = gSignalEdit.FiveTone.InfoCodes[size_t(Combo6->currentIndex() + 1)];
  SelectKept(Combo7[0], info.DecodeFunction, info.DecodeFunction);  // sets the response list and name box
  SelectKept(Combo7[1], info.DecodeResponse, info.DecodeResponse);
  SetText(Text5, InfoCodeText(info));
  SetText(Text7, FunctionHasName(Combo7[0]->currentIndex()) ? info.Name.Str() : "");
}

void Frm5Tone::SaveInfoCode(int rID) {
  FiveToneInfoCode& info = gSignalEdit.FiveTone.InfoCodes[size_t(rID)];
  info.DecodeFunction = uint8_t(StoredChoice(Combo7[0], Combo7[0]->currentIndex()));
  info.DecodeResponse = uint8_t(StoredChoice(Combo7[1], Combo7[1]->currentIndex()));
  // Hexadecimal digits only, whatever reached the box.
  const std::string code = HexDigitsOnly(TextOf(Text5)).substr(0, kInfoCodeDigits);
  info.Code.Set(PadWithBlanks(code, info.Code.Size()));
  info.CodeLength = uint8_t(code.size());
  info.Name.Set(PadWithBlanks(TrimNullStr(TextOf(Text7)), info.Name.Size()));
}

void Frm5Tone::Combo7_Click(int rIndex) {
  if (rIndex != 0) return;
  const int function = Combo7[0]->currentIndex();
  const int remembered = Combo7[1]->currentIndex();
  FillResponseList(kDecodeResponseCount);
  SetComboIndex(Combo7[1], remembered);
  if (function == 2 || function == 6 || function == 7) {
    SetComboIndex(Combo7[1], 0);
    Combo7[1]->setEnabled(false);
  } else if (function == 1) {
    Combo7[1]->setEnabled(true);
    FillResponseList(2);
    SetComboIndex(Combo7[1], 0);
  } else if (function >= kFunctionKill && function <= kFunctionWake) {
    SetComboIndex(Combo7[1], 2);
    Combo7[1]->setEnabled(false);
  } else {
    Combo7[1]->setEnabled(true);
  }
  const bool named = FunctionHasName(function);
  Text7->setEnabled(named);
  if (!named) SetText(Text7, "");
}

bool Frm5Tone::IsInfoKillStunWakenOK() {
  const KillStunWakeCheck check = CheckKillStunWake(gSignalEdit.FiveTone.InfoCodes, gSignalEdit.FiveTone.OwnID.Str());
  for (int key : check.messageKeys) MsgBox(OptionText(key).toStdString());
  return check.ok;
}

}  // namespace tq
