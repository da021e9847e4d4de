// The alert dialog: the identity-code list from the DTMF memories and 5-Tone codes in use,
// the channel list, the enabling rules, OK and Cancel, and F1.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "function_settings/ui/frm_alert.h"
#include "option_alert_fixture.h"

namespace tq::test {
namespace {

// Fixture for the alert tests. UseSignallingFixture marks which DTMF memories and 5-Tone codes are
// in use, and the identity-code lists are built only from those.
class AlertDialog : public SettingsDialogTest {
 protected:
  // DTMF memories 1, 3 and 16 in use; 5-Tone codes 0, 4 and 99 (entries 1, 5, 100) in use.
  static void UseSignallingFixture() {
    // A DTMF memory counts as in use when its Length is non-zero. Memories are zero-based, so
    // indices 0, 2 and 15 appear as M1, M3 and M16.
    for (auto& code : gRadioData.Signal.DTMF.Codes) code.Length = 0;
    for (size_t m : {0, 2, 15}) gRadioData.Signal.DTMF.Codes[m].Length = 3;
    // The 5-Tone entries used here run from 1 to 100, and Empty set to 1 marks an entry unused.
    // Entry k is offered as code k - 1, so entries 1, 5 and 100 are listed as "0", "4" and "99".
    for (size_t k = 1; k <= 100; ++k) gRadioData.Signal.FiveTone.Codes[k].Empty = 1;
    for (size_t k : {1, 5, 100}) gRadioData.Signal.FiveTone.Codes[k].Empty = 0;
  }
};

// Item texts of a list in display order, so a test can compare the whole list at once.
std::vector<std::string> Items(const QComboBox* rCombo) {
  std::vector<std::string> items;
  for (int i = 0; i < rCombo->count(); ++i) items.push_back(rCombo->itemText(i).toStdString());
  return items;
}
std::string Shown(const QComboBox* rCombo) { return rCombo->currentText().toStdString(); }

TEST_F(AlertDialog, LoadsHiddenWithEveryControlThePrintoutReadsAndTheDefaultsRules) {
  UiScript ui;
  FrmAlert dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Alert");
  // Label1[7] is skipped. Combo1[7] has no items, and the identity list Combo1[2] may be empty
  // because the default identity kind offers nothing.
  for (int k = 0; k <= 9; ++k) {
    if (k == 7) continue;
    EXPECT_FALSE(dialog.Label1[k]->text().isEmpty()) << k;
    EXPECT_FALSE(dialog.Combo1[k]->currentText().isEmpty() && k != 2) << k;
  }
  EXPECT_EQ(dialog.Combo1[7]->count(), 0);
  EXPECT_TRUE(dialog.Frame1->isHidden());
  EXPECT_EQ(dialog.Frame1->title().toStdString(), "Lone worker");
  EXPECT_EQ(dialog.Check1->text().toStdString(), "Automatic detection");
  EXPECT_EQ(Shown(dialog.Combo2[0]), "1");
  EXPECT_EQ(Shown(dialog.Combo2[1]), "5");
  EXPECT_EQ(dialog.Combo1[9]->count(), 256);
  EXPECT_EQ(dialog.Combo2[1]->count(), 251);
  // Defaults: local alarm, so only the alarm time is open; the lone-worker lists are closed.
  EXPECT_TRUE(dialog.Combo1[3]->isEnabled());
  for (int k : {1, 2, 4, 5}) EXPECT_FALSE(dialog.Combo1[k]->isEnabled()) << k;
  for (int k : {3, 4, 5}) EXPECT_EQ(Shown(dialog.Combo1[k]), "1") << k;
  EXPECT_EQ(dialog.Combo1[2]->count(), 0);
  EXPECT_EQ(Shown(dialog.Combo1[8]), "1");
  EXPECT_TRUE(dialog.Combo1[8]->isEnabled());
  EXPECT_EQ(Shown(dialog.Combo1[9]), "Continuous");
  EXPECT_FALSE(dialog.Combo2[0]->isEnabled());
  EXPECT_FALSE(dialog.Combo2[1]->isEnabled());
}

// OK on untouched data normalises only the alarm, transmit and receive times to 1. In the stored
// bytes that is exactly three changes, lying in three consecutive bytes.
TEST_F(AlertDialog, OkOnDefaultsStoresTheThreeTimesAsOneAndNothingElse) {
  const std::vector<uint8_t> before = StoredData();
  const AlertData alertBefore = gRadioData.Signal.Alert;
  FrmAlert dialog;
  dialog.CommandOK_Click();
  // The expected record is the copy taken before OK with only the three times set to 1, so every
  // other alert field must come out equal.
  EXPECT_EQ(StoreRecord(gRadioData.Signal.Alert) ,
            ([&] { AlertData a = alertBefore; a.AlarmTime = a.TxTime = a.RxTime = 1; return StoreRecord(a); })());
  const std::vector<uint8_t> after = StoredData();
  std::vector<size_t> changed;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) changed.push_back(i);
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[2], changed[0] + 2);
  EXPECT_EQ(Bytes(after, changed[0], 3), (std::vector<uint8_t>{1, 1, 1}));
}

TEST_F(AlertDialog, IdentityCodesFollowTheCodesInUse) {
  UseSignallingFixture();
  struct Case {
    int idType, idCode;
    std::vector<std::string> items;
    std::string shown;
    int stored;
  };
  // IdType 1 lists DTMF memories and stores the memory index, so M3 stores 2. IdType 2 lists
  // 5-Tone codes and stores the code. A code that is not in use selects and stores the first item,
  // for example memory 5 (M6) gives M1 and 0. IdType 0 gives an empty list and stores 0.
  const Case cases[] = {
      {1, 2, {"M1", "M3", "M16"}, "M3", 2},
      {1, 15, {"M1", "M3", "M16"}, "M16", 15},
      {1, 5, {"M1", "M3", "M16"}, "M1", 0},  // an empty memory: the first in use
      {2, 4, {"0", "4", "99"}, "4", 4},
      {2, 7, {"0", "4", "99"}, "0", 0},
      {0, 9, {}, "", 0},
  };
  for (const Case& c : cases) {
    gRadioData.Signal.Alert.AlarmType = 1;
    gRadioData.Signal.Alert.IdType = uint8_t(c.idType);
    gRadioData.Signal.Alert.IdCode = uint8_t(c.idCode);
    FrmAlert dialog;
    EXPECT_EQ(Items(dialog.Combo1[2]), c.items) << c.idType << "/" << c.idCode;
    EXPECT_EQ(Shown(dialog.Combo1[2]), c.shown) << c.idType << "/" << c.idCode;
    dialog.CommandOK_Click();
    EXPECT_EQ(gRadioData.Signal.Alert.IdCode, c.stored) << c.idType << "/" << c.idCode;
  }
}

// With nothing in use, the DTMF list is empty with no selection. The 5-Tone list still offers "0".
// Switching back to DTMF and pressing OK stores 0.
TEST_F(AlertDialog, IdentityListsWithNothingInUse) {
  for (auto& code : gRadioData.Signal.DTMF.Codes) code.Length = 0;
  for (size_t k = 1; k <= 100; ++k) gRadioData.Signal.FiveTone.Codes[k].Empty = 1;
  gRadioData.Signal.Alert.IdType = 1;
  gRadioData.Signal.Alert.IdCode = 3;
  FrmAlert dialog;
  EXPECT_EQ(dialog.Combo1[2]->count(), 0);
  EXPECT_EQ(dialog.Combo1[2]->currentIndex(), -1);
  SetComboIndex(dialog.Combo1[1], 2);
  EXPECT_EQ(Items(dialog.Combo1[2]), std::vector<std::string>{"0"});
  EXPECT_EQ(Shown(dialog.Combo1[2]), "0");
  SetComboIndex(dialog.Combo1[1], 1);
  dialog.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.Alert.IdCode, 0);
}

// Switching the kind away and back selects the code loaded from the data, M3, not M16 that was
// picked before the switch.
TEST_F(AlertDialog, SwitchingTheKindAwayAndBackSelectsTheLoadedCode) {
  UseSignallingFixture();
  gRadioData.Signal.Alert.IdType = 1;
  gRadioData.Signal.Alert.IdCode = 2;
  FrmAlert dialog;
  SetComboIndex(dialog.Combo1[2], 2);  // M16
  SetComboIndex(dialog.Combo1[1], 2);
  EXPECT_EQ(Items(dialog.Combo1[2]), (std::vector<std::string>{"0", "4", "99"}));
  SetComboIndex(dialog.Combo1[1], 1);
  EXPECT_EQ(Shown(dialog.Combo1[2]), "M3");
}

// Duplicates are dropped and the channels are sorted ascending. EmergencyChannel is zero-based, so
// 6 is channel 7 and choosing item 2 ("10") stores 9.
TEST_F(AlertDialog, ChannelListHoldsTheUsedChannelsOnceAscending) {
  UseChannels({10, 2, 7, 2});
  gRadioData.Signal.Alert.EmergencyChannel = 6;  // channel 7
  {
    FrmAlert dialog;
    EXPECT_EQ(Items(dialog.Combo1[8]), (std::vector<std::string>{"2", "7", "10"}));
    EXPECT_EQ(Shown(dialog.Combo1[8]), "7");
    SetComboIndex(dialog.Combo1[6], 1);  // the current channel: the list closes
    EXPECT_FALSE(dialog.Combo1[8]->isEnabled());
    SetComboIndex(dialog.Combo1[8], 2);
    dialog.CommandOK_Click();
  }
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 9);  // a closed list still stores
  // A stored channel that is not in the list shows the first item, "2", and OK stores its
  // zero-based value 1.
  gRadioData.Signal.Alert.EmergencyChannel = 3;  // channel 4: not in the list
  FrmAlert dialog;
  EXPECT_EQ(Shown(dialog.Combo1[8]), "2");
  dialog.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 1);
}

// Alarm kind index 2 closes the alarm time and opens lists 1, 2, 4 and 5, and index 0 reverses
// this. Check1 opens both Combo2 lists. Combo1[6] at index 1 closes the channel list.
TEST_F(AlertDialog, EnablingRules) {
  FrmAlert dialog;
  SetComboIndex(dialog.Combo1[0], 2);
  EXPECT_FALSE(dialog.Combo1[3]->isEnabled());
  for (int k : {1, 2, 4, 5}) EXPECT_TRUE(dialog.Combo1[k]->isEnabled()) << k;
  SetComboIndex(dialog.Combo1[0], 0);
  EXPECT_TRUE(dialog.Combo1[3]->isEnabled());
  EXPECT_FALSE(dialog.Combo1[4]->isEnabled());
  SetCheckValue(dialog.Check1, 1);
  EXPECT_TRUE(dialog.Combo2[0]->isEnabled());
  EXPECT_TRUE(dialog.Combo2[1]->isEnabled());
  SetComboIndex(dialog.Combo1[6], 1);
  EXPECT_FALSE(dialog.Combo1[8]->isEnabled());
  SetComboIndex(dialog.Combo1[6], 0);
  EXPECT_TRUE(dialog.Combo1[8]->isEnabled());
}

// Out-of-range values are shown as an offered item, and OK stores that item. PreAlertTime 255
// becomes 1 and LoneWorkerTime 2 becomes 5. Cycle 200 stays as it is, because it lies inside its
// 256-item list.
TEST_F(AlertDialog, DamagedValuesAreShownAndStoredAsTheNearestOfferedItem) {
  AlertData& a = gRadioData.Signal.Alert;
  a.AlarmType = 9;
  a.IdType = 3;
  a.ChannelSelect = 4;
  a.AutoDetect = 2;
  a.PreAlertTime = 255;
  a.LoneWorkerTime = 2;
  a.Cycle = 200;
  {
    FrmAlert dialog;
    dialog.CommandOK_Click();
  }
  EXPECT_EQ(a.AlarmType, 0);
  EXPECT_EQ(a.IdType, 0);
  EXPECT_EQ(a.ChannelSelect, 0);
  EXPECT_EQ(a.AutoDetect, 0);
  EXPECT_EQ(a.PreAlertTime, 1);
  EXPECT_EQ(a.LoneWorkerTime, 5);
  EXPECT_EQ(a.Cycle, 200);
}

TEST_F(AlertDialog, CancelLeavesTheDataIdentical) {
  UseSignallingFixture();
  // OK would store AutoDetect 2 as 0. Cancel must leave even that byte as it is.
  gRadioData.Signal.Alert.AutoDetect = 2;  // normalised in the copy only
  const std::vector<uint8_t> before = StoredData();
  FrmAlert dialog;
  SetComboIndex(dialog.Combo1[0], 3);
  SetComboIndex(dialog.Combo1[1], 1);
  SetComboIndex(dialog.Combo1[4], 100);
  SetCheckValue(dialog.Check1, 1);
  dialog.CommandCancel_Click();
  EXPECT_EQ(StoredData(), before);
}

// The help topic follows the focused control: 3608 for the channel list and 3600 for OK. Each
// expectation is registered before its F1 key is sent.
TEST_F(AlertDialog, F1OpensTheTopicOfTheFocusedList) {
  UiScript ui;
  FrmAlert dialog;
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  dialog.Combo1[8]->setFocus();
  ui.ExpectHelp("TQ_406NE", 3608);
  QApplication::sendEvent(dialog.Combo1[8], &f1);
  dialog.CommandOK->setFocus();
  ui.ExpectHelp("TQ_406NE", 3600);
  QApplication::sendEvent(dialog.CommandOK, &f1);
}

}  // namespace
}  // namespace tq::test
