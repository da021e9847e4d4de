// 5-Tone settings and codes edited in the 5-Tone dialog go to the radio emulator with Program
// Write and come back equal with Program Read.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/data_file.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "five_tone/ui/frm_5tone.h"
#include "link/pty_link.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

using FiveToneRoundTrip = DialogRoundTripTest;

// setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so the
// signal is emitted by hand to run the dialog's handler. A text not in the list gives index -1.
void Pick(QComboBox* rCombo, const std::string& rText) {
  rCombo->setCurrentIndex(rCombo->findText(QString::fromStdString(rText)));
  emit rCombo->activated(rCombo->currentIndex());
}

TEST_F(FiveToneRoundTrip, SettingsAndCodesEditedInTheDialogComeBackEqual) {
  PtyLink link;
  UiScript ui;
  NewRadioData();
  // Code 5 holds an ANI code before the dialog opens, so the assertion after it can see the new
  // own ID rewrite that code.
  FiveToneCode& used = gRadioData.Signal.FiveTone.Codes[4];
  used.Empty = 0;
  used.Code.Set("1234455555");
  used.CodeLength = 10;
  used.Name.Set("ANI4");
  {
    Frm5Tone w;
    SetText(w.Text2, "55555");
    Pick(w.Combo1[1], "CCIR1");
    Pick(w.Combo1[2], w.Combo1[2]->itemText(2).toStdString());
    Pick(w.Combo1[3], "45");
    Pick(w.Combo1[4], "300");
    Pick(w.Combo1[5], "1.5");
    Pick(w.Combo1[6], "120");
    Pick(w.Combo1[7], "25");
    Pick(w.Combo1[8], "350");
    Pick(w.Combo1[10], "C");
    Pick(w.Combo1[9], "700");
    Pick(w.Combo1[11], "90");
    Pick(w.Combo1[12], "40");
    w.Check1->click();
    SetText(w.Text4[0], "11223");
    Pick(w.Combo4[0], "EIA");
    SetText(w.Text4[1], "9876");
    Pick(w.Combo5[1], "95");
    w.Combo7[0]->setCurrentIndex(3);  // a kill code
    emit w.Combo7[0]->activated(3);
    SetText(w.Text5, "ABC123");
    SetText(w.Text7, "KILL");
    w.Combo6->setCurrentIndex(1);  // info code 2: its wake code
    emit w.Combo6->activated(1);
    // A second decode function is chosen after switching to another info code, so two info codes
    // each carry their own function through the round trip.
    w.Combo7[0]->setCurrentIndex(5);
    emit w.Combo7[0]->activated(5);
    SetText(w.Text5, "ABC124");
    w.CommandOK_Click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
  }
  const FiveToneData edited = gRadioData.Signal.FiveTone;
  ASSERT_EQ(edited.Codes[4].Code.Str(), "1234E5E5E5") << "an ANI code for 55555, repeat-marked";
  ASSERT_EQ(edited.PttIdBegin.Code.Str(), "1E2E3");
  ASSERT_EQ(edited.InfoCodes[1].DecodeFunction, 3);
  ASSERT_EQ(gRadioData.FiveToneDecodeTime, 9);
  const RadioData written = gRadioData;
  // The channel list is kept alongside the radio data because the saved-state check below compares
  // both.
  const ChannelList writtenChannels = gChannels;

  ASSERT_NO_FATAL_FAILURE(WriteToRadio(ui));
  ASSERT_NO_FATAL_FAILURE(ReadIntoFreshData(ui));
  // Putting the written data into the file copies makes IsDataSaved compare them with what was
  // read back, so the check fails if the round trip changed anything.
  gFileData = written;
  gFileChannels = writtenChannels;
  EXPECT_TRUE(IsDataSaved()) << "the data read differ from the data written";
  const FiveToneData& read = gRadioData.Signal.FiveTone;
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, 9);
  EXPECT_EQ(read.Standard, 6);
  EXPECT_EQ(read.ToneTime, 45);
  EXPECT_EQ(read.PauseDigit, 12);
  EXPECT_EQ(read.SideTone, 1);
  EXPECT_EQ(read.OwnID.Str(), "55555");
  EXPECT_EQ(read.PttIdBegin.Code.Str(), "1E2E3");
  EXPECT_EQ(read.PttIdBegin.Standard, 14);
  EXPECT_EQ(read.PttIdEnd.ToneTime, 95);
  EXPECT_EQ(read.Codes[4].Code.Str(), "1234E5E5E5");
  EXPECT_EQ(read.Codes[4].Name.Str(), "ANI4");
  EXPECT_EQ(read.InfoCodes[1].Code.Str(), "ABC123");
  EXPECT_EQ(read.InfoCodes[2].DecodeFunction, 5);
}

}  // namespace
}  // namespace tq::test
