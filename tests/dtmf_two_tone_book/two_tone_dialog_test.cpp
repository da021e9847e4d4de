// The 2-Tone dialog: loading (also hidden) on new and odd data, the tone boxes' rules, OK
// with its dividers, and the call list edited in place.
#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/channel_list.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/two_tone_rules.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "signal_dialog_fixture.h"
#include "support/user_input.h"

namespace tq::test {
namespace {

using TwoToneDialog = SignalDialogTest;

// Reads a tone box's text as it stands, with no leave or OK rule applied.
std::string Text(const QLineEdit* rBox) { return rBox->text().toStdString(); }
std::string Shown(const QComboBox* rList) { return rList->currentText().toStdString(); }
std::string Cell(const Frm2Tone& rDialog, int rRow, int rCol) {
  return rDialog.MSHFlexGrid1->TextMatrix(rRow, rCol).toStdString();
}
// Reads stored tone rTone of the 2-Tone data, in tenths of a hertz.
int Tone(const TwoToneData& rData, int rTone) { return ToneFreqOf(rData, rTone); }

TEST(TwoToneRules, WorkedValues) {
  struct Case {
    double hz;
    int tenths, divider, callCode;
  };
  // The cases fit tenths = Hz × 10, divider = 4800000 / Hz and call code = 600000 / Hz, both cut
  // to whole numbers: for example, 321.7 Hz gives 4800000 / 321.7 = 14920.7, so 14920, and 600000
  // / 321.7 = 1865.1, so 1865.
  const Case cases[] = {{321.7, 3217, 14920, 1865}, {928.1, 9281, 5171, 646}, {2000, 20000, 2400, 300},
                        {3116, 31160, 1540, 192},   {288, 2880, 16666, 2083}, {1000, 10000, 4800, 600},
                        {280, 2800, 17142, 2142}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToneTenths(c.hz), c.tenths) << c.hz;
    EXPECT_EQ(ToneDivider(c.hz), c.divider) << c.hz;
    EXPECT_EQ(CallToneCode(c.hz), c.callCode) << c.hz;
  }
  // Leaving a box clamps to 288..3116 and counts no number as the lowest tone; OK clamps to
  // 280..3116 and puts 2000 for no number.
  const std::vector<std::array<const char*, 3>> boxes = {
      {"", "288", "2000"},       {".", "288", "2000"},    {"1..2", "288", "2000"}, {"5000", "3116", "3116"},
      {"285", "288", "285"},     {"279.9", "288", "280"}, {"321.70", "321.7", "321.7"},
      {"1000", "1000", "1000"}};
  // The leave rule and the OK rule differ only below 288 Hz: "285" becomes 288 on leaving but
  // stays 285 at OK. "279.9" is 280 at OK, and "321.70" loses its trailing zero both ways.
  for (const auto& b : boxes) {
    EXPECT_EQ(LeftToneText(b[0]), b[1]) << b[0];
    EXPECT_EQ(ToneTextAtOK(b[0]), b[2]) << b[0];
  }
}

// Each pair's boxes are the tones its name gives, in its order.
TEST(TwoToneRules, TonePairsNameTheirBoxes) {
  // Pairs below 12 name two boxes, their first and last letters less 'A'. Later pairs name one
  // box, from their last letter, with -1 for the second. An index out of range, such as 15 or -1,
  // gives -1 boxes.
  for (int pair = 0; pair < kTonePairCount; ++pair) {
    const std::string name = kTonePairNames[size_t(pair)];
    const TonePairBoxes boxes = BoxesOfTonePair(pair);
    EXPECT_EQ(boxes.first, (pair < 12 ? name.front() : name.back()) - 'A') << name;
    EXPECT_EQ(boxes.second, pair < 12 ? name.back() - 'A' : -1) << name;
  }
  EXPECT_EQ(BoxesOfTonePair(15).first, -1);
  EXPECT_EQ(BoxesOfTonePair(-1).second, -1);
}

// Constructing the dialog loads it without showing it, so a printout can read the controls of a
// hidden dialog.
TEST_F(TwoToneDialog, HiddenLoadOfNewDataFillsWhatThePrintoutReads) {
  UiScript ui;
  const RadioData before = gRadioData;
  Frm2Tone d;
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), "2-Tone");
  EXPECT_EQ(d.SSTab1->currentIndex(), 1);
  EXPECT_FALSE(d.SSTab1->tabText(0).isEmpty());
  EXPECT_FALSE(d.SSTab1->tabText(1).isEmpty());
  EXPECT_EQ(Shown(d.Combo2[0]), "A-B");
  EXPECT_EQ(Shown(d.Combo2[1]), "None");
  EXPECT_EQ(d.Label3[1]->text(), "B tone (Hz)");
  const char* tones[] = {"321.7", "928.1", "626.5", "2043.8"};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(Text(d.Text2[j]), tones[j]);
  EXPECT_TRUE(d.Text2[0]->isEnabled() && d.Text2[1]->isEnabled());
  EXPECT_FALSE(d.Text2[2]->isEnabled() || d.Text2[3]->isEnabled());
  const char* timings[] = {"0.5", "0.5", "1.0", "0", "0.0"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Shown(d.Combo1[i]), timings[i]) << i;
    EXPECT_FALSE(d.Label1[i]->text().isEmpty()) << i;
  }
  EXPECT_EQ(d.Check1->checkState(), Qt::Unchecked);
  // Row 0 holds the headers and rows 1..24 the calls; column 0 shows the row less one, so row 24
  // reads "23".
  ASSERT_EQ(d.MSHFlexGrid1->Rows(), 25);
  ASSERT_EQ(d.MSHFlexGrid1->Cols(), 4);
  EXPECT_EQ(Cell(d, 0, 3), "Name");
  EXPECT_EQ(Cell(d, 1, 1), "321.7");
  EXPECT_EQ(Cell(d, 1, 2), "928.1");
  // TextArray takes a flat row-major index, so r * 4 + 1 is column 1 of row r; only row 1 holds a
  // call on new data.
  for (int r = 2; r <= 24; ++r) EXPECT_EQ(d.MSHFlexGrid1->TextArray(r * 4 + 1), "") << r;
  EXPECT_EQ(Cell(d, 24, 0), "23");
  EXPECT_TRUE(d.Text1->isHidden() && d.Text3->isHidden());
  // Cancel after a hidden load leaves the live data equal to the copy taken before.
  d.CommandCancel_Click();
  EXPECT_EQ(gRadioData, before);
}

TEST_F(TwoToneDialog, OddStoredValuesShowTheirFallbacksAndOKStoresThem) {
  UiScript ui;
  TwoToneData& t = gRadioData.Signal.TwoTone;
  // Every value from here on is out of its list's range or odd in its bytes, so the dialog must
  // show a fallback for it without writing it back.
  t.TonePair = 20;
  t.Timing5 = 25;
  t.Timing4 = 3;
  t.Timing2 = 101;
  t.Timing1 = 251;
  t.DecodeResponse = 7;
  t.SideTone = 2;
  SetToneFreq(t, 1, 200);     // high byte 0
  SetToneFreq(t, 2, 0xFF10);  // high byte 255
  SetToneFreq(t, 3, 2850);    // 285.0 Hz, below what leaving the box allows
  t.Calls[3].Free = 0;        // used, but without a first tone: shown empty
  t.Calls[4].Free = 0;
  t.Calls[4].Code1 = HighFirst(600);
  t.Calls[4].Freq1 = HighFirst(10000);
  t.Calls[4].Name.Set("AB");
  const RadioData before = gRadioData;
  Frm2Tone d;
  EXPECT_EQ(gRadioData, before) << "loading changed the data";
  EXPECT_EQ(Shown(d.Combo2[0]), "A-B");
  // With pair 20 out of range, the combo shows A-B but no tone box is enabled.
  for (QLineEdit* box : d.Text2) EXPECT_FALSE(box->isEnabled());
  const char* timings[] = {"0.5", "0.5", "1.0", "1000", "0.0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(d.Combo1[i]), timings[i]) << i;
  EXPECT_EQ(d.Combo2[1]->currentIndex(), 0);
  EXPECT_EQ(d.Check1->checkState(), Qt::Unchecked);
  // Tones 1 and 2 hold odd high bytes and show the new data's 928.1 and 626.5 Hz; tone 3, at 285.0
  // Hz, is shown as it is stored.
  EXPECT_EQ(Text(d.Text2[1]), "928.1");
  EXPECT_EQ(Text(d.Text2[2]), "626.5");
  EXPECT_EQ(Text(d.Text2[3]), "285.0");
  EXPECT_EQ(Cell(d, 3, 1), "");
  // Call 4's first tone, 10000 tenths, is shown with one decimal; its empty second tone shows
  // nothing.
  EXPECT_EQ(Cell(d, 4, 1), "1000.0");
  EXPECT_EQ(Cell(d, 4, 2), "");
  EXPECT_EQ(Cell(d, 4, 3), "AB");

  // OK stores every fallback shown: pair 0, timings 10, 10, 5 and 0, side tone 0, and tones 1 and
  // 2 as 9281 and 6265 tenths.
  d.CommandOK_Click();
  const TwoToneData& s = gRadioData.Signal.TwoTone;
  EXPECT_EQ(s.TonePair, 0);
  EXPECT_EQ(s.Timing5, 10);
  EXPECT_EQ(s.Timing4, 10);
  EXPECT_EQ(s.Timing2, 5);
  EXPECT_EQ(s.Timing1, 0);
  EXPECT_EQ(s.SideTone, 0);
  EXPECT_EQ(Tone(s, 1), 9281);
  EXPECT_EQ(Tone(s, 2), 6265);
  EXPECT_EQ(Tone(s, 3), 2850);  // never left: OK keeps 280..287.9 Hz
  // Freq1 and Freq2 take the A and B boxes of pair 0 (A-B): 321.7 Hz and 928.1 Hz.
  EXPECT_EQ(WordValue(s.Freq1), 3217);
  EXPECT_EQ(WordValue(s.Freq2), 9281);
}

TEST_F(TwoToneDialog, OKOnNewDataChangesOnlyTheSecondDivider) {
  UiScript ui;
  RadioData expected = gRadioData;
  // New data already holds every value OK derives except Divider2, so OK writes 4800000 / 928.1 =
  // 5171.8, stored as 5171, and nothing else.
  expected.Signal.TwoTone.Divider2 = HighFirst(5171);
  Frm2Tone d;
  d.CommandOK_Click();
  EXPECT_EQ(WordValue(gRadioData.Signal.TwoTone.Divider2), 5171);
  EXPECT_EQ(gRadioData, expected);
}

TEST_F(TwoToneDialog, ToneBoxesAndPairsGiveTheStoredTones) {
  UiScript ui;
  struct Case {
    int pair;
    const char* boxA;
    int freq1, divider1, freq2, divider2;
  };
  // Pair 0 stores box A in Freq1 and box B (928.1 Hz) in Freq2. An empty box stores 2000 Hz, and
  // "100" is raised to 280 Hz: 2800 tenths, divider 17142. Pair 13 stores tone B alone and zeros
  // the second tone. Pair 6 takes tone C (626.5 Hz) first and box A second, so the typed 400 Hz
  // lands in Freq2 with divider 12000.
  const Case cases[] = {
      {0, "321.7", 3217, 14920, 9281, 5171},  {0, "2000", 20000, 2400, 9281, 5171},
      {0, "3116", 31160, 1540, 9281, 5171},   {0, "", 20000, 2400, 9281, 5171},
      {0, "100", 2800, 17142, 9281, 5171},    {13, "500", 9281, 5171, 0, 0},
      {6, "400", 6265, 7661, 4000, 12000},
  };
  for (const Case& c : cases) {
    Frm2Tone d;
    Choose(d.Combo2[0], c.pair);
    SetText(d.Text2[0], c.boxA);
    d.CommandOK_Click();
    const TwoToneData& s = gRadioData.Signal.TwoTone;
    SCOPED_TRACE(std::string(kTonePairNames[size_t(c.pair)]) + " " + c.boxA);
    EXPECT_EQ(s.TonePair, c.pair);
    EXPECT_EQ(WordValue(s.Freq1), c.freq1);
    EXPECT_EQ(WordValue(s.Divider1), c.divider1);
    EXPECT_EQ(WordValue(s.Freq2), c.freq2);
    EXPECT_EQ(WordValue(s.Divider2), c.divider2);
    EXPECT_EQ(Tone(s, 2), 6265);  // all four tones are stored, enabled or not
  }
  Frm2Tone d;
  Choose(d.Combo2[0], 13);  // "Long B" enables only tone B
  for (int j = 0; j < 4; ++j) EXPECT_EQ(d.Text2[j]->isEnabled(), j == 1) << j;
  // Leaving the box clamps the value to 288..3116 and turns text with no number into 288.
  for (const char* typed : {"", ".", "1..2", "5000", "100"}) {
    SetText(d.Text2[1], typed);
    d.Text2_LostFocus(1);
    EXPECT_EQ(Text(d.Text2[1]), std::string(*typed == '5' ? "3116" : "288")) << typed;
  }
  // While typing, the box drops letters and any second point: "12a.5x6" keeps "12.56".
  Retype(d.Text2[1], "12a.5x6");
  EXPECT_EQ(Text(d.Text2[1]), "12.56");
}

TEST_F(TwoToneDialog, CallListEditedInPlace) {
  UiScript ui;
  Frm2Tone d;
  // A name cannot be typed before its row has a first tone, so the editor moves to column 1.
  d.MoveToCell(2, 3);  // column 3 of an empty row opens column 1
  EXPECT_EQ(d.CurEditCol, 1);
  EXPECT_FALSE(d.Text1->isHidden());
  TypeText(d.Text1, "50");
  // Enter commits 50 Hz raised to 288 Hz, which is stored as 2880 tenths and code 600000 / 288 =
  // 2083, then moves right.
  PressEnter(d.Text1);
  TwoToneCall call = gSignalEdit.TwoTone.Calls[2];
  EXPECT_EQ(call.Free, 0);
  EXPECT_EQ(WordValue(call.Code1), 2083);
  EXPECT_EQ(WordValue(call.Freq1), 2880);
  EXPECT_EQ(Cell(d, 2, 1), "288.0");
  EXPECT_EQ(d.CurEditCol, 2);
  // 4000 Hz is lowered to 3116 Hz: 31160 tenths, code 192.
  TypeText(d.Text1, "4000");
  PressEnter(d.Text1);
  EXPECT_EQ(WordValue(gSignalEdit.TwoTone.Calls[2].Code2), 192);
  EXPECT_EQ(WordValue(gSignalEdit.TwoTone.Calls[2].Freq2), 31160);
  EXPECT_EQ(d.CurEditCol, 3);
  EXPECT_FALSE(d.Text3->isHidden());
  // The name editor drops backslash and tilde but keeps lower case. The name is stored padded to
  // seven characters and shown trimmed.
  TypeText(d.Text3, "a\\b~ cd  ");
  PressEnter(d.Text3);  // to column 1 of the next row
  EXPECT_EQ(gSignalEdit.TwoTone.Calls[2].Name.Raw(), "ab cd  ");
  EXPECT_EQ(Cell(d, 2, 3), "ab cd");
  EXPECT_EQ(d.CurEditRow, 3);
  EXPECT_EQ(d.CurEditCol, 1);

  // A first tone typed and then a click straight into column 3 of the same row.
  TypeText(d.Text1, "1000");
  // Moving out of the open cell commits 1000 Hz (code 600) first, which is why column 3 of that
  // row now opens.
  d.MoveToCell(3, 3);
  EXPECT_EQ(d.CurEditCol, 3);
  EXPECT_EQ(WordValue(gSignalEdit.TwoTone.Calls[3].Code1), 600);
  // Emptying the second tone keeps the call used; Enter on an empty first tone moves down.
  d.MoveToCell(2, 2);
  Retype(d.Text1, "");
  d.MoveToCell(24, 1);
  EXPECT_EQ(WordValue(gSignalEdit.TwoTone.Calls[2].Code2), 0);
  EXPECT_EQ(gSignalEdit.TwoTone.Calls[2].Free, 0);
  EXPECT_EQ(Cell(d, 2, 2), "");
  // Row 24 is still free, so Enter on its empty first tone moves on and wraps to row 1.
  PressEnter(d.Text1);
  EXPECT_EQ(d.CurEditRow, 1);
  EXPECT_EQ(gSignalEdit.TwoTone.Calls[24].Free, 1);
}

TEST_F(TwoToneDialog, EmptyingAUsedCallFreesItAndOKRepointsItsChannels) {
  UiScript ui;
  TwoToneData& t = gRadioData.Signal.TwoTone;
  for (int n : {3, 5}) {
    t.Calls[size_t(n)].Free = 0;
    t.Calls[size_t(n)].Code1 = HighFirst(600);
    t.Calls[size_t(n)].Freq1 = HighFirst(10000);
    t.Calls[size_t(n)].Name.Set("CALL");
  }
  gChannels[0].OptSig = 2;
  gChannels[0].TwoToneNo = 2;  // call 3
  Frm2Tone d;
  // Rows 3 and 5 are used; emptying row 3's first tone and moving away frees that call in the edit
  // copy.
  d.MoveToCell(3, 1);
  Retype(d.Text1, "");
  d.MoveToCell(1, 1);
  const TwoToneCall& freed = gSignalEdit.TwoTone.Calls[3];
  EXPECT_EQ(freed.Free, 1);
  // A freed call has its codes and tones zeroed and its name set to seven blanks.
  EXPECT_EQ(WordValue(freed.Code1) + WordValue(freed.Code2) + WordValue(freed.Freq1), 0);
  EXPECT_EQ(freed.Name.Raw(), "       ");
  EXPECT_EQ(Cell(d, 3, 1) + Cell(d, 3, 3), "");
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[3].Free, 0) << "the live data wait for OK";
  // Emptying call 1 too, in the editor still open at OK.
  Retype(d.Text1, "");
  d.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[1].Free, 1);
  EXPECT_EQ(gRadioData.Signal.TwoTone.Calls[3].Free, 1);
  // TwoToneNo counts from 0, so 2 meant call 3 and 4 means call 5. The main list is redrawn once.
  EXPECT_EQ(gChannels[0].TwoToneNo, 4);  // the first used call is call 5
  EXPECT_EQ(reShown, 1);
}

// A click on a cell of the shown dialog opens its editor over it; leaving a tone box by the
// focus applies the leave rule; scrolling commits the open cell and hides its editor.
TEST_F(TwoToneDialog, MouseFocusAndScrollAsAUserMeetsThem) {
  UiScript ui;
  Frm2Tone d;
  // Focus events only reach a shown, active window, so the leave rule on Text2[1] runs through
  // real focus changes here.
  ShowActive(&d);
  d.Text2[1]->setFocus(Qt::TabFocusReason);
  Retype(d.Text2[1], "5000");
  d.Text2[0]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Text(d.Text2[1]), "3116");

  d.SSTab1->setCurrentIndex(0);
  QApplication::processEvents();
  QWidget* viewport = d.MSHFlexGrid1->viewport();
  const QRect cell = d.MSHFlexGrid1->CellRect(2, 1);
  // CellRect is in the grid's coordinates, so taking off the viewport's offset gives the point the
  // viewport's mouse events expect.
  const QPointF at = cell.center() - viewport->pos();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  EXPECT_EQ(d.CurEditRow, 2);
  EXPECT_EQ(d.CurEditCol, 1);
  EXPECT_TRUE(d.Text1->isVisible());
  // The editor is placed exactly over the cell, shifted by the grid's own position in the dialog.
  EXPECT_EQ(d.Text1->geometry(), cell.translated(d.MSHFlexGrid1->pos()));
  TypeText(d.Text1, "750");
  // Scrolling commits 750 Hz as 7500 tenths and hides the editor, since the cell it covered moves
  // away.
  d.MSHFlexGrid1->verticalScrollBar()->setValue(5);
  EXPECT_FALSE(d.Text1->isVisible());
  EXPECT_EQ(Cell(d, 2, 1), "750.0");
  EXPECT_EQ(WordValue(gSignalEdit.TwoTone.Calls[2].Freq1), 7500);
  d.close();
}

TEST_F(TwoToneDialog, CancelDropsEveryEdit) {
  UiScript ui;
  const RadioData before = gRadioData;
  Frm2Tone d;
  // A pair, a tone, and a call emptied and committed to the edit copy all stay out of the live
  // data after Cancel.
  Choose(d.Combo2[0], 5);
  SetText(d.Text2[0], "500");
  d.MoveToCell(1, 1);
  Retype(d.Text1, "");
  d.MoveToCell(2, 1);
  d.CommandCancel_Click();
  EXPECT_EQ(gRadioData, before);
}

TEST_F(TwoToneDialog, F1OpensTheTopicOfTheFocusedControl) {
  UiScript ui;
  Frm2Tone d;
  ShowActive(&d);
  // Pair A-B disables box C, and a disabled box cannot take focus, so it is enabled here by hand.
  d.Text2[2]->setEnabled(true);
  d.Text2[2]->setFocus(Qt::TabFocusReason);
  ui.ExpectHelp("TQ_406NE.chm", 3418);
  PressKey(d.Text2[2], Qt::Key_F1);
  d.SSTab1->setCurrentIndex(0);
  d.MoveToCell(1, 2);
  ui.ExpectHelp("TQ_406NE.chm", 3412);
  PressKey(d.Text1, Qt::Key_F1);
  d.close();
  // Empty shows that each help request expected was made.
  EXPECT_TRUE(ui.Empty());
}

TEST_F(TwoToneDialog, PicturesInBothLanguages) {
  UiScript ui;
  for (int language : {1, 2}) {
    // The language is switched before the dialog is constructed, so the second pass builds it with
    // Chinese texts.
    if (language == 2) UseChinese();
    Frm2Tone d;
    const QString name = language == 1 ? "two_tone_english" : "two_tone_chinese";
    // Taken before the dialog is shown, so the picture is of the settings tab that a new dialog
    // opens on.
    Shot(&d, name + "_settings");
    EXPECT_EQ(d.SSTab1->property("HelpContextID").toInt(), 3401);
    ShowActive(&d);
    d.SSTab1->setCurrentIndex(0);
    // Switching to the calls tab keeps the tab control's help topic at 3401.
    EXPECT_EQ(d.SSTab1->property("HelpContextID").toInt(), 3401);
    d.MoveToCell(1, 3);
    QApplication::processEvents();
    Shot(&d, name + "_calls");
    d.close();
  }
}

}  // namespace
}  // namespace tq::test
