/*
 * Edits the alert record. The constructor builds ten captioned lists and the hidden lone-worker
 * group, fills the lists, copies gRadioData.Signal.Alert into mAlert and shows it. The lists must
 * be filled before ShowAlertData runs, since it selects items by index or by item text. The click
 * of list 1 rebuilds list 2's identity codes for the chosen kind, and the clicks of lists 0 and 6
 * enable or disable the lists that depend on them. OK reads every control back into mAlert and
 * only then writes the copy into the global data.
 */
#include "function_settings/ui/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "function_settings/alert_rules.h"
#include "function_settings/channel_number_list.h"
#include "function_settings/ui/settings_controls.h"

namespace tq {

namespace {
// The dialog's own help topic; the lists with help take the topics that follow it.
constexpr int kHelpContext = 3600;
constexpr int kLabelGapTwips = 100;  // a caption ends this far left of its list
// The lists with a help topic of their own, in the order of topics 3601 to 3609.
constexpr int kListsWithHelp[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

}  // namespace

FrmAlert::FrmAlert(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmAlert");
  KeepReadingTabOrder(this);
  BuildControls();
  ConnectHandlers();
  InstallDialogHelp(this, kHelpContext);
  // The n-th entry of kListsWithHelp gets topic 3601 + n, so list 8, the eighth entry, gets 3608;
  // list 7 gets none.
  for (size_t n = 0; n < std::size(kListsWithHelp); ++n)
    SetHelpContext(Combo1[kListsWithHelp[n]], kHelpContext + 1 + int(n));
  InitAlertCaptions();
  InitAlertLists();
  mAlert = gRadioData.Signal.Alert;
  ShowAlertData();
}

void FrmAlert::BuildControls() {
  QGridLayout* lists = CaptionedListRows(this, Label1.data(), Combo1.data(), 10, kLabelGapTwips);
  for (QComboBox* combo : Combo1) combo->setMinimumWidth(140);
  Label1[7]->hide();
  Combo1[7]->hide();

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  Check1 = new QCheckBox(Frame1);
  Check1->setObjectName("Check1");
  // The check box spans both columns of row 0; the two caption and list pairs take rows 1 and 2.
  auto* lone = new QGridLayout(Frame1);
  lone->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips));
  lone->addWidget(Check1, 0, 0, 1, 2);
  for (int k = 0; k < 2; ++k) {
    Label2[k] = CaptionLabel(Frame1, QString("Label2_%1").arg(k));
    Combo2[k] = DropDownList(Frame1, QString("Combo2_%1").arg(k));
    Combo2[k]->setMinimumWidth(140);
    lone->addWidget(Label2[k], k + 1, 0);
    lone->addWidget(Combo2[k], k + 1, 1);
  }
  Frame1->hide();

  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(Frame1);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

void FrmAlert::ConnectHandlers() {
  // Each list passes its own index, so the single handler Combo1_Click tells the lists apart by
  // rIndex.
  for (int i = 0; i < 10; ++i) OnComboClick(Combo1[i], [this, i] { Combo1_Click(i); });
  OnCheckClick(Check1, [this] { Check1_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmAlert::InitAlertCaptions() {
  setWindowTitle(LangText(2600));
  for (int i = 0; i < 10; ++i) Label1[i]->setText(LangText(2602 + i));
  Frame1->setTitle(LangText(2612));
  Check1->setText(LangText(2613));
  Label2[0]->setText(LangText(2614));
  Label2[1]->setText(LangText(2615));
  SetOKCancelCaptions(this);
}

void FrmAlert::InitAlertLists() {
  // Four alarm types, so a list index equals the stored AlarmType.
  for (int key = 2630; key <= 2633; ++key) Combo1[0]->addItem(LangText(key));
  Combo1[1]->addItem(LangText(2436));
  Combo1[1]->addItem("DTMF");
  Combo1[1]->addItem("5Tone");
  // These three times are stored as the number itself. ShowAlertData subtracts one to get the
  // index and OK adds it back: a stored AlarmTime of 10 selects index 9.
  for (int i : {3, 4, 5}) AddNumberItems(Combo1[i], 1, 255);
  Combo1[6]->addItem(LangText(2634));
  Combo1[6]->addItem(LangText(2635));
  // Only the used channel numbers are listed, so the emergency channel is chosen by its text and
  // not by its index. The stored value is zero-based and the shown one is one-based.
  for (int number : UsedChannelNumbers()) Combo1[8]->addItem(QString::number(number));
  Combo1[9]->addItem(LangText(2636));
  // The first item of list 9 comes from key 2636. The numbers follow it, so the stored Cycle is
  // the list index as it stands.
  AddNumberItems(Combo1[9], 1, 255);
  AddNumberItems(Combo2[0], 1, 254);
  // OK's fallbacks of 1 and 5 match the first value of each of these lists.
  AddNumberItems(Combo2[1], 5, 255);
}

// The identity codes of the shown kind; the loaded code is selected again whenever the kind
// is chosen, whatever was picked in between.
void FrmAlert::ShowIdentityCodes() {
  // The kind comes from what list 1 shows, so list 1 must be set before this runs.
  const int kind = Combo1[1]->currentIndex();
  // Cleared first so no code of the previous kind remains.
  Combo1[2]->clear();
  for (const std::string& item : IdentityCodeItems(kind, gRadioData.Signal))
    Combo1[2]->addItem(QString::fromStdString(item));
  // A kind with no codes leaves list 2 empty, with nothing selected.
  if (Combo1[2]->count() > 0) SelectComboText(Combo1[2], IdentityCodeText(kind, mAlert.IdCode));
}

void FrmAlert::ShowAlertData() {
  SetComboIndex(Combo1[0], mAlert.AlarmType);
  SetComboIndex(Combo1[1], mAlert.IdType);  // builds the identity codes through its click
  SetComboIndex(Combo1[3], mAlert.AlarmTime - 1);
  SetComboIndex(Combo1[4], mAlert.TxTime - 1);
  SetComboIndex(Combo1[5], mAlert.RxTime - 1);
  SetComboIndex(Combo1[6], mAlert.ChannelSelect);
  SelectComboText(Combo1[8], std::to_string(mAlert.EmergencyChannel + 1));
  SetComboIndex(Combo1[9], mAlert.Cycle);
  // A stored value above 1 is shown as off, and OK then stores 0.
  if (mAlert.AutoDetect > 1) mAlert.AutoDetect = 0;
  SetCheckValue(Check1, mAlert.AutoDetect);
  // Called directly so the enabled state of the two lone-worker lists follows the check box on
  // load, whether or not setting the check fires its click.
  Check1_Click();
  SelectComboText(Combo2[0], std::to_string(mAlert.PreAlertTime));
  SelectComboText(Combo2[1], std::to_string(mAlert.LoneWorkerTime));
}

void FrmAlert::Combo1_Click(int rIndex) {
  const int item = Combo1[rIndex]->currentIndex();
  if (rIndex == 0) {
    // Item 0 enables only list 3 and disables lists 1, 2, 4 and 5; any other item does the
    // reverse.
    const bool localOnly = item == 0;
    Combo1[3]->setEnabled(localOnly);
    for (int i : {1, 2, 4, 5}) Combo1[i]->setEnabled(!localOnly);
  } else if (rIndex == 1) {
    ShowIdentityCodes();
  } else if (rIndex == 6 && item >= 0) {
    // Lists 7 and 8 are enabled only for item 0.
    Combo1[7]->setEnabled(item == 0);
    Combo1[8]->setEnabled(item == 0);
  }
}

void FrmAlert::Check1_Click() {
  const bool on = Check1->isChecked();
  Combo2[0]->setEnabled(on);
  Combo2[1]->setEnabled(on);
}

void FrmAlert::CommandOK_Click() {
  // A list with no selection reports -1, which is clamped to 0. With nothing chosen in list 3,
  // AlarmTime is stored as 1.
  auto indexOf = [](const QComboBox* rCombo) { return std::max(rCombo->currentIndex(), 0); };
  mAlert.AlarmType = uint8_t(indexOf(Combo1[0]));
  mAlert.IdType = uint8_t(indexOf(Combo1[1]));
  // The code is taken back from the shown text through the kind, the same pairing that
  // ShowIdentityCodes used to select it.
  mAlert.IdCode = uint8_t(IdentityCodeOf(Combo1[1]->currentIndex(), Combo1[2]->currentText().toStdString()));
  mAlert.AlarmTime = uint8_t(indexOf(Combo1[3]) + 1);
  mAlert.TxTime = uint8_t(indexOf(Combo1[4]) + 1);
  mAlert.RxTime = uint8_t(indexOf(Combo1[5]) + 1);
  mAlert.ChannelSelect = uint8_t(indexOf(Combo1[6]));
  // The shown one-based number is turned back to zero-based. The fallback of 1 stores channel 0.
  mAlert.EmergencyChannel = int16_t(ValOrDefault(Combo1[8]->currentText().toStdString(), 1) - 1);
  mAlert.Cycle = uint8_t(indexOf(Combo1[9]));
  mAlert.AutoDetect = uint8_t(Check1->isChecked() ? 1 : 0);
  mAlert.PreAlertTime = uint8_t(ValOrDefault(Combo2[0]->currentText().toStdString(), 1));
  mAlert.LoneWorkerTime = uint8_t(ValOrDefault(Combo2[1]->currentText().toStdString(), 5));
  gRadioData.Signal.Alert = mAlert;
  accept();
}

// Only mAlert holds the edits, so rejecting leaves gRadioData.Signal.Alert as it was.
void FrmAlert::CommandCancel_Click() { reject(); }

}  // namespace tq
