/*
 * Shows the scan settings of a working copy in thirteen captioned lists and a check box, and lets
 * the scan mode and priority mode switch the other lists on and off. The constructor fills every
 * list before ShowScanData picks the copy's values by index or by text, so the order of its calls
 * matters. The priority mode also decides which entries of the hidden master list Combo2 the
 * revert list 6 offers. The copy stores the master index, not the index in list 6.
 */
#include "function_settings/ui/frm_scan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/tab_order.h"
#include "function_settings/channel_number_list.h"
#include "function_settings/scan_rules.h"
#include "function_settings/ui/settings_controls.h"

namespace tq {

namespace {
constexpr int kLabelGapTwips = 100;  // a caption ends this far left of its list
constexpr int kHiddenLists[] = {3, 5, 11, 12};

// E.g. Priority("2") is caption 2403 with "2" appended, with no blank between them.
QString Priority(const char* rNumber) { return LangText(2403) + rNumber; }

// The texts of the eight revert entries, in master order.
QString RevertEntryText(int rEntry) {
  const QString talkBack = " + " + LangText(2433);
  switch (rEntry) {
    case 0: return LangText(2432);
    case 1: return LangText(2432) + talkBack;
    case 2: return Priority("1");
    case 3: return Priority("2");
    case 4: return LangText(2434);
    case 5: return LangText(2435);
    case 6: return Priority("1") + talkBack;
    default: return Priority("2") + talkBack;
  }
}

// Item k shows (rFrom + k) tenths: 5 to 50 gives "0.5" to "5.0", 46 items, so index 0 stands for
// 0.5 and the stored value is that index.
void AddTenthsItems(QComboBox* rCombo, int rFrom, int rTo) {
  for (int i = rFrom; i <= rTo; ++i) rCombo->addItem(QString::fromStdString(FormatNumber(i * 0.1, "0.0")));
}
}  // namespace

FrmScan::FrmScan(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmScan");
  KeepReadingTabOrder(this);
  BuildControls();
  ConnectHandlers();
  InitScanCaptions();
  InitScanLists();
  // The copy is taken after the lists are filled and before ShowScanData, which reads it and may
  // normalise it; gRadioData stays untouched until OK.
  mScan = gRadioData.Signal.Scan;
  ShowScanData();
}

void FrmScan::BuildControls() {
  // Thirteen caption/list rows; the check box goes into row 13, in the list column below them.
  QGridLayout* lists = CaptionedListRows(this, Label1.data(), Combo1.data(), 13, kLabelGapTwips);
  for (QComboBox* combo : Combo1) combo->setMinimumWidth(160);
  for (int i : kHiddenLists) {
    Label1[i]->hide();
    Combo1[i]->hide();
  }
  // Lists 3 and 5 stay hidden, so these captions are never seen; InitScanCaptions leaves them as
  // they are.
  Label1[3]->setText("-");  // design captions of the group parts
  Label1[5]->setText("-");
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  lists->addWidget(Check1, 13, 1);
  Combo2 = DropDownList(this, "Combo2");
  Combo2->hide();

  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

void FrmScan::ConnectHandlers() {
  // All thirteen lists are connected, but Combo1_Click acts only on lists 0, 1 and 6.
  for (int i = 0; i < 13; ++i) OnComboClick(Combo1[i], [this, i] { Combo1_Click(i); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmScan::InitScanCaptions() {
  setWindowTitle(LangText(2400));
  Label1[0]->setText(LangText(2402));
  Label1[1]->setText(LangText(2403));
  Label1[2]->setText(LangText(2404));
  Label1[4]->setText(LangText(2405));
  Label1[6]->setText(LangText(2406));
  // Captions 7 to 12 take texts 2407 to 2412.
  for (int i = 7; i <= 12; ++i) Label1[i]->setText(LangText(2400 + i));
  Check1->setText(LangText(2413));
  SetOKCancelCaptions(this);
}

void FrmScan::InitScanLists() {
  Combo1[0]->addItem(LangText(2430));
  Combo1[0]->addItem(LangText(2431));
  Combo1[1]->addItem(LangText(2430));
  Combo1[1]->addItem(Priority("1"));
  Combo1[1]->addItem(Priority("2"));
  Combo1[1]->addItem(Priority("1") + " + " + Priority("2"));
  for (int number : UsedChannelNumbers()) Combo1[2]->addItem(QString::number(number));
  CopyComboList(Combo1[2], Combo1[4]);
  for (int entry = 0; entry < kRevertEntryCount; ++entry) Combo2->addItem(RevertEntryText(entry));
  AddTenthsItems(Combo1[7], 5, 50);
  AddTenthsItems(Combo1[8], 5, 50);
  AddTenthsItems(Combo1[9], 1, 50);
  AddTenthsItems(Combo1[10], 1, 50);
  for (int key = 2436; key <= 2439; ++key) Combo1[11]->addItem(LangText(key));
  // Items "50" to "6375" in steps of 25; item k stands for a wait time of k + 2, so ShowScanData
  // and CommandOK shift by 2.
  for (int i = 2; i <= 255; ++i) Combo1[12]->addItem(QString::number(i * 25));
}

void FrmScan::InitRevertList() {
  const int mode = Combo1[1]->currentIndex();
  Combo1[6]->clear();
  for (int entry : RevertEntriesOf(mode)) Combo1[6]->addItem(Combo2->itemText(entry));
  // Modes 1 and 3 offer priority channel 1, modes 2 and 3 channel 2; EnableScanControls must
  // follow to disable what scanning or the mode rules out.
  if (mode == 1 || mode == 3) {
    Combo1[2]->setEnabled(true);
    Combo1[3]->setEnabled(true);
  }
  if (mode == 2 || mode == 3) {
    Combo1[4]->setEnabled(true);
    Combo1[5]->setEnabled(true);
  }
}

void FrmScan::EnableScanControls() {
  const int mode = Combo1[0]->currentIndex();
  // -1 only when list 0 has no selection; then no control changes.
  if (mode < 0) return;
  // Only scan mode 1 enables the dependent controls; mode 0 leaves them all disabled and returns
  // next.
  for (int i = 1; i <= 12; ++i) Combo1[i]->setEnabled(mode == 1);
  Check1->setEnabled(mode == 1);
  if (mode == 0) return;
  const int priority = Combo1[1]->currentIndex();
  // Priority mode 3 keeps lists 2 to 5 enabled; mode 0 disables all four, mode 1 keeps 2 and 3,
  // and mode 2 keeps 4 and 5.
  if (priority == 0 || priority == 2)
    for (int i : {2, 3}) Combo1[i]->setEnabled(false);
  if (priority == 0 || priority == 1)
    for (int i : {4, 5}) Combo1[i]->setEnabled(false);
}

// The revert list shows the copy's entry when the list offers it, else its first entry
// (always master entry 0); the copy then holds the entry shown.
void FrmScan::SelectRevertEntry() {
  const QString wanted = mScan.RevertChannel < kRevertEntryCount ? Combo2->itemText(mScan.RevertChannel) : "";
  SelectComboText(Combo1[6], wanted.toStdString());
}

void FrmScan::ShowScanData() {
  SetComboIndex(Combo1[0], mScan.Mode);
  SetComboIndex(Combo1[1], mScan.PriorityMode);
  // Stored channel numbers are zero-based and the list texts one-based: PriorityChannel1 = 4
  // selects "5".
  SelectComboText(Combo1[2], std::to_string(mScan.PriorityChannel1 + 1));
  SelectComboText(Combo1[4], std::to_string(mScan.PriorityChannel2 + 1));
  // All four start disabled; InitRevertList then enables those of the priority mode, and
  // EnableScanControls disables them again when scanning is off.
  for (int i = 2; i <= 5; ++i) Combo1[i]->setEnabled(false);
  InitRevertList();
  SelectRevertEntry();
  SetComboIndex(Combo1[7], mScan.ScanBackTimeA);
  SetComboIndex(Combo1[8], mScan.ScanBackTimeB);
  SetComboIndex(Combo1[9], mScan.RxResumeDelay);
  SetComboIndex(Combo1[10], mScan.TxResumeDelay);
  SetComboIndex(Combo1[11], mScan.ScanType);
  // E.g. WaitTime 4 selects index 2, the item "100".
  SetComboIndex(Combo1[12], mScan.WaitTime - 2);
  // An entry tone above 1 is shown, and later stored, as off.
  if (mScan.EntryTone > 1) mScan.EntryTone = 0;
  SetCheckValue(Check1, mScan.EntryTone);
  EnableScanControls();
  // The normalised revert channel and entry tone stay in the copy: only OK stores them, so
  // Cancel leaves the data exactly as they were.
}

void FrmScan::Combo1_Click(int rIndex) {
  if (rIndex == 0) {
    EnableScanControls();
  } else if (rIndex == 1) {
    // Order matters: InitRevertList clears list 6 and only enables, so EnableScanControls must
    // follow to reapply the scan-mode and priority rules. SelectRevertEntry then restores the
    // selection that the clear dropped.
    InitRevertList();
    EnableScanControls();
    SelectRevertEntry();
  } else if (rIndex == 6) {
    // The copy keeps the master index of the shown text, or 0 when Combo2 has no such text.
    mScan.RevertChannel = uint8_t(ComboIndexOf(Combo2, Combo1[6]->currentText().toStdString(), 0));
  }
}

void FrmScan::CommandOK_Click() {
  // An empty list (index -1) is stored as 0.
  auto indexOf = [](const QComboBox* rCombo) { return std::max(rCombo->currentIndex(), 0); };
  mScan.Mode = uint8_t(indexOf(Combo1[0]));
  mScan.PriorityMode = uint8_t(indexOf(Combo1[1]));
  // The text goes back to a zero-based number: "12" stores 11, and an unreadable or empty text
  // stores 0.
  mScan.PriorityChannel1 = int16_t(ValOrDefault(Combo1[2]->currentText().toStdString(), 1) - 1);
  mScan.PriorityChannel2 = int16_t(ValOrDefault(Combo1[4]->currentText().toStdString(), 1) - 1);
  mScan.RevertChannel = uint8_t(ComboIndexOf(Combo2, Combo1[6]->currentText().toStdString(), 0));
  mScan.ScanBackTimeA = uint8_t(indexOf(Combo1[7]));
  mScan.ScanBackTimeB = uint8_t(indexOf(Combo1[8]));
  mScan.RxResumeDelay = uint8_t(indexOf(Combo1[9]));
  mScan.TxResumeDelay = uint8_t(indexOf(Combo1[10]));
  mScan.ScanType = uint8_t(indexOf(Combo1[11]));
  mScan.WaitTime = uint8_t(indexOf(Combo1[12]) + 2);
  mScan.EntryTone = uint8_t(CheckValue(Check1));
  // The whole copy goes back in one assignment, including the values normalised at load.
  gRadioData.Signal.Scan = mScan;
  accept();
}

// Cancel drops the copy; gRadioData was never written.
void FrmScan::CommandCancel_Click() { reject(); }

}  // namespace tq
