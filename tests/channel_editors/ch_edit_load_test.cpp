// Loading the single-channel editor: the lists and captions the printout reads after a
// hidden load, the record shown for each list and row, and each control as the stored
// channel sets it.
#include <functional>

#include "ch_edit_fixture.h"
#include "core/defaults.h"
#include "core/encodings.h"
#include "core/ui/apply_language.h"

namespace tq::test {

// --- The printout's controls after a hidden load ---------------------------------------------

struct HiddenLoadCase {
  const char* name;
  friend void PrintTo(const HiddenLoadCase& rCase, std::ostream* rOut) { *rOut << rCase.name; }
  // When set, FillOddValues replaces the clean data before the load, so the case also covers
  // stored values that lie beyond their lists, out-of-range receive frequencies and unused
  // records.
  bool odd;
  // List kind and grid row handed to Open; rows 0 and -4 stand for a grid where nothing has been
  // chosen yet.
  int listType, row;
};

class HiddenLoad : public ChEditTest, public ::testing::WithParamInterface<HiddenLoadCase> {};

TEST_P(HiddenLoad, FillsEveryPrintedListAndCaptionWithoutAMessageOrAChange) {
  const HiddenLoadCase& p = GetParam();
  if (p.odd) FillOddValues();
  // Copies taken before Open; the equality checks at the end require that loading alone, even over
  // the odd values, leaves the stored radio data and the normal list untouched.
  const RadioData data = gRadioData;
  const ChannelList channels = gChannels;
  UiScript script;  // any message box fails the test
  // Open only constructs the dialog and never shows it, so every list and caption checked below
  // must already be filled by construction.
  FrmCHEdit& d = Open(p.listType, p.row);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.Combo1[11]->count(), 5);
  EXPECT_EQ(d.Combo1[0]->count(), 10);
  EXPECT_EQ(d.Combo1[1]->count(), 2);
  EXPECT_EQ(d.Combo1[2]->count(), 4);
  EXPECT_EQ(d.Combo1[6]->count(), 12);
  EXPECT_EQ(d.Combo1[7]->count(), 4);
  EXPECT_EQ(d.Combo1[13]->count(), 3);
  EXPECT_EQ(d.Combo1[16]->count(), 3);
  EXPECT_EQ(d.Combo2->count(), 3);
  // ASSERT rather than EXPECT, because the itemText(51) read below would fall past the end of a
  // shorter list; the tone list starts at "62.5" and ends with a language text.
  ASSERT_EQ(d.Combo3[0]->count(), 52);
  EXPECT_EQ(d.Combo3[0]->itemText(51), LangText(4031));
  EXPECT_EQ(d.Combo3[0]->itemText(0), "62.5");
  // The 512 codes are the indexes written as three octal digits, so index 0 reads "000" and index
  // 511 reads "777".
  ASSERT_EQ(d.Combo3[2]->count(), 512);
  EXPECT_EQ(d.Combo3[2]->itemText(0), "000");
  EXPECT_EQ(d.Combo3[2]->itemText(511), "777");
  EXPECT_EQ(Items(d.Combo1[11]), (std::vector<std::string>{"Carrier", "CTC/DCS", "Opt. Signal",
                                                          "CTC/DCS and Signal", "CTC/DCS or Signal"}));
  EXPECT_EQ(Items(d.Combo1[2]), (std::vector<std::string>{"Low", "Mid1", "Mid2", "High"}));
  EXPECT_EQ(Items(d.Combo1[6]).back(), "User2");
  // property("text") reads labels and check boxes alike; an empty caption here would print blank
  // on the printout.
  for (QWidget* printed : std::initializer_list<QWidget*>{d.Label1[2], d.Label2[4], d.Label2[5], d.Label2[6],
                                                          d.Label2[7], d.Label2[9], d.Label2[10], d.Label2[13],
                                                          d.Label2[16], d.Check1, d.Check5, d.Check4[0], d.Check4[1]}) {
    QString caption = printed->property("text").toString();
    EXPECT_FALSE(caption.isEmpty()) << printed->objectName().toStdString();
  }
  EXPECT_EQ(d.Label2[5]->text(), "CTC/DCS Decode");
  EXPECT_TRUE(gRadioData == data);
  EXPECT_TRUE(gChannels == channels);
  EXPECT_TRUE(script.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Data, HiddenLoad,
    ::testing::Values(HiddenLoadCase{"DefaultNormal", false, 0, 1}, HiddenLoadCase{"DefaultLimit", false, 1, 3},
                      HiddenLoadCase{"DefaultHyper", false, 2, 4}, HiddenLoadCase{"NothingChosenYet", false, 0, 0},
                      HiddenLoadCase{"NothingChosenYetLimit", false, 1, -4},
                      HiddenLoadCase{"NothingChosenYetHyper", false, 3, 0}, HiddenLoadCase{"OddNormal", true, 0, 3},
                      HiddenLoadCase{"OddNormalOtherRow", true, 0, 9}, HiddenLoadCase{"OddLimit", true, 1, 2},
                      HiddenLoadCase{"OddHyper", true, 3, 3}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// Row 0 is raised to 1 in gEditRow; the record there is all zero but marked in use, so the receive
// box shows empty and the step list stays disabled.
TEST_F(ChEditTest, ARowBelowOneOpensChannelOneOfTheListShownAndAnUnsetRecordShowsEmpty) {
  gRadioData.HyperBlocks[0].Channels1To6[0] = ChannelData{};  // an all-zero record in use
  gRadioData.HyperBlocks[0].Channels1To6[0].Used = 1;
  UiScript script;
  FrmCHEdit& d = Open(2, 0);
  EXPECT_EQ(gEditRow, 1);
  EXPECT_EQ(d.Text1[0]->text(), "");
  EXPECT_FALSE(d.Combo1[0]->isEnabled());
}

// --- Each list and row -------------------------------------------------------------------------

TEST_F(ChEditTest, ListsAndRowsOpenTheirRecords) {
  gRadioData.LimitChannels[0] = EditChannel(1, "150.00000");
  {
    // Limit row 11 opens limit channel 1, which gEditRow then holds as 1.
    FrmCHEdit& d = Open(1, 11);  // limit row 11 is limit channel 1
    EXPECT_EQ(gEditRow, 1);
    EXPECT_EQ(d.Text1[0]->text(), "150.00000");
    for (int i : {16, 17}) EXPECT_TRUE(Visible(d.Combo1[size_t(i)]));
    EXPECT_TRUE(Visible(d.Text1[2]));
  }
  {
    // Each Open destroys the previous dialog, so every reference lives only inside its own block;
    // row 40 holds no channel and opens the empty record with only the receive box enabled.
    FrmCHEdit& d = Open(0, 40);  // a normal row without a channel: the empty record
    EXPECT_EQ(d.Text1[0]->text(), "");
    EXPECT_EQ(d.Text1[10]->text(), "");
    EXPECT_TRUE(d.Text1[0]->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{d.Text1[10], d.Text1[2], d.Combo1[0], d.Combo1[5], d.Combo1[15],
                                                      d.Check1, d.Check4[0], d.Text3})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // With no channel, the scan list still shows "Skip" and the tone type and squelch lists sit at
    // their first entry.
    EXPECT_EQ(Selected(d.Combo1[16]), "Skip");
    EXPECT_EQ(d.Combo1[5]->currentIndex(), 0);
    EXPECT_EQ(d.Combo1[10]->currentIndex(), 0);
  }
  // Dialog() is still the normal-row dialog from the block above; its geometry is read before the
  // next Open destroys it.
  const QRect normalPower = Dialog().Combo1[2]->geometry();
  const QRect normalFmAm = Dialog().Combo1[15]->geometry();
  {
    // Hyper number 13 opens channel 1; the name, scan and group rows are hidden, yet the power and
    // FM/AM lists must keep the same geometry they had for a normal row.
    FrmCHEdit& d = Open(3, 13);  // hyper number 13 is channel 1; no name, scan or group rows
    EXPECT_EQ(gEditRow, 1);
    EXPECT_FALSE(Visible(d.Text1[2]));
    EXPECT_FALSE(Visible(d.Label1[2]));
    for (int i : {16, 17}) {
      EXPECT_FALSE(Visible(d.Combo1[size_t(i)]));
      EXPECT_FALSE(Visible(d.Label2[size_t(i)]));
    }
    EXPECT_EQ(d.Combo1[2]->geometry(), normalPower);
    EXPECT_EQ(d.Combo1[15]->geometry(), normalFmAm);
  }
}

// --- Stored values into the controls ---------------------------------------------------------

struct ShowCase {
  const char* name;
  friend void PrintTo(const ShowCase& rCase, std::ostream* rOut) { *rOut << rCase.name; }
  // store edits the channel before it is put into the normal list; check inspects the dialog
  // opened on row 1.
  std::function<void(ChannelData&)> store;
  std::function<void(FrmCHEdit&)> check;
};

class ShowCases : public ChEditTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowCases, ShowsTheStoredChannel) {
  // Every case starts from a channel receiving on 145.5 MHz with its fields in range.
  ChannelData c = EditChannel(1, "145.50000");
  GetParam().store(c);
  SetNormalChannels({c});
  UiScript script;
  GetParam().check(Open(0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ShowCases,
    ::testing::Values(
        ShowCase{"TxBelowByTheOffset",
                 [](ChannelData& c) {
                   // The nine-digit text counts in tens of hertz, so "000060000" is 0.6 MHz; shift
                   // direction 1 gives 145.5 − 0.6 = 144.9.
                   c.OffsetFre.Set("000060000");
                   c.ShiftDir = 1;
                 },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Text1[10]->text(), "144.90000"); }},
        ShowCase{"TxAboveByTheOffset",
                 [](ChannelData& c) {
                   c.OffsetFre.Set("000060000");
                   // Shift direction 2 adds the offset: 145.5 + 0.6 = 146.1.
                   c.ShiftDir = 2;
                 },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Text1[10]->text(), "146.10000"); }},
        ShowCase{"TxSimplexWhateverTheOffset",
                 [](ChannelData& c) { c.OffsetFre.Set("000060000"); },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Text1[10]->text(), "145.50000"); }},
        ShowCase{"ReceiveOnlyBandShowsNoTx",
                 [](ChannelData& c) {
                   // "023000000" is 230 MHz, a receive-only frequency, so the transmit box stays
                   // empty despite the offset and shift.
                   c.RxFre.Set("023000000");
                   c.OffsetFre.Set("000060000");
                   c.ShiftDir = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Text1[0]->text(), "230.00000");
                   EXPECT_EQ(d.Text1[10]->text(), "");
                 }},
        ShowCase{"TwoToneNumberNotInUseShowsTheFirstUsed",
                 [](ChannelData& c) {
                   // Only entries 3 and 10 are in use, and the list shows each entry's number less
                   // one, "2" and "9"; the stored number 5 is not in use, so the first used entry
                   // is selected.
                   for (size_t k = 1; k <= 24; ++k) gRadioData.Signal.TwoTone.Calls[k].Free = k == 3 || k == 10 ? 0 : 1;
                   c.OptSig = 2;
                   c.TwoToneNo = 5;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Items(d.Combo4[1]), (std::vector<std::string>{"2", "9"}));
                   EXPECT_EQ(Selected(d.Combo4[1]), "2");
                   EXPECT_TRUE(d.Combo4[1]->isVisibleTo(&d));
                   EXPECT_FALSE(d.Combo4[0]->isVisibleTo(&d));
                 }},
        ShowCase{"WideAndNarrow",
                 [](ChannelData& c) { c.WN = 1; },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Combo1[1]->currentIndex(), 1); }},
        ShowCase{"PowerBeyondTheListIsZero",
                 [](ChannelData& c) { c.Power = 7; },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[2]->currentIndex(), 0);
                   // The working copy gEditChannel is clamped to 0 as well, not just the list.
                   EXPECT_EQ(gEditChannel.Power, 0);
                 }},
        ShowCase{"CustomTone",
                 [](ChannelData& c) { c.DefCTCSS = 885; },
                 [](FrmCHEdit& d) { EXPECT_EQ(d.Text3->text(), "88.5"); }},
        ShowCase{"NameOfTwoCharacters",
                 [](ChannelData& c) { c.Name.Set("Hi"); },
                 [](FrmCHEdit& d) {
                   // The name is spread one character per box from Text1[2] through Text1[8], and
                   // the boxes past the name stay empty.
                   EXPECT_EQ(d.Text1[2]->text(), "H");
                   EXPECT_EQ(d.Text1[3]->text(), "i");
                   for (size_t i = 4; i <= 8; ++i) EXPECT_EQ(d.Text1[i]->text(), "");
                 }},
        ShowCase{"ReverseAndTalkAroundOpenAsTalkAround",
                 [](ChannelData& c) {
                   // With both flags set, talk-around wins and reverse opens unticked.
                   c.Reverse = 1;
                   c.TalkAround = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Check4[0]->checkState(), Qt::Unchecked);
                   EXPECT_EQ(d.Check4[1]->checkState(), Qt::Checked);
                 }},
        ShowCase{"ToneAndSignallingOfferEveryMode",
                 [](ChannelData& c) {
                   c.De_CTC_Type = 1;
                   c.De_CTCSS = 9;
                   c.OptSig = 1;
                   c.DTMFCodeNo = 4;
                   c.SqlMode = 3;
                 },
                 [](FrmCHEdit& d) {
                   // A decode tone together with signalling offers all five squelch modes; SqlMode
                   // 3 selects index 3.
                   EXPECT_EQ(d.Combo1[9]->count(), 5);
                   EXPECT_EQ(d.Combo1[9]->currentIndex(), 3);
                   // Tone index 9 reads "88.5"; DTMF memory 4 is shown as "M5", one higher than
                   // the stored number.
                   EXPECT_EQ(Selected(d.Combo3[0]), "88.5");
                   EXPECT_TRUE(d.Combo3[0]->isVisibleTo(&d));
                   EXPECT_FALSE(d.Combo3[2]->isVisibleTo(&d));
                   EXPECT_EQ(Selected(d.Combo4[0]), "M5");
                 }},
        ShowCase{"ReverseWithAnEncodeToneKeepsModeOne",
                 [](ChannelData& c) {
                   // Under reverse the encode tone counts in place of the decode tone, so CTC/DCS
                   // is still offered; encode code 19 is octal "023", and its invert flag ticks
                   // Check2[1].
                   c.Reverse = 1;
                   c.En_CTC_Type = 2;
                   c.En_CDCSS = 19;
                   c.En_DCSInvert = 1;
                   c.SqlMode = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(Items(d.Combo1[9]), (std::vector<std::string>{"Carrier", "CTC/DCS"}));
                   EXPECT_EQ(d.Combo1[9]->currentIndex(), 1);
                   EXPECT_EQ(Selected(d.Combo3[3]), "023");
                   EXPECT_EQ(d.Check2[1]->checkState(), Qt::Checked);
                   EXPECT_TRUE(d.Check2[1]->isVisibleTo(&d));
                 }},
        ShowCase{"ValuesBeyondTheirListsShowTheFirstEntry",
                 [](ChannelData& c) {
                   c.StepIndex = 12;
                   c.WN = 7;
                   c.De_CTC_Type = 4;
                   c.PTTID = 9;
                   c.Scramble = 30;
                   c.Group = 11;
                   c.OptSig = 8;
                   c.SqlMode = 6;
                 },
                 [](FrmCHEdit& d) {
                   // Each list whose stored value lies beyond it falls back to index 0, and
                   // because signalling falls to its first entry, no signalling entry list is
                   // shown.
                   for (int i : {0, 1, 5, 7, 6, 17, 4, 9}) EXPECT_EQ(d.Combo1[size_t(i)]->currentIndex(), 0) << i;
                   for (QComboBox* list : d.Combo4) EXPECT_FALSE(list->isVisibleTo(&d));
                 }},
        ShowCase{"AMWithinTheAMRangeStays",
                 [](ChannelData& c) { c.AMFM = 1; },
                 [](FrmCHEdit& d) {
                   // 145.5 MHz lies inside the AM range, so AM stays selectable and Check7 is
                   // disabled while AM is chosen.
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 1);
                   EXPECT_TRUE(d.Combo1[15]->isEnabled());
                   EXPECT_FALSE(d.Check7->isEnabled());
                 }},
        ShowCase{"AMOutsideTheAMRangeIsFM",
                 [](ChannelData& c) {
                   // "044000000" is 440 MHz; AM is not allowed there, so FM is shown and the list
                   // is locked.
                   c.RxFre.Set("044000000");
                   c.AMFM = 1;
                 },
                 [](FrmCHEdit& d) {
                   EXPECT_EQ(d.Combo1[15]->currentIndex(), 0);
                   EXPECT_FALSE(d.Combo1[15]->isEnabled());
                 }}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

}  // namespace tq::test
