// The field rules of the single-channel editor as the user meets them: squelch modes offered,
// reverse against talk-around, the signalling entry lists, tone types, PTT-ID against AM,
// FM/AM by the receive frequency, and an empty receive box.
#include <QClipboard>
#include <functional>

#include "ch_edit_fixture.h"
#include "main_window/ui/help_window.h"
#include "platform/program_folder.h"

namespace tq::test {

namespace {

// click() emits the same signals as a user's tick, so the editor's toggle handlers run.
void Tick(QCheckBox* rCheck) { rCheck->click(); }

// The user leaves the receive box.
void LeaveRx(FrmCHEdit& rDialog) { rDialog.Text1_LostFocus(0); }

}  // namespace

// store prepares the channel, act drives the dialog as a user would, and check reads the result.
struct RuleCase {
  const char* name;
  friend void PrintTo(const RuleCase& rCase, std::ostream* rOut) { *rOut << rCase.name; }
  std::function<void(ChannelData&)> store;
  std::function<void(FrmCHEdit&)> act;
  std::function<void(FrmCHEdit&)> check;
};

class RuleCases : public ChEditTest, public ::testing::WithParamInterface<RuleCase> {};

// Every rule starts from a channel receiving on 145.0 MHz in the normal list, opened on row 1.
TEST_P(RuleCases, KeepTheFieldsConsistent) {
  ChannelData c = EditChannel(1, "145.00000");
  GetParam().store(c);
  SetNormalChannels({c});
  UiScript script;
  FrmCHEdit& d = Open(0, 1);
  GetParam().act(d);
  GetParam().check(d);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleCases,
    ::testing::Values(
        RuleCase{"ReverseWithoutAnEncodeToneLeavesModeZero",
                 [](ChannelData& c) {
                   // Only a decode tone is set; ticking reverse makes the encode tone count
                   // instead, and it is off, so only Carrier remains and the selection drops to
                   // it.
                   c.De_CTC_Type = 1;
                   c.SqlMode = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Items(d.Combo1[9]), (std::vector<std::string>{"Carrier", "CTC/DCS"}));
                   EXPECT_EQ(d.Combo1[9]->currentIndex(), 1);
                   Tick(d.Check4[0]);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Items(d.Combo1[9]), (std::vector<std::string>{"Carrier"}));
                   EXPECT_EQ(Selected(d.Combo1[9]), "Carrier");
                 }},
        RuleCase{"SignallingWithoutTonesOffersModesZeroAndTwo", [](ChannelData&) {},
                 [](FrmCHEdit& d) { Choose(d.Combo1[4], 1); },
                 [](FrmCHEdit& d) {
                   // Choosing signalling 1 with no tones offers Carrier and Opt. Signal, and shows
                   // the DTMF list starting at M1.
                   EXPECT_EQ(Items(d.Combo1[9]), (std::vector<std::string>{"Carrier", "Opt. Signal"}));
                   EXPECT_TRUE(d.Combo4[0]->isVisibleTo(&d));
                   EXPECT_EQ(Selected(d.Combo4[0]), "M1");
                 }},
        RuleCase{"TalkAroundAndReverseUntickEachOther",
                 [](ChannelData& c) {
                   c.Reverse = 1;
                   c.En_CTC_Type = 1;
                   c.SqlMode = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[9]->count(), 2);
                   // Ticking talk-around unticks reverse, so the decode tone, which is off, counts
                   // again and leaves one mode; ticking reverse back unticks talk-around and
                   // restores two modes.
                   Tick(d.Check4[1]);
                   EXPECT_EQ(d.Check4[0]->checkState(), Qt::Unchecked);
                   EXPECT_EQ(d.Combo1[9]->count(), 1);  // the decode tone (off) counts again
                   Tick(d.Check4[0]);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Check4[0]->checkState(), Qt::Checked);
                   EXPECT_EQ(d.Check4[1]->checkState(), Qt::Unchecked);
                   EXPECT_EQ(d.Combo1[9]->count(), 2);
                 }},
        RuleCase{"TwoToneWithoutEntriesShowsAnEmptyList",
                 [](ChannelData&) {
                   // Every two-tone entry is free, so the two-tone list is shown empty with no
                   // selection (index -1).
                   for (size_t k = 1; k <= 24; ++k) gRadioData.Signal.TwoTone.Calls[k].Free = 1;
                 },
                 [](FrmCHEdit& d) { Choose(d.Combo1[4], 2); },
                 [](FrmCHEdit& d) {
                   EXPECT_TRUE(d.Combo4[1]->isVisibleTo(&d));
                   EXPECT_EQ(d.Combo4[1]->count(), 0);
                   EXPECT_EQ(d.Combo4[1]->currentIndex(), -1);
                 }},
        RuleCase{"ASignallingChangeStartsAtTheFirstEntry",
                 [](ChannelData& c) {
                   // Entries 3 and 10 are used, shown as "2" and "9"; after a switch, DTMF starts
                   // at M1 rather than the stored memory 7, and two-tone starts at "2" rather than
                   // the stored 9.
                   for (size_t k = 1; k <= 24; ++k) gRadioData.Signal.TwoTone.Calls[k].Free = k == 3 || k == 10 ? 0 : 1;
                   c.OptSig = 2;
                   c.TwoToneNo = 9;
                   c.DTMFCodeNo = 7;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Selected(d.Combo4[1]), "9");
                   Choose(d.Combo1[4], 1);
                   EXPECT_EQ(Selected(d.Combo4[0]), "M1");
                   EXPECT_FALSE(d.Combo4[1]->isVisibleTo(&d));
                   Choose(d.Combo1[4], 2);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Selected(d.Combo4[1]), "2");
                   EXPECT_FALSE(d.Combo4[0]->isVisibleTo(&d));
                 }},
        RuleCase{"AToneTypeChangeStartsTheToneAfresh",
                 [](ChannelData& c) {
                   // A change of tone type restarts the tone: type 2 shows the code list at "000"
                   // with invert unticked despite the stored flag, and going back to type 1 starts
                   // at "62.5" rather than "88.5".
                   c.De_CTC_Type = 1;
                   c.De_CTCSS = 9;
                   c.De_DCSInvert = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Selected(d.Combo3[0]), "88.5");
                   Choose(d.Combo1[5], 2);
                   EXPECT_FALSE(d.Combo3[0]->isVisibleTo(&d));
                   EXPECT_TRUE(d.Combo3[2]->isVisibleTo(&d));
                   EXPECT_EQ(Selected(d.Combo3[2]), "000");
                   EXPECT_TRUE(d.Check2[0]->isVisibleTo(&d));
                   EXPECT_EQ(d.Check2[0]->checkState(), Qt::Unchecked);
                   Choose(d.Combo1[5], 1);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Selected(d.Combo3[0]), "62.5");
                   EXPECT_FALSE(d.Combo3[2]->isVisibleTo(&d));
                   EXPECT_FALSE(d.Check2[0]->isVisibleTo(&d));
                 }},
        RuleCase{"PttIdAndAMGiveWayToEachOther",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // Choosing a PTT-ID while AM is selected switches to FM and enables Check7;
                   // choosing AM afterwards resets PTT-ID to index 0 and disables Check7 again.
                   Choose(d.Combo1[7], 2);
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 0);
                   EXPECT_TRUE(d.Check7->isEnabled());
                   Choose(d.Combo1[15], 1);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[7]->currentIndex(), 0);
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);
                   EXPECT_FALSE(d.Check7->isEnabled());
                 }},
        RuleCase{"TheHiddenPttIdListGivesWayToo", [](ChannelData& c) { c.PTTID = 1; },
                 [](FrmCHEdit& d) { Choose(d.Combo1[8], 3); },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Combo1[7]->currentIndex(), 0); }},
        RuleCase{"AMStaysWhenTheReceiveBoxIsLeftWithin100To200",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // 150 MHz lies within the AM range, so leaving the box keeps AM.
                   Retype(d.Text1[0], "150");
                   LeaveRx(d);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);
                   EXPECT_TRUE(d.Combo1[15]->isEnabled());
                 }},
        RuleCase{"RetypingAnAMFrequencyKeepsAMWhileTyping",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // The interim values 1 and 14 are below 100, yet AM holds, because the check
                   // runs only when the box is left.
                   Retype(d.Text1[0], "14");  // passes through 1 and 14 on the way to 146
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);
                   TypeText(d.Text1[0], "6");
                   LeaveRx(d);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Text1[0]->text(), "146");
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);
                 }},
        RuleCase{"LeavingTheReceiveBoxBelow100SelectsFM",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // 99.99 is below the AM range, so FM is selected and the list is locked.
                   Retype(d.Text1[0], "99.99");
                   LeaveRx(d);
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 0);
                   EXPECT_FALSE(d.Combo1[15]->isEnabled());
                 }},
        RuleCase{"LeavingTheReceiveBoxAt200SelectsFM",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // 200 itself falls outside the range, so AM is allowed only from 100 up to just
                   // below 200.
                   Retype(d.Text1[0], "200");
                   LeaveRx(d);
                 },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Combo1[15]->currentIndex(), 0); }},
        RuleCase{"AnEmptyReceiveBoxDisablesEveryFieldButItself",
                 [](ChannelData& c) {
                   c.AMFM = 1;
                   c.De_CTC_Type = 2;
                   c.StepIndex = 3;
                 },
                 [](FrmCHEdit& d) {
                   // Emptying the box disables every other control at once, but the FM/AM choice
                   // waits until the box is left.
                   Retype(d.Text1[0], "");
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);  // nothing changes until the box is left
                   for (QWidget* w : std::initializer_list<QWidget*>{
                            d.Text1[10], d.Text1[2], d.Text1[8], d.Combo1[0], d.Combo1[9], d.Combo1[15], d.Combo3[2],
                            d.Check2[0], d.Check1, d.Check4[1], d.Check5, d.Check7, d.Text3, d.Combo2})
                     EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
                   EXPECT_TRUE(d.Text1[0]->isEnabled());
                   // The step list keeps its stored index 3 while disabled.
                   EXPECT_EQ(d.Combo1[0]->currentIndex(), 3);
                   LeaveRx(d);
                 },
                 [](FrmCHEdit& d) {
                   // Leaving the box empty selects FM; retyping 145 re-enables the controls
                   // without leaving the box, and since the tone type is 2, the code list is the
                   // active one rather than the tone list.
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 0);
                   Retype(d.Text1[0], "145");
                   EXPECT_TRUE(d.Combo1[0]->isEnabled());
                   EXPECT_TRUE(d.Combo3[2]->isEnabled());
                   EXPECT_FALSE(d.Combo3[0]->isEnabled() && d.Combo3[0]->isVisibleTo(&d));
                 }}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// --- Keys ----------------------------------------------------------------------------------------

TEST_F(ChEditTest, BoxesTakeOnlyTheirOwnCharacters) {
  // The dialog is shown and activated so that real focus changes happen and fire the lost-focus
  // handlers.
  SetNormalChannels({EditChannel(1, "145.00000")});
  FrmCHEdit& d = Open(0, 1);
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  d.Text1[0]->setFocus();
  // Letters are dropped from frequency and tone boxes while digits and the point are kept.
  Retype(d.Text1[0], "14a5.5");
  EXPECT_EQ(d.Text1[0]->text(), "145.5");
  Retype(d.Text1[10], "x1");
  EXPECT_EQ(d.Text1[10]->text(), "1");
  Retype(d.Text3, "8a8.5");
  EXPECT_EQ(d.Text3->text(), "88.5");
  // A name box takes one character, keeps lower case, refuses "\" and "~", and moves on.
  d.Text1[2]->setFocus();
  // A backslash is refused and the box stays empty; "q" is kept in lower case and focus moves on
  // to the next name box.
  Retype(d.Text1[2], "\\");
  EXPECT_EQ(d.Text1[2]->text(), "");
  TypeText(d.Text1[2], "q");
  EXPECT_EQ(d.Text1[2]->text(), "q");
  EXPECT_EQ(QApplication::focusWidget(), d.Text1[3]);
  // Enter in a list moves on; Ctrl+V pastes nothing.
  d.Combo1[0]->setFocus();
  // Enter moves focus to the next control instead of closing the dialog.
  PressEnter(d.Combo1[0]);
  EXPECT_EQ(QApplication::focusWidget(), d.Combo1[1]);
  d.Text1[0]->setFocus();
  PressEnter(d.Text1[0]);
  EXPECT_EQ(QApplication::focusWidget(), d.Text1[10]);
  EXPECT_TRUE(d.isVisible());
  QApplication::clipboard()->setText("123");
  d.Text1[0]->setFocus();
  // The key event carries character 22, the control character Ctrl+V produces; the clipboard holds
  // "123", yet the text must not change.
  PressKey(d.Text1[0], Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  EXPECT_EQ(d.Text1[0]->text(), "145.5");
  // Leaving the receive box below 100 MHz selects FM; leaving the tone box normalises it.
  Choose(d.Combo1[15], 1);
  d.Text1[0]->setFocus();
  // Moving focus to the tone box leaves the receive box at 99, which switches AM back to FM.
  Retype(d.Text1[0], "99");
  d.Text3->setFocus();
  EXPECT_EQ(d.Combo1[15]->currentIndex(), 0);
  // Moving focus away from the tone box turns 300 into 151.1.
  Retype(d.Text3, "300");
  d.Text1[10]->setFocus();
  EXPECT_EQ(d.Text3->text(), "151.1");
}

TEST_F(ChEditTest, LeavingTheCustomToneBoxNormalisesIt) {
  FrmCHEdit& d = Open(0, 1);
  // 100 gains one decimal; both 300 and an empty box become 151.1; 62.5, the first entry of the
  // tone list, stays as typed.
  for (auto [typed, shown] : {std::pair{"100", "100.0"}, {"300", "151.1"}, {"62.5", "62.5"}, {"", "151.1"}}) {
    d.Text3->setText(typed);
    d.Text3_LostFocus();
    EXPECT_EQ(d.Text3->text(), shown) << typed;
  }
}

TEST_F(ChEditTest, F1OpensTheEditorsHelpTopic) {
  FrmCHEdit& d = Open(0, 1);
  UiScript script;
  // The script expects exactly this help file and topic; F1 in any box must produce that request.
  script.ExpectHelp("TQ_406NE.chm", 3100);
  PressKey(d.Text1[0], Qt::Key_F1);
}

TEST_F(ChEditTest, TheEditorsHelpTopicIsInBothHelpFiles) {
  // Both language help files must resolve the same topic number to the editor's anchor on the
  // channels page and show its heading text.
  for (auto [file, text] : {std::pair{"\\TQ_406NE.chm", "Channel editor"}, {"\\TQ_406NC.chm", "信道编辑"}}) {
    HelpWindow help;
    ASSERT_TRUE(help.ShowTopic(ProgramFile(file), 3100));
    EXPECT_EQ(help.CurrentPage().toStdString(), "channels.html#editor");
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QString::fromUtf8(text))) << file;
  }
}

}  // namespace tq::test
