// The 5-Tone dialog's construction: controls and their places, captions, lists, the grid
// frame, the key rules and the one place where the handlers are connected.
#include "five_tone/ui/frm_5tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/flex_grid.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "five_tone/code_rules.h"
#include "five_tone/info_codes.h"
#include "five_tone/tone_standards.h"
#include "five_tone/ui/five_tone_layout.h"
#include "five_tone/ui/five_tone_texts.h"

namespace tq {

int gSpecialKind = 0;

namespace {

// The standard lists are designed with the fixed names and "Defined" as the user standard.
void AddStandardItems(QComboBox* rCombo) {
  for (const char* name : kFiveToneStandardNames) rCombo->addItem(name);
  // The fifteen fixed names come first, which puts this entry at index 15, kUserStandard.
  // InitFiveToneLists later overwrites its text, so the index, not the text, marks the user
  // standard.
  rCombo->addItem("Defined");
}

// The range includes rLast when the step reaches it: 10 to 2550 by 10 gives 255 entries.
void AddNumbers(QComboBox* rCombo, int rFirst, int rLast, int rStep) {
  for (int v = rFirst; v <= rLast; v += rStep) rCombo->addItem(QString::number(v));
}

constexpr int kControlHeight = 330;
// Twips: a row step is the 330-twip control height plus a 60-twip gap.
constexpr int kRowStep = 390;

}  // namespace

Frm5Tone::Frm5Tone(QWidget* rParent) : QDialog(rParent) {
  setObjectName("Frm5Tone");
  KeepReadingTabOrder(this);
  setWindowFlag(Qt::Tool);
  setSizeGripEnabled(true);
  // The controls must exist before help contexts and handlers are attached, since both take the
  // control pointers.
  BuildControls();
  SetHelpContexts();
  InstallDialogHelp(this);
  ConnectHandlers();

  // The load: captions, lists, grid frame, the edit copy, then its data.
  FormLoaded = false;
  CurTone5Row = CurTone5Col = CurInfoCodeID = 0;
  // The four in-grid editors start hidden; nothing in the load shows them.
  for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6}) editor->hide();
  SetCaptions();
  // Labels are placed after their captions are set, because PlaceLabelLeftOf sizes each label to
  // its text.
  PlaceLabels();
  // The list entries come after SetCaptions and after the builders, because renaming entry 15
  // needs the sixteen standard entries the builders added.
  InitFiveToneLists();
  InitFiveToneGrid();
  // The dialog works on gSignalEdit and mDecodeTime, loaded here from gRadioData;
  // ShowStandardTable, for one, reads the user tones from gSignalEdit.
  gSignalEdit = gRadioData.Signal;
  mDecodeTime = gRadioData.FiveToneDecodeTime;
  ShowFiveToneData();
  // FormLoaded is false for the whole of ShowFiveToneData and becomes true only after it.
  FormLoaded = true;
}

Frm5Tone::~Frm5Tone() = default;

std::string Frm5Tone::Mid5ToneNoE(const std::string& rStr, int rStart, int rLen) const {
  // The call is qualified with tq:: because inside the class an unqualified call would find this
  // member first and call itself.
  return tq::Mid5ToneNoE(rStr, rStart, rLen);
}

// --- Controls ---------------------------------------------------------------------------

void Frm5Tone::BuildControls() {
  BuildSettingsColumn();
  BuildInfoFrame();
  Text1 = Make<QPlainTextEdit>(this, "Text1");
  Text1->setReadOnly(true);
  // Turning off wrapping keeps each CR LF line of the tone table on one line.
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Place(Text1, 11040, 120, 2655, 9015);
  BuildGridAndEditors();
  BuildPttFrames();
  resize(TwipsToPixels(13815), TwipsToPixels(9255));
}

void Frm5Tone::BuildSettingsColumn() {
  Label1[0] = Make<QLabel>(this, Indexed("Label1", 0));
  Text2 = Make<QLineEdit>(this, "Text2");
  Text2->setMaxLength(kOwnIDChars);
  Place(Text2, 2900, 120, 1400, kControlHeight);
  // Combo1(1) to (8) in order, then (10) above (9).
  const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  int top = 120 + kRowStep;
  // Placement follows the order array, not the index, so Combo1(10) gets the row at 120 + 9 × 390
  // = 3630 twips and Combo1(9) the one at 4020.
  for (int k : order) {
    Label1[size_t(k)] = Make<QLabel>(this, Indexed("Label1", k));
    Combo1[size_t(k)] = Make<QComboBox>(this, Indexed("Combo1", k));
    Place(Combo1[size_t(k)], 2900, top, 1400, kControlHeight);
    top += kRowStep;
  }
  // Below the info frame.
  for (int k : {11, 12}) {
    Label1[size_t(k)] = Make<QLabel>(this, Indexed("Label1", k));
    Combo1[size_t(k)] = Make<QComboBox>(this, Indexed("Combo1", k));
    // Combo1(11) sits at 3060 and Combo1(12) at 3450, below the info frame, which ends at 60 +
    // 2900 = 2960 twips; Check1 follows at 3840.
    Place(Combo1[size_t(k)], 8400, 3060 + (k - 11) * kRowStep, 1400, kControlHeight);
  }
  Check1 = Make<QCheckBox>(this, "Check1");
  Place(Check1, 4500, 3060 + 2 * kRowStep, 5400, kControlHeight);
  // Of the settings lists, only Combo1(1) holds standards; Combo2 and the two Combo4 lists get
  // theirs in their own builders.
  AddStandardItems(Combo1[1]);
}

void Frm5Tone::BuildInfoFrame() {
  Frame2 = Make<QGroupBox>(this, "Frame2");
  Place(Frame2, 4500, 60, 6400, 2900);
  Label3 = Make<QLabel>(Frame2, "Label3");
  Combo6 = Make<QComboBox>(Frame2, "Combo6");
  Place(Combo6, 2400, 200, 900, kControlHeight);
  // Sixteen entries, "1" to "16", one per info code.
  for (int n = 1; n <= kInfoCodeCount; ++n) Combo6->addItem(QString::number(n));

  Frame3 = Make<QGroupBox>(Frame2, "Frame3");
  Place(Frame3, 120, 650, 6160, 2130);
  for (int i = 0; i < 4; ++i) Label4[size_t(i)] = Make<QLabel>(Frame3, Indexed("Label4", i));
  for (int i = 0; i < 2; ++i) {
    Combo7[size_t(i)] = Make<QComboBox>(Frame3, Indexed("Combo7", i));
    Place(Combo7[size_t(i)], 2280, 330 + i * kRowStep, 3000, kControlHeight);
  }
  Text5 = Make<QLineEdit>(Frame3, "Text5");
  Text5->setMaxLength(kInfoCodeDigits);
  Place(Text5, 2280, 330 + 2 * kRowStep, 3000, kControlHeight);
  Text7 = Make<QLineEdit>(Frame3, "Text7");
  Text7->setMaxLength(7);
  Place(Text7, 2280, 330 + 3 * kRowStep, 3000, kControlHeight);
}

void Frm5Tone::BuildGridAndEditors() {
  MSHFlexGrid1 = Make<FlexGrid>(this, "MSHFlexGrid1");
  MSHFlexGrid1->SetRows(kGridRows);
  MSHFlexGrid1->SetCols(kGridCols);
  MSHFlexGrid1->SetFixedCols(kColKind + 1);  // the row number and the kind of special call
  Place(MSHFlexGrid1, 120, 4500, 10800, 3000);
  // The grid editors are children of the grid's viewport, so their geometry is in the viewport's
  // coordinates, not the dialog's.
  Text3 = Make<QLineEdit>(MSHFlexGrid1->viewport(), "Text3");
  Text3->setMaxLength(kListCodeDigits);
  Combo2 = Make<QComboBox>(MSHFlexGrid1->viewport(), "Combo2");
  AddStandardItems(Combo2);
  Combo3 = Make<QComboBox>(MSHFlexGrid1->viewport(), "Combo3");
  Text6 = Make<QLineEdit>(MSHFlexGrid1->viewport(), "Text6");
  Text6->setMaxLength(7);

  // The buttons sit at 7600 twips, just under the grid, which ends at 4500 + 3000 = 7500.
  const int buttonTop = 7600;
  Command1 = Make<QPushButton>(this, "Command1");
  Place(Command1, 120, buttonTop, 1600, 375);
  Command4 = Make<QPushButton>(this, "Command4");
  Place(Command4, 1840, buttonTop, 2200, 375);
  CommandOK = Make<QPushButton>(this, "CommandOK");
  Place(CommandOK, 7900, buttonTop, 1400, 375);
  CommandCancel = Make<QPushButton>(this, "CommandCancel");
  Place(CommandCancel, 9520, buttonTop, 1400, 375);
}

void Frm5Tone::BuildPttFrames() {
  for (int i = 0; i < 2; ++i) {
    QGroupBox* frame = Frame1[size_t(i)] = Make<QGroupBox>(this, Indexed("Frame1", i));
    // The frames sit side by side at 120 and 5580 twips; the second ends at 10920, the grid's
    // right edge (120 + 10800).
    Place(frame, 120 + i * 5460, 8080, 5340, 1080);
    Label2[size_t(i)] = Make<QLabel>(frame, Indexed("Label2", i));
    Text4[size_t(i)] = Make<QLineEdit>(frame, Indexed("Text4", i));
    Text4[size_t(i)]->setMaxLength(kPttIdCodeDigits);
    Place(Text4[size_t(i)], 1000, 270, 2800, kControlHeight);
    Combo4[size_t(i)] = Make<QComboBox>(frame, Indexed("Combo4", i));
    Place(Combo4[size_t(i)], 1000, 660, 1800, kControlHeight);
    AddStandardItems(Combo4[size_t(i)]);
    Combo5[size_t(i)] = Make<QComboBox>(frame, Indexed("Combo5", i));
    Place(Combo5[size_t(i)], 2900, 660, 900, kControlHeight);
  }
  Command2 = Make<QPushButton>(Frame1[0], "Command2");
  Command3 = Make<QPushButton>(Frame1[1], "Command3");
  // Each button sits at the same spot inside its own frame, so each moves with its frame.
  for (QPushButton* button : {Command2, Command3}) Place(button, 3920, 265, 1300, 375);
}

void Frm5Tone::SetHelpContexts() {
  SetHelpContext(this, 3500);
  SetHelpContext(Text2, 3501);
  SetHelpContext(Combo1[1], 3502);
  SetHelpContext(Command4, 3502);
  // Combo1(2) to (8) take 3503 to 3509, continuing after the 3502 that Combo1(1) shares with
  // Command4.
  for (int k = 2; k <= 8; ++k) SetHelpContext(Combo1[size_t(k)], 3501 + k);
  // The numbers follow the screen order: Combo1(10), shown above (9), takes the lower number.
  SetHelpContext(Combo1[10], 3510);
  SetHelpContext(Combo1[9], 3511);
  SetHelpContext(Combo1[11], 3512);
  SetHelpContext(Combo1[12], 3513);
  SetHelpContext(Check1, 3514);
  SetHelpContext(Combo6, 3515);
  SetHelpContext(Frame3, 3516);
  SetHelpContext(Combo7[0], 3517);
  SetHelpContext(Combo7[1], 3518);
  SetHelpContext(Text5, 3519);
  SetHelpContext(Text7, 3520);
  SetHelpContext(MSHFlexGrid1, 3521);
  SetHelpContext(Text3, 3523);
  SetHelpContext(Combo2, 3524);
  SetHelpContext(Combo3, 3525);
  SetHelpContext(Text6, 3526);
  SetHelpContext(Command1, 3527);
  SetHelpContext(Frame1[0], 3532);
  SetHelpContext(Frame1[1], 3533);
  SetHelpContext(Text4[0], 3534);
  SetHelpContext(Text4[1], 3534);
}

void Frm5Tone::ConnectHandlers() {
  // Each lambda captures k by value, so every list reports its own index to Combo1_Click.
  for (int k = 1; k <= 12; ++k) OnComboClick(Combo1[size_t(k)], [this, k] { Combo1_Click(k); });
  for (int i = 0; i < 2; ++i) {
    OnComboClick(Combo4[size_t(i)], [this, i] { Combo4_Click(i); });
    OnComboClick(Combo7[size_t(i)], [this, i] { Combo7_Click(i); });
  }
  OnComboClick(Combo6, [this] { Combo6_Click(); });

  // A stored value no entry shows stays until the user picks an entry of its list; picking a
  // standard or a decode function also sets the lists that follow from it.
  auto forgetOnPick = [this](QComboBox* rCombo, std::initializer_list<QComboBox*> rAlso) {
    std::vector<QComboBox*> lists{rCombo};
    lists.insert(lists.end(), rAlso);
    // The list set is captured by value, so it outlives the helper's locals. Qt emits activated
    // only for a user's choice, so filling or setting a list from code forgets nothing.
    connect(rCombo, &QComboBox::activated, this, [this, lists] {
      for (QComboBox* list : lists) mKept.erase(list);
    });
  };
  // Picking a standard also forgets the kept tone time of Combo1(3). In each PTT frame, Combo4
  // likewise releases Combo5, and the decode function Combo7(0) releases the response list
  // Combo7(1).
  forgetOnPick(Combo1[1], {Combo1[3]});
  forgetOnPick(Combo1[2], {});
  forgetOnPick(Combo1[3], {});
  for (int i = 0; i < 2; ++i) {
    forgetOnPick(Combo4[size_t(i)], {Combo5[size_t(i)]});
    forgetOnPick(Combo5[size_t(i)], {});
  }
  forgetOnPick(Combo7[0], {Combo7[1]});
  forgetOnPick(Combo7[1], {});
  // Qt emits clicked for the user's click but not for setChecked, so loading the box leaves
  // mKeptSideTone alone.
  connect(Check1, &QCheckBox::clicked, this, [this] { mKeptSideTone = -1; });

  // The own ID box accepts digits only and runs Text2_LostFocus when it loses focus; the PTT boxes
  // below take hexadecimal digits turned upper case.
  InputRules ownID;
  ownID.accept = kDigitChars;
  ownID.lostFocus = [this] { Text2_LostFocus(); };
  InstallInputFilter(Text2, ownID);
  for (int i = 0; i < 2; ++i) {
    InputRules ptt;
    ptt.accept = kHexDigitChars;
    ptt.upperCase = true;
    ptt.lostFocus = [this, i] { Text4_LostFocus(i); };
    InstallInputFilter(Text4[size_t(i)], ptt);
  }
  InputRules infoCode;
  infoCode.accept = kHexDigitChars;
  infoCode.upperCase = true;
  // The info-code box filters like the PTT boxes but has no lost-focus handler.
  InstallInputFilter(Text5, infoCode);
  InputRules name;
  name.dropClipboardKeys = false;
  name.enter = EnterKey::kPass;
  InstallInputFilter(Text7, name);

  ConnectGridHandlers();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

// --- Captions, lists and grid -------------------------------------------------------------

void Frm5Tone::SetCaptions() {
  setWindowTitle(OptionText(60052));
  CommandOK->setText(OptionText(60024));
  CommandCancel->setText(OptionText(60025));
  Command4->setText(LangText(3104));
  Label1[0]->setText(OptionText(60072));
  Label1[1]->setText(LangText(3004));
  // The array is indexed by k itself. Entries 0 and 1 are never read, since Label1(0) and (1) get
  // their texts above; Label1(4), for example, gets 60081.
  const int settingKeys[] = {0, 0, 60070, 60071, 60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
  for (int k = 2; k <= 12; ++k) Label1[size_t(k)]->setText(OptionText(settingKeys[k]));
  Check1->setText(OptionText(60312));
  // There is one header key per column in row 0; column 1 shares 60062 with the three buttons
  // below.
  const int headerKeys[kGridCols] = {60053, 60062, 60079, 60061, 60080, 60305};
  for (int c = 0; c < kGridCols; ++c) MSHFlexGrid1->SetTextMatrix(0, c, OptionText(headerKeys[c]));
  for (int i = 0; i < 2; ++i) {
    Label2[size_t(i)]->setText(OptionText(60079));
    Frame1[size_t(i)]->setTitle(OptionText(60302 + i));
  }
  for (QPushButton* button : {Command1, Command2, Command3}) button->setText(OptionText(60062));
  Label3->setText(OptionText(60095));
  const int infoKeys[] = {60096, 60070, 60097, 60306};
  for (int i = 0; i < 4; ++i) Label4[size_t(i)]->setText(OptionText(infoKeys[i]));
  // The response list and Combo1(2) show the same three texts; FillResponseList takes the first
  // rCount of them.
  FillResponseList(kDecodeResponseCount);
  Combo1[2]->clear();
  for (int key : {60057, 60058, 60059}) Combo1[2]->addItem(OptionText(key));
  Combo7[0]->clear();
  // Eight decode-function entries, as many as kDecodeFunctionCount.
  for (int key : {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100}) Combo7[0]->addItem(OptionText(key));
}

void Frm5Tone::PlaceLabels() {
  PlaceLabelLeftOf(Label1[0], Text2);
  for (int k = 1; k <= 12; ++k) PlaceLabelLeftOf(Label1[size_t(k)], Combo1[size_t(k)]);
  PlaceLabelLeftOf(Label3, Combo6);
  PlaceLabelLeftOf(Label4[0], Combo7[0]);
  PlaceLabelLeftOf(Label4[1], Combo7[1]);
  PlaceLabelLeftOf(Label4[2], Text5);
  PlaceLabelLeftOf(Label4[3], Text7);
  for (int i = 0; i < 2; ++i) PlaceLabelLeftOf(Label2[size_t(i)], Text4[size_t(i)]);
}

void Frm5Tone::FillResponseList(int rCount) {
  Combo7[1]->clear();
  const int keys[] = {60057, 60058, 60059};
  for (int i = 0; i < rCount; ++i) Combo7[1]->addItem(OptionText(keys[i]));
}

void Frm5Tone::InitFiveToneLists() {
  // Entry 15, added as "Defined", takes language text 3102 in all four standard lists.
  for (QComboBox* standards : {Combo1[1], Combo2, Combo4[0], Combo4[1]})
    SetComboItemAt(standards, kUserStandard, LangText(3102));
  // 30 to 100 ms in steps of 1 gives 71 entries in each tone-time list.
  for (QComboBox* toneTimes : {Combo3, Combo1[3], Combo5[0], Combo5[1]}) AddNumbers(toneTimes, 30, 100, 1);
  // 251 entries, 0.0 to 25.0 in steps of 0.1; dividing j by 10.0 avoids integer division.
  for (int j = 0; j <= 250; ++j) Combo1[5]->addItem(QString::fromStdString(FormatNumber(j / 10.0, "0.0")));
  for (int k : {4, 6, 8}) AddNumbers(Combo1[size_t(k)], 10, 2550, 10);
  AddNumbers(Combo1[12], 0, 2500, 10);
  AddNumbers(Combo1[9], 0, 2550, 10);
  // Language text 1755 comes first, so the value 5 sits at index 1 and 75 at index 71.
  Combo1[7]->addItem(LangText(1755));
  AddNumbers(Combo1[7], 5, 75, 1);
  Combo1[10]->addItem(LangText(1755));
  // Again 1755 comes first, then the four letters: five entries.
  Combo1[10]->addItems({"B", "C", "D", "F"});
  AddNumbers(Combo1[11], 0, 2000, 10);
}

void Frm5Tone::InitFiveToneGrid() {
  MSHFlexGrid1->SetRedraw(false);
  // Widths are in twips, one per column, and sum to 10350 within the 10800-twip grid.
  const int widths[kGridCols] = {400, 1200, 4300, 1600, 1800, 1050};
  for (int c = 0; c < kGridCols; ++c) {
    MSHFlexGrid1->SetColWidth(c, widths[c]);
    MSHFlexGrid1->SetCellForeColor(0, c, kGridHeaderColor);
  }
  MSHFlexGrid1->SetRowHeight(0, 500);
  for (int row = 1; row < kGridRows; ++row) {
    // Row 0 is the header, so grid row r shows the number r − 1: the list codes count from 0.
    MSHFlexGrid1->SetTextMatrix(row, kColNumber, QString::number(row - 1));
    MSHFlexGrid1->SetCellForeColor(row, kColNumber, kGridNumberColor);
  }
  MSHFlexGrid1->SetRedraw(true);
}

void Frm5Tone::ShowStandardTable(const QString& rName) {
  // The labels are read from the language file on every call, in the order of ToneTableLabels'
  // members.
  const ToneTableLabels labels{OptionText(60085).toStdString(), OptionText(60086).toStdString(),
                               OptionText(60087).toStdString(), OptionText(60088).toStdString()};
  // The list text is passed as shown. The user standard's language text matches no fixed name
  // unless it equals one, so in that case the table shows gSignalEdit's user tones.
  Text1->setPlainText(QString::fromStdString(StandardTableText(rName.toStdString(), gSignalEdit.FiveTone.UserTones, labels)));
}

}  // namespace tq
