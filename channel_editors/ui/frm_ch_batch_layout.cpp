// The batch editor's controls and their fixed places: the range row and the buttons always
// visible, the value panel and the item panel in the same place, one shown at a time.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "channel_editors/ui/frm_ch_batch.h"
#include "core/ui/apply_language.h"

namespace tq {
namespace {

constexpr int kLine = 30;         // height of one line of controls
constexpr int kBoxHeight = 24;
constexpr int kPanelWidth = 910;
constexpr int kPanelHeight = 420;

// Value panel columns: row labels, the first options, the first boxes, the second boxes,
// the up and down options; the right column's labels and lists.
constexpr int kLabelX = 8, kOptionX = 120, kBoxX = 250, kBox2X = 440, kUpX = 510, kDownX = 570;
constexpr int kRightLabelX = 650, kRightListX = 770, kRightListWidth = 130;

template <class W>
W* Make(QWidget* rParent, int rKey, int rX, int rY, int rWidth, int rHeight = kBoxHeight) {
  auto* w = new W(rParent);
  if (rKey > 0) w->setProperty(kTagProperty, QString::number(rKey));
  w->setGeometry(rX, rY, rWidth, rHeight);
  return w;
}

QLineEdit* Box(QWidget* rParent, int rX, int rY, int rWidth, int rMaxLength) {
  auto* box = Make<QLineEdit>(rParent, 0, rX, rY, rWidth);
  box->setMaxLength(rMaxLength);
  return box;
}

QComboBox* List(QWidget* rParent, int rX, int rY, int rWidth) {
  auto* list = Make<QComboBox>(rParent, 0, rX, rY, rWidth);
  list->setEditable(false);  // a drop-down list: entries only, no free text
  list->setMaxVisibleItems(16);
  return list;
}

// An option pair (up / down, plus / minus) in a group of its own.
void OptionPair(QWidget* rParent, std::array<QRadioButton*, 2>& rPair, int rKey0, int rKey1, int rY) {
  auto* group = new QButtonGroup(rParent);
  rPair[0] = Make<QRadioButton>(rParent, rKey0, kUpX, rY, 58);
  rPair[1] = Make<QRadioButton>(rParent, rKey1, kDownX, rY, 70);
  group->addButton(rPair[0]);
  group->addButton(rPair[1]);
}

}  // namespace

void FrmCHBatch::BuildControls() {
  setProperty(kTagProperty, "4000");
  // Range row.
  Label1 = Make<QLabel>(this, 4001, 10, 12, 70);
  auto* range = new QButtonGroup(this);
  Option1[0] = Make<QRadioButton>(this, 4002, 85, 12, 120);
  Option1[1] = Make<QRadioButton>(this, 4003, 210, 12, 120);
  range->addButton(Option1[0]);
  range->addButton(Option1[1]);
  Text1[0] = Box(this, 335, 12, 50, 3);
  Label2 = Make<QLabel>(this, 4004, 392, 12, 30);
  Label2->setAlignment(Qt::AlignCenter);
  Text1[1] = Box(this, 427, 12, 50, 3);
  Check4 = Make<QCheckBox>(this, 4099, 500, 12, 400);

  Frame1 = Make<QFrame>(this, 0, 8, 46, kPanelWidth, kPanelHeight);
  Frame2 = Make<QFrame>(this, 0, 8, 46, kPanelWidth, kPanelHeight);
  for (QFrame* frame : {Frame1, Frame2}) frame->setFrameShape(QFrame::StyledPanel);
  BuildValuePanel();
  BuildItemPanel();

  const int buttonsY = 46 + kPanelHeight + 12;
  CommandFun = Make<QPushButton>(this, 0, 10, buttonsY, 120, 28);
  CommandApply = Make<QPushButton>(this, 4007, kPanelWidth - 232, buttonsY, 110, 28);
  CommandClose = Make<QPushButton>(this, 4008, kPanelWidth - 112, buttonsY, 110, 28);
  CommandApply->setDefault(false);
  CommandApply->setAutoDefault(false);
  CommandClose->setAutoDefault(false);
  CommandFun->setAutoDefault(false);
  setFixedSize(kPanelWidth + 16, buttonsY + 40);
}

void FrmCHBatch::BuildValuePanel() {
  QWidget* p = Frame1;
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
    Label3[size_t(i)] = Make<QLabel>(p, 0, kLabelX, 0, 110);
  // Keys of the row labels: 4010..4014 for the left rows, 4016..4024 for Label3(6..14).
  for (int i = 0; i <= 4; ++i) Label3[size_t(i)]->setProperty(kTagProperty, QString::number(4010 + i));
  for (int i = 6; i <= 14; ++i) Label3[size_t(i)]->setProperty(kTagProperty, QString::number(4010 + i));
  Label3[15]->setProperty(kTagProperty, "4027");
  Label3[16]->setProperty(kTagProperty, "4032");
  const int label4Keys[8] = {4050, 4051, 4054, 4055, 4056, 4055, 4056, 4059};
  // The value labels are placed in front of their boxes once they bear their texts.
  for (int i = 0; i < 8; ++i) Label4[size_t(i)] = Make<QLabel>(p, label4Keys[i], 0, 0, 100);

  // Receive frequency (item 0).
  int y = 10;
  Label3[0]->move(kLabelX, y);
  Text2[kBoxRxStart] = Box(p, kBoxX, y, 90, 9);
  Text2[kBoxRxStep] = Box(p, kBox2X, y, 60, 6);
  OptionPair(p, Option2, 4040, 4041, y);

  // Transmit frequency (item 1): on the receive frequency, an offset, or start and step.
  y += kLine + 10;
  Label3[1]->move(kLabelX, y);
  auto* txChoice = new QButtonGroup(p);
  Option3[0] = Make<QRadioButton>(p, 4052, kOptionX, y, 125);
  Option3[1] = Make<QRadioButton>(p, 4053, kBoxX, y, 110);
  Text2[kBoxOffset] = Box(p, kBoxX + 112, y, 70, 8);
  OptionPair(p, Option4, 4042, 4043, y);
  Option3[2] = Make<QRadioButton>(p, 4050, kOptionX, y + kLine, 125);
  Text2[kBoxTxStart] = Box(p, kBoxX, y + kLine, 90, 9);
  Text2[kBoxTxStep] = Box(p, kBox2X, y + kLine, 60, 6);
  OptionPair(p, Option5, 4040, 4041, y + kLine);
  for (QRadioButton* option : Option3) txChoice->addButton(option);

  // Decode and encode tones (items 2 and 3): start entry, interval, direction, random.
  auto toneRow = [&](int rItem, std::array<QRadioButton*, 2>& rDirection) {
    Label3[size_t(rItem)]->move(kLabelX, y);
    Combo1[size_t(rItem - 2)] = List(p, kBoxX, y, 90);
    Text2[size_t(kBoxDecodeInterval + rItem - 2)] = Box(p, kBox2X, y, 40, 2);
    OptionPair(p, rDirection, 4040, 4041, y);
    Check3[size_t(rItem - 2)] = Make<QCheckBox>(p, 4044, kBoxX, y + kLine, 150);
  };
  y += 2 * kLine + 10;
  toneRow(2, Option9);
  y += 2 * kLine + 6;
  toneRow(3, Option10);
  Check3[2] = Make<QCheckBox>(p, 4052, kBox2X - 60, y + kLine, 190);

  // Name (item 4): a fixed text or a counted ID.
  y += 2 * kLine + 10;
  Label3[4]->move(kLabelX, y);
  auto* naming = new QButtonGroup(p);
  Option6[0] = Make<QRadioButton>(p, 4057, kOptionX, y, 125);
  Option6[1] = Make<QRadioButton>(p, 4058, kOptionX, y + kLine, 125);
  naming->addButton(Option6[0]);
  naming->addButton(Option6[1]);
  Text2[kBoxName] = Box(p, kBoxX, y, 90, 7);
  Text2[kBoxStartId] = Box(p, kBoxX, y + kLine, 90, 7);
  Text2[kBoxIdStep] = Box(p, kBox2X, y + kLine, 60, 7);
  OptionPair(p, Option7, 4040, 4041, y + kLine);

  // Transmit forbid and compander one above the other, reverse beside them.
  y += 2 * kLine + 14;
  Check1[0] = Make<QCheckBox>(p, 4025, kLabelX, y, 200);
  Check1[1] = Make<QCheckBox>(p, 4026, kLabelX, y + kLine, 200);
  Check1[3] = Make<QCheckBox>(p, 4028, kBoxX, y, 200);

  // Right column: one label and one list per item, then the custom tone.
  y = 10;
  auto row = [&](int rLabel, int rList) {
    Label3[size_t(rLabel)]->setGeometry(kRightLabelX, y, 115, kBoxHeight);
    Combo1[size_t(rList)] = List(p, kRightListX, y, kRightListWidth);
    y += kLine;
  };
  row(6, 2);   // step
  row(7, 3);   // bandwidth
  row(8, 4);   // power
  row(9, 5);   // signalling kind, with its three entry lists below
  Combo1[11] = List(p, kRightLabelX, y, 80);
  Combo1[12] = List(p, kRightLabelX + 85, y, 80);
  Combo1[13] = List(p, kRightLabelX + 170, y, 80);
  y += kLine;
  row(10, 6);  // squelch mode
  row(11, 7);  // PTT-ID
  row(12, 8);  // FM/AM
  row(13, 9);  // scramble
  row(14, 10); // busy lock
  row(15, 14); // scan mode
  row(16, 15); // group
  Label5 = Make<QLabel>(p, 4030, kRightLabelX, y, 115);
  Text3 = Box(p, kRightListX, y, 70, 5);

  for (QLabel* label : Label4) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // The controls of each item's value row.
  auto rowOf = [this](int rItem) -> std::vector<QWidget*>& { return mRows[size_t(rItem)]; };
  rowOf(0) = {Label3[0], Label4[0], Text2[0], Label4[1], Text2[1], Option2[0], Option2[1]};
  rowOf(1) = {Label3[1], Option3[0], Option3[1], Option3[2], Text2[2], Text2[3], Label4[2], Text2[4],
              Option4[0], Option4[1], Option5[0], Option5[1]};
  rowOf(2) = {Label3[2], Label4[3], Combo1[0], Check3[0], Label4[4], Text2[5], Option9[0], Option9[1]};
  rowOf(3) = {Label3[3], Label4[5], Combo1[1], Check3[2], Check3[1], Label4[6], Text2[6], Option10[0],
              Option10[1]};
  rowOf(4) = {Label3[4], Option6[0], Option6[1], Text2[7], Text2[8], Label4[7], Text2[9], Option7[0],
              Option7[1]};
  rowOf(5) = {Label3[6], Combo1[2]};
  rowOf(6) = {Label3[7], Combo1[3]};
  rowOf(7) = {Label3[8], Combo1[4]};
  rowOf(8) = {Label3[9], Combo1[5], Combo1[11], Combo1[12], Combo1[13]};
  rowOf(9) = {Label3[10], Combo1[6]};
  rowOf(10) = {Label3[11], Combo1[7]};
  rowOf(11) = {Label3[13], Combo1[9]};
  rowOf(12) = {Label3[14], Combo1[10]};
  rowOf(13) = {Label3[12], Combo1[8]};
  rowOf(14) = {Label5, Text3};
  rowOf(15) = {Check1[0]};
  rowOf(16) = {Check1[1]};
  rowOf(17) = {Label3[15], Combo1[14]};
  rowOf(18) = {Check1[3]};
  rowOf(21) = {Label3[16], Combo1[15]};
}

void FrmCHBatch::BuildItemPanel() {
  QWidget* p = Frame2;
  // Left column: the boxes of items 0 to 4, 15 to 18; right column: items 5 to 10, 13, 11,
  // 12, 14, 21. The key of box k is 4011 + k from box 5 on.
  const int left[] = {0, 1, 2, 3, 4, 14, 15, 16, 17};
  const int right[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21};
  auto box = [&](int rBox, int rX, int rY) {
    int key = rBox <= 4 ? 4010 + rBox : rBox == 20 ? 4030 : rBox == 21 ? 4032 : 4011 + rBox;
    Check2[size_t(rBox)] = Make<QCheckBox>(p, key, rX, rY, 260);
  };
  int y = 16;
  for (int b : left) box(b, 30, y), y += kLine;
  y = 16;
  for (int b : right) box(b, 330, y), y += kLine;
  for (int b : {18, 19}) {  // no offered item: never shown
    Check2[size_t(b)] = Make<QCheckBox>(p, 0, 30, 0, 10);
    Check2[size_t(b)]->hide();
  }
  y += 14;
  CommandSelAll = Make<QPushButton>(p, 4045, 30, y, 120, 28);
  CommandSelNone = Make<QPushButton>(p, 4046, 160, y, 120, 28);
  CommandSelAll->setAutoDefault(false);
  CommandSelNone->setAutoDefault(false);
}

}  // namespace tq
