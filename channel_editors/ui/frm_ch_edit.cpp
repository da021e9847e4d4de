// The single-channel editor's controls, their places, captions and lists, its connections and
// its key rules. Loading is in frm_ch_edit_load.cpp, the field rules and OK in
// frm_ch_edit_rules.cpp.
#include "channel_editors/ui/frm_ch_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "channel_editors/channel_edit_rules.h"
#include "core/encodings.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"

namespace tq {

namespace {

constexpr int kHelpContext = 3100;
constexpr const char* kFrequencyChars = "0123456789.";

// The Combo1 indexes the design uses, and the left-column row (1-based) of each shown one.
constexpr std::array<int, 15> kCombo1Indexes = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17};
int RowOfCombo1(int rIndex) {
  switch (rIndex) {
    case 0: return 4;
    case 1: return 5;
    case 2: return 6;
    case 5: return 7;
    case 10: return 8;
    case 4: return 9;
    case 9: case 11: return 10;
    case 7: return 11;
    case 6: return 12;
    case 13: return 13;
    case 15: return 14;
    case 16: return 15;
    case 17: return 16;
    default: return 0;  // Combo1(8) lies outside the visible area
  }
}

// Layout in twips: rows 360 apart, a larger gap below the transmit row, labels ending 100
// left of their controls.
constexpr int kRowPitch = 360;
constexpr int kControlHeight = 330;
constexpr int kLabelGap = 100;
constexpr int kLeftControls = 1950;
constexpr int kListWidth = 1500;
constexpr int kSideListWidth = 1200;
constexpr int kSideGap = 60;
constexpr int kRightColumn = 6500;
constexpr int kFormWidth = 9000;

int RowTop(int rRow) { return 240 + (rRow - 1) * kRowPitch + (rRow > 2 ? 180 : 0); }

void Place(QWidget* rControl, int rLeft, int rTop, int rWidth, int rHeight = kControlHeight) {
  rControl->setGeometry(TwipsToPixels(rLeft), TwipsToPixels(rTop), TwipsToPixels(rWidth), TwipsToPixels(rHeight));
}

// A label as wide as its caption, its right edge kLabelGap left of its control.
void PlaceLabelBefore(QLabel* rLabel, const QWidget* rControl) {
  const int width = rLabel->fontMetrics().horizontalAdvance(rLabel->text()) + 2;
  const QRect control = rControl->geometry();
  rLabel->setGeometry(control.left() - TwipsToPixels(kLabelGap) - width, control.top(), width, control.height());
}

QString WithSuffix(int rKey, const char* rSuffix) { return LangText(rKey) + QString::fromLatin1(rSuffix); }

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmCHEdit");
  KeepReadingTabOrder(this);  // down the rows of the left column, then the right column
  setModal(true);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  BuildControls();
  ApplyLanguageToForm(this);  // the language file's font, before the labels are measured
  PlaceControls();
  ConnectControls();
  InstallKeyRules();
  InstallDialogHelp(this, kHelpContext);
  // The context menu stays closed on the receive, offset and first name box while loaded.
  for (int i : {0, 1, 2}) HookRightClick(Text1[size_t(i)]);
  mLoading = true;
  InitEditCaption();
  InitEditList();
  LoadEditData();
  mLoading = false;
}

FrmCHEdit::~FrmCHEdit() {
  for (int i : {0, 1, 2}) UnhookRightClick(Text1[size_t(i)]);
}

void ShowChannelEditor() {
  FrmCHEdit dialog(QApplication::activeWindow());
  dialog.exec();
}

// --- Controls --------------------------------------------------------------------------------

namespace {
// A control of the dialog with its object name; controls of an array are named "Name_index".
template <class Widget>
Widget* MakeControl(QWidget* rParent, const char* rName, int rIndex = -1) {
  auto* control = new Widget(rParent);
  control->setObjectName(rIndex < 0 ? QString(rName) : QString("%1_%2").arg(rName).arg(rIndex));
  return control;
}
}  // namespace

void FrmCHEdit::BuildControls() {
  for (int i = 0; i <= 10; ++i)
    if (i != 9) Text1[size_t(i)] = MakeControl<QLineEdit>(this, "Text1", i);
  for (int i = 0; i < 4; ++i) Label1[size_t(i)] = MakeControl<QLabel>(this, "Label1", i);
  for (int i : kCombo1Indexes) {
    Label2[size_t(i)] = MakeControl<QLabel>(this, "Label2", i);
    Combo1[size_t(i)] = MakeControl<QComboBox>(this, "Combo1", i);
  }
  Combo2 = MakeControl<QComboBox>(this, "Combo2");
  for (int i = 0; i < 4; ++i) Combo3[size_t(i)] = MakeControl<QComboBox>(this, "Combo3", i);
  for (int i = 0; i < 3; ++i) Combo4[size_t(i)] = MakeControl<QComboBox>(this, "Combo4", i);
  Check1 = MakeControl<QCheckBox>(this, "Check1");
  for (int i = 0; i < 2; ++i) Check2[size_t(i)] = MakeControl<QCheckBox>(this, "Check2", i);
  Frame1 = MakeControl<QGroupBox>(this, "Frame1");
  for (int i = 0; i < 2; ++i) Check4[size_t(i)] = MakeControl<QCheckBox>(Frame1, "Check4", i);
  Check5 = MakeControl<QCheckBox>(this, "Check5");
  Check7 = MakeControl<QCheckBox>(this, "Check7");
  Text3 = MakeControl<QLineEdit>(this, "Text3");
  Label4 = MakeControl<QLabel>(this, "Label4");
  CommandOK = MakeControl<QPushButton>(this, "CommandOK");
  CommandCancel = MakeControl<QPushButton>(this, "CommandCancel");
  // Enter moves the focus on in this dialog; it never presses a button by itself.
  for (QPushButton* button : {CommandOK, CommandCancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  for (int i : {0, 1, 10}) Text1[size_t(i)]->setMaxLength(9);
  for (int i = 2; i <= 8; ++i) {
    Text1[size_t(i)]->setMaxLength(1);
    Text1[size_t(i)]->setAlignment(Qt::AlignCenter);
  }
  Text3->setMaxLength(5);
  // Controls the design keeps out of sight: they still carry their fields through the dialog.
  for (QWidget* hidden : std::initializer_list<QWidget*>{Text1[1], Combo2, Label1[1], Check7})
    hidden->setVisible(false);
}

void FrmCHEdit::PlaceControls() {
  const int left = kLeftControls;
  Place(Text1[0], left, RowTop(1), kListWidth);
  Place(Text1[10], left, RowTop(2), kListWidth);
  // Direction and offset stand beside the transmit box, out of sight.
  Place(Combo2, left + kListWidth + kSideGap, RowTop(2), kSideListWidth);
  Place(Text1[1], left + kListWidth + kSideListWidth + 2 * kSideGap, RowTop(2), kSideListWidth);
  for (int i = 2; i <= 8; ++i) Place(Text1[size_t(i)], left + (i - 2) * 360, RowTop(3), 330);
  for (int i : kCombo1Indexes) {
    const int row = RowOfCombo1(i);
    // The squelch modes' texts are long; nothing stands to the right of that row.
    const int width = row == 10 ? kListWidth + kSideGap + kSideListWidth : kListWidth;
    if (row > 0) {
      Place(Combo1[size_t(i)], left, RowTop(row), width);
    } else {
      Place(Combo1[size_t(i)], kFormWidth + 3000, RowTop(11), kListWidth);  // outside the form
      Combo1[size_t(i)]->setFocusPolicy(Qt::NoFocus);  // so Tab never goes where no one sees
    }
  }
  // Tone rows: the type list, the CTCSS or DCS list on top of each other, the polarity box.
  const int side = left + kListWidth + kSideGap;
  for (int direction = 0; direction < 2; ++direction) {
    const int top = RowTop(7 + direction);
    Place(Combo3[size_t(direction)], side, top, kSideListWidth);
    Place(Combo3[size_t(direction + 2)], side, top, kSideListWidth);
    Place(Check2[size_t(direction)], side + kSideListWidth + kSideGap, top, 1350);
  }
  for (QComboBox* entries : Combo4) Place(entries, side, RowTop(9), kSideListWidth);

  Place(Check1, kRightColumn, RowTop(1), 2300);
  Place(Check5, kRightColumn, RowTop(2), 2300);
  Place(Frame1, kRightColumn, RowTop(4) - 120, 2300, 3 * kRowPitch + 60);
  Place(Check4[0], 150, 270, 2000);
  Place(Check4[1], 150, 270 + kRowPitch + 60, 2000);
  Place(Check7, kRightColumn, RowTop(10), 2300);
  Place(Label4, kRightColumn, RowTop(12), 2300);
  Place(Text3, kRightColumn, RowTop(13), 1100);
  Place(CommandOK, kRightColumn, RowTop(14) + 60, 1100, 450);
  Place(CommandCancel, kRightColumn + 1200, RowTop(14) + 60, 1100, 450);
  setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(RowTop(16) + kRowPitch + 240));
}

// --- Captions and lists ------------------------------------------------------------------------

void FrmCHEdit::InitEditCaption() {
  setWindowTitle(LangText(1300));
  const int label1Keys[4] = {1101, 1102, 1103, 1140};
  for (int i = 0; i < 4; ++i) Label1[size_t(i)]->setText(LangText(label1Keys[i]));
  const std::map<int, int> label2Keys = {{0, 1104},  {1, 1106},  {2, 1109},  {4, 1110},  {6, 4023},
                                         {7, 4021},  {8, 4022},  {9, 4020},  {13, 4024}, {15, 4022},
                                         {16, 1111}, {17, 4032}};
  for (auto [index, key] : label2Keys) Label2[size_t(index)]->setText(LangText(key));
  Label2[5]->setText(LangText(1107) + " " + LangText(1112));
  Label2[10]->setText(LangText(1107) + " " + LangText(1113));
  Check1->setText(LangText(1105));
  for (QCheckBox* invert : Check2) invert->setText(LangText(1301));
  Check4[0]->setText(LangText(1207));
  Check4[1]->setText(LangText(1114));
  Check5->setText(LangText(4026));

  PlaceLabelBefore(Label1[0], Text1[0]);
  PlaceLabelBefore(Label1[1], Combo2);
  PlaceLabelBefore(Label1[2], Text1[2]);
  PlaceLabelBefore(Label1[3], Text1[10]);
  for (int i : kCombo1Indexes) PlaceLabelBefore(Label2[size_t(i)], Combo1[size_t(i)]);

  for (int i : {5, 10}) {
    Combo1[size_t(i)]->clear();
    Combo1[size_t(i)]->addItems({LangText(1206), "CTCSS", "DCS"});
  }
  Combo1[6]->clear();
  Combo1[6]->addItem(LangText(1755));
  for (int n = 1; n <= 9; ++n) Combo1[6]->addItem(QString::number(n));
  Combo1[6]->addItems({WithSuffix(1115, "1"), WithSuffix(1115, "2")});
  static const QStringList codes = [] {  // the DCS codes' octal texts, built once
    QStringList texts;
    for (int code = 0; code < kDcsCodeCount; ++code) texts << QString::fromStdString(OctPad(code, 3));
    return texts;
  }();
  for (QComboBox* dcs : {Combo3[2], Combo3[3]}) {
    dcs->clear();
    dcs->addItems(codes);
  }
  Label4->setText(LangText(4030));
  SetOKCancelCaptions(this);
}

void FrmCHEdit::InitEditList() {
  for (QComboBox* tones : {Combo3[1], Combo3[0]}) {
    if (tones->count() == 0)
      for (const char* tone : kCtcssToneTexts) tones->addItem(tone);
    bool lastIsNumber = false;
    tones->itemText(tones->count() - 1).toDouble(&lastIsNumber);
    if (lastIsNumber) tones->addItem(LangText(4031));
  }
  Combo1[0]->clear();
  Combo1[0]->addItems({"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
  Combo1[1]->clear();
  Combo1[1]->addItems({LangText(1200), LangText(1201)});
  Combo1[2]->clear();
  Combo1[2]->addItems({LangText(1204), WithSuffix(1221, "1"), WithSuffix(1221, "2"), LangText(1205)});
  Combo2->clear();
  Combo2->addItems({LangText(1210), "-", "+"});
  Combo1[4]->clear();
  Combo1[4]->addItems({LangText(1206), "DTMF", "2Tone", "5Tone"});
  for (int i : {7, 8}) {
    Label2[size_t(i)]->setVisible(true);
    Combo1[size_t(i)]->setVisible(true);
    Combo1[size_t(i)]->clear();
    Combo1[size_t(i)]->addItems({LangText(1755), LangText(4080), LangText(4081), LangText(4082)});
  }
  for (int i : {9, 11}) {
    Combo1[size_t(i)]->clear();
    for (int key = 4075; key <= 4079; ++key) Combo1[size_t(i)]->addItem(LangText(key));
  }
  Combo1[15]->clear();
  Combo1[15]->addItems({"FM", "AM"});
  Combo1[13]->clear();
  Combo1[13]->addItems({LangText(1755), "Repeater", "Busy"});
  Combo1[16]->clear();
  Combo1[16]->addItems({LangText(1755), "Skip", "P Scan"});
  Combo1[17]->clear();
  Combo1[17]->addItem(LangText(1755));
  for (char letter = 'A'; letter <= 'J'; ++letter) Combo1[17]->addItem(QString(QChar(letter)));

  for (QComboBox* entries : Combo4) entries->clear();
  for (int m = 1; m <= 16; ++m) Combo4[0]->addItem(QString("M%1").arg(m));
  for (int k : UsedTwoToneNumbers()) Combo4[1]->addItem(QString::number(k));
  for (int k : UsedFiveToneNumbers()) Combo4[2]->addItem(QString::number(k));

  // As filled lists show no selection until one is made, the first selection made by the
  // loading runs each list's rule.
  for (QComboBox* list : findChildren<QComboBox*>()) list->setCurrentIndex(-1);
}

// --- Connections and keys ----------------------------------------------------------------------

void FrmCHEdit::ConnectControls() {
  for (int i : kCombo1Indexes) OnComboClick(Combo1[size_t(i)], [this, i] { Combo1_Click(i); });
  for (int i = 0; i < 2; ++i) OnCheckClick(Check4[size_t(i)], [this, i] { Check4_Click(i); });
  for (int i = 0; i <= 10; ++i)
    if (Text1[size_t(i)]) OnTextChange(Text1[size_t(i)], [this, i] { Text1_Change(i); });
  // A user's choice in a list ends what the list kept from the stored record.
  for (QComboBox* list : findChildren<QComboBox*>())
    connect(list, &QComboBox::activated, this, [this, list] { DropKept(list); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmCHEdit::InstallKeyRules() {
  auto box = [](QLineEdit* rBox, InputRules rRules) { InstallInputFilter(rBox, std::move(rRules)); };
  for (int i : {0, 1, 10}) {
    InputRules rules;
    rules.accept = kFrequencyChars;
    if (i == 0) rules.lostFocus = [this] { Text1_LostFocus(0); };
    box(Text1[size_t(i)], rules);
  }
  for (int i = 2; i <= 8; ++i) {
    InputRules rules;
    rules.refuse = kNameRefusedChars;
    rules.oneCharPerBox = true;
    box(Text1[size_t(i)], rules);
  }
  InputRules tone;
  tone.accept = kFrequencyChars;
  tone.lostFocus = [this] { Text3_LostFocus(); };
  box(Text3, tone);
  // Lists, check boxes and buttons: Enter moves on; clipboard keys are dropped.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control) ||
        qobject_cast<QPushButton*>(control))
      InstallInputFilter(control, InputRules{});
  }
}

}  // namespace tq
