// OK of the single-channel editor: the record rebuilt from the controls, a new channel, a
// deletion, the number check, a receive text that is no number, and OK without an edit.
#include <functional>

#include "ch_edit_fixture.h"

namespace tq::test {

// --- The record OK stores ------------------------------------------------------------------------

struct CommitCase {
  // The name is printed by PrintTo and becomes the test name through the instantiation's name
  // generator.
  const char* name;
  friend void PrintTo(const CommitCase& rCase, std::ostream* rOut) { *rOut << rCase.name; }
  int row;  // of the normal list holding channels 3 (145.5 MHz, wide, named "CH3") and 9
  std::function<void(FrmCHEdit&)> act;
  std::function<void(const ChannelData&, FrmCHEdit&)> check;
};

// Each case opens list 0 at its row, applies act, presses OK and then runs check on the stored
// record. Rows 7 and 12 hold no channel, so those cases create one.
class CommitCases : public ChEditTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitCases, OKStoresTheControls) {
  SetNormalChannels({EditChannel(3, "145.50000"), EditChannel(9, "440.00000")});
  UiScript script;
  FrmCHEdit& d = Open(0, GetParam().row);
  GetParam().act(d);
  d.CommandOK_Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // A successful OK asks once for list 0 to be re-shown at the edited row.
  EXPECT_EQ(mReShown, (std::vector<ReShown>{{0, GetParam().row, 0}}));
  GetParam().check(Stored(GetParam().row), d);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CommitCases,
    ::testing::Values(
        CommitCase{"NewChannelAt145WithAnEmptyTxIsSimplex", 7, [](FrmCHEdit& d) { Retype(d.Text1[0], "145"); },
                   [](const ChannelData& c, FrmCHEdit& d) {
                     // Frequencies are stored as nine digits in units of 10 Hz: 145 MHz is
                     // 14,500,000 units, which gives "014500000". A transmit box left empty stores
                     // a zero offset and shift 0.
                     EXPECT_EQ(c.RxFre.Raw(), "014500000");
                     EXPECT_EQ(c.OffsetFre.Raw(), "000000000");
                     EXPECT_EQ(c.ShiftDir, 0);
                     EXPECT_EQ(c.No, 7);
                     EXPECT_EQ(c.Used, 1);
                     // The receive box is rewritten with five decimals after OK.
                     EXPECT_EQ(d.Text1[0]->text(), "145.00000");
                     EXPECT_EQ(NormalNumbers(), (std::vector<int>{3, 9, 7}));  // appended
                   }},
        CommitCase{"TxBelowStoresMinusAndTheOffset", 3, [](FrmCHEdit& d) { Retype(d.Text1[10], "144.9"); },
                   [](const ChannelData& c, FrmCHEdit&) {
                     // Receive is 145.5 and transmit is 144.9, so transmit lies below receive
                     // (shift 1) by 0.6 MHz, which is 60000 units of 10 Hz.
                     EXPECT_EQ(c.ShiftDir, 1);
                     EXPECT_EQ(c.OffsetFre.Raw(), "000060000");
                     EXPECT_EQ(NormalNumbers(), (std::vector<int>{3, 9}));  // same slot
                   }},
        CommitCase{"ReceiveOnlyBandTransmitsAt145WhateverWasTyped", 3,
                   [](FrmCHEdit& d) {
                     Retype(d.Text1[0], "230");
                     Retype(d.Text1[10], "150");
                   },
                   [](const ChannelData& c, FrmCHEdit& d) {
                     // Whatever was typed into the transmit box is replaced with 145.
                     EXPECT_EQ(d.Text1[10]->text(), "145");
                     // 230 MHz receive with a 10 MHz offset (1,000,000 units) and shift 1.
                     EXPECT_EQ(c.RxFre.Raw(), "023000000");
                     EXPECT_EQ(c.ShiftDir, 1);
                     EXPECT_EQ(c.OffsetFre.Raw(), "001000000");  // brought to the 220 MHz band's edge
                   }},
        CommitCase{"WideInThe2mAmateurBandIsNarrow", 3,
                   [](FrmCHEdit& d) {
                     Retype(d.Text1[0], "146");
                     Choose(d.Combo1[1], 1);
                   },
                   [](const ChannelData& c, FrmCHEdit&) { EXPECT_EQ(c.WN, 0); }},
        CommitCase{"WideOutsideTheAmateurBandsIsStoredAsTwo", 3,
                   [](FrmCHEdit& d) {
                     Retype(d.Text1[0], "150");
                     Choose(d.Combo1[1], 1);
                   },
                   [](const ChannelData& c, FrmCHEdit&) { EXPECT_EQ(c.WN, 2); }},
        CommitCase{"NameBoxesWithAGap", 3,
                   [](FrmCHEdit& d) {
                     const char* boxes[] = {"A", "", "B", "", "", "", ""};
                     // Text1[2..8] are the seven name boxes. Each box fills one character of the
                     // name, and an empty box becomes a space.
                     for (size_t i = 0; i < 7; ++i) d.Text1[i + 2]->setText(boxes[i]);
                   },
                   [](const ChannelData& c, FrmCHEdit&) { EXPECT_EQ(c.Name.Raw(), "A B    "); }},
        CommitCase{"CustomToneOutsideTheToneRange", 3, [](FrmCHEdit& d) { d.Text3->setText("300"); },
                   [](const ChannelData& c, FrmCHEdit& d) {
                     // 300 lies outside the tone range, so 1511 is stored in tenths of a hertz and
                     // the box is rewritten to match.
                     EXPECT_EQ(c.DefCTCSS, 1511);
                     EXPECT_EQ(d.Text3->text(), "151.1");
                   }},
        CommitCase{"CustomToneInTenthsOfAHertz", 3, [](FrmCHEdit& d) { d.Text3->setText("100"); },
                   [](const ChannelData& c, FrmCHEdit& d) {
                     EXPECT_EQ(c.DefCTCSS, 1000);
                     EXPECT_EQ(d.Text3->text(), "100.0");
                   }},
        CommitCase{"NewChannelWithTheThirdPttIdEntry", 12,
                   [](FrmCHEdit& d) {
                     Retype(d.Text1[0], "440.0125");
                     Choose(d.Combo1[7], 2);
                   },
                   [](const ChannelData& c, FrmCHEdit&) {
                     // A list index chosen for PTT-ID is stored as the field value unchanged.
                     EXPECT_EQ(c.PTTID, 2);
                     EXPECT_EQ(c.RxFre.Raw(), "044001250");
                     EXPECT_EQ(c.En_DCSHigh, 0);
                     EXPECT_EQ(c.De_CTCSS, 20);  // the empty record's tone passes the hidden list
                   }},
        CommitCase{"ChangedListsAndBoxes", 9,
                   [](FrmCHEdit& d) {
                     // Each chosen list index is stored directly as its field's value, for example
                     // Combo1[17] index 10 gives Group 10. The checkbox clicks store 1.
                     Choose(d.Combo1[0], 9);
                     Choose(d.Combo1[5], 2);
                     Choose(d.Combo3[2], 19);
                     d.Check2[0]->click();
                     Choose(d.Combo1[4], 1);
                     Choose(d.Combo4[0], 15);
                     Choose(d.Combo1[9], 3);
                     Choose(d.Combo1[17], 10);
                     d.Check5->click();
                   },
                   [](const ChannelData& c, FrmCHEdit&) {
                     EXPECT_EQ(c.StepIndex, 9);
                     EXPECT_EQ(c.De_CTC_Type, 2);
                     EXPECT_EQ(c.De_CDCSS, 19);
                     EXPECT_EQ(c.De_DCSInvert, 1);
                     EXPECT_EQ(c.OptSig, 1);
                     EXPECT_EQ(c.DTMFCodeNo, 15);
                     EXPECT_EQ(c.SqlMode, 3);
                     EXPECT_EQ(c.Group, 10);
                     EXPECT_EQ(c.Compander, 1);
                   }}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// --- Deleting ----------------------------------------------------------------------------------

TEST_F(ChEditTest, AnEmptyReceiveBoxDeletesANormalChannelAndRepointsItsReferences) {
  SetNormalChannels({EditChannel(3, "145.00000"), EditChannel(5, "146.00000"), EditChannel(9, "147.00000")});
  // References hold the channel number minus one, so 4 points at channel 5.
  gRadioData.Signal.Alert.EmergencyChannel = 4;  // channel 5
  UiScript script;
  // Opening row 5 of list 0 edits channel 5. Clearing its receive box removes it from the list.
  FrmCHEdit& d = Open(0, 5);
  Retype(d.Text1[0], "");
  d.CommandOK_Click();
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{3, 9}));
  EXPECT_EQ(mReShown, (std::vector<ReShown>{{0, 5, 0}}));
  // After channel 5 is deleted the reference becomes 8, which points at channel 9.
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 8);  // the last channel's number - 1
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ChEditTest, AnEmptyReceiveBoxOnAMissingNormalChannelStoresNothing) {
  SetNormalChannels({EditChannel(3, "145.00000")});
  const ChannelList before = gChannels;
  // Row 8 holds no channel, so the receive box is empty without any typing. OK still re-shows the
  // row but changes no data.
  FrmCHEdit& d = Open(0, 8);
  d.CommandOK_Click();
  EXPECT_TRUE(gChannels == before);
  EXPECT_EQ(gRadioData.ChannelCount, 1);
  EXPECT_EQ(mReShown, (std::vector<ReShown>{{0, 8, 0}}));
}

TEST_F(ChEditTest, AnEmptyReceiveBoxClearsALimitChannelsFlagAndLeavesAHyperChannelAsItIs) {
  gRadioData.LimitChannels[3] = EditChannel(4, "150.00000");
  ChannelData expected = gRadioData.LimitChannels[3];
  expected.Used = 0;
  const ChannelData hyper = GetHyperChannel(4, 1);
  UiScript script;
  {
    // Row 4 of list 1 is LimitChannels[3]. Only its Used flag drops to 0 and every other field
    // stays.
    FrmCHEdit& d = Open(1, 4);
    Retype(d.Text1[0], "");
    d.CommandOK_Click();
    EXPECT_TRUE(gRadioData.LimitChannels[3] == expected);
  }
  {
    // Row 4 of list 3 maps to GetHyperChannel(4, 1), which stays identical after an empty receive
    // box.
    FrmCHEdit& d = Open(3, 4);
    Retype(d.Text1[0], "");
    d.CommandOK_Click();
    EXPECT_TRUE(GetHyperChannel(4, 1) == hyper);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
}

// --- Refusals ----------------------------------------------------------------------------------

TEST_F(ChEditTest, ANumberOutsideTheListIsRefusedAndTheDialogStaysOpen) {
  SetNormalChannels({EditChannel(3, "145.00000")});
  const ChannelList before = gChannels;
  FrmCHEdit& d = Open(0, 759);
  // The dialog is shown first so that the visibility check afterwards proves OK kept it open.
  d.show();
  Retype(d.Text1[0], "146");
  // A refused number shows the message, stores nothing and re-shows no list.
  UiScript script;
  script.ExpectMessage("Channel ID Error!");
  d.CommandOK_Click();
  EXPECT_TRUE(gChannels == before);
  EXPECT_EQ(gRadioData.ChannelCount, 1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(mReShown.empty());
}

TEST_F(ChEditTest, AReceiveTextThatIsNoNumberIsRefusedAndNothingIsLost) {
  SetNormalChannels({EditChannel(3, "145.00000")});
  const ChannelList before = gChannels;
  FrmCHEdit& d = Open(0, 3);
  // The window is shown, activated and given events so that focus changes take effect, which the
  // focus check below depends on.
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  for (const char* text : {"1..5", "."}) {
    Retype(d.Text1[0], text);
    // Focus moves elsewhere before OK, so the check proves that OK puts focus back on the receive
    // box.
    d.Text1[10]->setFocus();
    UiScript script;
    script.ExpectMessage("must be a number");
    d.CommandOK_Click();
    EXPECT_TRUE(gChannels == before) << text;
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[0]);
  }
  EXPECT_TRUE(mReShown.empty());
}

// --- OK without an edit ------------------------------------------------------------------------

TEST_F(ChEditTest, OKWithoutAnEditLeavesEveryChannelOfEveryListByteIdentical) {
  // Odd values are saved to the data file and its "fre" companion as a byte baseline. Then every
  // row of every list is opened and confirmed, and both memory and the re-saved bytes are
  // compared.
  FillOddValues();
  RenumberChannelRefs();  // the stored references already point at channels that exist
  TempDir folder;
  gDataFileName = folder.File("odd.dat");
  ASSERT_TRUE(SaveDataFile());
  const std::vector<uint8_t> data = ReadBytes(gDataFileName);
  const std::vector<uint8_t> channels = ReadBytes(CompanionPath(gDataFileName, "fre"));
  const RadioData radioBefore = gRadioData;
  const ChannelList channelsBefore = gChannels;
  UiScript script;  // no warning either
  struct List {
    int type;
    std::vector<int> rows;
  };
  // Row counts of lists 1, 2 and 3 match the slots compared below: 10 limit channels, and 12 rows
  // for each of the other two.
  const std::vector<List> lists = {{0, NormalNumbers()},
                                   {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                   {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                   {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
  for (const List& list : lists)
    for (int row : list.rows) {
      FrmCHEdit& d = Open(list.type, row);
      d.CommandOK_Click();
      EXPECT_EQ(d.result(), QDialog::Accepted);
    }
  for (int i = 0; i < kMaxChannels; ++i)
    EXPECT_TRUE(gChannels[size_t(i)] == channelsBefore[size_t(i)]) << "normal slot " << i;
  for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(gRadioData.LimitChannels[i] == radioBefore.LimitChannels[i]) << i;
  EXPECT_TRUE(gRadioData.HyperBlocks == radioBefore.HyperBlocks);
  ASSERT_TRUE(SaveDataFile());
  EXPECT_EQ(ReadBytes(CompanionPath(gDataFileName, "fre")), channels);
  EXPECT_EQ(ReadBytes(gDataFileName), data);
}

// --- Opening from the grid -----------------------------------------------------------------------

TEST_F(ChEditTest, TheGridsEditorColumnOpensTheEditorOnItsRow) {
  FillChannels(20);
  int opened = 0;
  // The opener builds the dialog itself. Its receive box must show the grid's column 1 cell of row
  // 4, and Text1[4], the third name box, is set to "Z".
  SetChannelEditorOpener([&] {
    FrmCHEdit dialog(&Window());
    ++opened;
    EXPECT_EQ(dialog.Text1[0]->text().toStdString(), Cell(4, 1));
    dialog.Text1[4]->setText("Z");
    dialog.CommandOK_Click();
  });
  // Opening column 12 of row 4 is what calls the opener.
  OpenCell(Window(), 4, 12);
  DropWindow();
  SetChannelEditorOpener(nullptr);
  EXPECT_EQ(opened, 1);
  // The stored name's third character becomes the typed "Z".
  EXPECT_EQ(Stored(4).Name.Raw().substr(0, 3), "CHZ");
}

TEST_F(ChEditTest, TheMainWindowInstallsTheEditorAsTheGridsOpenerAndTakesItBackWhenItGoes) {
  SetChannelEditorOpener(nullptr);
  Window();
  // SetChannelEditorOpener returns the opener it replaces, so this call both reads and removes the
  // one the window installed.
  const std::function<void()> installed = SetChannelEditorOpener(nullptr);
  EXPECT_TRUE(installed);
  // The window's opener is put back before the window goes, so that dropping the window can clear
  // it and the last call finds no opener.
  SetChannelEditorOpener(installed);
  DropWindow();
  EXPECT_FALSE(SetChannelEditorOpener(nullptr));
}

}  // namespace tq::test
