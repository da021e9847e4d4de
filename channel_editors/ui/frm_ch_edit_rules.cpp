// The single-channel editor's field rules (squelch modes, reverse against talk-around, the
// signalling entry lists, tone types, PTT-ID against AM, FM/AM by frequency, an empty receive
// box disabling the fields) and its commit: OK changes, adds or deletes the channel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "channel_editors/channel_edit_rules.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/channel_list.h"
#include "core/encodings.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {
// Each list rule below runs through SetComboIndex or SelectComboText with kOnChange.
constexpr ClickWhen kOnChange = ClickWhen::kOnChange;
// Indexes into Combo1[15], whose entries are filled in the order FM, AM.
constexpr int kFM = 0;
constexpr int kAM = 1;
}  // namespace

// --- Field rules -------------------------------------------------------------------------------

void FrmCHEdit::ReShowSqlMode() {
  // Combo1[11] is the hidden list of every squelch mode. Combo1[9] is the visible list of only the
  // modes that fit now. The current choice is first carried into the full list (entry 0 when
  // nothing is chosen). The offered list is then rebuilt and the same text is chosen again.
  QComboBox* offered = Combo1[9];
  QComboBox* all = Combo1[11];
  if (offered->currentIndex() >= 0 && !offered->currentText().isEmpty())
    SelectComboText(all, offered->currentText().toStdString(), kOnChange);
  else
    SetComboIndex(all, 0, kOnChange);
  // With reverse the radio listens on the encode tone, so that tone is the one that counts.
  QComboBox* toneType = CheckValue(Check4[0]) == 1 ? Combo1[10] : Combo1[5];
  // Entry 0 of a tone type list is the "none" entry, so any index above 0 means a CTCSS or DCS
  // tone is set.
  const bool tone = toneType->currentIndex() > 0;
  const bool signalling = Combo1[4]->currentIndex() >= 1;
  offered->clear();
  for (int mode : OfferedSqlModes(tone, signalling)) offered->addItem(all->itemText(mode));
  // The index is cleared before the reselection, so the rebuilt list starts with no choice.
  offered->setCurrentIndex(-1);
  SelectComboText(offered, all->currentText().toStdString(), kOnChange);
}

void FrmCHEdit::Check4_Click(int rIndex) {
  // Reverse and talk-around exclude each other: ticking Check4[0] clears Check4[1], and ticking
  // Check4[1] clears Check4[0]. Unticking leaves the other box alone. Either way the squelch modes
  // are rebuilt, since reverse picks which tone type counts.
  if (CheckValue(Check4[size_t(rIndex)]) == 1) SetCheckValue(Check4[size_t(1 - rIndex)], 0);
  ReShowSqlMode();
}

// Only the lists 4, 5, 7, 8, 10 and 15 have a rule here; a choice in any other Combo1 list changes
// nothing more.
void FrmCHEdit::Combo1_Click(int rIndex) {
  const int selected = Combo1[size_t(rIndex)]->currentIndex();
  switch (rIndex) {
    case 4: {  // optional signalling: its entry list, at the first entry
      // All three entry lists are hidden, and they drop their kept stored numbers, before the one
      // that belongs to the new signalling is shown.
      for (QComboBox* entries : Combo4) {
        entries->setVisible(false);
        mKept.erase(entries);
      }
      const QString text = Combo1[4]->currentText();
      if (text == "DTMF" || text == "2Tone" || text == "5Tone") {
        // The signalling list reads none, DTMF, 2Tone, 5Tone, so for example 2Tone at index 2
        // shows Combo4[1].
        QComboBox* entries = Combo4[size_t(selected - 1)];
        entries->setVisible(true);
        entries->setEnabled(true);
        // An entry list with no entries, such as a 5-Tone list with no numbers in use, is left
        // with no selection.
        entries->setCurrentIndex(entries->count() > 0 ? 0 : -1);
      }
      ReShowSqlMode();
      break;
    }
    case 5:
    case 10: {  // a tone type starts its tone or code afresh
      const size_t direction = rIndex == 5 ? 0 : 1;
      QComboBox* ctcss = Combo3[direction];
      QComboBox* dcs = Combo3[direction + 2];
      QCheckBox* invert = Check2[direction];
      if (rIndex == 10) ReShowSqlMode();
      for (QWidget* w : std::initializer_list<QWidget*>{ctcss, dcs, invert}) w->setVisible(false);
      mKept.erase(ctcss);
      mKept.erase(dcs);
      if (rIndex == 5) ReShowSqlMode();
      // Index 1 shows the CTCSS list and index 2 shows the DCS list with its invert box. Index 0
      // leaves all three hidden.
      if (selected == 1) {
        ctcss->setVisible(true);
        SetComboIndex(ctcss, 0, kOnChange);
      } else if (selected == 2) {
        dcs->setVisible(true);
        SetComboIndex(dcs, 0, kOnChange);
        invert->setVisible(true);
        invert->setEnabled(true);
        SetCheckValue(invert, 0);
      }
      break;
    }
    case 7:  // PTT-ID: the second PTT-ID list, and AM, give way
      // A PTT-ID choice sets the second PTT-ID list to entry 0. Outside loading it also moves AM
      // back to FM, so a stored record is shown as it is.
      if (selected > 0) {
        SetComboIndex(Combo1[8], 0, kOnChange);
        if (!mLoading && Combo1[15]->currentIndex() == kAM) SetComboIndex(Combo1[15], kFM, kOnChange);
      }
      break;
    case 8:
      // The reverse also holds: choosing in Combo1[8] sets Combo1[7] to entry 0 and drops its kept
      // value, so OK writes 0.
      if (selected > 0) {
        mKept.erase(Combo1[7]);
        SetComboIndex(Combo1[7], 0, kOnChange);
      }
      break;
    case 15:  // FM/AM: AM/FM auto only with FM; AM sends no PTT-ID
      Check7->setEnabled(selected == kFM);
      if (!mLoading && selected == kAM && Combo1[7]->currentIndex() > 0) {
        mKept.erase(Combo1[7]);
        SetComboIndex(Combo1[7], 0, kOnChange);
      }
      break;
    default:
      break;
  }
}

// Only a receive text that reads as 100 up to but not including 200 MHz lets FM/AM be chosen.
// "145.500" enables the list. "435.000", or text that is no number, disables it and sets FM.
void FrmCHEdit::SetAMFMByFre(const std::string& rText) {
  double mhz;
  if (ReadsAsNumber(rText, mhz) && mhz >= 100 && mhz < 200) {
    Combo1[15]->setEnabled(true);
    return;
  }
  Combo1[15]->setEnabled(false);
  SetComboIndex(Combo1[15], kFM, kOnChange);
}

namespace {
// isVisibleTo checks against the form rather than the screen, so it works while the dialog is
// built hidden and before it is shown.
void EnableIfVisible(QWidget* rControl, const QWidget* rForm, bool rEnabled) {
  if (rControl->isVisibleTo(rForm)) rControl->setEnabled(rEnabled);
}
}  // namespace

void FrmCHEdit::DisableEditItem() {
  // The receive box Text1[0] is left enabled, so typing a frequency again can enable the rest.
  for (size_t i = 1; i <= 10; ++i)
    if (Text1[i]) Text1[i]->setEnabled(false);
  for (size_t i = 0; i < Combo1.size(); ++i)
    if (Combo1[i] && i != 11) Combo1[i]->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check4[0], Check4[1], Check5, Check7, Combo2, Text3})
    w->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0], Combo4[1],
                                                    Combo4[2], Check2[0], Check2[1]})
    EnableIfVisible(w, this, false);
}

void FrmCHEdit::EnableEditItem(bool rApplyAMFMRule) {
  for (size_t i = 1; i <= 10; ++i)
    if (Text1[i]) Text1[i]->setEnabled(true);
  // While the receive box is typed in, FM/AM keeps its state until the box is left.
  for (size_t i = 0; i < Combo1.size(); ++i)
    if (Combo1[i] && i != 11 && (i != 15 || rApplyAMFMRule)) Combo1[i]->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Check1, Check4[0], Check4[1], Check5, Combo2, Text3})
    w->setEnabled(true);
  // AM/FM auto follows the FM/AM list here, whatever that list's enabled state is.
  Check7->setEnabled(Combo1[15]->currentIndex() == kFM);
  for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0], Combo4[1],
                                                    Combo4[2], Check2[0], Check2[1]})
    EnableIfVisible(w, this, true);
  Text1[0]->setEnabled(true);
  // With rApplyAMFMRule false, FM/AM keeps both its state and its enabled flag.
  if (rApplyAMFMRule) SetAMFMByFre(TextOf(Text1[0]));
}

void FrmCHEdit::Text1_Change(int rIndex) {
  if (rIndex == 0) {
    // Emptying the receive box disables the other fields. Any other text enables them without the
    // FM/AM rule, which waits for the box to lose focus.
    if (TextOf(Text1[0]).empty()) DisableEditItem();
    else EnableEditItem(false);
  }
  // Settings made while loading do not count as edits, so loading alone leaves mFrequencyEdited
  // false.
  if (!mLoading && (rIndex == 0 || rIndex == 10)) mFrequencyEdited = true;
}

void FrmCHEdit::Text1_LostFocus(int rIndex) {
  if (rIndex == 0) SetAMFMByFre(TextOf(Text1[0]));
}

void FrmCHEdit::Text3_LostFocus() { SetText(Text3, FormatToneText(TextOf(Text3))); }

// --- Commit ------------------------------------------------------------------------------------

ChannelEditValues FrmCHEdit::ReadControls() const {
  // A list with no selection reads as 0. The four tone code lists below read the raw index, so -1
  // passes through.
  auto index = [](const QComboBox* rList) { return std::max(rList->currentIndex(), 0); };
  ChannelEditValues v;
  v.rxText = TextOf(Text1[0]);
  v.txText = TextOf(Text1[10]);
  v.offsetText = TextOf(Text1[1]);
  v.shiftIndex = index(Combo2);
  for (size_t i = 0; i < 7; ++i) v.nameChars[i] = Text1[i + 2]->text().toLatin1().toStdString();
  v.toneText = TextOf(Text3);
  v.step = index(Combo1[0]);
  v.wn = index(Combo1[1]);
  v.power = index(Combo1[2]);
  v.deType = index(Combo1[5]);
  v.enType = index(Combo1[10]);
  v.scramble = index(Combo1[6]);
  v.busyLock = index(Combo1[13]);
  v.scanMode = index(Combo1[16]);
  v.group = index(Combo1[17]);
  v.amfm = index(Combo1[15]);
  v.pttId = index(Combo1[7]);
  v.sqlMode = index(Combo1[11]);
  v.optSigText = Combo1[4]->currentText().toStdString();
  v.deCtcss = Combo3[0]->currentIndex();
  v.enCtcss = Combo3[1]->currentIndex();
  v.deCdcss = Combo3[2]->currentIndex();
  v.enCdcss = Combo3[3]->currentIndex();
  v.dtmfCode = Combo4[0]->currentIndex();
  int number = 0;
  // The two- and five-tone numbers are read from the entry text, not the index. The field is only
  // set when GetComboNumber succeeds.
  if (GetComboNumber(Combo4[1], number, 0)) v.twoToneNo = number;
  if (GetComboNumber(Combo4[2], number, 0)) v.fiveToneNo = number;
  v.txForbid = CheckValue(Check1);
  v.deInvert = CheckValue(Check2[0]);
  v.enInvert = CheckValue(Check2[1]);
  v.reverse = CheckValue(Check4[0]);
  v.talkAround = CheckValue(Check4[1]);
  v.compander = CheckValue(Check5);
  v.amfmAuto = CheckValue(Check7);
  return v;
}

void FrmCHEdit::WriteBack(const ChannelEditValues& rValues) {
  // The frequency, shift, offset and tone texts held in values after the channel is built are
  // shown again in their boxes.
  SetText(Text1[0], rValues.rxText);
  SetText(Text1[10], rValues.txText);
  SetComboIndex(Combo2, rValues.shiftIndex, kOnChange);
  SetText(Text1[1], rValues.offsetText);
  SetText(Text3, rValues.toneText);
}

// Values the record held outside their lists stay, unless the user or a rule changed the list.
void FrmCHEdit::ApplyKept(ChannelData& rChannel) const {
  // Each list is paired with the record field its index is stored in. A kept value found for a
  // list replaces what the build wrote for that field. For example, a stored step of 12 with ten
  // entries shows entry 0, and 12 is still written back unless the list was changed.
  const std::pair<const QComboBox*, int16_t ChannelData::*> fields[] = {
      {Combo1[0], &ChannelData::StepIndex},  {Combo1[1], &ChannelData::WN},
      {Combo1[5], &ChannelData::De_CTC_Type}, {Combo1[10], &ChannelData::En_CTC_Type},
      {Combo1[7], &ChannelData::PTTID},      {Combo3[0], &ChannelData::De_CTCSS},
      {Combo3[1], &ChannelData::En_CTCSS},   {Combo3[2], &ChannelData::De_CDCSS},
      {Combo3[3], &ChannelData::En_CDCSS},   {Combo4[0], &ChannelData::DTMFCodeNo},
      {Combo4[1], &ChannelData::TwoToneNo},  {Combo4[2], &ChannelData::FiveToneNo}};
  for (auto [list, field] : fields) {
    auto kept = mKept.find(list);
    if (kept != mKept.end()) rChannel.*field = int16_t(kept->second);
  }
}

void FrmCHEdit::BuildChannelFromControls(ChannelData& rChannel) {
  // sqlMode is read from the full list, so that list is first set to the offered choice.
  SelectComboText(Combo1[11], Combo1[9]->currentText().toStdString(), kOnChange);
  ChannelEditValues values = ReadControls();
  // The stored frequencies are kept only when neither frequency box was edited, the record is in
  // use and the channel exists.
  values.keepFrequencies = !mFrequencyEdited && rChannel.Used == 1 && ChannelExists(gEditRow);
  BuildEditedChannel(rChannel, values, gEditType, gEditRow);
  // This runs after the build so that kept values win over the shown indexes.
  ApplyKept(rChannel);
  WriteBack(values);
}

void FrmCHEdit::ModifyUFreData(int rID) {
  ChannelData channel;
  if (!GetShownChannel(rID, channel)) {
    MsgBox("No Find Data!");
    return;
  }
  // A name that reads the same keeps its stored form (an empty name stays a zero character
  // and blanks rather than seven blanks).
  const Text<7> storedName = channel.Name;
  BuildChannelFromControls(channel);
  // Names are compared by Str(), so only a changed name replaces the stored bytes.
  if (channel.Name.Str() == storedName.Str()) channel.Name = storedName;
  PutShownChannel(rID, channel);
}

void FrmCHEdit::AddNewUFreData(int rID) {
  // The new record starts value-initialised; only the number and in-use flag are set before the
  // build.
  ChannelData channel{};
  channel.No = int16_t(rID);
  channel.Used = 1;
  BuildChannelFromControls(channel);
  PutShownChannel(rID, channel);
}

void FrmCHEdit::CommandOK_Click() {
  // The tone text is formatted first, as leaving the box would format it.
  SetText(Text3, FormatToneText(TextOf(Text3)));
  if (!IsEditRowInRange(gEditType, gEditRow)) {
    MsgBox("Channel ID Error!");
    Text1[0]->setFocus();
    return;
  }
  // Only an empty receive box deletes; a text that is no frequency is refused.
  const std::string rx = TextOf(Text1[0]);
  if (!rx.empty() && !ReadsAsNumber(rx)) {
    MsgBox(NotAFrequencyMessage(), kMsgOkOnly | kMsgExclamation);
    Text1[0]->setFocus();
    Text1[0]->selectAll();
    return;
  }
  // An empty receive box on a channel that does not exist stores nothing. The grid is still
  // refreshed and the dialog still closes with accept.
  const bool exists = ChannelExists(gEditRow);
  if (!rx.empty()) {
    if (exists) ModifyUFreData(gEditRow);
    else AddNewUFreData(gEditRow);
  } else if (exists) {
    DeleteChannel(gEditRow, gEditType);
  }
  ReShowGrid(0, gEditRow, 0);
  // References are renumbered after each change, addition or deletion, before the dialog closes.
  RenumberChannelRefs();
  accept();
}

void FrmCHEdit::CommandCancel_Click() { reject(); }

}  // namespace tq
