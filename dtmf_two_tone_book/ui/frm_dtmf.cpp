/*
 * Edits gRadioData.Signal.DTMF through the working copy mData. ShowDTMFData copies the live data,
 * corrects values that are out of range and shows them in the lists, the own-ID box and twenty
 * code boxes. ShowDTMFCaptions fills those lists, so it must run first. Changing the separator, or
 * leaving the own-ID box, rewrites code boxes 0..17 to match. OK checks that kill and stun differ,
 * then starts a 50 ms single-shot timer. Its handler builds the data from mData and the controls,
 * separates the kill and stun codes, writes the result back and accepts; Cancel or any rejection
 * stops the timer first.
 */
#include "dtmf_two_tone_book/ui/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/encodings.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/dtmf_codes.h"
#include "dtmf_two_tone_book/ui/frm_dtmf_special.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

constexpr int kHelpContext = 3300;
// Boxes 0..15 hold the codes M1..M16, 16 and 17 the PTT-ID begin and end codes, 18 the kill code
// and 19 the stun code.
constexpr int kCodeBoxes = 20;
constexpr int kKillBox = 18;
constexpr int kStunBox = 19;
constexpr int kLastComposerBox = 17;  // the composer writes into the boxes 0..17

QString Q(const std::string& rText) { return QString::fromStdString(rText); }

// A stored value outside 0..rHigh loads as 0.
int16_t ZeroOutside(int16_t rValue, int rHigh) { return (rValue < 0 || rValue > rHigh) ? 0 : rValue; }

void FillCombo(QComboBox* rCombo, const QStringList& rItems) {
  rCombo->clear();
  rCombo->addItems(rItems);
}

}  // namespace

FrmDTMF::FrmDTMF(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmDTMF");
  KeepReadingTabOrder(this);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  BuildControls();
  ConnectHandlers();
  // Loading: nothing focused yet, the timer stopped, the PTT-ID mode list hidden.
  CurDTMFEditID = 0;
  OKTimer->stop();
  Label3[3]->hide();
  Combo1[3]->hide();
  // The captions fill the lists, so ShowDTMFData can then select indices in them.
  ShowDTMFCaptions();
  ShowDTMFData();
}

void FrmDTMF::BuildControls() {
  SetHelpContext(this, kHelpContext);
  // Thirteen label and list pairs are made. List 4 is never shown, and label 4 labels the own-ID
  // box Text3, which holds at most 3 digits.
  for (int i = 0; i < 13; ++i) {
    Label3[i] = new QLabel(this);
    Label3[i]->setObjectName(QString("Label3_%1").arg(i));
    Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    Combo1[i]->setMinimumWidth(110);
    Combo1[i]->setMaxVisibleItems(12);
  }
  Text3 = new QLineEdit(this);
  Text3->setObjectName("Text3");
  Text3->setMaxLength(3);
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  // Boxes 0..15 belong to Frame1 and take 24 characters. Boxes 16..19 sit in the left column: 16
  // and 17 take 24 characters, kill and stun 14.
  for (int i = 0; i < kCodeBoxes; ++i) {
    QWidget* owner = i < 16 ? static_cast<QWidget*>(Frame1) : this;
    Label1[i] = new QLabel(owner);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Text2[i] = new QLineEdit(owner);
    Text2[i]->setObjectName(QString("Text2_%1").arg(i));
    Text2[i]->setMaxLength(i >= kKillBox ? 14 : 24);
    Text2[i]->setMinimumWidth(i < 16 ? 190 : 150);
    if (i < 16) Label1[i]->setText(QString("M%1").arg(i + 1));
  }
  Label2 = new QLabel(Frame1);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  CommandSpecial = new QPushButton(Frame1);
  CommandSpecial->setObjectName("CommandSpecial");
  // Single shot: each OK click that passes the check runs the save once, 50 ms later.
  OKTimer = new QTimer(this);
  OKTimer->setObjectName("OKTimer");
  OKTimer->setInterval(50);
  OKTimer->setSingleShot(true);

  // Left column: the settings lists, each label right-aligned before its list, then the
  // side-tone switch and the PTT-ID, kill and stun boxes with their labels above them.
  auto* settings = new QGridLayout;
  settings->setHorizontalSpacing(7);  // 100 twips between a label and its list
  int row = 0;
  settings->addWidget(Label3[2], row, 0);
  settings->addWidget(Combo1[2], row++, 1);
  settings->addWidget(Label3[4], row, 0);
  settings->addWidget(Text3, row++, 1);
  for (int i = 5; i <= 12; ++i) {
    settings->addWidget(Label3[i], row, 0);
    settings->addWidget(Combo1[i], row++, 1);
  }
  settings->addWidget(Check1, row++, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(settings);
  for (int i = 16; i < kCodeBoxes; ++i) {
    left->addWidget(Label1[i]);
    left->addWidget(Text2[i]);
  }
  left->addStretch(1);
  // The controls the design keeps out of view still carry their lists and values.
  for (int i : {0, 1, 3}) Label3[i]->hide();
  for (int i : {0, 1, 3, 4}) Combo1[i]->hide();

  auto* codes = new QGridLayout;
  codes->setHorizontalSpacing(7);
  for (int i = 0; i < 16; ++i) {
    // Boxes 0..7 fill columns 0 and 1, boxes 8..15 columns 2 and 3, each on row i % 8; M9 (i = 8)
    // goes to row 0, column 2.
    const int column = (i / 8) * 2;
    codes->addWidget(Label1[i], i % 8, column);
    codes->addWidget(Text2[i], i % 8, column + 1);
  }
  ReadDownColumns(Frame1);  // Tab goes from M1 down to M8, then on from M9
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addLayout(codes);
  auto* hintRow = new QHBoxLayout;
  hintRow->addWidget(Label2, 1);
  hintRow->addWidget(CommandSpecial);
  frameLayout->addLayout(hintRow);
  frameLayout->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addWidget(Frame1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(BuildOKCancelRow(this, CommandOK, CommandCancel));
  // With no default and no auto-default button, Enter in a box presses none of the buttons.
  CommandOK->setDefault(false);
  CommandOK->setAutoDefault(false);
  CommandCancel->setAutoDefault(false);
  CommandSpecial->setAutoDefault(false);
}

void FrmDTMF::ConnectHandlers() {
  for (int i = 0; i < kCodeBoxes; ++i) {
    InputRules rules;
    // Letters are upper-cased before the check, so a..d are accepted as A..D.
    rules.accept = "0123456789*#ABCD";
    rules.upperCase = true;
    // The box that last had the focus is recorded; the composer button uses it.
    rules.gotFocus = [this, i] { Text2_GotFocus(i); };
    InstallInputFilter(Text2[i], rules);
  }
  InputRules ownID;
  ownID.accept = kDigitChars;
  // Digits only; leaving the box pads the own ID and rewrites the code boxes.
  ownID.lostFocus = [this] { Text3_LostFocus(); };
  InstallInputFilter(Text3, ownID);
  for (int i = 0; i < 13; ++i) {
    InstallInputFilter(Combo1[i], InputRules{});
    OnComboClick(Combo1[i], [this, i] { Combo1_Click(i); });
  }
  InstallInputFilter(Check1, InputRules{});
  // Closing the window before the timer fires saves nothing.
  connect(this, &QDialog::rejected, OKTimer, &QTimer::stop);
  connect(OKTimer, &QTimer::timeout, this, [this] { OKTimer_Timer(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  connect(CommandSpecial, &QPushButton::clicked, this, [this] { CommandSpecial_Click(); });
  InstallDialogHelp(this);
}

void FrmDTMF::ShowDTMFCaptions() {
  ApplyLanguageToForm(this);
  setWindowTitle("DTMF");
  Frame1->setTitle(LangText(1602));
  Label2->setText(LangText(1603));
  const int labelKeys[13] = {1710, 1620, 1621, 1622, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611};
  for (int i = 0; i < 13; ++i) Label3[i]->setText(LangText(labelKeys[i]));
  Check1->setText(LangText(1612));
  CommandSpecial->setText(LangText(3003));
  Label1[18]->setText(Q(GetLangSectionText("OPTION", "60069")));
  Label1[19]->setText(Q(GetLangSectionText("OPTION", "60093")));
  Label1[16]->setText(Q(GetLangSectionText("OPTION", "60302")));
  Label1[17]->setText(Q(GetLangSectionText("OPTION", "60303")));

  const QString off = LangText(1755);
  QStringList items;
  for (int i = 1; i <= 16; ++i) items << QString("M%1").arg(i);
  FillCombo(Combo1[0], items);
  FillCombo(Combo1[1], {off, LangText(1756)});
  items.clear();
  // Seven send times give list indices 0..6, the range ShowDTMFData allows for SendTime.
  for (const char* ms : {"30", "50", "80", "100", "150", "200", "250"}) items << QString(ms) + LangText(1780);
  FillCombo(Combo1[2], items);
  FillCombo(Combo1[3], {off, LangText(4080), LangText(4081), LangText(4082)});
  items.clear();
  for (const char* digit : kDTMFSpecialDigits) items << digit;
  FillCombo(Combo1[5], items);
  FillCombo(Combo1[6], QStringList{off} + items);
  FillCombo(Combo1[7], {LangText(1650), LangText(1651), LangText(1653)});
  QStringList tens, tenths;
  // k runs 0..250, giving 251 items. List 8 shows 0..2500 in steps of 10 and list 10 shows
  // 0.0..25.0, so a stored value is its own index. List 11 drops the first item and starts at 10,
  // which shifts its index by one.
  for (int k = 0; k <= 250; ++k) {
    tens << QString::number(10 * k);
    tenths << Q(FormatNumber(k / 10.0, "0.0"));
  }
  FillCombo(Combo1[8], tens);
  FillCombo(Combo1[10], tenths);
  FillCombo(Combo1[9], {"100", "300", "500", "800", "1000"});
  FillCombo(Combo1[11], tens.mid(1));
  items = QStringList{off};
  // List 12 is off followed by 5..75, so value v sits at index v - 4: 5 is index 1 and 75 is index
  // 71.
  for (int k = 5; k <= 75; ++k) items << QString::number(k);
  FillCombo(Combo1[12], items);
  SetOKCancelCaptions(this);
}

void FrmDTMF::ShowDTMFData() {
  // The dialog works on a copy: the load corrections below reach the data only through OK.
  mData = gRadioData.Signal.DTMF;
  DTMFData& d = mData;
  // For example, a stored SendTime of 9 lies outside 0..6, so it loads, shows and stays as 0.
  d.AniEnabled = ZeroOutside(d.AniEnabled, 1);
  SetComboIndex(Combo1[1], d.AniEnabled);
  d.SendTime = ZeroOutside(d.SendTime, 6);
  SetComboIndex(Combo1[2], d.SendTime);
  d.PttIdMode = ZeroOutside(d.PttIdMode, 3);
  SetComboIndex(Combo1[3], d.PttIdMode);

  d.OwnID.Set(LoadedOwnID(d.OwnID.Raw()));
  SetText(Text3, d.OwnID.Raw());

  // Separator values 10..15 map to list indices 0..5; any other value becomes 14, index 4.
  if (d.Separator < 10 || d.Separator > 15) d.Separator = 14;
  SetComboIndex(Combo1[5], d.Separator - 10);
  // Off is stored as 255; any value outside the digits A..# shows and stays off.
  if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = 255;
  // GroupCode 10 shows at index 1, just after off at index 0.
  SetComboIndex(Combo1[6], d.GroupCode == 255 ? 0 : d.GroupCode - 9);

  SetText(Text2[16], ShownDTMFCode(d.PttIdBegin.Code.Raw(), d.PttIdBegin.Length));
  SetText(Text2[17], ShownDTMFCode(d.PttIdEnd.Code.Raw(), d.PttIdEnd.Length));
  SetText(Text2[18], ShownDTMFCode(d.KillCode.Code.Raw(), d.KillCode.Length));
  SetText(Text2[19], ShownDTMFCode(d.StunCode.Code.Raw(), d.StunCode.Length));
  for (int i = 0; i < 16; ++i) SetText(Text2[i], ShownDTMFCode(d.Codes[size_t(i)].Code.Raw(), d.Codes[size_t(i)].Length));

  d.DecodeResponse = ZeroOutside(d.DecodeResponse, 2);
  SetComboIndex(Combo1[7], d.DecodeResponse);
  d.FirstDigitDelay = ZeroOutside(d.FirstDigitDelay, 250);
  SetComboIndex(Combo1[8], d.FirstDigitDelay);
  // PreSendDelay is shown by selecting the text of the item at its own index in list 9.
  SelectComboText(Combo1[9], GetComboItem(Combo1[9], d.PreSendDelay));
  // Matched by text: a ResetTime of 35 reads "3.5", which is index 35.
  SelectComboText(Combo1[10], FormatNumber(d.ResetTime / 10.0, "0.0"));
  // A PostSendDelay of 3 reads "30", index 2 of list 11, which OK turns back into 3.
  SelectComboText(Combo1[11], std::to_string(10 * d.PostSendDelay));
  // A PauseTime of 20 shows at index 16, which OK stores as 16 + 4 = 20; a value below 5 is set to
  // 0 and shows off.
  if (d.PauseTime >= 5) {
    // Above 75 the list shows off; the value stays until OK stores what is shown.
    SetComboIndex(Combo1[12], d.PauseTime <= 75 ? d.PauseTime - 4 : 0);
  } else {
    SetComboIndex(Combo1[12], 0);
    d.PauseTime = 0;
  }
  if (d.SideTone < 0 || d.SideTone > 1) d.SideTone = 0;
  SetCheckValue(Check1, d.SideTone);
}

// Only the separator list, index 5, reacts; clicks on the other lists are ignored here.
void FrmDTMF::Combo1_Click(int rIndex) {
  if (rIndex != 5) return;
  const std::string separator = Combo1[5]->currentText().toStdString();
  const std::string ownID = TextOf(Text3);
  // Boxes 0..17 (M1..M16 and the PTT-ID begin and end codes) go through FollowSeparator with the
  // new separator and the own ID; the kill and stun boxes are left as typed.
  for (int i = 0; i <= kLastComposerBox; ++i)
    SetText(Text2[i], FollowSeparator(TextOf(Text2[i]), separator, ownID));
}

void FrmDTMF::Text2_GotFocus(int rIndex) { CurDTMFEditID = rIndex; }

void FrmDTMF::Text3_LostFocus() {
  // The own ID is padded and written back into its box before boxes 0..17 are rewritten with
  // FollowOwnID against it.
  const std::string ownID = PadOwnID(TextOf(Text3));
  SetText(Text3, ownID);
  const std::string separator = Combo1[5]->currentText().toStdString();
  for (int i = 0; i <= kLastComposerBox; ++i)
    SetText(Text2[i], FollowOwnID(TextOf(Text2[i]), separator, ownID));
}

void FrmDTMF::CommandOK_Click() {
  // Kill and stun are compared after TrimNullStr, and an empty kill code passes. On a match the
  // kill box gets the focus, the message shows and the dialog stays open.
  const std::string kill = TrimNullStr(TextOf(Text2[kKillBox]));
  if (!kill.empty() && kill == TrimNullStr(TextOf(Text2[kStunBox]))) {
    Text2[kKillBox]->setFocus();
    MsgBox(GetLangText(3001), kMsgOkOnly);
    return;
  }
  // The data is saved by OKTimer_Timer 50 ms later, not here; a reject in between stops the timer,
  // and then nothing is saved.
  OKTimer->start();
}

void FrmDTMF::OKTimer_Timer() {
  OKTimer->stop();
  // Starting from mData keeps every field this handler does not set; lists 0 and 4 are not read
  // back here.
  DTMFData d = mData;
  d.AniEnabled = int16_t(Combo1[1]->currentIndex());
  d.SendTime = int16_t(Combo1[2]->currentIndex());
  d.PttIdMode = int16_t(Combo1[3]->currentIndex());
  d.OwnID.Set(PadOwnID(TextOf(Text3)));
  d.Separator = int16_t(Combo1[5]->currentIndex() + 10);
  // Off at index 0 stores 255 and index k stores k + 9, the reverse of the load. Likewise
  // PauseTime index k stores k + 4, and PostSendDelay stores index + 1.
  d.GroupCode = int16_t(Combo1[6]->currentIndex() <= 0 ? 255 : Combo1[6]->currentIndex() + 9);
  d.DecodeResponse = int16_t(Combo1[7]->currentIndex());
  d.FirstDigitDelay = int16_t(Combo1[8]->currentIndex());
  d.PreSendDelay = int16_t(Combo1[9]->currentIndex());
  d.ResetTime = int16_t(Combo1[10]->currentIndex());
  d.PostSendDelay = int16_t(Combo1[11]->currentIndex() + 1);
  d.PauseTime = int16_t(Combo1[12]->currentIndex() <= 0 ? 0 : Combo1[12]->currentIndex() + 4);
  d.SideTone = int16_t(CheckValue(Check1));
  StoreDTMFCode(TextOf(Text2[16]), d.PttIdBegin.Code, d.PttIdBegin.Length);
  StoreDTMFCode(TextOf(Text2[17]), d.PttIdEnd.Code, d.PttIdEnd.Length);
  StoreDTMFCode(TextOf(Text2[kKillBox]), d.KillCode.Code, d.KillCode.Length);
  StoreDTMFCode(TextOf(Text2[kStunBox]), d.StunCode.Code, d.StunCode.Length);

  // A kill or stun code equal to the own ID, or to each other, reaches the data one digit
  // different; the lengths stay as typed.
  std::string kill = d.KillCode.Code.Raw();
  std::string stun = d.StunCode.Code.Raw();
  SeparateKillStunCodes(d.OwnID.Raw(), kill, stun);
  // After SeparateKillStunCodes has run against the stored own ID, each code is padded with blanks
  // or cut back to its field's size before being set.
  kill.resize(d.KillCode.Code.Size(), ' ');
  stun.resize(d.StunCode.Code.Size(), ' ');
  d.KillCode.Code.Set(kill);
  d.StunCode.Code.Set(stun);
  for (int i = 0; i < 16; ++i) StoreDTMFCode(TextOf(Text2[i]), d.Codes[size_t(i)].Code, d.Codes[size_t(i)].Length);

  // Only here does the edited data replace gRadioData.Signal.DTMF.
  gRadioData.Signal.DTMF = d;
  accept();
}

// The timer is stopped first, so an OK save still pending does not run after Cancel.
void FrmDTMF::CommandCancel_Click() {
  OKTimer->stop();
  reject();
}

void FrmDTMF::CommandSpecial_Click() {
  // The composer opens only when the last focused code box is 0..17. CurDTMFEditID starts at 0, so
  // before any code box has had the focus it points at M1.
  if (CurDTMFEditID > kLastComposerBox) return;
  // The composer is given this dialog and runs modally; it is destroyed when exec returns.
  FrmDTMFSpecial composer(*this);
  composer.exec();
}

}  // namespace tq
