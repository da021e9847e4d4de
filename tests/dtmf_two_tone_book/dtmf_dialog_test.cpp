// The DTMF dialog and its code composer: loading (also hidden) on default and odd data, the
// code boxes' key rules, OK with its kill and stun rules, the own-ID and separator rules and
// the composer.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "dtmf_two_tone_book/ui/frm_dtmf_special.h"
#include "signal_dialog_fixture.h"
#include "support/tab_cycle.h"
#include "support/user_input.h"

namespace tq::test {
namespace {

using DTMFDialog = SignalDialogTest;

std::string Text(const QLineEdit* rBox) { return rBox->text().toStdString(); }
std::string Shown(const QComboBox* rList) { return rList->currentText().toStdString(); }

// OK as the user presses it: the check, then the save 50 ms later.
void PressOK(FrmDTMF& rDialog) {
  rDialog.CommandOK_Click();
  // If the check refuses, the timer is not started and the save never comes; the assertion stops
  // the test there rather than calling the save by hand.
  ASSERT_TRUE(rDialog.OKTimer->isActive());
  rDialog.OKTimer_Timer();
}

// The dialog is built and never shown, yet every label and list is filled with its default entry:
// own ID "000", send time "50ms", every memory box empty. Cancel must leave gRadioData equal to
// the copy taken before construction.
TEST_F(DTMFDialog, HiddenLoadOfNewDataFillsWhatThePrintoutReadsAndChangesNothing) {
  UiScript ui;
  const RadioData before = gRadioData;
  FrmDTMF d;
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), "DTMF");
  for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_FALSE(d.Label3[i]->text().isEmpty()) << i;
  EXPECT_EQ(Shown(d.Combo1[1]), "None");
  EXPECT_EQ(Shown(d.Combo1[2]), "50ms");
  EXPECT_EQ(Text(d.Text3), "000");
  const std::vector<std::string> lists = {"*", "A", "None", "200", "300", "0.0", "200", "10"};
  for (int i = 5; i <= 12; ++i) EXPECT_EQ(Shown(d.Combo1[i]), lists[size_t(i - 5)]) << "Combo1 " << i;
  EXPECT_EQ(d.Combo1[8]->count(), 251);
  EXPECT_EQ(d.Combo1[11]->count(), 250);
  EXPECT_EQ(d.Combo1[12]->count(), 72);
  EXPECT_FALSE(d.Check1->text().isEmpty());
  EXPECT_EQ(d.Check1->checkState(), Qt::Unchecked);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Text(d.Text2[i]), "") << i;
    EXPECT_FALSE(d.Label1[i]->text().isEmpty()) << i;
  }
  EXPECT_EQ(d.Label1[15]->text(), "M16");
  EXPECT_TRUE(d.Combo1[3]->isHidden());
  EXPECT_FALSE(d.Label3[4]->isHidden());
  d.CommandCancel_Click();
  EXPECT_EQ(gRadioData, before);
}

// Each row stores values some of which have no list entry, and gives the text the dialog shows for
// them. A code's "F" shows as "#", and a length below the code's size cuts it ("12F4" with length
// 2 shows "12"). A negative length shows nothing.
TEST_F(DTMFDialog, OddStoredValuesShowDefinedEntriesWithoutTouchingTheData) {
  UiScript ui;
  struct Case {
    const char* ownID;
    int16_t group, pause, preSend, sendTime, sideTone;
    const char* code;
    int16_t length;
    // shown:
    const char* shownID;
    const char* shownGroup;
    const char* shownPause;
    const char* shownPreSend;
    const char* shownCode;
  };
  const Case cases[] = {
      {" 12", 255, 3, 7, 9, 2, "12F4", 4, "000", "None", "None", "100", "12#4"},
      {"-12", 9, 80, 4, 6, 1, "12F4", 2, "000", "None", "None", "1000", "12"},
      {"12", 12, 75, -1, -3, -1, "12F4", 30, "120", "C", "75", "100", "12#4"},
      {"", 16, 5, 0, 0, 0, "", -2, "000", "None", "5", "100", ""},
  };
  for (const Case& c : cases) {
    DTMFData& s = gRadioData.Signal.DTMF;
    s.OwnID.Set(c.ownID);
    s.GroupCode = c.group;
    s.PauseTime = c.pause;
    s.PreSendDelay = c.preSend;
    s.SendTime = c.sendTime;
    s.SideTone = c.sideTone;
    s.Codes[3].Code.Set(c.code);
    s.Codes[3].Length = c.length;
    // The copy is taken after the fields are set, so only a change made by loading fails the last
    // check.
    const RadioData before = gRadioData;
    FrmDTMF d;
    SCOPED_TRACE(c.ownID);
    EXPECT_EQ(Text(d.Text3), c.shownID);
    EXPECT_EQ(Shown(d.Combo1[6]), c.shownGroup);
    EXPECT_EQ(Shown(d.Combo1[12]), c.shownPause);
    EXPECT_EQ(Shown(d.Combo1[9]), c.shownPreSend);
    // A send time inside 0 to 6 is used as the list index; any other stored value shows the first
    // entry.
    EXPECT_EQ(d.Combo1[2]->currentIndex(), c.sendTime >= 0 && c.sendTime <= 6 ? c.sendTime : 0);
    EXPECT_EQ(d.Check1->checkState(), c.sideTone == 1 ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(Text(d.Text2[3]), c.shownCode);
    EXPECT_EQ(gRadioData, before) << "loading changed the data";
  }
}

// OK saves what the dialog shows, not what was stored. Group code 9 had no entry and showed
// "None", so 255 is saved. Own ID "12" is padded to "120". A code keeps its keys in upper case,
// "#" stored as "F", padded with blanks to 24 places and with its key count as Length; an empty
// box becomes 24 blanks of length 0.
TEST_F(DTMFDialog, OKStoresWhatIsShown) {
  UiScript ui;
  DTMFData& s = gRadioData.Signal.DTMF;
  s.GroupCode = 9;
  s.PauseTime = 80;
  s.PreSendDelay = 7;
  s.OwnID.Set("12");
  FrmDTMF d;
  TypeText(d.Text2[0], "a1b#e9");  // "e" is no DTMF key
  EXPECT_EQ(Text(d.Text2[0]), "A1B#9");
  Retype(d.Text2[0], "a1b#");
  PressOK(d);
  const DTMFData& saved = gRadioData.Signal.DTMF;
  EXPECT_EQ(saved.Codes[0].Code.Raw(), "A1BF" + std::string(20, ' '));
  EXPECT_EQ(saved.Codes[0].Length, 4);
  EXPECT_EQ(saved.Codes[1].Code.Raw(), std::string(24, ' '));
  EXPECT_EQ(saved.Codes[1].Length, 0);
  EXPECT_EQ(saved.GroupCode, 255);
  EXPECT_EQ(saved.PauseTime, 0);
  EXPECT_EQ(saved.PreSendDelay, 0);
  EXPECT_EQ(saved.OwnID.Raw(), "120");
  EXPECT_EQ(saved.Separator, 14);
  EXPECT_EQ(saved.PostSendDelay, 20);
  EXPECT_EQ(saved.FirstDigitDelay, 20);
}

// A kill code equal to the own ID is moved up by one on save (123 to 124, 000 to 001). A stun code
// equal to the own ID, or to the kill code, also moves, past the value the kill code took (123 to
// 125). Length stays the typed length, and the stored code is always 14 places wide.
TEST_F(DTMFDialog, KillAndStunCodesAreKeptApartFromTheOwnIDAndEachOther) {
  struct Case {
    const char *ownID, *kill, *stun, *savedKill, *savedStun;
  };
  const Case cases[] = {
      {"123", "123", "", "124", ""},
      {"123", "124", "123", "124", "125"},
      {"000", "000", "5", "001", "5"},
      {"123", "", "12#", "", "12#"},
  };
  for (const Case& c : cases) {
    UiScript ui;
    FrmDTMF d;
    SetText(d.Text3, c.ownID);
    SetText(d.Text2[18], c.kill);
    SetText(d.Text2[19], c.stun);
    PressOK(d);
    const DTMFData& saved = gRadioData.Signal.DTMF;
    EXPECT_EQ(DTMFCodeToText(saved.KillCode.Code.Str()), c.savedKill) << c.kill;
    EXPECT_EQ(DTMFCodeToText(saved.StunCode.Code.Str()), c.savedStun) << c.stun;
    EXPECT_EQ(saved.KillCode.Length, int(std::string(c.kill).size()));
    EXPECT_EQ(saved.KillCode.Code.Raw().size(), 14u);
  }
}

// Focus is put on box 5 first, so the check below proves the refusal moves focus to the kill box.
// The message is expected before OK is clicked, the timer never starts, the dialog stays open and
// the data stay as copied.
TEST_F(DTMFDialog, EqualKillAndStunCodesAreRefusedAndNothingIsSaved) {
  UiScript ui;
  const RadioData before = gRadioData;
  FrmDTMF d;
  ShowActive(&d);
  d.Text2[5]->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(d.CurDTMFEditID, 5);
  SetText(d.Text2[18], "12#");
  SetText(d.Text2[19], "12#");
  SetText(d.Text2[0], "999");
  ui.ExpectMessage("must differ");
  d.CommandOK_Click();
  EXPECT_TRUE(ui.Empty());
  EXPECT_FALSE(d.OKTimer->isActive());
  EXPECT_EQ(QApplication::focusWidget(), d.Text2[18]);
  EXPECT_EQ(gRadioData, before);
  EXPECT_TRUE(d.isVisible());
  d.CommandCancel_Click();
  EXPECT_EQ(gRadioData, before);
}

// Setting the own ID to "7" and leaving the box pads it to "700". Some codes ending in the
// separator and digits take the new ID ("123A456" and "A456"), as does box 16, while "B456",
// "1234567", "12A456" and the kill box keep their text.
TEST_F(DTMFDialog, CodesCarryingTheOwnIDFollowItsChanges) {
  UiScript ui;
  FrmDTMF d;
  Choose(d.Combo1[5], 0);  // separator A
  const std::vector<std::string> before = {"123A456", "123B456", "1234567", "A456", "B456", "12A456"};
  for (size_t i = 0; i < before.size(); ++i) SetText(d.Text2[i], before[i]);
  SetText(d.Text2[16], "A456");
  SetText(d.Text2[18], "A456");  // the kill box is never rewritten
  SetText(d.Text3, "7");
  d.Text3_LostFocus();
  EXPECT_EQ(Text(d.Text3), "700");
  const std::vector<std::string> after = {"123A700", "123B456", "1234567", "A700", "B456", "12A456"};
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(Text(d.Text2[i]), after[i]) << i;
  EXPECT_EQ(Text(d.Text2[16]), "A700");
  EXPECT_EQ(Text(d.Text2[18]), "A456");

  // The separator follows only in codes that end in the own ID.
  SetText(d.Text2[1], "123A789");
  SetText(d.Text2[2], "1234700");
  Choose(d.Combo1[5], 5);  // "#"
  EXPECT_EQ(Text(d.Text2[0]), "123#700");
  EXPECT_EQ(Text(d.Text2[1]), "123A789");
  EXPECT_EQ(Text(d.Text2[2]), "1234700");
  EXPECT_EQ(Text(d.Text2[3]), "#700");
  EXPECT_EQ(Text(d.Text2[16]), "#700");
  EXPECT_EQ(Text(d.Text2[18]), "A456");
}

TEST_F(DTMFDialog, LeavingTheOwnIDBoxPadsItAndRewritesTheCodes) {
  UiScript ui;
  FrmDTMF d;
  ShowActive(&d);
  SetText(d.Text2[2], "*123");
  d.Text3->setFocus(Qt::TabFocusReason);
  // The "x" is dropped as it is typed. Focus then moving to box 2 is what pads "45" to "450",
  // rewrites "*123" and makes box 2 the current code box.
  Retype(d.Text3, "4x5");
  d.Text2[2]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Text(d.Text3), "450");
  EXPECT_EQ(Text(d.Text2[2]), "*450");
  EXPECT_EQ(d.CurDTMFEditID, 2);
  d.close();
}

TEST_F(DTMFDialog, ComposerWritesIntoTheLastFocusedCodeBox) {
  UiScript ui;
  FrmDTMF d;
  Choose(d.Combo1[5], 0);
  SetText(d.Text3, "456");
  // The composer writes into the box named by the last focus, so box 4 is marked here rather than
  // by a real focus change.
  d.Text2_GotFocus(4);
  SetText(d.Text2[4], "1234567890");
  {
    FrmDTMFSpecial composer(d);
    EXPECT_EQ(composer.windowTitle(), "DTMF Special Call");
    EXPECT_EQ(Shown(composer.Combo1[0]), "ANI");
    EXPECT_FALSE(composer.Frame1->isHidden());
    Retype(composer.Text1, "5");
    composer.Text1_LostFocus();
    EXPECT_EQ(Text(composer.Text1), "500");
    composer.CommandOK_Click();
  }
  // The ANI entry writes the called ID, the separator and the own ID, replacing what the box held
  // before.
  EXPECT_EQ(Text(d.Text2[4]), "500A456");
  EXPECT_EQ(d.CurDTMFEditID, 4);
  {
    FrmDTMFSpecial composer(d);
    Choose(composer.Combo1[0], 1);
    // Entry 1 hides the called-ID frame, and OK then writes only the separator and the own ID.
    EXPECT_TRUE(composer.Frame1->isHidden());
    composer.CommandOK_Click();
  }
  EXPECT_EQ(Text(d.Text2[4]), "A456");
  {
    FrmDTMFSpecial composer(d);
    SetText(composer.Text1, "");
    composer.CommandOK_Click();  // an emptied called ID counts as 000
    EXPECT_EQ(Text(d.Text2[4]), "000A456");
    FrmDTMFSpecial cancelled(d);
    cancelled.CommandCancel_Click();
    EXPECT_EQ(Text(d.Text2[4]), "000A456");
  }
}

// Special opens the composer over the code box last focused, never over the kill or stun box.
TEST_F(DTMFDialog, SpecialOpensTheComposerOnlyForTheCodeBoxes) {
  UiScript ui;
  FrmDTMF d;
  for (int box : {18, 19, 0, 17}) {
    d.Text2_GotFocus(box);
    QString opened;
    // The zero-time shot runs inside the composer's modal loop, if one opens: it records the
    // composer and cancels it. For the kill and stun boxes nothing opens, so opened stays empty.
    QTimer::singleShot(0, [&] {
      if (auto* composer = qobject_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget())) {
        opened = composer->objectName();
        composer->CommandCancel_Click();
      }
    });
    d.CommandSpecial_Click();
    // This runs any shot still waiting when no composer opened, so it cannot fire during the next
    // box's turn.
    QApplication::processEvents();
    EXPECT_EQ(opened.isEmpty(), box >= 18) << box;
  }
}

// Tab follows what the eye reads: down the settings column, the own ID on the second row right
// after the digit time, then the PTT-ID, kill and stun boxes below it, then the memories M1
// to M16 in their order (down the first column, on from the top of the second), the Special
// button beside them and the buttons at the bottom.
TEST_F(DTMFDialog, TabFollowsTheColumnsAndTheMemoriesInTheirOrder) {
  // The expected order of object names, built once. Both languages must give the same cycle, so a
  // Chinese layout cannot reorder the tab chain.
  std::vector<std::string> expected = {"Combo1_2", "Text3"};
  for (int i = 5; i <= 12; ++i) expected.push_back("Combo1_" + std::to_string(i));
  expected.push_back("Check1");
  for (int i : {16, 17, 18, 19}) expected.push_back("Text2_" + std::to_string(i));
  for (int i = 0; i < 16; ++i) expected.push_back("Text2_" + std::to_string(i));
  for (const char* button : {"CommandSpecial", "CommandOK", "CommandCancel"}) expected.push_back(button);
  for (int language : {1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    if (language == 2) UseChinese();
    UiScript ui;  // no message on the way
    FrmDTMF dialog;
    EXPECT_EQ(NamesOf(TabCycle(&dialog)), expected);
  }
}

TEST_F(DTMFDialog, F1OpensTheDialogsTopic) {
  UiScript ui;
  FrmDTMF d;
  ShowActive(&d);
  d.Text2[3]->setFocus(Qt::TabFocusReason);
  // The help call is expected before F1 is pressed, and Empty() afterwards confirms the dialog
  // made exactly that call.
  ui.ExpectHelp("TQ_406NE.chm", 3300);
  PressKey(d.Text2[3], Qt::Key_F1);
  d.close();
  EXPECT_TRUE(ui.Empty());
}

TEST_F(DTMFDialog, PicturesInBothLanguages) {
  UiScript ui;
  for (int language : {1, 2}) {
    if (language == 2) UseChinese();
    // Memory 1 is given a code so that the pictures show a filled box beside the empty ones.
    gRadioData.Signal.DTMF.Codes[0].Code.Set("123A456");
    gRadioData.Signal.DTMF.Codes[0].Length = 7;
    FrmDTMF d;
    Shot(&d, language == 1 ? "dtmf_english" : "dtmf_chinese");
    FrmDTMFSpecial composer(d);
    Shot(&composer, language == 1 ? "dtmf_special_english" : "dtmf_special_chinese");
    EXPECT_FALSE(d.Frame1->title().isEmpty());
  }
}

}  // namespace
}  // namespace tq::test
