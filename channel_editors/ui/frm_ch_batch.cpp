/*
 * Runs the batch editor's behaviour: loading, filling the lists, captions and panel switching, row
 * visibility, the item boxes, the typing and leaving rules of the value boxes, the enabling rules
 * between controls, and Apply. Construction builds and wires the controls, then fills the lists,
 * applies the captions and sets start values, in that order, because the start values select list
 * entries and options that must already exist. The item flags in gBatchFun are shared state: box
 * clicks write and save them, rows follow them, and Apply passes them to ApplyBatch with the
 * values read from the controls. The option, tone-check and list handlers only enable, disable or
 * reset controls; the values are read once, at Apply.
 */
#include "channel_editors/ui/frm_ch_batch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "channel_editors/batch_flags.h"
#include "core/encodings.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

constexpr int kBatchHelpContext = 3900;
// Converted with TwipsToPixels where a label is placed, so the gap follows the screen's pixel
// scale.
constexpr int kLabelGapTwips = 100;  // between a value label and its box

// The order in which the rows are shown and the item boxes set: the box order.
constexpr int kItemsInBoxOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, 15, 16, 17, 18, 14, 21};

void Enable(std::initializer_list<QWidget*> rControls, bool rEnabled) {
  for (QWidget* control : rControls) control->setEnabled(rEnabled);
}

QString Q(const std::string& rText) { return QString::fromStdString(rText); }

}  // namespace

FrmCHBatch::FrmCHBatch(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmCHBatch");
  KeepReadingTabOrder(this);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  BuildControls();
  ConnectControls();
  InstallKeyRules();
  InstallDialogHelp(this, kBatchHelpContext);
  // Load: the value panel first, lists, captions, then the item boxes and start values.
  IsShowFun = false;
  InitShowList();
  ChangShowByLanguage();
  SetShowData();
}

int FrmCHBatch::ItemOfBox(int rBox) {
  static constexpr int kItems[22] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                     13, 11, 12, 15, 16, 17, 18, -1, -1, 14, 21};
  // Any box outside 0..21 also counts as standing for no item.
  return rBox >= 0 && rBox < 22 ? kItems[rBox] : -1;
}

// --- Connections and key rules ----------------------------------------------------------------

void FrmCHBatch::ConnectControls() {
  // Only boxes that stand for an item get a handler; boxes 18 and 19 stay inert.
  for (int i = 0; i < 22; ++i)
    if (ItemOfBox(i) >= 0) OnCheckClick(Check2[size_t(i)], [this, i] { Check2_Click(i); });
  for (int i = 0; i < 3; ++i) OnCheckClick(Check3[size_t(i)], [this, i] { Check3_Click(i); });
  // Check1[2] is never built, so it is left out.
  for (int i : {0, 1, 3}) OnCheckClick(Check1[size_t(i)], [this, i] { Check1_Click(i); });
  for (int i = 0; i < 16; ++i) OnComboClick(Combo1[size_t(i)], [this, i] { Combo1_Click(i); });
  for (int i = 0; i < 2; ++i) OnTextChange(Text1[size_t(i)], [this, i] { Text1_Change(i); });
  for (int i = 0; i < kBatchBoxCount; ++i) OnTextChange(Text2[size_t(i)], [this, i] { Text2_Change(i); });
  for (int i = 0; i < 2; ++i) {
    connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Option6[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option6_Click(i); });
  }
  for (int i = 0; i < 3; ++i)
    connect(Option3[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
  connect(CommandFun, &QPushButton::clicked, this, [this] { CommandFun_Click(); });
  connect(CommandSelAll, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
  connect(CommandSelNone, &QPushButton::clicked, this, [this] { CommandSelNone_Click(); });
  connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
  connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
}

void FrmCHBatch::InstallKeyRules() {
  // The range boxes take digits only and keep the caret where it is on focus.
  for (QLineEdit* box : Text1) {
    InputRules rules;
    rules.accept = kDigitChars;
    rules.selectAllOnFocus = false;
    InstallInputFilter(box, rules);
  }
  for (int i = 0; i < kBatchBoxCount; ++i) {
    InputRules rules;
    // The boxes up to kBoxTxStep hold frequencies and steps and also take a decimal point; the
    // name box takes letters and digits; every other box takes digits only.
    if (i <= kBoxTxStep) rules.accept = std::string(kDigitChars) + ".";
    else if (i == kBoxName) rules.accept = std::string(kLetterChars) + kDigitChars;
    else rules.accept = kDigitChars;
    // Enter normalises the box as leaving it does, then moves on.
    rules.enter = EnterKey::kToHandler;
    rules.keyPress = [this, i](int& rKeyAscii) { Text2_KeyPress(i, rKeyAscii); };
    rules.lostFocus = [this, i] { Text2_LostFocus(i); };
    InstallInputFilter(Text2[size_t(i)], rules);
  }
  InputRules tone;
  tone.accept = std::string(kDigitChars) + ".";
  tone.lostFocus = [this] { Text3_LostFocus(); };
  InstallInputFilter(Text3, tone);
}

// --- Load -----------------------------------------------------------------------------------

void FrmCHBatch::InitShowList() {
  auto fill = [this](int rIndex, const QStringList& rEntries) {
    QComboBox* list = Combo1[size_t(rIndex)];
    list->clear();
    list->addItems(rEntries);
  };
  auto keys = [](std::initializer_list<int> rKeys) {
    QStringList entries;
    for (int key : rKeys) entries << LangText(key);
    return entries;
  };
  QStringList tones;
  for (const std::string& text : BatchToneTexts(GetLangText(4070), GetLangText(4030))) tones << Q(text);
  // Both tone lists get the same entries, so a decode index and an encode index pick from one
  // table; ReadValues copies these entries for Apply.
  fill(0, tones);
  fill(1, tones);
  fill(2, {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
  fill(3, keys({1200, 1201}));
  fill(4, {LangText(4072), LangText(4073) + "1", LangText(4073) + "2", LangText(4074)});
  fill(5, {LangText(4070), "DTMF", "2Tone", "5Tone"});
  fill(6, keys({4075, 4076, 4077, 4078, 4079}));
  fill(7, keys({4071, 4080, 4081, 4082}));
  fill(8, {"FM", "AM"});
  QStringList scramble{LangText(4071)};
  for (int i = 1; i <= 9; ++i) scramble << QString::number(i);
  scramble << LangText(4031) + "1" << LangText(4031) + "2";
  fill(9, scramble);
  fill(10, keys({4071, 4084, 4085}));

  // The entry lists show the entries in use in the live signalling data.
  const SignalData& signal = gRadioData.Signal;
  QStringList dtmf, twoTone, fiveTone;
  for (size_t i = 0; i < signal.DTMF.Codes.size(); ++i)
    if (signal.DTMF.Codes[i].Length > 0) dtmf << "M" + QString::number(i + 1);
  // The 2-Tone and 5-Tone collections are indexed from 1, and each free entry i is shown as i - 1;
  // for example, call entry 1 in use shows as "0". DTMF codes are indexed from 0 and show as M1,
  // M2 and so on.
  for (size_t i = 1; i <= signal.TwoTone.Calls.Count(); ++i)
    if (signal.TwoTone.Calls[i].Free == 0) twoTone << QString::number(i - 1);
  for (size_t i = 1; i <= signal.FiveTone.Codes.Count(); ++i)
    if (signal.FiveTone.Codes[i].Empty == 0) fiveTone << QString::number(i - 1);
  fill(11, dtmf);
  fill(12, twoTone);
  fill(13, fiveTone);
  fill(14, {LangText(1755), "Skip", "P Scan"});
  QStringList group{LangText(1755)};
  // Key 1755's text first, then A to J: 11 entries, with group A at index 1.
  for (char letter = 'A'; letter <= 'J'; ++letter) group << QString(QChar(letter));
  fill(15, group);
}

void FrmCHBatch::ChangShowByLanguage() {
  ApplyLanguageToForm(this);  // the captions of every control from its key, and the font
  CommandFun->setText(LangText(IsShowFun ? 4006 : 4005));
  Frame1->setVisible(!IsShowFun);
  Frame2->setVisible(IsShowFun);
  PlaceLabel4();
}

// Each value label ends a little to the left of its box, whatever the length of its text.
void FrmCHBatch::PlaceLabel4() {
  const std::array<QWidget*, 8> boxes = {Text2[0], Text2[1], Text2[4], Combo1[0],
                                         Text2[5], Combo1[1], Text2[6], Text2[9]};
  for (size_t i = 0; i < Label4.size(); ++i) {
    QLabel* label = Label4[i];
    // The width comes from the text just set by ApplyLanguageToForm, so this must run after the
    // captions.
    label->resize(label->sizeHint().width(), boxes[i]->height());
    label->move(boxes[i]->x() - label->width() - TwipsToPixels(kLabelGapTwips), boxes[i]->y());
  }
}

void FrmCHBatch::ShowRow(int rItem, bool rVisible) {
  for (QWidget* control : mRows[size_t(rItem)]) control->setVisible(rVisible);
}

void FrmCHBatch::ShowBatchFun() {
  for (int item : kItemsInBoxOrder) ShowRow(item, gBatchFun[size_t(item)] != 0);
}

void FrmCHBatch::SetShowData() {
  for (int box = 0; box < 22; ++box) {
    int item = ItemOfBox(box);
    // Only the boxes that stand for an item are set; the rows are then shown from the flags
    // whatever the boxes did.
    if (item >= 0) SetCheckValue(Check2[size_t(box)], IsBatchItemOn(gBatchFun[size_t(item)]));
  }
  ShowBatchFun();

  // Start values: frequencies at the bottom of band 0, steps and intervals 0, and a range of 1 to
  // 750.
  SetText(Text2[kBoxRxStart], FormatNumber(gRxLow[0], "#0.00000"));
  SetText(Text2[kBoxRxStep], "0");
  SetText(Text2[kBoxOffset], "0.00000");
  SetText(Text2[kBoxTxStart], FormatNumber(gTxLow[0], "#0.00000"));
  for (int i : {kBoxTxStep, kBoxDecodeInterval, kBoxEncodeInterval, kBoxStartId, kBoxIdStep})
    SetText(Text2[size_t(i)], "0");
  SetText(Text1[0], "1");
  SetText(Text1[1], "750");

  SetCheckValue(Check3[2], 1);
  for (QRadioButton* first : {Option1[0], Option2[0], Option3[0], Option4[0], Option5[0], Option6[0],
                              Option7[0], Option9[0], Option10[0]})
    SelectOption(first);
  // A list with no entries, such as the DTMF list when no code is in use, keeps no selection;
  // ReadValues then reads index 0 and an empty entry text.
  for (QComboBox* list : Combo1)
    if (list->count() > 0) SetComboIndex(list, 0);
  SetText(Text3, "151.1");
}

// Selects an option as a click would, running its group's handling.
void FrmCHBatch::SelectOption(QRadioButton* rOption) {
  // QRadioButton::setChecked does not emit clicked, so the group's handler is called directly
  // below; options 2, 4, 5, 7, 9 and 10 have no handler.
  rOption->setChecked(true);
  for (int i = 0; i < 3; ++i) {
    if (i < 2 && rOption == Option1[size_t(i)]) Option1_Click(i);
    if (i < 2 && rOption == Option6[size_t(i)]) Option6_Click(i);
    if (rOption == Option3[size_t(i)]) Option3_Click(i);
  }
}

// --- Item boxes and tone rows -------------------------------------------------------------------

void FrmCHBatch::Check2_Click(int rIndex) {
  const int item = ItemOfBox(rIndex);
  if (item < 0) return;
  // The box's 0 or 1 becomes the flag byte, and the row follows it at once.
  gBatchFun[size_t(item)] = uint8_t(CheckValue(Check2[size_t(rIndex)]));
  ShowRow(item, gBatchFun[size_t(item)] != 0);
  // A flag file that cannot be written is told by the write, once per run; the flags work on
  // for this run.
  SaveBatchFun();
}

void FrmCHBatch::Check3_Click(int rIndex) {
  const bool checked = CheckValue(Check3[size_t(rIndex)]) == 1;
  if (rIndex == 0) {
    Enable({Combo1[0], Text2[kBoxDecodeInterval], Option9[0], Option9[1]}, !checked);
  } else if (rIndex == 1) {
    Enable({Combo1[1], Text2[kBoxEncodeInterval], Option10[0], Option10[1]}, !checked);
  } else if (rIndex == 2) {
    Check3[1]->setEnabled(!checked);
    // When encoding stops following decoding, the encode controls come back only if encode random
    // is also off.
    const bool encodeOwn = !checked && CheckValue(Check3[1]) != 1;
    Enable({Combo1[1], Text2[kBoxEncodeInterval], Option10[0], Option10[1]}, encodeOwn);
  }
}

void FrmCHBatch::Check1_Click(int) {}  // Apply reads the value

void FrmCHBatch::CommandSelAll_Click() { SetItemBoxes(1); }
void FrmCHBatch::CommandSelNone_Click() { SetItemBoxes(0); }

// Every item box of the panel (not the two never shown) takes the value, each running its click.
void FrmCHBatch::SetItemBoxes(int rValue) {
  // Boxes 18 and 19 are hidden, so isVisibleTo skips them.
  for (QCheckBox* box : Check2)
    if (box->isVisibleTo(Frame2)) SetCheckValue(box, rValue);
}

void FrmCHBatch::CommandFun_Click() {
  IsShowFun = !IsShowFun;
  CommandFun->setText(LangText(IsShowFun ? 4006 : 4005));
  Frame1->setVisible(!IsShowFun);
  Frame2->setVisible(IsShowFun);
}

// --- Value boxes --------------------------------------------------------------------------------

std::string FrmCHBatch::DefaultData(const std::string& rData, const std::string& rDef) const {
  // These wrappers call the shared free functions, so the dialog and other callers use the same
  // rules.
  return tq::DefaultData(rData, rDef);
}
double FrmCHBatch::StepDataFre(double rData, bool rIsRx) const { return tq::StepDataFre(rData, rIsRx); }
std::string FrmCHBatch::StepDataFree(const std::string& rData) const { return tq::StepDataFree(rData); }
std::string FrmCHBatch::StepData(const std::string& rData) const { return tq::StepData(rData); }

void FrmCHBatch::Text1_Change(int rIndex) {
  QLineEdit* box = Text1[size_t(rIndex)];
  std::string text = BatchRangeTypingText(TextOf(box));
  // Writing only when the text differs stops the loop if the write raises another change.
  if (text != TextOf(box)) SetText(box, text);
}

void FrmCHBatch::Text2_Change(int rIndex) {
  // Only the two step boxes are rewritten while typing.
  if (rIndex != kBoxRxStep && rIndex != kBoxTxStep) return;
  QLineEdit* box = Text2[size_t(rIndex)];
  std::string text = BatchStepTypingText(TextOf(box));
  if (text != TextOf(box)) SetText(box, text);
}

void FrmCHBatch::Text2_LostFocus(int rIndex) {
  QLineEdit* box = Text2[size_t(rIndex)];
  // The start ID text is passed with every box, since a box's leave rule may depend on it.
  std::string text = BatchBoxLeaveText(rIndex, TextOf(box), TextOf(Text2[kBoxStartId]));
  if (text != TextOf(box)) SetText(box, text);
}

// Enter: the box is normalised as leaving it does, then the focus moves on.
void FrmCHBatch::Text2_KeyPress(int rIndex, int& rKeyAscii) {
  // 13 is the Enter key's code; setting it to 0 swallows the key before the box sees it.
  if (rKeyAscii != 13) return;
  rKeyAscii = 0;
  Text2_LostFocus(rIndex);
  MoveToNextControl(Text2[size_t(rIndex)]);
}

void FrmCHBatch::Text3_LostFocus() { SetText(Text3, FormatToneText(TextOf(Text3))); }

// --- Enabling rules -----------------------------------------------------------------------------

void FrmCHBatch::Option1_Click(int rIndex) { Enable({Text1[0], Text1[1]}, rIndex == 1); }

void FrmCHBatch::Option3_Click(int rIndex) {
  Enable({Text2[kBoxOffset], Option4[0], Option4[1]}, rIndex == 1);
  // Option 0 (transmit on receive) leaves both sets of controls disabled; option 1 enables the
  // offset and its direction, option 2 the start, step and direction.
  Enable({Text2[kBoxTxStart], Text2[kBoxTxStep], Option5[0], Option5[1]}, rIndex == 2);
}

void FrmCHBatch::Option6_Click(int rIndex) {
  Enable({Text2[kBoxStartId], Text2[kBoxIdStep], Option7[0], Option7[1]}, rIndex == 1);
}

void FrmCHBatch::Combo1_Click(int rIndex) {
  if (rIndex == 5) {  // signalling kind: only its own entry list is enabled
    const int kind = Combo1[5]->currentIndex();
    // Kinds 1 to 3 map to lists 11 to 13 (DTMF, 2Tone, 5Tone); kind 0 disables all three. For
    // example, kind 2 enables only list 12.
    for (int i = 1; i <= 3; ++i) Combo1[size_t(10 + i)]->setEnabled(kind == i);
  } else if (rIndex == 7 || rIndex == 8) {  // PTT-ID and AM exclude each other: the last wins
    // For example, with AM (index 1) chosen and PTT-ID then set to 2, the AM list goes back to FM
    // (index 0).
    if (Combo1[7]->currentIndex() > 0 && Combo1[8]->currentIndex() > 0)
      SetComboIndex(Combo1[size_t(rIndex == 7 ? 8 : 7)], 0);
  }
}

// --- Apply and Close ------------------------------------------------------------------------------

BatchValues FrmCHBatch::ReadValues() {
  auto text = [this](int rBox) { return TextOf(Text2[size_t(rBox)]); };
  // An empty list's -1 is read as 0, and its entry text as empty.
  auto index = [this](int rList) { return std::max(0, Combo1[size_t(rList)]->currentIndex()); };
  auto entry = [this](int rList) { return Combo1[size_t(rList)]->currentText().toStdString(); };
  BatchValues v;
  v.allChannels = Option1[0]->isChecked();
  v.first = int(ValOrDefault(TextOf(Text1[0]), 0));
  v.last = int(ValOrDefault(TextOf(Text1[1]), 0));
  v.deleteOutside = CheckValue(Check4) == 1;
  v.rxStart = text(kBoxRxStart);
  v.rxStep = text(kBoxRxStep);
  v.rxUp = Option2[0]->isChecked();
  // No transmit option checked reads as 0, the same as transmit on receive.
  v.txMode = Option3[1]->isChecked() ? 1 : Option3[2]->isChecked() ? 2 : 0;
  v.offset = text(kBoxOffset);
  // The first direction option maps to 2 and the second to 1; neither maps to 0.
  v.offsetDir = Option4[0]->isChecked() ? 2 : Option4[1]->isChecked() ? 1 : 0;
  v.txStart = text(kBoxTxStart);
  v.txStep = text(kBoxTxStep);
  v.txUp = Option5[0]->isChecked();
  v.toneTexts.reserve(size_t(Combo1[0]->count()));
  for (int i = 0; i < Combo1[0]->count(); ++i) v.toneTexts.push_back(Combo1[0]->itemText(i).toStdString());
  // This is the same text passed to BatchToneTexts when the tone lists were filled.
  v.customToneText = GetLangText(4030);
  // Start index, interval, whether the first direction option is checked, and random.
  v.decode = {index(0), int(ValOrDefault(text(kBoxDecodeInterval), 0)), Option9[0]->isChecked(),
              CheckValue(Check3[0]) == 1};
  v.encode = {index(1), int(ValOrDefault(text(kBoxEncodeInterval), 0)), Option10[0]->isChecked(),
              CheckValue(Check3[1]) == 1};
  v.encodeFollowsDecode = CheckValue(Check3[2]) == 1;
  v.name = text(kBoxName);
  v.countedId = Option6[1]->isChecked();
  v.startId = text(kBoxStartId);
  v.idStep = text(kBoxIdStep);
  v.idUp = Option7[0]->isChecked();
  v.stepIndex = index(2);
  v.bandwidth = index(3);
  v.power = index(4);
  v.optSig = index(5);
  v.dtmfEntry = entry(11);
  v.twoToneEntry = entry(12);
  v.fiveToneEntry = entry(13);
  v.sqlMode = index(6);
  v.pttId = index(7);
  v.amfm = index(8);
  v.scramble = index(9);
  v.busyLock = index(10);
  v.txForbid = CheckValue(Check1[0]);
  v.compander = CheckValue(Check1[1]);
  v.reverse = CheckValue(Check1[3]);
  v.scanMode = index(14);
  v.group = index(15);
  v.customTone = TextOf(Text3);
  return v;
}

void FrmCHBatch::CommandApply_Click() {
  auto on = [](int rItem) { return gBatchFun[size_t(rItem)] != 0; };
  // The boxes the pass reads are normalised first, as leaving them would.
  if (on(0)) {
    Text2_LostFocus(kBoxRxStart);
    Text2_LostFocus(kBoxRxStep);
  }
  if (on(1)) {
    if (Option3[1]->isChecked()) Text2_LostFocus(kBoxOffset);
    if (Option3[2]->isChecked()) {
      Text2_LostFocus(kBoxTxStart);
      Text2_LostFocus(kBoxTxStep);
    }
  }
  if (on(2)) Text2_LostFocus(kBoxDecodeInterval);
  if (on(3)) Text2_LostFocus(kBoxEncodeInterval);
  if (on(4) && Option6[1]->isChecked()) {
    Text2_LostFocus(kBoxStartId);
    Text2_LostFocus(kBoxIdStep);
  }
  if (on(14)) Text3_LostFocus();
  // The values are read after the rewrites above, so Apply sees the normalised texts; the dialog
  // stays open.
  ApplyBatch(ReadValues(), gBatchFun);
}

// Close only ends the dialog; whatever Apply has already written stays.
void FrmCHBatch::CommandClose_Click() { accept(); }

}  // namespace tq
