// The options dialog: loading (also hidden, as the printout does), OK on the edit copy and
// the three option words, Cancel, damaged stored values, the Tab order and F1.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "function_settings/ui/frm_option.h"
#include "link/option_packing.h"
#include "option_alert_fixture.h"
#include "support/tab_cycle.h"

namespace tq::test {
namespace {

using OptionDialog = SettingsDialogTest;

std::string Shown(const QComboBox* rCombo) { return rCombo->currentText().toStdString(); }

// The dialog is only constructed, never shown. UiScript makes any message box a failure.
TEST_F(OptionDialog, LoadsHiddenWithEveryControlThePrintoutReads) {
  UiScript ui;  // no message box may open
  FrmOption dialog;
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Function Options");
  EXPECT_EQ(dialog.Label2->text().toStdString(), "Welcome text");
  const char* welcome = "Welcome";
  // Welcome boxes 0 to 6 each hold one character of "Welcome", and boxes 7 to 13 are empty.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dialog.Text1[i]->text().toStdString(), std::string(1, welcome[i]));
  for (int i = 7; i < 14; ++i) EXPECT_EQ(dialog.Text1[i]->text(), "") << i;
  // Each of these lists has a caption and more than one item, and loads at item 0.
  for (int k : {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23}) {
    EXPECT_FALSE(dialog.Label1[k]->text().isEmpty()) << k;
    EXPECT_GT(dialog.Combo1[k]->count(), 1) << k;
    EXPECT_EQ(dialog.Combo1[k]->currentIndex(), 0) << k;
  }
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(dialog.Check1[k]->text().isEmpty()) << k;
  // Defaults: the first items, long press 1.0 s, the 1-to-32 lists at 1, list 18 and the
  // password hidden.
  EXPECT_EQ(Shown(dialog.Combo1[0]), "Frequency");
  EXPECT_EQ(Shown(dialog.Combo1[10]), "1.0s");
  EXPECT_EQ(Shown(dialog.Combo1[24]), "1");
  EXPECT_EQ(Shown(dialog.Combo1[7]), "None");
  // Item 0 of Combo1[7] is "None", so item 30 is "30min".
  EXPECT_EQ(dialog.Combo1[7]->itemText(30).toStdString(), "30min");
  EXPECT_EQ(dialog.Combo1[9]->itemText(24).toStdString(), "12.0h");
  EXPECT_EQ(dialog.Combo1[17]->count(), 19);
  // Combo1[21] has the same text at item 18 as the 19-item Combo1[17].
  EXPECT_EQ(dialog.Combo1[21]->itemText(18), dialog.Combo1[17]->itemText(18));
  EXPECT_TRUE(dialog.Combo1[18]->isHidden());
  EXPECT_TRUE(dialog.Combo1[12]->isHidden());
  EXPECT_TRUE(dialog.Text2->isHidden());
  EXPECT_TRUE(dialog.Label3->isHidden());
  EXPECT_EQ(dialog.Text4[0]->text(), "0");
}

TEST_F(OptionDialog, OkOnDefaultsChangesNothing) {
  const std::vector<uint8_t> before = StoredData();
  FrmOption dialog;
  dialog.CommandOK_Click();
  EXPECT_EQ(StoredData(), before);
}

// Scrambler box "1000" stores 0x0AAB, low byte first, which a later test reads back as "1000".
// "Hi" is padded with blanks to 14 bytes. The password "123" is followed by a zero byte and then
// blanks. Long press 2.0 s stores 20 as two bytes, low byte first, so the time is counted in
// tenths.
TEST_F(OptionDialog, OkStoresTheEditsInTheirDataFileForm) {
  FrmOption dialog;
  SetText(dialog.Text4[0], "1000");
  for (int i = 0; i < 7; ++i) SetText(dialog.Text1[i], i < 2 ? std::string(1, "Hi"[i]) : "");
  SetCheckValue(dialog.Check2, 1);
  EXPECT_FALSE(dialog.Text2->isHidden());
  SetText(dialog.Text2, "123");
  SetComboIndex(dialog.Combo1[10], 2);  // 2.0 s
  SetComboIndex(dialog.Combo1[28], 1);
  SetCheckValue(dialog.Check1[9], 1);
  dialog.CommandOK_Click();

  const std::vector<uint8_t> data = StoredData();
  EXPECT_EQ(Bytes(data, kScrambler1At, 4), (std::vector<uint8_t>{0xAB, 0x0A, 0x00, 0x00}));
  const std::string welcome(data.begin() + long(kWelcomeAt), data.begin() + long(kWelcomeAt + 14));
  EXPECT_EQ(welcome, "Hi            ");
  EXPECT_EQ(Bytes(data, kPasswordAt, 7), (std::vector<uint8_t>{0x31, 0x32, 0x33, 0x00, 0x20, 0x20, 0x20}));
  EXPECT_EQ(Bytes(data, kLongPressAt, 2), (std::vector<uint8_t>{0x14, 0x00}));
  EXPECT_EQ(gRadioData.Signal.Option.PowerOnPasswordOn, 1);
  EXPECT_EQ(gRadioData.BeepTone, 1);
  EXPECT_EQ(gRadioData.RepPtt, 1);
}

TEST_F(OptionDialog, DisplayModeOneOffersItsFurtherChoice) {
  gRadioData.Signal.Option.DisplaySubMode = 1;
  FrmOption dialog;
  SetComboIndex(dialog.Combo1[0], 1);
  EXPECT_FALSE(dialog.Combo1[18]->isHidden());
  // gOptionEdit is the edit copy that OK writes back.
  EXPECT_EQ(gOptionEdit.DisplaySubMode, 1);  // picking mode 1 keeps the sub-mode
  SetComboIndex(dialog.Combo1[0], 2);
  EXPECT_TRUE(dialog.Combo1[18]->isHidden());
  // Picking a mode other than 1 hides the sub-mode list and clears the sub-mode in the edit copy,
  // so OK stores 0.
  EXPECT_EQ(gOptionEdit.DisplaySubMode, 0);
  dialog.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.Option.DisplayMode, 2);
  EXPECT_EQ(gRadioData.Signal.Option.DisplaySubMode, 0);
}

// Edits touch only the edit copy, so Cancel must leave every stored byte unchanged.
TEST_F(OptionDialog, CancelAfterEditsLeavesTheDataIdentical) {
  const std::vector<uint8_t> before = StoredData();
  FrmOption dialog;
  SetComboIndex(dialog.Combo1[0], 1);
  SetComboIndex(dialog.Combo1[28], 1);
  SetCheckValue(dialog.Check1[0], 1);
  SetCheckValue(dialog.Check1[8], 1);
  SetText(dialog.Text4[1], "1234");
  SetText(dialog.Text1[0], "X");
  dialog.CommandCancel_Click();
  EXPECT_EQ(StoredData(), before);
}

// Values outside their lists, including those in hidden controls, load as item 0, and OK stores
// that item's value. LongPressTime 30 becomes 10, which is 1.0 s. Empty or non-numeric scrambler
// boxes store 0. The write step then accepts the result.
TEST_F(OptionDialog, DamagedStoredValuesLoadAndSaveAsShownAndTheWriteTakesThem) {
  UiScript ui;
  OptionData& o = gRadioData.Signal.Option;
  o.KeyLock = 2;
  o.Beep = -1;
  o.TxSpread = 7;  // a hidden box
  o.DisplayMode = 9;
  o.PaKey = 300;
  o.LongPressTime = 30;
  o.BackRed = -4;
  o.ArtsAlarm = 5;  // a hidden list
  gRadioData.BeepTone = 3;
  gRadioData.ExtSpeaker = 2;
  {
    FrmOption dialog;
    EXPECT_EQ(dialog.Check1[0]->checkState(), Qt::Unchecked);
    EXPECT_EQ(Shown(dialog.Combo1[0]), "Frequency");
    SetText(dialog.Text4[0], "");
    SetText(dialog.Text4[1], "abc");
    dialog.CommandOK_Click();
  }
  EXPECT_EQ(o.KeyLock, 0);
  EXPECT_EQ(o.Beep, 0);
  EXPECT_EQ(o.TxSpread, 0);
  EXPECT_EQ(o.DisplayMode, 0);
  EXPECT_EQ(o.PaKey, 0);
  EXPECT_EQ(o.LongPressTime, 10);
  EXPECT_EQ(o.BackRed, 0);
  EXPECT_EQ(o.ArtsAlarm, 0);
  EXPECT_EQ(o.Scrambler1, 0);
  EXPECT_EQ(o.Scrambler2, 0);
  EXPECT_EQ(gRadioData.BeepTone, 0);
  EXPECT_EQ(gRadioData.ExtSpeaker, 0);
  EXPECT_TRUE(SetCommDataByOption());
}

// LongPressTime 25 shows "2.5s". The stored 31 shows "32", one above the stored value. PdKey 18
// shows item "Emergency". Scrambler2 2731 shows "1000". The password is cut at its zero character,
// and its box is shown because the password switch is on.
TEST_F(OptionDialog, StoredSettingsShowInTheirLists) {
  OptionData& o = gRadioData.Signal.Option;
  o.LongPressTime = 25;
  o.KeyLight = 31;
  o.PdKey = 18;
  o.Scrambler2 = 2731;
  o.PowerOnPasswordOn = 1;
  o.PowerOnPassword.Set(std::string("42\0", 3));
  gRadioData.ExtSpeaker = 1;
  FrmOption dialog;
  EXPECT_EQ(Shown(dialog.Combo1[10]), "2.5s");
  EXPECT_EQ(Shown(dialog.Combo1[24]), "32");
  EXPECT_EQ(Shown(dialog.Combo1[21]), "Emergency");
  EXPECT_EQ(dialog.Text4[1]->text(), "1000");
  EXPECT_EQ(dialog.Text2->text(), "42");
  EXPECT_FALSE(dialog.Text2->isHidden());
  EXPECT_EQ(dialog.Check1[8]->checkState(), Qt::Checked);
}

// Sends a key press that carries only text, with no key code, to whatever has the focus.
void TypeChar(char rChar) {
  const QString text(QChar::fromLatin1(rChar));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(QApplication::focusWidget(), &press);
}

// '\' and '~' are refused in welcome box 6, so it keeps "e" and the focus. After clearing it, 'Z'
// fills the box, and the focus skips the hidden boxes 7 to 13 and lands on Check2.
TEST_F(OptionDialog, TypingInTheLastWelcomeBoxMovesPastTheHiddenBoxes) {
  FrmOption dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.Text1[6]->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), dialog.Text1[6]);
  TypeChar('\\');
  TypeChar('~');
  EXPECT_EQ(dialog.Text1[6]->text(), "e");
  EXPECT_EQ(QApplication::focusWidget(), dialog.Text1[6]);
  dialog.Text1[6]->clear();
  TypeChar('Z');
  EXPECT_EQ(dialog.Text1[6]->text(), "Z");
  EXPECT_EQ(QApplication::focusWidget(), dialog.Check2);
}

// Tab goes row by row, each row from the left, as the lists stand: Key PA, Key PB, Key PC,
// then the next row, never back up. A list or box shown while the dialog is open takes its
// place: the display sub-mode beside the display mode, the password after its switch.
TEST_F(OptionDialog, TabFollowsTheRowsAndShownControlsTakeTheirPlace) {
  // Tab order while Combo1_12 and Combo1_18 are hidden, so neither appears.
  const std::vector<std::string> lists = {
      "Combo1_0",  "Combo1_1",  "Combo1_2",  "Combo1_22", "Combo1_23", "Combo1_3",  "Combo1_4",
      "Combo1_5",  "Combo1_6",  "Combo1_7",  "Combo1_8",  "Combo1_9",  "Combo1_10", "Combo1_11",
      "Combo1_13", "Combo1_14", "Combo1_15", "Combo1_16", "Combo1_17", "Combo1_19", "Combo1_20",
      "Combo1_21", "Combo1_24", "Combo1_25", "Combo1_26", "Combo1_27", "Combo1_28"};
  const std::vector<std::string> rest = {
      "Check1_0", "Check1_1", "Check1_6", "Check1_7", "Check1_8", "Check1_9", "Text1_0",    "Text1_1",
      "Text1_2",  "Text1_3",  "Text1_4",  "Text1_5",  "Text1_6",  "Check2",   "Text4_0",    "Text4_1",
      "CommandOK", "CommandCancel"};
  // Both languages must give the same Tab order.
  for (int language : {1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    UseLanguage(language);
    FrmOption dialog;
    std::vector<std::string> expected = lists;
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(NamesOf(TabCycle(&dialog)), expected);

    SetComboIndex(dialog.Combo1[0], 1);
    dialog.Check2->click();
    ASSERT_FALSE(dialog.Combo1[18]->isHidden());
    ASSERT_FALSE(dialog.Text2->isHidden());
    // Once shown, the sub-mode list follows the display mode directly, and the password box comes
    // just before Text4_0.
    expected.insert(expected.begin() + 1, "Combo1_18");
    expected.insert(std::find(expected.begin(), expected.end(), "Text4_0"), "Text2");
    // The Tab cycle is recorded from the focused widget, so focus goes back to the first list
    // before it is recorded again.
    dialog.Combo1[0]->setFocus();
    EXPECT_EQ(NamesOf(TabCycle(&dialog)), expected);
  }
}

// F1 on an options list expects help topic 3200, registered before the key is sent.
TEST_F(OptionDialog, F1OpensTheOptionsTopic) {
  UiScript ui;
  FrmOption dialog;
  dialog.Combo1[3]->setFocus();
  ui.ExpectHelp("TQ_406NE", 3200);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(dialog.Combo1[3], &f1);
}

}  // namespace
}  // namespace tq::test
