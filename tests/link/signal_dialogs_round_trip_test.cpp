// Edits made in the DTMF and 2-Tone dialogs go to the radio emulator with Program Write and
// come back with Program Read: the dialogs opened afresh show every edited value again.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/data_file.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "link/pty_link.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"
#include "support/user_input.h"

namespace tq::test {
namespace {

// What the DTMF dialog shows of the fields the radio holds (the send time, pre-send delay,
// ANI and PTT-ID mode live only in the data file).
std::vector<std::string> DTMFShown() {
  // A fresh dialog loads from gRadioData, so the list reflects the data as it stands. The order is
  // every Text2 box, then Text3, then seven combo texts, then the check value. The own-ID check at
  // 365 reads index 19, which lands on Text2[19] only because the boxes come first.
  FrmDTMF d;
  std::vector<std::string> shown;
  for (QLineEdit* box : d.Text2) shown.push_back(box->text().toStdString());
  shown.push_back(d.Text3->text().toStdString());
  for (int i : {5, 6, 7, 8, 10, 11, 12}) shown.push_back(d.Combo1[i]->currentText().toStdString());
  shown.push_back(std::to_string(CheckValue(d.Check1)));
  return shown;
}

// The order is two Combo2 lists, five Combo1 lists, the check, the Text2 boxes, then every grid
// cell by TextArray index. Index 7 + 1 + 4 + 5 * 4 + 3 at 366 counts on this order, with four
// Text2 boxes and a grid four cells wide.
std::vector<std::string> TwoToneShown() {
  Frm2Tone d;
  std::vector<std::string> shown;
  for (QComboBox* list : {d.Combo2[0], d.Combo2[1], d.Combo1[0], d.Combo1[1], d.Combo1[2], d.Combo1[3], d.Combo1[4]})
    shown.push_back(list->currentText().toStdString());
  shown.push_back(std::to_string(CheckValue(d.Check1)));
  for (QLineEdit* box : d.Text2) shown.push_back(box->text().toStdString());
  for (int i = 0; i < d.MSHFlexGrid1->Rows() * d.MSHFlexGrid1->Cols(); ++i)
    shown.push_back(d.MSHFlexGrid1->TextArray(i).toStdString());
  return shown;
}

using SignalDialogsRoundTrip = DialogRoundTripTest;

// The test edits both dialogs and snapshots what fresh dialogs show, plus the raw 2-Tone record.
// It then writes to the emulator and reads into fresh data. Both views must match the snapshots.
TEST_F(SignalDialogsRoundTrip, EditedFieldsComeBackFromTheRadio) {
  PtyLink link;
  UiScript ui;
  NewRadioData();
  {
    FrmDTMF d;
    SetText(d.Text2[0], "12#A");
    SetText(d.Text2[15], "D*0");
    SetText(d.Text2[16], "B456");
    SetText(d.Text2[17], "987B456");
    SetText(d.Text2[18], "123");
    SetText(d.Text2[19], "456");  // the own ID: stored as 457
    Choose(d.Combo1[5], 1);       // separator B
    SetText(d.Text3, "456");
    // Runs the handler that leaving the box would trigger, because setting the text alone does not
    // move focus.
    d.Text3_LostFocus();
    const std::pair<int, int> choices[] = {{6, 3}, {7, 2}, {8, 3}, {10, 40}, {11, 24}, {12, 16}};
    for (const auto& [list, index] : choices) Choose(d.Combo1[list], index);
    SetCheckValue(d.Check1, 1);
    d.CommandOK_Click();
    // Calls the timer handler directly, so the OK work finishes without waiting on a real timer.
    d.OKTimer_Timer();
  }
  {
    Frm2Tone d;
    Choose(d.Combo2[0], 7);  // C-B
    Choose(d.Combo2[1], 2);
    for (int i = 0; i < 5; ++i) Choose(d.Combo1[i], 3 + i);
    SetCheckValue(d.Check1, 1);
    SetText(d.Text2[1], "1500.5");
    SetText(d.Text2[2], "700");
    // Row 5 receives two typed values, each confirmed with Enter, and a name in Text3. The same
    // cells are checked raw at 378-379 and as text at 366.
    d.MoveToCell(5, 1);
    TypeText(d.Text1, "1234.5");
    PressEnter(d.Text1);
    TypeText(d.Text1, "2100");
    PressEnter(d.Text1);
    TypeText(d.Text3, "CALL5");
    // Clearing the first cell of row 1 must bring call 1 back as free (checked at 380).
    d.MoveToCell(1, 1);
    Retype(d.Text1, "");
    d.CommandOK_Click();
  }
  const std::vector<std::string> dtmf = DTMFShown();
  const std::vector<std::string> twoTone = TwoToneShown();
  // The record is copied before the read, because reading into fresh data replaces gRadioData.
  const TwoToneData twoToneWritten = gRadioData.Signal.TwoTone;
  EXPECT_EQ(dtmf[19], "457");
  EXPECT_EQ(twoTone[7 + 1 + 4 + 5 * 4 + 3], "CALL5");

  ASSERT_NO_FATAL_FAILURE(WriteToRadio(ui));
  ASSERT_NO_FATAL_FAILURE(ReadIntoFreshData(ui));

  EXPECT_EQ(DTMFShown(), dtmf);
  EXPECT_EQ(TwoToneShown(), twoTone);
  const TwoToneData& read = gRadioData.Signal.TwoTone;
  // The raw words are compared as well as the shown text, so a value that displays the same but
  // packs differently still fails.
  EXPECT_EQ(read.Freq1, twoToneWritten.Freq1);
  EXPECT_EQ(read.Freq2, twoToneWritten.Freq2);
  EXPECT_EQ(read.Divider1, twoToneWritten.Divider1);
  EXPECT_EQ(read.Divider2, twoToneWritten.Divider2);
  EXPECT_EQ(read.Calls[5].Code1, twoToneWritten.Calls[5].Code1);
  EXPECT_EQ(read.Calls[5].Code2, twoToneWritten.Calls[5].Code2);
  EXPECT_EQ(read.Calls[1].Free, 1);
}

}  // namespace
}  // namespace tq::test
