// The scan dialog: the revert entries each priority mode offers, the enabling rules, the
// wait time list, OK and a Cancel that leaves the data untouched.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "function_settings/scan_rules.h"
#include "function_settings/ui/frm_scan.h"
#include "option_alert_fixture.h"

namespace tq::test {
namespace {

using ScanDialog = SettingsDialogTest;

// Reads a combo box's current text as a std::string, so it compares directly with literals and
// with itemText results.
std::string Shown(const QComboBox* rCombo) { return rCombo->currentText().toStdString(); }

TEST_F(ScanDialog, RevertListOffersTheEntriesOfThePriorityMode) {
  // The master entry indexes that priority modes 0 to 3 offer, in order. Mode 0 gives four
  // entries, mode 1 adds entries 2 and 6, mode 2 adds 3 and 7, and mode 3 offers all eight.
  const std::vector<int> offered[] = {{0, 1, 4, 5}, {0, 1, 2, 4, 5, 6}, {0, 1, 3, 4, 5, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
  // Scan mode 1 keeps the priority controls open; with mode 0 they are all disabled, as
  // ModeOffClosesEveryOtherControl shows.
  gRadioData.Signal.Scan.Mode = 1;
  FrmScan dialog;
  EXPECT_EQ(dialog.Combo2->count(), kRevertEntryCount);
  EXPECT_EQ(dialog.Combo2->itemText(6).toStdString(), "Priority1 + Talk back");
  for (int mode = 0; mode < 4; ++mode) {
    SetComboIndex(dialog.Combo1[1], mode);
    ASSERT_EQ(dialog.Combo1[6]->count(), int(offered[mode].size())) << mode;
    for (size_t i = 0; i < offered[mode].size(); ++i)
      EXPECT_EQ(dialog.Combo1[6]->itemText(int(i)), dialog.Combo2->itemText(offered[mode][i])) << mode;
    // The first priority channel list opens for modes 1 and 3, and the second for modes 2 and 3,
    // matching the extra entries those modes offer.
    EXPECT_EQ(dialog.Combo1[2]->isEnabled(), mode == 1 || mode == 3) << mode;
    EXPECT_EQ(dialog.Combo1[4]->isEnabled(), mode == 2 || mode == 3) << mode;
  }
  // A priority mode outside 0..3 offers no entry at all.
  EXPECT_TRUE(RevertEntriesOf(-1).empty());
}

TEST_F(ScanDialog, RevertEntryTheModeDoesNotOfferShowsEntryZeroAndCancelKeepsTheData) {
  gRadioData.Signal.Scan.Mode = 1;
  gRadioData.Signal.Scan.PriorityMode = 1;
  gRadioData.Signal.Scan.RevertChannel = 7;
  gRadioData.Signal.Scan.EntryTone = 3;
  const ScanData before = gRadioData.Signal.Scan;
  {
    FrmScan dialog;
    // Mode 1 offers entries 0, 1, 2, 4, 5 and 6, so the stored 7 is shown as entry 0.
    EXPECT_EQ(Shown(dialog.Combo1[6]), dialog.Combo2->itemText(0).toStdString());
    // A stored EntryTone of 3 still shows the box unchecked.
    EXPECT_EQ(dialog.Check1->checkState(), Qt::Unchecked);
    dialog.CommandCancel_Click();
  }
  // Cancel writes nothing back, so every scan field still equals the copy taken before the dialog
  // opened.
  EXPECT_EQ(gRadioData.Signal.Scan, before);
  {
    FrmScan dialog;
    dialog.CommandOK_Click();
  }
  // OK stores what the dialog showed: entry 0 for the revert channel, and 0 for the unchecked box.
  EXPECT_EQ(gRadioData.Signal.Scan.RevertChannel, 0);
  EXPECT_EQ(gRadioData.Signal.Scan.EntryTone, 0);
}

TEST_F(ScanDialog, ChangingThePriorityModeKeepsAnOfferedRevertChoice) {
  gRadioData.Signal.Scan.Mode = 1;
  gRadioData.Signal.Scan.PriorityMode = 3;
  gRadioData.Signal.Scan.RevertChannel = 6;
  FrmScan dialog;
  EXPECT_EQ(Shown(dialog.Combo1[6]), dialog.Combo2->itemText(6).toStdString());
  SetComboIndex(dialog.Combo1[1], 0);
  // Mode 0 does not offer entry 6, so the choice falls to entry 0.
  EXPECT_EQ(Shown(dialog.Combo1[6]), dialog.Combo2->itemText(0).toStdString());
  SetComboIndex(dialog.Combo1[1], 3);
  // Going back to mode 3 does not restore the earlier entry 6; entry 0 stays shown.
  EXPECT_EQ(Shown(dialog.Combo1[6]), dialog.Combo2->itemText(0).toStdString());
  SetComboIndex(dialog.Combo1[1], 0);
  SetComboIndex(dialog.Combo1[6], 3);  // the fourth offered entry is master entry 5
  dialog.CommandOK_Click();
  // RevertChannel stores the master entry index offered[0][3] = 5, not the position 3 in the
  // offered list.
  EXPECT_EQ(gRadioData.Signal.Scan.RevertChannel, 5);
}

TEST_F(ScanDialog, ModeOffClosesEveryOtherControl) {
  FrmScan dialog;
  // In the default data the scan mode list sits at 0, which disables the twelve controls after it
  // and the check box.
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(dialog.Combo1[i]->isEnabled()) << i;
  EXPECT_FALSE(dialog.Check1->isEnabled());
  SetComboIndex(dialog.Combo1[0], 1);
  EXPECT_TRUE(dialog.Combo1[1]->isEnabled());
  EXPECT_TRUE(dialog.Check1->isEnabled());
  EXPECT_FALSE(dialog.Combo1[2]->isEnabled());  // priority mode 0
}

TEST_F(ScanDialog, ListsShowAndStoreTheirValues) {
  UseChannels({12, 3, 40});
  ScanData& s = gRadioData.Signal.Scan;
  s.WaitTime = 2;
  s.PriorityChannel1 = 39;
  s.PriorityChannel2 = 99;  // channel 100: not in the list
  s.ScanBackTimeA = 45;
  s.RxResumeDelay = 60;  // beyond the list
  {
    FrmScan dialog;
    EXPECT_EQ(Shown(dialog.Combo1[12]), "50");
    // Priority channel lists show channel numbers one above the stored value, so a stored 39 shows
    // channel 40.
    EXPECT_EQ(Shown(dialog.Combo1[2]), "40");
    // The stored 99 names channel 100, which is not among 12, 3 and 40, so the list shows channel
    // 3; OK then stores 2.
    EXPECT_EQ(Shown(dialog.Combo1[4]), "3");
    EXPECT_EQ(Shown(dialog.Combo1[7]), "5.0");
    EXPECT_EQ(Shown(dialog.Combo1[9]), "0.1");
    EXPECT_EQ(dialog.Combo1[3]->count(), 0);
    // The wait time list is hidden, yet it still stores its choice: its last item goes back as
    // 255.
    EXPECT_TRUE(dialog.Combo1[12]->isHidden());
    SetComboIndex(dialog.Combo1[12], dialog.Combo1[12]->count() - 1);
    dialog.CommandOK_Click();
  }
  EXPECT_EQ(s.WaitTime, 255);
  EXPECT_EQ(s.PriorityChannel1, 39);
  EXPECT_EQ(s.PriorityChannel2, 2);
  // The RxResumeDelay of 60 lies past its list, so the box shows 0.1 and OK stores 0.
  EXPECT_EQ(s.RxResumeDelay, 0);
  s.WaitTime = 0;
  FrmScan dialog;
  // A stored WaitTime of 0 shows 50, the same as 2.
  EXPECT_EQ(Shown(dialog.Combo1[12]), "50");
}

TEST_F(ScanDialog, EmptyChannelListStoresZeroForBothPriorityChannels) {
  // With no channels both priority lists are empty, so OK stores 0 for each, even over the 5 set
  // here.
  gRadioData.ChannelCount = 0;
  gRadioData.Signal.Scan.PriorityChannel1 = 5;
  FrmScan dialog;
  dialog.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.Scan.PriorityChannel1, 0);
  EXPECT_EQ(gRadioData.Signal.Scan.PriorityChannel2, 0);
}

}  // namespace
}  // namespace tq::test
