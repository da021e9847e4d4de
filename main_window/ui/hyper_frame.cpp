// The hyper settings frame (Frame1) beside the hyper lists: its controls, captions and item
// lists, its fill from a copy of the hyper block being shown, and the change events that store
// each control's value into the settings word it edits.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "main_window/hyper_settings.h"
#include "main_window/ui/frm_main.h"

namespace tq {

namespace {

constexpr int kLeftColumn = 1800;
constexpr int kRightColumn = 3360;
constexpr int kComboWidth = 1455;
constexpr int kLabelGap = 50;
constexpr int kCheckLeft = 5520;
constexpr int kCheckWidth = 3100;

// The width a list needs to show its longest item whole, its arrow included.
int ContentWidthOf(const QComboBox* rCombo) {
  int text = 0;
  for (int i = 0; i < rCombo->count(); ++i)
    text = std::max(text, rCombo->fontMetrics().horizontalAdvance(rCombo->itemText(i)));
  QStyleOptionComboBox option;
  option.initFrom(rCombo);
  const QSize content(text, rCombo->fontMetrics().height());
  return rCombo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, rCombo).width();
}

// Where each list stands (twips, inside the frame); the hidden ones share a row of the others.
struct Place {
  int left, top;
};
constexpr Place kComboPlaces[kHyperCombos] = {
    {kLeftColumn, 600},  {kRightColumn, 600},  {kLeftColumn, 960},   {kRightColumn, 960},
    {240, 3840},         {kRightColumn, 1680}, {kLeftColumn, 1320},  {kRightColumn, 1320},
    {kRightColumn, 2040}, {kLeftColumn, 1680}, {kLeftColumn, 2040},  {kRightColumn, 2040},
    {kLeftColumn, 2400}, {kRightColumn, 2400}, {kLeftColumn, 2760},  {kRightColumn, 2760},
    {kLeftColumn, 3120}, {kRightColumn, 3120}};
constexpr int kCheckTops[kHyperChecks] = {240,  480,  720,  960,  1200, 1200, 1200, 1200, 1200, 1560,
                                          1800, 2040, 2280, 2520, 2760, 3000, 3240, 3480, 3720};
constexpr int kHiddenCombos[] = {5, 8, 11};
constexpr int kHiddenChecks[] = {4, 5, 6, 8};
constexpr int kHiddenLabels[] = {2, 4};

QRect Twips(int rLeft, int rTop, int rWidth, int rHeight) {
  return QRect(TwipsToPixels(rLeft), TwipsToPixels(rTop), TwipsToPixels(rWidth), TwipsToPixels(rHeight));
}

// The list whose row caption Label1(rIndex) is.
int ComboOfLabel(int rIndex) { return rIndex < 4 ? 2 * rIndex : rIndex <= 6 ? rIndex + 4 : 2 * rIndex - 2; }

void SetItems(QComboBox* rCombo, std::initializer_list<QString> rTexts) {
  int i = 0;
  for (const QString& text : rTexts) SetComboItemAt(rCombo, i++, text);
}

QString BankLetterOf(int rBank) {
  return QString::fromStdString(IndexToChar(rBank, "A", 1, 10, 1, LangText(7060).toStdString()));
}

int BankOf(const QComboBox* rCombo) { return CharToIndex(rCombo->currentText().toStdString(), "A", 1, 10, 1, 0); }

}  // namespace

void frmMain::BuildHyperFrame() {
  // The frame and its check boxes are drawn in the window background colour of text boxes.
  Frame1->setBackgroundRole(QPalette::Base);
  const int comboHeight = int(PixelsToTwips(QComboBox().sizeHint().height()));
  for (int i = 0; i < 2; ++i) {
    Label2[i] = new QLabel(i == 0 ? "Left" : "Right", Frame1);
    Label2[i]->setObjectName(QString("Label2_%1").arg(i));
    Label2[i]->setGeometry(Twips(i == 0 ? kLeftColumn : kRightColumn, 240, kComboWidth, 300));
    Label2[i]->setAlignment(Qt::AlignCenter);
  }
  for (int i = 0; i < kHyperCombos; ++i) {
    Combo2[i] = new QComboBox(Frame1);
    Combo2[i]->setObjectName(QString("Combo2_%1").arg(i));
    Combo2[i]->setGeometry(Twips(kComboPlaces[i].left, kComboPlaces[i].top, i == 4 ? 4455 : kComboWidth, comboHeight));
    Combo2[i]->setMaxVisibleItems(12);
    OnComboClick(Combo2[i], [this, i] { Combo2_Click(i); });
  }
  Combo2[11]->addItems({"VFO", "CH"});
  for (int i = 0; i < 10; ++i) {
    Label1[i] = new QLabel(Frame1);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Label3 = new QLabel(Frame1);
  Label3->setObjectName("Label3");
  Label3->setGeometry(Twips(240, 3600, 4455, 240));
  for (int i = 0; i < kHyperChecks; ++i) {
    Check1[i] = new QCheckBox(Frame1);
    Check1[i]->setObjectName(QString("Check1_%1").arg(i));
    Check1[i]->setGeometry(Twips(kCheckLeft, kCheckTops[i], kCheckWidth, 240));
    OnCheckClick(Check1[i], [this, i] { Check1_Click(i); });
  }
  for (int i : kHiddenCombos) Combo2[i]->hide();
  for (int i : kHiddenChecks) Check1[i]->hide();
  for (int i : kHiddenLabels) Label1[i]->hide();
}

void frmMain::LoadHyperFrameCaptions() {
  // 1. Row captions, each a fixed gap left of its list.
  for (int i = 0; i < 10; ++i) {
    Label1[i]->setText(LangText(7001 + i));
    Label1[i]->adjustSize();
    QRect combo = Combo2[ComboOfLabel(i)]->geometry();
    int width = Label1[i]->width();
    Label1[i]->setGeometry(combo.left() - width - TwipsToPixels(kLabelGap), combo.top(), width, combo.height());
  }
  // 2, 3. Microphone list and check boxes.
  Label3->setText(LangText(7070));
  SetItems(Combo2[4], {LangText(7071), LangText(7072), LangText(7073)});
  for (int i = 0; i < kHyperChecks; ++i) Check1[i]->setText(LangText(7020 + i));
  // 4. Mode lists.
  SetItems(Combo2[0], {LangText(7050), LangText(7051), LangText(7052)});
  for (int i = 0; i < Combo2[0]->count(); ++i) SetComboItemAt(Combo2[1], i, Combo2[0]->itemText(i));
  // 5. Channel lists: every used channel, and those that may transmit.
  for (auto [combo, txOnly] : {std::pair{Combo2[2], false}, std::pair{Combo2[3], true}}) {
    combo->clear();
    for (int no : HyperChannelChoices(txOnly)) combo->addItem(QString::number(no));
  }
  // 6 to 10.
  SetItems(Combo2[5], {LangText(7050), LangText(7051)});
  SetItems(Combo2[6], {QString::fromStdString(HyperBandLowText(1)), QString::fromStdString(HyperBandLowText(2)),
                       QString::fromStdString(HyperBandLowText(3)), QString::fromStdString(HyperBandLowText(4))});
  SetItems(Combo2[7], {QString::fromStdString(HyperBandLowText(5)), QString::fromStdString(HyperBandLowText(6))});
  SetItems(Combo2[8], {LangText(1750), LangText(1751), LangText(1752)});
  SetItems(Combo2[9], {LangText(7053), LangText(7054), LangText(7055)});
  SetItems(Combo2[10], {LangText(7056), LangText(7057)});
  for (QComboBox* bank : {Combo2[12], Combo2[13]}) {
    SetComboItemAt(bank, 0, LangText(7060));
    for (int g = 1; g <= 10; ++g) SetComboItemAt(bank, g, QString(QChar('A' + g - 1)));
  }
  for (QComboBox* mode : {Combo2[14], Combo2[15]}) SetItems(mode, {LangText(7062), LangText(7063)});
  for (QComboBox* onOff : {Combo2[16], Combo2[17]}) SetItems(onOff, {LangText(7060), LangText(7061)});
  FitHyperColumns();
}

void frmMain::FitHyperColumns() {
  // Both columns take the width the longest item of any of their lists needs in this
  // language (never less than the drawn width); the right column and the check boxes move
  // over by what the left one grew, so nothing overlaps.
  int width = TwipsToPixels(kComboWidth);
  for (int i = 0; i < kHyperCombos; ++i)
    if (kComboPlaces[i].left != 240) width = std::max(width, ContentWidthOf(Combo2[i]));
  const int grown = width - TwipsToPixels(kComboWidth);
  const int left = TwipsToPixels(kLeftColumn);
  const int right = TwipsToPixels(kRightColumn) + grown;
  for (int i = 0; i < kHyperCombos; ++i) {
    if (kComboPlaces[i].left == 240) continue;  // the microphone list has a row of its own
    const QRect place = Combo2[i]->geometry();
    Combo2[i]->setGeometry(kComboPlaces[i].left == kLeftColumn ? left : right, place.top(), width, place.height());
  }
  for (int i = 0; i < 2; ++i) {
    const QRect place = Label2[i]->geometry();
    Label2[i]->setGeometry(i == 0 ? left : right, place.top(), width, place.height());
  }
  for (int i = 0; i < kHyperChecks; ++i) {
    const QRect place = Check1[i]->geometry();
    const int x = TwipsToPixels(kCheckLeft) + 2 * grown;
    Check1[i]->setGeometry(x, place.top(), std::clamp(Frame1->width() - x, 0, TwipsToPixels(kCheckWidth)),
                           place.height());
  }
}

// The bank list: "none", then the letter of every bank in use (with rTxOnly only banks with
// a channel in receive band 0 or 3).
void frmMain::FillBankCombo(QComboBox* rCombo, int rTxOnly) {
  rCombo->clear();
  rCombo->addItem(LangText(7060));
  for (const std::string& letter : BankLetters(rTxOnly != 0)) rCombo->addItem(QString::fromStdString(letter));
}

// The channels of bank rBank (every channel for no bank); rResult gets the channel selected:
// rChannelNo when listed, else the first one, 1 for an empty list.
void frmMain::FillBankChannelCombo(QComboBox* rCombo, int rBank, int rChannelNo, int rTxOnly, int& rResult) {
  rCombo->clear();
  std::vector<int> numbers = BankChannelNumbers(rBank, rTxOnly != 0);
  for (int no : numbers) rCombo->addItem(QString::number(no));
  rResult = ChosenBankChannel(numbers, rChannelNo);
  if (numbers.empty()) return;
  SelectComboText(rCombo, std::to_string(rResult));
}

// Fills the frame's controls from rCopy (hyper set rBlock); the caller stores the copy back.
// The controls' events store nothing meanwhile: the copy, with its channel and bank words
// made to match the lists, is what stays.
void frmMain::FillHyperFrame(HyperBlock& rCopy, int rBlock) {
  if (rBlock < 0 || rBlock > 1) return;
  auto& s = rCopy.Settings;
  mHyperFilling = true;
  SetComboIndex(Combo2[0], s[1]);
  SetComboIndex(Combo2[1], s[2]);
  SelectComboText(Combo2[2], std::to_string(s[3] + 1));
  SelectComboText(Combo2[3], std::to_string(s[4] + 1));
  SetComboIndex(Combo2[4], gRadioData.VfoExtra[size_t(rBlock)]);
  SetComboIndex(Combo2[5], s[6]);
  SetComboIndex(Combo2[6], s[7]);
  SetComboIndex(Combo2[7], s[8] - 4);
  SetComboIndex(Combo2[8], s[0]);
  SetComboIndex(Combo2[9], s[9]);
  SetComboIndex(Combo2[10], s[14]);
  SetComboIndex(Combo2[11], s[20]);
  for (int i = 0; i <= 8; ++i) SetCheckValue(Check1[i], s[size_t(HyperCheckWord(i))]);

  FillBankCombo(Combo2[12], 0);
  if (rBlock == 0) FillBankCombo(Combo2[13], 1);
  else CopyComboList(Combo2[12], Combo2[13]);
  SelectComboText(Combo2[12], BankLetterOf(s[21]).toStdString());
  SelectComboText(Combo2[13], BankLetterOf(s[24]).toStdString());
  s[21] = int16_t(BankOf(Combo2[12]));
  s[24] = int16_t(BankOf(Combo2[13]));

  SetComboIndex(Combo2[14], s[22]);
  SetComboIndex(Combo2[15], s[25]);
  SetComboIndex(Combo2[16], s[23]);
  SetComboIndex(Combo2[17], s[26]);
  int chosen = 1;
  FillBankChannelCombo(Combo2[2], s[21], s[3] + 1, 0, chosen);
  s[3] = int16_t(chosen - 1);
  FillBankChannelCombo(Combo2[3], s[24], s[4] + 1, 1, chosen);
  s[4] = int16_t(chosen - 1);
  for (int i = 9; i < kHyperChecks; ++i) SetCheckValue(Check1[i], s[size_t(HyperCheckWord(i))]);
  mHyperFilling = false;
}

void frmMain::Check1_Click(int rIndex) {
  if (mHyperFilling || !IsHyperList(ShownListKind())) return;
  int word = HyperCheckWord(rIndex);
  if (word < 0) return;
  gRadioData.HyperBlocks[size_t(HyperSetOf(ShownListKind()))].Settings[size_t(word)] = int16_t(CheckValue(Check1[rIndex]));
}

void frmMain::Combo2_Click(int rIndex) {
  if (mHyperFilling || !IsHyperList(ShownListKind())) return;
  if (rIndex < 0 || rIndex >= kHyperCombos) return;
  const int block = HyperSetOf(ShownListKind());
  auto& s = gRadioData.HyperBlocks[size_t(block)].Settings;
  QComboBox* combo = Combo2[rIndex];
  switch (rIndex) {
    case 2:
    case 3: {
      int value = s[size_t(rIndex + 1)];
      if (GetComboNumber(combo, value, -1)) s[size_t(rIndex + 1)] = int16_t(value);
      return;
    }
    case 12:
    case 13: {
      const bool right = rIndex == 13;
      int16_t& bank = s[right ? 24 : 21];
      int16_t& channel = s[right ? 4 : 3];
      bank = int16_t(BankOf(combo));
      int chosen = 1;
      mHyperFilling = true;  // the refill of the channel list stores through `channel` below
      FillBankChannelCombo(Combo2[right ? 3 : 2], bank, channel + 1, right ? 1 : 0, chosen);
      mHyperFilling = false;
      channel = int16_t(chosen - 1);
      return;
    }
    default:
      break;
  }
  if (combo->currentIndex() < 0) return;
  const int word = HyperComboWord(rIndex);
  if (word == kVfoExtraWord) gRadioData.VfoExtra[size_t(block)] = int16_t(combo->currentIndex());
  else if (word >= 0) s[size_t(word)] = int16_t(combo->currentIndex() + HyperComboOffset(rIndex));
}

}  // namespace tq
