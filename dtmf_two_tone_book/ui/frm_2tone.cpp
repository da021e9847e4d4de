/*
 * Builds and runs the 2-Tone dialog. Its calls page holds five timing lists, a side-tone box, and
 * the call grid edited through two floating line editors. Its settings page holds the tone-pair
 * and decode-response lists and four tone boxes A..D. The constructor copies gRadioData.Signal
 * into gSignalEdit and shows that copy. Only OK writes the settings and the open cell into the
 * copy, copies it back to gRadioData.Signal and refreshes the channels' signal references; Cancel
 * leaves gRadioData as it was.
 */
#include "dtmf_two_tone_book/ui/frm_2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/flex_grid.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/two_tone_rules.h"

namespace tq {
namespace {

constexpr int kHelpContext = 3400;
constexpr int kCallsTab = 0;
constexpr int kSettingsTab = 1;
constexpr int kGridWidthTwips = 4800;
constexpr int kGridHeightTwips = 4500;

// A caption of section OPTION of the language file, its leading blanks kept, so that "A"
// followed by a caption may start it with a blank.
QString OptionText(int rKey) {
  return QString::fromStdString(GetLangSectionText("OPTION", std::to_string(rKey), LeadingBlanks::kKept));
}

// The list index of a stored value, or the fallback index when the list has no such item.
int IndexOr(int rIndex, const QComboBox* rCombo, int rFallback) {
  // Example: a Timing4 of 3 gives index -2, which falls back to index 5, the entry 1.0.
  return (rIndex >= 0 && rIndex < rCombo->count()) ? rIndex : rFallback;
}

double NumberIn(const QLineEdit* rBox) {
  double value = 0;
  // The result of ReadsAsNumber is not checked; every caller reads the boxes after
  // ClampToneFrequency has given each a number text.
  ReadsAsNumber(TextOf(rBox), value);
  return value;
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* rParent) : QDialog(rParent) {
  setObjectName("Frm2Tone");
  KeepReadingTabOrder(this);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  BuildControls();
  ConnectHandlers();
  // Loading, in order: no cell entered, the editors hidden, captions, lists, the grid, the
  // copy of the data, the data shown; only then do the grid's events count.
  CurEditRow = 0;
  CurEditCol = 0;
  FormLoaded = false;
  Text1->hide();
  Text3->hide();
  SetCaptions();
  InitTwoToneLists();
  InitTwoToneGrid();
  // gSignalEdit must be filled before ShowTwoToneData, which reads it and repairs the side tone
  // and the tones A..D in it.
  gSignalEdit = gRadioData.Signal;
  ShowTwoToneData();
  FormLoaded = true;
}

void Frm2Tone::BuildControls() {
  SetHelpContext(this, kHelpContext);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  auto* callsPage = new QWidget;
  auto* settingsPage = new QWidget;
  SSTab1->addTab(callsPage, QString());
  SSTab1->addTab(settingsPage, QString());
  SSTab1->setCurrentIndex(kSettingsTab);  // opens on the tone pair and the tones
  SetHelpContext(SSTab1, 3401);

  auto* timings = new QGridLayout;
  timings->setHorizontalSpacing(7);  // 100 twips between a label and its control
  const int comboHelp[5] = {3403, 3404, 3405, 3406, 3407};
  for (int i = 0; i < 5; ++i) {
    Label1[i] = new QLabel(callsPage);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1[i] = new QComboBox(callsPage);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    Combo1[i]->setMinimumWidth(90);
    Combo1[i]->setMaxVisibleItems(12);
    SetHelpContext(Combo1[i], comboHelp[i]);
    timings->addWidget(Label1[i], i, 0);
    timings->addWidget(Combo1[i], i, 1);
  }
  Check1 = new QCheckBox(callsPage);
  Check1->setObjectName("Check1");
  SetHelpContext(Check1, 3408);
  timings->addWidget(Check1, 5, 1);
  timings->setRowStretch(6, 1);

  MSHFlexGrid1 = new FlexGrid(callsPage);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  MSHFlexGrid1->SetCols(4);  // the header captions come before the grid is set up
  MSHFlexGrid1->setFixedSize(TwipsToPixels(kGridWidthTwips), TwipsToPixels(kGridHeightTwips));
  SetHelpContext(MSHFlexGrid1, 3409);
  // Text1 edits tone cells, up to 6 characters such as "3116.0"; Text3 edits name cells, up to 7
  // characters, the stored name length.
  Text1 = new QLineEdit(callsPage);
  Text1->setObjectName("Text1");
  Text1->setMaxLength(6);
  // With click focus only, the hidden cell editors stay out of the Tab chain.
  Text1->setFocusPolicy(Qt::ClickFocus);
  SetHelpContext(Text1, 3411);
  Text3 = new QLineEdit(callsPage);
  Text3->setObjectName("Text3");
  Text3->setMaxLength(7);
  Text3->setFocusPolicy(Qt::ClickFocus);
  SetHelpContext(Text3, 3413);
  for (QLineEdit* editor : {Text1, Text3}) {
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
  }

  auto* callsLayout = new QHBoxLayout(callsPage);
  callsLayout->addLayout(timings);
  callsLayout->addSpacing(12);
  callsLayout->addWidget(MSHFlexGrid1, 0, Qt::AlignTop);

  auto* settings = new QGridLayout(settingsPage);
  settings->setHorizontalSpacing(7);
  for (int j = 0; j < 2; ++j) {
    Label2[j] = new QLabel(settingsPage);
    Label2[j]->setObjectName(QString("Label2_%1").arg(j));
    Label2[j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo2[j] = new QComboBox(settingsPage);
    Combo2[j]->setObjectName(QString("Combo2_%1").arg(j));
    Combo2[j]->setMinimumWidth(140);
    SetHelpContext(Combo2[j], 3414 + j);
    settings->addWidget(Label2[j], j, 0);
    settings->addWidget(Combo2[j], j, 1);
  }
  for (int j = 0; j < 4; ++j) {
    Label3[j] = new QLabel(settingsPage);
    Label3[j]->setObjectName(QString("Label3_%1").arg(j));
    Label3[j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2[j] = new QLineEdit(settingsPage);
    Text2[j]->setObjectName(QString("Text2_%1").arg(j));
    Text2[j]->setMaxLength(6);
    SetHelpContext(Text2[j], 3416 + j);
    settings->addWidget(Label3[j], 2 + j, 0);
    settings->addWidget(Text2[j], 2 + j, 1);
  }
  settings->setRowStretch(6, 1);
  settings->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(BuildOKCancelRow(this, CommandOK, CommandCancel));
  // No button is default or auto-default, so Enter in a box or cell editor does not press OK or
  // Cancel.
  CommandOK->setDefault(false);
  CommandOK->setAutoDefault(false);
  CommandCancel->setAutoDefault(false);
}

void Frm2Tone::ConnectHandlers() {
  // Only the two settings lists get a Click handler; the timing lists are read only at OK.
  for (int j = 0; j < 2; ++j) OnComboClick(Combo2[j], [this, j] { Combo2_Click(j); });
  for (QComboBox* combo : {Combo1[0], Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo2[0], Combo2[1]})
    InstallInputFilter(combo, InputRules{});
  InstallInputFilter(Check1, InputRules{});
  for (int j = 0; j < 4; ++j) {
    InputRules tone;
    // Tone boxes take only digits and points; a text like "1..2" still gets in and counts as no
    // number when the box is left.
    tone.accept = "0123456789.";
    tone.lostFocus = [this, j] { Text2_LostFocus(j); };
    InstallInputFilter(Text2[j], tone);
  }
  InputRules toneCell;
  toneCell.accept = "0123456789.";
  toneCell.enter = EnterKey::kToHandler;
  toneCell.keyPress = [this](int& rKeyAscii) { Text1_KeyPress(rKeyAscii); };
  InstallInputFilter(Text1, toneCell);
  InputRules nameCell;
  nameCell.refuse = kNameRefusedChars;
  nameCell.enter = EnterKey::kToHandler;
  nameCell.keyPress = [this](int& rKeyAscii) { Text3_KeyPress(rKeyAscii); };
  InstallInputFilter(Text3, nameCell);

  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
  connect(MSHFlexGrid1, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
  connect(MSHFlexGrid1, &FlexGrid::Click, this, [this] { MSHFlexGrid1_Click(); });
  connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSHFlexGrid1_Scroll(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  InstallDialogHelp(this);
}

void Frm2Tone::SetCaptions() {
  ApplyLanguageToForm(this);
  SSTab1->setTabText(kCallsTab, OptionText(60043));
  SSTab1->setTabText(kSettingsTab, OptionText(60044));
  const int timingKeys[5] = {60045, 60046, 60047, 60048, 60307};
  for (int i = 0; i < 5; ++i) Label1[i]->setText(OptionText(timingKeys[i]));
  Check1->setText(OptionText(60312));
  Label2[0]->setText(OptionText(60049));
  Label2[1]->setText(OptionText(60050));
  setWindowTitle(OptionText(60051));
  const int headerKeys[4] = {60053, 60054, 60055, 60304};
  // The header row is written here, before InitTwoToneGrid, so the grid needs its column count
  // from BuildControls.
  for (int c = 0; c < 4; ++c) MSHFlexGrid1->SetTextMatrix(0, c, OptionText(headerKeys[c]));
  CommandOK->setText(OptionText(60024));
  CommandCancel->setText(OptionText(60025));
  const QString tone = OptionText(60056);
  // Each label is the letter A..D followed by the caption, whose leading blanks OptionText keeps.
  for (int j = 0; j < 4; ++j) Label3[j]->setText(QString(QChar('A' + j)) + tone);
  // The decode-response list is filled here, so SetCaptions must run before ShowTwoToneData
  // selects its entry.
  Combo2[1]->clear();
  for (int key : {60057, 60058, 60059}) Combo2[1]->addItem(OptionText(key));
}

void Frm2Tone::InitTwoToneLists() {
  for (int i = 0; i < 3; ++i) {
    Combo1[i]->clear();
    // Lists 0..2 hold 0.5..10.0 in steps of 0.1 (96 entries); index i stands for a stored value of
    // i + 5.
    for (int k = 5; k <= 100; ++k) Combo1[i]->addItem(QString::fromStdString(FormatNumber(k / 10.0, "#0.0")));
  }
  Combo1[4]->clear();
  // 251 entries, 0.0..25.0; the index is the stored Timing1.
  for (int k = 0; k <= 250; ++k) Combo1[4]->addItem(QString::fromStdString(FormatNumber(k / 10.0, "0.0")));
  Combo1[3]->clear();
  // 21 entries, 0..2000 in steps of 100; the index is the stored Timing5.
  for (int k = 0; k <= 20; ++k) Combo1[3]->addItem(QString::number(100 * k));
  Combo2[0]->clear();
  for (const char* name : kTonePairNames) Combo2[0]->addItem(name);
}

void Frm2Tone::ShowTwoToneData() {
  ShowTwoToneCalls();
  TwoToneData& t = gSignalEdit.TwoTone;
  // With kOnChange, Combo2_Click runs only when the index changes; EnableTonePair below sets the
  // boxes in every case.
  SetComboIndex(Combo2[0], IndexOr(t.TonePair, Combo2[0], 0), ClickWhen::kOnChange);
  SetComboIndex(Combo2[1], IndexOr(t.DecodeResponse, Combo2[1], 0), ClickWhen::kOnChange);
  SetComboIndex(Combo1[0], IndexOr(t.Timing2 - 5, Combo1[0], 0), ClickWhen::kOnChange);
  SetComboIndex(Combo1[1], IndexOr(t.Timing3 - 5, Combo1[1], 0), ClickWhen::kOnChange);
  // When the stored value is outside the list, the fallback shows 1.0 for Timing4 here and 1000
  // for Timing5 on the next line.
  SetComboIndex(Combo1[2], IndexOr(t.Timing4 - 5, Combo1[2], 5), ClickWhen::kOnChange);
  SetComboIndex(Combo1[3], IndexOr(t.Timing5, Combo1[3], 10), ClickWhen::kOnChange);
  SetComboIndex(Combo1[4], IndexOr(t.Timing1, Combo1[4], 0), ClickWhen::kOnChange);
  // The repair is made in gSignalEdit itself, not only in the box.
  if (t.SideTone > 1) t.SideTone = 0;
  SetCheckValue(Check1, t.SideTone);
  EnableTonePair(t.TonePair);
  for (int j = 0; j < 4; ++j) {
    int tenths = ToneFreqOf(t, j);
    const int high = tenths >> 8;
    // A high byte of 0 or 255 counts as no tone: the fallback is written to the copy and shown, so
    // tone A shows 321.7.
    if (high == 0 || high == 255) {
      tenths = kFallbackToneTenths[size_t(j)];
      SetToneFreq(t, j, tenths);
    }
    SetText(Text2[j], FormatNumber(tenths / 10.0, "0.0"));
  }
}

void Frm2Tone::EnableTonePair(int rPair) {
  // All four boxes are disabled first and then only the pair's boxes enabled; pair 12 (Long A)
  // enables box A alone.
  for (QLineEdit* box : Text2) box->setEnabled(false);
  const TonePairBoxes boxes = BoxesOfTonePair(rPair);
  if (boxes.first >= 0) Text2[boxes.first]->setEnabled(true);
  if (boxes.second >= 0) Text2[boxes.second]->setEnabled(true);
}

void Frm2Tone::Combo2_Click(int rIndex) {
  // Only the pair list (index 0) changes which tone boxes can be edited.
  if (rIndex == 0) EnableTonePair(Combo2[0]->currentIndex());
}

// The help context follows the page: 3401 for calls, 3402 for settings.
void Frm2Tone::SSTab1_Click() { SetHelpContext(SSTab1, 3401 + SSTab1->currentIndex()); }

// Leaving a box rewrites it within range: "5000" becomes "3116" and an empty box "288".
void Frm2Tone::Text2_LostFocus(int rIndex) { SetText(Text2[rIndex], LeftToneText(TextOf(Text2[rIndex]))); }

// At OK the lower limit is 280, so "285" stays and an empty box becomes "2000".
void Frm2Tone::ClampToneFrequency(int rIndex) { SetText(Text2[rIndex], ToneTextAtOK(TextOf(Text2[rIndex]))); }

void Frm2Tone::SaveTwoToneSettings() {
  TwoToneData& t = gSignalEdit.TwoTone;
  t.DecodeResponse = uint8_t(Combo2[1]->currentIndex());
  t.Timing5 = uint8_t(Combo1[3]->currentIndex());
  t.Timing4 = uint8_t(Combo1[2]->currentIndex() + 5);
  t.Timing2 = uint8_t(Combo1[0]->currentIndex() + 5);
  t.Timing3 = uint8_t(Combo1[1]->currentIndex() + 5);
  t.Timing1 = uint8_t(Combo1[4]->currentIndex());
  t.SideTone = uint8_t(CheckValue(Check1));
  // Every box, enabled or not, is clamped before any is read, so the NumberIn calls below see
  // number texts.
  for (int j = 0; j < 4; ++j) ClampToneFrequency(j);
  t.TonePair = uint8_t(Combo2[0]->currentIndex());
  const TonePairBoxes boxes = BoxesOfTonePair(t.TonePair);
  const double f1 = NumberIn(Text2[boxes.first]);
  // A Long pair has no second box, so f2 is 0 and the second tone and divider are zeroed.
  const double f2 = boxes.second >= 0 ? NumberIn(Text2[boxes.second]) : 0;
  // Example: 1000 Hz stores tenths 10000 and divider 4800, each through HighFirst.
  t.Freq1 = HighFirst(ToneTenths(f1));
  t.Divider1 = HighFirst(ToneDivider(f1));
  if (f2 > 0) {
    t.Freq2 = HighFirst(ToneTenths(f2));
    t.Divider2 = HighFirst(ToneDivider(f2));
  } else {
    t.Freq2 = t.Divider2 = Word2{0, 0};
  }
  // All four tones are stored from their clamped texts, including those of boxes disabled for the
  // chosen pair.
  for (int j = 0; j < 4; ++j) SetToneFreq(t, j, ToneTenths(NumberIn(Text2[j])));
}

void Frm2Tone::CommandOK_Click() {
  SaveTwoToneSettings();
  // The cell last entered is committed after the settings and before the copy goes back, so what
  // SaveTwoToneCell writes is included.
  SaveTwoToneCell(CurEditRow, CurEditCol);
  gRadioData.Signal = gSignalEdit;
  // This runs after the copy, so it works on the new signal settings.
  FixChannelSignalRefs();
  accept();
}

// Cancel drops gSignalEdit; gRadioData.Signal keeps its values.
void Frm2Tone::CommandCancel_Click() { reject(); }

}  // namespace tq
