/*
 * Edits the option record through the global gOptionEdit, which ShowOptionData reloads from
 * gRadioData.Signal.Option. It builds 29 captioned lists, ten check boxes, fourteen one-character
 * welcome boxes, the password box and two scrambler boxes, then fills captions and lists before
 * loading data. Once mLoaded is set, each list and check click writes its field into gOptionEdit
 * at once. OK reads the text boxes, stores every list and check again, writes the beep tone,
 * external speaker and repeater PTT into gRadioData, then copies gOptionEdit back. Cancel leaves
 * the stored record unchanged, though gOptionEdit keeps the edits until it is next loaded.
 */
#include "function_settings/ui/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "function_settings/option_rules.h"
#include "function_settings/ui/settings_controls.h"

namespace tq {

namespace {
// The dialog's help topic.
constexpr int kHelpContext = 3200;
constexpr int kLabelGapTwips = 30;  // a caption ends this far left of its control
// The caption key that heads lists 6, 7, 8, 9, 11, 13, 16, 17 and 19 to 23, so index 0 of each is
// this item.
constexpr int kOffKey = 1755;

// The visible lists in the order the dialog lays them out, three pairs of caption and list
// to a row. List 18 stands beside list 0; list 12 is never shown.
constexpr int kShownLists[] = {0,  1,  2,  22, 23, 3,  4,  5,  6,  7,  8,  9,  10, 11,
                               13, 14, 15, 16, 17, 19, 20, 21, 24, 25, 26, 27, 28};
// Checks 2 to 5 are not laid out and are hidden, but they are still loaded and stored with checks
// 0 to 7.
constexpr int kShownChecks[] = {0, 1, 6, 7, 8, 9};
// Boxes 7 to 13 are hidden, but ShowOptionData still fills them and OK still reads them.
constexpr int kShownWelcomeBoxes = 7;

void AddKeyItems(QComboBox* rCombo, std::initializer_list<int> rKeys) {
  for (int key : rKeys) rCombo->addItem(LangText(key));
}
QString Number1(double rValue) { return QString::fromStdString(FormatNumber(rValue, "#0.0")); }
}  // namespace

FrmOption::FrmOption(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmOption");
  KeepReadingTabOrder(this);
  BuildControls();
  ConnectHandlers();
  InstallDialogHelp(this, kHelpContext);
  // Loading: captions, lists, then the data; list clicks store nothing until it is done.
  mLoaded = false;
  InitOptionCaptions();
  InitOptionLists();
  ShowOptionData();
  mLoaded = true;
}

void FrmOption::BuildControls() {
  auto named = [](QWidget* rWidget, const QString& rName) {
    rWidget->setObjectName(rName);
    return rWidget;
  };
  // Every index from 0 to 28 gets a caption and a list, hidden ones included, so the loops over
  // all lists never meet a null.
  for (int i = 0; i < 29; ++i) {
    Label1[i] = CaptionLabel(this, QString("Label1_%1").arg(i));
    Combo1[i] = DropDownList(this, QString("Combo1_%1").arg(i));
  }
  Label1[18]->setText("-");  // its design caption; it is never shown

  auto* lists = new QGridLayout;
  lists->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips));
  int cell = 0;
  for (int i : kShownLists) {
    // Each row holds three caption and list pairs, three grid columns apart. Cell 4, list 23,
    // lands in row 1 with its caption in column 3 and its list in column 4. Columns 2 and 5 stay
    // as spacers at least 16 pixels wide.
    const int row = cell / 3, column = (cell % 3) * 3;
    lists->addWidget(Label1[i], row, column);
    if (i == 0) {
      // List 0 shares its cell with list 18, each taking half the width.
      auto* mode = new QHBoxLayout;
      mode->setSpacing(4);
      mode->addWidget(Combo1[0], 1);
      mode->addWidget(Combo1[18], 1);
      lists->addLayout(mode, row, column + 1);
    } else {
      lists->addWidget(Combo1[i], row, column + 1);
    }
    ++cell;
  }
  lists->setColumnMinimumWidth(2, 16);
  lists->setColumnMinimumWidth(5, 16);
  Label1[12]->hide();
  Combo1[12]->hide();
  Label1[18]->hide();
  Combo1[18]->hide();

  auto* checks = new QHBoxLayout;
  // All ten checks are created, but only those in kShownChecks go into the row.
  for (int k = 0; k < 10; ++k) {
    Check1[k] = new QCheckBox(this);
    named(Check1[k], QString("Check1_%1").arg(k));
  }
  for (int k : kShownChecks) checks->addWidget(Check1[k]);
  checks->addStretch(1);
  for (int k = 2; k <= 5; ++k) Check1[k]->hide();

  auto* welcome = new QHBoxLayout;
  welcome->setSpacing(2);
  Label2 = new QLabel(this);
  named(Label2, "Label2");
  welcome->addWidget(Label2);
  welcome->addSpacing(TwipsToPixels(kLabelGapTwips));
  for (int i = 0; i < 14; ++i) {
    Text1[i] = new QLineEdit(this);
    named(Text1[i], QString("Text1_%1").arg(i));
    // One character a box: each box is one position of the welcome text.
    Text1[i]->setMaxLength(1);
    Text1[i]->setFixedWidth(26);
    Text1[i]->setAlignment(Qt::AlignCenter);
    welcome->addWidget(Text1[i]);
    if (i >= kShownWelcomeBoxes) Text1[i]->hide();
  }
  welcome->addStretch(1);

  auto* password = new QHBoxLayout;
  Check2 = new QCheckBox(this);
  named(Check2, "Check2");
  Label3 = new QLabel(this);
  named(Label3, "Label3");
  Text2 = new QLineEdit(this);
  named(Text2, "Text2");
  // Seven characters at most, digits only through the filter installed in ConnectHandlers.
  Text2->setMaxLength(7);
  Text2->setFixedWidth(90);
  password->addWidget(Check2);
  password->addSpacing(12);
  password->addWidget(Label3);
  password->addSpacing(TwipsToPixels(kLabelGapTwips));
  password->addWidget(Text2);
  password->addSpacing(24);
  for (int k = 0; k < 2; ++k) {
    Label5[k] = new QLabel(this);
    named(Label5[k], QString("Label5_%1").arg(k));
    Text4[k] = new QLineEdit(this);
    named(Text4[k], QString("Text4_%1").arg(k));
    // Four digits at most for each scrambler value.
    Text4[k]->setMaxLength(4);
    Text4[k]->setFixedWidth(60);
    password->addWidget(Label5[k]);
    password->addSpacing(TwipsToPixels(kLabelGapTwips));
    password->addWidget(Text4[k]);
    password->addSpacing(12);
  }
  password->addStretch(1);

  // The colour box and its caption are part of the design but never shown.
  Label4 = new QLabel(this);
  named(Label4, "Label4");
  Label4->hide();
  Text3 = new QLineEdit(this);
  named(Text3, "Text3");
  Text3->hide();

  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addSpacing(6);
  layout->addLayout(checks);
  layout->addLayout(welcome);
  layout->addLayout(password);
  layout->addSpacing(6);
  layout->addLayout(buttons);
}

void FrmOption::ConnectHandlers() {
  for (int i = 0; i < 29; ++i) {
    OnComboClick(Combo1[i], [this, i] { Combo1_Click(i); });
    InstallInputFilter(Combo1[i], InputRules{});
  }
  for (int k = 0; k < 10; ++k) {
    OnCheckClick(Check1[k], [this, k] { Check1_Click(k); });
    InstallInputFilter(Check1[k], InputRules{});
  }
  OnCheckClick(Check2, [this] { Check2_Click(); });
  InstallInputFilter(Check2, InputRules{});

  // Welcome boxes: any printable character but "\" and "~", then on to the next box;
  // control codes (Backspace) pass and stay. A character beyond ASCII is refused: each box
  // is one byte of the welcome text, which holds no more than a byte a character.
  InputRules welcome;
  welcome.refuse = kNameRefusedChars;
  welcome.oneCharPerBox = true;
  for (QLineEdit* box : Text1) InstallInputFilter(box, welcome);

  InputRules digits;
  digits.accept = kDigitChars;
  InstallInputFilter(Text2, digits);
  for (QLineEdit* box : Text4) InstallInputFilter(box, digits);

  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmOption::InitOptionCaptions() {
  setWindowTitle(LangText(1701));
  // Lists 0 to 17 take keys 1702 to 1719, and lists 19 to 24 take 1720 to 1725. Label1(18) gets no
  // key and keeps its "-".
  for (int i = 0; i <= 17; ++i) Label1[i]->setText(LangText(1702 + i));
  for (int i = 19; i <= 24; ++i) Label1[i]->setText(LangText(1701 + i));
  // Lists 25 to 28 take keys 8010 to 8013.
  for (int i = 25; i <= 28; ++i) Label1[i]->setText(LangText(7985 + i));
  Label2->setText(LangText(1742));
  Check2->setText(LangText(1740));
  Label3->setText(LangText(1741));
  Label4->setText(LangText(1743));
  Label5[0]->setText(LangText(1744));
  Label5[1]->setText(LangText(1745));
  // The ten checks take keys 1730 to 1739.
  for (int k = 0; k <= 9; ++k) Check1[k]->setText(LangText(1730 + k));
  SetOKCancelCaptions(this);
}

void FrmOption::InitOptionLists() {
  // Cleared first so the lists are never filled twice.
  for (QComboBox* combo : Combo1) combo->clear();
  AddKeyItems(Combo1[0], {1750, 1751, 1752});
  AddNumberItems(Combo1[1], 0, 20);
  AddNumberItems(Combo1[2], 0, 20);
  AddKeyItems(Combo1[3], {1753, 1754});
  AddKeyItems(Combo1[4], {1747, 1748, 1749});
  AddKeyItems(Combo1[5], {1758, 1759});
  for (int i : {25, 26, 27, 24}) AddNumberItems(Combo1[i], 1, 32);
  AddKeyItems(Combo1[6], {kOffKey});
  // After the heading item come the four tones, at indexes 1 to 4.
  for (const char* tone : {"1750Hz", "2100Hz", "1000Hz", "1450Hz"}) Combo1[6]->addItem(tone);
  AddKeyItems(Combo1[7], {kOffKey});
  // Index j shows j with the unit of key 1782, so the stored value is the number shown.
  for (int j = 1; j <= 30; ++j) Combo1[7]->addItem(QString::number(j) + LangText(1782));
  AddKeyItems(Combo1[8], {kOffKey, 1760, 1761, 1762});
  AddKeyItems(Combo1[9], {kOffKey});
  // Index j shows j times 0.5 with the unit of key 1783, so index 3 shows 1.5.
  for (int j = 1; j <= 24; ++j) Combo1[9]->addItem(Number1(j * 0.5) + LangText(1783));
  // Four long-press times, shown as LongPressStored(k) divided by ten. LongPressIndex and
  // LongPressStored convert between the stored time and the index.
  for (int k = 0; k < 4; ++k) Combo1[10]->addItem(Number1(LongPressStored(k) / 10.0) + LangText(1781));
  AddKeyItems(Combo1[11], {kOffKey});
  for (const char* mute : {"TX", "RX", "RX&TX"}) Combo1[11]->addItem(mute);
  AddKeyItems(Combo1[18], {1773, 1774});
  AddKeyItems(Combo1[12], {1763, 1764});
  AddKeyItems(Combo1[13], {kOffKey, 1756});
  AddKeyItems(Combo1[14], {1767, 1768});
  AddKeyItems(Combo1[15], {1769, 1770});
  AddKeyItems(Combo1[16], {kOffKey, 1771, 1772});
  AddKeyItems(Combo1[17], {kOffKey});
  // List 17 ends up with its heading item, the fifteen keys 1784 to 1798 and the three keys 1850
  // to 1852: 19 items.
  for (int key = 1784; key <= 1798; ++key) AddKeyItems(Combo1[17], {key});
  AddKeyItems(Combo1[17], {1850, 1851, 1852});
  for (int i : {19, 20, 21}) {
    AddKeyItems(Combo1[i], {kOffKey});
    // Lists 19 to 21 copy list 17's items after its first, under their own heading item, so list
    // 17 must already be filled.
    for (int item = 1; item < Combo1[17]->count(); ++item) Combo1[i]->addItem(Combo1[17]->itemText(item));
  }
  for (int i : {22, 23}) {
    AddKeyItems(Combo1[i], {kOffKey});
    for (const char* level : {"S-2", "S-5", "S-9", "FULL"}) Combo1[i]->addItem(level);
  }
  AddKeyItems(Combo1[28], {8100, 8101});
}

void FrmOption::ShowOptionData() {
  gOptionEdit = gRadioData.Signal.Option;
  const auto fields = OptionListFields(gOptionEdit);
  // Lists 0 and 18 are set first. Combo1_Click returns at once while mLoaded is false, so the
  // visibility of list 18 is set here directly.
  SetComboIndex(Combo1[0], gOptionEdit.DisplayMode, ClickWhen::kOnChange);
  SetComboIndex(Combo1[18], gOptionEdit.DisplaySubMode, ClickWhen::kOnChange);
  Combo1[18]->setVisible(Combo1[0]->currentIndex() == 1);
  // List 18 was set above and list 28 is set below. List 10 goes through LongPressIndex, and every
  // other list takes the field with its own index.
  for (int i = 1; i <= 27; ++i) {
    if (i == 18) continue;
    const int value = i == 10 ? LongPressIndex(gOptionEdit.LongPressTime) : *fields[i];
    SetComboIndex(Combo1[i], value, ClickWhen::kOnChange);
  }
  // The beep tone lives in gRadioData, not in the option record.
  SetComboIndex(Combo1[28], gRadioData.BeepTone, ClickWhen::kOnChange);

  // Checks 8 and 9 come from gRadioData; checks 0 to 7 come from the option record.
  SetCheckValue(Check1[8], gRadioData.ExtSpeaker);
  SetCheckValue(Check1[9], gRadioData.RepPtt);
  const auto checks = OptionCheckFields(gOptionEdit);
  for (int k = 0; k < 8; ++k) SetCheckValue(Check1[k], *checks[k]);
  SetCheckValue(Check2, gOptionEdit.PowerOnPasswordOn);

  SetText(Text2, gOptionEdit.PowerOnPassword.Str());
  SetText(Text4[0], std::to_string(ScramblerShownHz(gOptionEdit.Scrambler1)));
  SetText(Text4[1], std::to_string(ScramblerShownHz(gOptionEdit.Scrambler2)));
  const auto boxes = WelcomeBoxes(gOptionEdit.WelcomeText);
  for (int i = 0; i < 14; ++i) SetText(Text1[i], boxes[i]);
  EnablePassWord(CheckValue(Check2));
}

void FrmOption::EnablePassWord(int rValue) {
  // Only the value 1 shows the password caption and box; any other value hides them.
  Label3->setVisible(rValue == 1);
  Text2->setVisible(rValue == 1);
}

void FrmOption::Combo1_Click(int rIndex) {
  // Ignores the clicks that SetComboIndex fires while the constructor loads data.
  if (!mLoaded) return;
  const int item = Combo1[rIndex]->currentIndex();
  if (rIndex == 0) {
    if (item == 1) {
      Combo1[18]->show();
    } else {
      // List 18 is set back to item 0 before it is hidden, and OK stores that index as the sub
      // mode.
      SetComboIndex(Combo1[18], 0, ClickWhen::kAlways);
      Combo1[18]->hide();
    }
  }
  if (rIndex == 28) return;  // OK reads the beep tone
  // List 10 stores the converted time; every other list, list 0 included, stores its index in the
  // field with the same number.
  if (rIndex == 10) gOptionEdit.LongPressTime = int16_t(LongPressStored(item));
  else *OptionListFields(gOptionEdit)[rIndex] = int16_t(item);
}

void FrmOption::Check1_Click(int rIndex) {
  // Checks 8 and 9 store nothing here; OK writes them to gRadioData.
  if (rIndex < 8) *OptionCheckFields(gOptionEdit)[rIndex] = int16_t(CheckValue(Check1[rIndex]));
}

void FrmOption::Check2_Click() { EnablePassWord(CheckValue(Check2)); }

void FrmOption::CommandOK_Click() {
  // The text boxes are read only here; typing changes nothing in gOptionEdit until OK.
  gOptionEdit.Scrambler1 = ScramblerStored(TextOf(Text4[0]));
  gOptionEdit.Scrambler2 = ScramblerStored(TextOf(Text4[1]));
  gOptionEdit.PowerOnPasswordOn = int16_t(CheckValue(Check2));
  gOptionEdit.PowerOnPassword = PasswordStored(TextOf(Text2));
  std::array<std::string, 14> boxes;
  for (int i = 0; i < 14; ++i) boxes[i] = TextOf(Text1[i]);
  gOptionEdit.WelcomeText = WelcomeFromBoxes(boxes);
  // Every list and check box stores what it shows, so a damaged stored value (outside its
  // list, or a check value other than 0 and 1) is replaced by one the radio takes.
  const auto fields = OptionListFields(gOptionEdit);
  for (int i = 0; i <= 27; ++i) {
    // Hidden lists 12 and 18 are stored too, and a list with no selection is clamped to index 0.
    const int item = std::max(Combo1[i]->currentIndex(), 0);
    *fields[i] = int16_t(i == 10 ? LongPressStored(item) : item);
  }
  const auto checks = OptionCheckFields(gOptionEdit);
  for (int k = 0; k < 8; ++k) *checks[k] = int16_t(CheckValue(Check1[k]));
  gRadioData.BeepTone = int16_t(std::max(Combo1[28]->currentIndex(), 0));
  gRadioData.ExtSpeaker = int16_t(CheckValue(Check1[8]));
  gRadioData.RepPtt = int16_t(CheckValue(Check1[9]));
  // Only here does the edited record reach gRadioData.
  gRadioData.Signal.Option = gOptionEdit;
  accept();
}

// The stored option record stays as it was, though gOptionEdit keeps the edits until
// ShowOptionData reloads it.
void FrmOption::CommandCancel_Click() { reject(); }

}  // namespace tq
