// The batch editor dialog: its lists, the item boxes and the flag file, the value boxes'
// rules, the enabling rules, and Apply over a range of the live channel list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "app/composition_root.h"
#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "link/channel_packing.h"
#include "link/radio_image.h"
#include "main_window/cell_editing_support.h"
#include "main_window/main_window_fixture.h"
#include "main_window/ui/help_window.h"
#include "platform/program_folder.h"
#include "support/data_model_reset.h"
#include "support/link_loop.h"
#include "support/test_env.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

// Every stored field of a channel by name, for telling exactly which fields changed.
std::map<std::string, std::string> Fields(const ChannelData& c) {
  // Integer fields go through std::to_string. The frequencies and the name are taken as their raw
  // stored text, so a change of padding alone, such as blanks in place of zeros, counts as a
  // change.
  std::map<std::string, std::string> f;
  auto n = [&f](const char* rName, int rValue) { f[rName] = std::to_string(rValue); };
  n("No", c.No), n("Used", c.Used), n("ScanMode", c.ScanMode), n("StepIndex", c.StepIndex);
  n("TxForbid", c.TxForbid), n("Reverse", c.Reverse), n("WN", c.WN), n("ShiftDir", c.ShiftDir);
  n("En_DCSInvert", c.En_DCSInvert), n("De_DCSInvert", c.De_DCSInvert), n("Power", c.Power);
  n("En_DCSHigh", c.En_DCSHigh), n("De_DCSHigh", c.De_DCSHigh), n("AMFM", c.AMFM);
  n("AMFMAuto", c.AMFMAuto), n("Compander", c.Compander), n("TalkAround", c.TalkAround);
  n("En_CTC_Type", c.En_CTC_Type), n("De_CTC_Type", c.De_CTC_Type), n("DTMFCodeNo", c.DTMFCodeNo);
  n("En_CTCSS", c.En_CTCSS), n("De_CTCSS", c.De_CTCSS), n("En_CDCSS", c.En_CDCSS);
  n("De_CDCSS", c.De_CDCSS), n("BusyLock", c.BusyLock), n("PTTID", c.PTTID), n("SqlMode", c.SqlMode);
  n("OptSig", c.OptSig), n("TwoToneNo", c.TwoToneNo), n("FiveToneNo", c.FiveToneNo);
  n("Scramble", c.Scramble), n("DefCTCSS", c.DefCTCSS), n("Group", c.Group);
  f["RxFre"] = c.RxFre.Raw();
  f["OffsetFre"] = c.OffsetFre.Raw();
  f["Name"] = c.Name.Raw();
  return f;
}

// Walks the before map. std::map keeps its keys sorted, so the names come out in alphabetical
// order, which is why each case's expected list is written in name order. Both maps hold the same
// keys, so b[name] adds none.
std::vector<std::string> ChangedFields(const ChannelData& rBefore, const ChannelData& rAfter) {
  std::vector<std::string> changed;
  auto a = Fields(rBefore), b = Fields(rAfter);
  for (const auto& [name, value] : a)
    if (b[name] != value) changed.push_back(name);
  return changed;
}

// A missing number fails the expectation but still returns slot 0, so the caller reads a defined
// entry instead of indexing with -1.
const ChannelData& Channel(int rNo) {
  int slot = FindChannelSlot(rNo);
  EXPECT_GE(slot, 0) << "channel " << rNo;
  return gChannels[size_t(std::max(slot, 0))];
}

std::string Rx(int rNo) { return StoredToFreText(Channel(rNo).RxFre.Raw()); }

// Each test starts in language 1 with new radio data, all batch flags off and channels 1 to 3 at
// 145 MHz. TearDown puts back the hooks that were installed before and clears the flags again.
class BatchDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gLangFile = LangFileOf(1);
    gLangPath = LangPathOf(1);
    gEditType = 0;
    gHelpReady = true;
    NewRadioData();
    // Only the first hook is given; it counts redraws, which the Apply tests read from mRedraws.
    // The earlier hooks that SetViewHooks returns are kept for TearDown.
    mViews = SetViewHooks({[this] { ++mRedraws; }, nullptr, nullptr});
    gBatchFun.fill(0);
    FillChannels(3, "145.00000");
  }
  void TearDown() override {
    SetViewHooks(mViews);
    gBatchFun.fill(0);
  }

  // Channels 1..rCount at one frequency, each with a name and a few set fields.
  void FillChannels(int rCount, const std::string& rMHz) {
    // The count is cleared first so the list is rebuilt from channel 1. The name and power below
    // are then set on slot no - 1.
    gRadioData.ChannelCount = 0;
    for (int no = 1; no <= rCount; ++no) {
      MakeDefaultChannel(no, rMHz, 0, 0);
      // Known name and power values let the Apply tests see which channels were overwritten.
      gChannels[size_t(no - 1)].Name.Set("OLD" + std::to_string(no));
      gChannels[size_t(no - 1)].Power = 1;
    }
  }

  // Only the given items on.
  static void ItemsOn(std::initializer_list<int> rItems) {
    gBatchFun.fill(0);
    for (int item : rItems) gBatchFun[size_t(item)] = 1;
  }

  // The range option is clicked first, because until then the two number boxes are disabled, as
  // the enabling test checks.
  static void Range(FrmCHBatch& rDialog, int rFirst, int rLast) {
    rDialog.Option1[1]->click();
    SetText(rDialog.Text1[0], std::to_string(rFirst));
    SetText(rDialog.Text1[1], std::to_string(rLast));
  }

  // The flag file BatchFun.ini is written in this folder, which mFolder.File names.
  TempProgramFolder mFolder;
  ViewHooks mViews;
  int mRedraws = 0;
};

// Each signalling list holds only what the data offers: DTMF codes with a nonzero length, two-tone
// calls whose Free is 0, and five-tone codes not marked empty (here none).
TEST_F(BatchDialog, ListsHoldEveryEntryInOrder) {
  // Code index 2 is listed as M3 and index 6 as M7: the number shown is the index plus one.
  gRadioData.Signal.DTMF.Codes[2].Length = 3;  // M3
  gRadioData.Signal.DTMF.Codes[6].Length = 1;  // M7
  // Calls 1 and 24 are the used ones and appear as "0" and "23", one less than their index.
  for (size_t i = 1; i <= 24; ++i) gRadioData.Signal.TwoTone.Calls[i].Free = (i == 1 || i == 24) ? 0 : 1;
  for (size_t i = 1; i <= 100; ++i) gRadioData.Signal.FiveTone.Codes[i].Empty = 1;
  FrmCHBatch dialog;
  auto entries = [&dialog](int rList) {
    std::vector<std::string> texts;
    for (int i = 0; i < dialog.Combo1[size_t(rList)]->count(); ++i)
      texts.push_back(dialog.Combo1[size_t(rList)]->itemText(i).toStdString());
    return texts;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(entries(2), (V{"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"}));
  EXPECT_EQ(entries(3), (V{"Narrow", "Wide"}));
  EXPECT_EQ(entries(4), (V{"Low", "Mid1", "Mid2", "High"}));
  EXPECT_EQ(entries(5), (V{"None", "DTMF", "2Tone", "5Tone"}));
  EXPECT_EQ(entries(6), (V{"Carrier", "CTC/DCS", "Opt. Signal", "CTC/DCS and Signal", "CTC/DCS or Signal"}));
  EXPECT_EQ(entries(7), (V{"Off", "BOT", "EOT", "BOT and EOT"}));
  EXPECT_EQ(entries(8), (V{"FM", "AM"}));
  EXPECT_EQ(entries(9), (V{"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Custom1", "Custom2"}));
  EXPECT_EQ(entries(10), (V{"Off", "Repeater", "Busy"}));
  EXPECT_EQ(entries(11), (V{"M3", "M7"}));
  EXPECT_EQ(entries(12), (V{"0", "23"}));
  EXPECT_EQ(entries(13), V{});
  EXPECT_EQ(entries(14), (V{"None", "Skip", "P Scan"}));
  EXPECT_EQ(entries(15), (V{"None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
  EXPECT_EQ(dialog.Combo1[11]->currentText().toStdString(), "M3");
  EXPECT_EQ(dialog.Combo1[13]->currentIndex(), -1) << "an empty list has no selection";
  // The tone lists: index to text.
  for (int list : {0, 1}) {
    // There are 1077 entries, traced from the table below: Off at 0, 51 CTCSS tones at 1 to 51,
    // one entry at 52, 512 normal DCS codes at 53 to 564 and 512 inverted ones at 565 to 1076.
    // That gives 1 + 51 + 1 + 512 + 512 = 1077.
    ASSERT_EQ(dialog.Combo1[size_t(list)]->count(), 1077);
    const std::pair<int, std::string> tones[] = {
        {0, GetLangText(4070)}, {1, "62.5"},    {51, "254.1"},   {52, GetLangText(4030)},
        {53, "D000N"},          {72, "D023N"},  {564, "D777N"},  {565, "D000I"}, {1076, "D777I"}};
    for (const auto& [index, text] : tones)
      EXPECT_EQ(dialog.Combo1[size_t(list)]->itemText(index).toStdString(), text) << index;
  }
}

TEST_F(BatchDialog, ValueBoxesNormaliseWhenLeft) {
  FrmCHBatch dialog;
  struct Case {
    int box;
    const char* typed;
    const char* held;
  };
  const Case cases[] = {
      {kBoxRxStart, "145.123", "145.12250"}, {kBoxRxStart, "145.00625", "145.00625"},
      {kBoxRxStart, "95", "108.00000"},      {kBoxRxStart, "abc", "108.00000"},
      {kBoxTxStart, "180", "174.00000"},     {kBoxRxStep, "7", "5"},
      {kBoxRxStep, "3.125", "2.5"},          {kBoxTxStep, "6.25", "6.25"},
      {kBoxOffset, "0.6", "0.60000"},        {kBoxOffset, "", "0.00000"},
      {kBoxDecodeInterval, "", "0"},         {kBoxName, "ab1", "ab1"},
      {kBoxStartId, "007", "007"},           {kBoxIdStep, "1234", "123"},
  };
  for (const Case& c : cases) {
    SetText(dialog.Text2[size_t(c.box)], c.typed);
    dialog.Text2_LostFocus(c.box);
    EXPECT_EQ(TextOf(dialog.Text2[size_t(c.box)]), c.held) << c.box << " " << c.typed;
  }
  // While typing: a step above 1000 and a range number above 750 are held at the limit.
  SetText(dialog.Text2[kBoxRxStep], "1200");
  EXPECT_EQ(TextOf(dialog.Text2[kBoxRxStep]), "1000");
  SetText(dialog.Text1[0], "800");
  EXPECT_EQ(TextOf(dialog.Text1[0]), "750");
  SetText(dialog.Text1[1], "");
  EXPECT_EQ(TextOf(dialog.Text1[1]), "0");
  EXPECT_EQ(dialog.Text2[kBoxDecodeInterval]->maxLength(), 2);

  // Enter in a box normalises it as leaving does.
  dialog.show();
  dialog.Text2[kBoxRxStart]->setFocus();
  SetText(dialog.Text2[kBoxRxStart], "145.123");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(dialog.Text2[kBoxRxStart], &enter);
  EXPECT_EQ(TextOf(dialog.Text2[kBoxRxStart]), "145.12250");
}

// Each box filters what is typed into it. The receive box keeps digits and the point, and the name
// keeps letters and digits. The range box holds 800 at 750, and the decode interval keeps two
// digits, its maxLength.
TEST_F(BatchDialog, BoxesTakeOnlyTheirOwnCharacters) {
  FrmCHBatch dialog;
  dialog.show();
  struct Case {
    QLineEdit* box;
    const char* typed;
    const char* held;
  };
  const Case cases[] = {
      {dialog.Text2[kBoxRxStart], "1a4-5.5", "145.5"}, {dialog.Text2[kBoxName], "Ab-1 _", "Ab1"},
      {dialog.Text2[kBoxStartId], "0x7.", "07"},       {dialog.Text2[kBoxDecodeInterval], "123", "12"},
      {dialog.Text1[0], "8a00", "750"},                {dialog.Text3, "88.5x", "88.5"},
  };
  for (const Case& c : cases) {
    // Some of these boxes start disabled (the range boxes until the range option is chosen), so
    // each is enabled before typing.
    c.box->setEnabled(true);
    Retype(c.box, c.typed);
    EXPECT_EQ(TextOf(c.box), c.held) << c.typed;
  }
}

TEST_F(BatchDialog, ItemBoxesShowRowsWriteTheFlagFileAndSelectAllSkipsTheHiddenBoxes) {
  const std::string path = mFolder.File("\\BatchFun.ini");
  std::filesystem::remove(path);
  ItemsOn({7});
  // A flag of 5 shows its box ticked and is stored back as 1 on opening. Opening also writes the
  // flag file, one byte for each of the 22 items.
  gBatchFun[7] = 5;  // any value other than 0 is on; the dialog stores 1
  FrmCHBatch dialog;
  EXPECT_EQ(dialog.Check2[7]->checkState(), Qt::Checked);
  EXPECT_EQ(gBatchFun[7], 1);
  // Item 7 on shows the power list and item 5 off hides the step list, both on the values panel
  // Frame1.
  EXPECT_TRUE(dialog.Combo1[4]->isVisibleTo(dialog.Frame1));
  EXPECT_FALSE(dialog.Combo1[2]->isVisibleTo(dialog.Frame1)) << "item 5 is off";
  ASSERT_EQ(ReadBytes(path).size(), 22u);

  // The switch button shows the item boxes (Frame2) in place of the values (Frame1) and changes
  // its caption to text 4006.
  dialog.CommandFun_Click();
  EXPECT_TRUE(dialog.Frame2->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.Frame1->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.CommandFun->text(), LangText(4006));
  // Select All ticks the shown boxes and writes the file. Boxes 18 and 19 stay unticked, and items
  // 19 and 20 keep 0. Box numbers and item numbers differ: box 11 is item 13.
  dialog.CommandSelAll_Click();
  std::vector<uint8_t> expected(22, 1);
  expected[19] = 0;  // the two items not offered keep their flags
  expected[20] = 0;
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_EQ(dialog.Check2[18]->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialog.Check2[19]->checkState(), Qt::Unchecked);
  dialog.Check2[11]->click();  // box 11 stands for FM/AM, item 13
  EXPECT_EQ(ReadBytes(path)[13], 0);
  // Back on the values panel, FM/AM now off hides its list, while the scramble list of item 11
  // stays shown.
  dialog.CommandFun_Click();
  EXPECT_FALSE(dialog.Combo1[8]->isVisibleTo(dialog.Frame1));
  EXPECT_TRUE(dialog.Combo1[9]->isVisibleTo(dialog.Frame1));
  // Select None clears every flag, so the file holds 22 zeros. With all items off the value
  // controls are hidden, but Apply stays visible.
  dialog.CommandSelNone_Click();
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(22, 0));
  for (QWidget* w : {(QWidget*)dialog.Text2[0], (QWidget*)dialog.Check1[3], (QWidget*)dialog.Text3})
    EXPECT_FALSE(w->isVisibleTo(dialog.Frame1));
  EXPECT_TRUE(dialog.CommandApply->isVisibleTo(&dialog));
}

// Something that is no writable file in place of the flag file (a folder, a link loop): the
// first change of a flag tells it once in the run, naming the file and the reason, the flags
// work on for this run, and the entry is left as it is through Apply and Close.
TEST_F(BatchDialog, FlagFileThatCannotBeWrittenIsReportedOnceAndLeftAsItIs) {
  const std::string path = mFolder.File("\\BatchFun.ini");
  // Each case builds something at the flag file path that cannot be written, gives a check that it
  // is still there, and gives the reason text expected right after the path in the message.
  const struct {
    const char* name;
    std::function<bool()> make;
    std::function<bool()> leftAsItIs;
    const char* reason;
  } cases[] = {
      {"a folder", [&] { return std::filesystem::create_directory(path); },
       [&] { return std::filesystem::is_directory(path); }, ": Is a directory"},
      {"a link loop", [&] { return MakeLinkLoop(path); }, [&] { return IsLinkLoop(path); },
       ": Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    // The obstacle must exist before the dialog opens and writes the flags.
    ASSERT_TRUE(c.make());
    ItemsOn({});
    UiScript script;
    // Resets the once-a-run state, so each case expects its own single message.
    InstallFileTellers();  // a new run
    script.ExpectMessage("The settings file BatchFun.ini cannot be written");
    FrmCHBatch dialog;
    // Two clicks and Select All are three flag writes, yet only one message may appear.
    dialog.Check2[0]->click();
    dialog.Check2[1]->click();
    dialog.CommandSelAll_Click();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.Messages()[0].find(path + c.reason), std::string::npos) << script.Messages()[0];
    EXPECT_EQ(gBatchFun[1], 1) << "the flags work on for this run";
    // Apply and Close come after the failure; neither adds a message nor replaces the obstacle.
    dialog.CommandApply->click();
    dialog.CommandClose->click();
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_TRUE(c.leftAsItIs());
    // Removed so the next case starts from an empty path.
    std::filesystem::remove(path);
  }
}

TEST_F(BatchDialog, EnablingRulesOfOptionsListsAndToneBoxes) {
  // One DTMF code of nonzero length, so the DTMF list has an entry to enable.
  gRadioData.Signal.DTMF.Codes[0].Length = 2;
  ItemsOn({0, 1, 2, 3, 4, 8, 10, 13});
  FrmCHBatch dialog;
  auto enabled = [](std::initializer_list<QWidget*> rControls) {
    std::string states;
    for (QWidget* w : rControls) states += w->isEnabled() ? '1' : '0';
    return states;
  };
  // As opened: all channels, transmit on the receive frequency, fixed name, encode follows decode.
  EXPECT_EQ(enabled({dialog.Text1[0], dialog.Text1[1]}), "00");
  dialog.Option1[1]->click();
  EXPECT_EQ(enabled({dialog.Text1[0], dialog.Text1[1]}), "11");
  QList<QWidget*> tx = {dialog.Text2[2], dialog.Option4[0], dialog.Option4[1], dialog.Text2[3],
                        dialog.Text2[4], dialog.Option5[0], dialog.Option5[1]};
  auto txStates = [&] {
    std::string s;
    for (QWidget* w : tx) s += w->isEnabled() ? '1' : '0';
    return s;
  };
  // The seven transmit controls by choice: Option3[0], as opened, disables all of them; Option3[1]
  // enables the first three; Option3[2] enables only the last four.
  EXPECT_EQ(txStates(), "0000000");
  dialog.Option3[1]->click();
  EXPECT_EQ(txStates(), "1110000");
  dialog.Option3[2]->click();
  EXPECT_EQ(txStates(), "0001111");
  // With the fixed name only Text2[7] is enabled; Option6[1] also enables the two ID boxes and
  // their two options.
  EXPECT_EQ(enabled({dialog.Text2[8], dialog.Text2[9], dialog.Option7[0], dialog.Option7[1], dialog.Text2[7]}),
            "00001");
  dialog.Option6[1]->click();
  EXPECT_EQ(enabled({dialog.Text2[8], dialog.Text2[9], dialog.Option7[0], dialog.Option7[1], dialog.Text2[7]}),
            "11111");
  // Signalling: only the chosen kind's entry list.
  EXPECT_EQ(enabled({dialog.Combo1[11], dialog.Combo1[12], dialog.Combo1[13]}), "000");
  // Each signalling kind enables only its own entry list: 1 the DTMF list, 2 the two-tone list, 3
  // the five-tone list (Combo1 11, 12, 13). Kind 0 enables none.
  for (auto [kind, states] : {std::pair{1, "100"}, {2, "010"}, {3, "001"}, {0, "000"}}) {
    SetComboIndex(dialog.Combo1[5], kind);
    EXPECT_EQ(enabled({dialog.Combo1[11], dialog.Combo1[12], dialog.Combo1[13]}), states) << kind;
  }
  // PTT-ID and AM exclude each other; the last choice wins.
  SetComboIndex(dialog.Combo1[7], 2);
  SetComboIndex(dialog.Combo1[8], 1);
  EXPECT_EQ(dialog.Combo1[7]->currentIndex(), 0);
  SetComboIndex(dialog.Combo1[7], 3);
  EXPECT_EQ(dialog.Combo1[8]->currentIndex(), 0);
  // Tone rows: random disables the sequence; encode follows decode disables the encode row.
  QList<QWidget*> encode = {dialog.Check3[1], dialog.Combo1[1], dialog.Text2[6], dialog.Option10[0],
                            dialog.Option10[1]};
  auto encodeStates = [&] {
    std::string s;
    for (QWidget* w : encode) s += w->isEnabled() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(encodeStates(), "00000");
  SetCheckValue(dialog.Check3[2], 0);
  EXPECT_EQ(encodeStates(), "11111");
  SetCheckValue(dialog.Check3[1], 1);
  EXPECT_EQ(encodeStates(), "10000");
  SetCheckValue(dialog.Check3[2], 1);
  SetCheckValue(dialog.Check3[2], 0);
  EXPECT_EQ(encodeStates(), "10000") << "random still on: only the random box comes back";
  // Random decode (Check3[0]) disables the decode list, its box and its two options, without
  // hiding them.
  SetCheckValue(dialog.Check3[0], 1);
  EXPECT_EQ(enabled({dialog.Combo1[0], dialog.Text2[5], dialog.Option9[0], dialog.Option9[1]}), "0000");
  EXPECT_TRUE(dialog.Combo1[0]->isVisibleTo(dialog.Frame1)) << "disabled, not hidden";
}

// Range 1 to 3, start 146 with step 12.5 kHz gives 146.00000, 146.01250, 146.02500. Decode entry 1
// with interval 2 gives entries 1, 3, 5, stored as CTCSS 0, 2, 4 with type 1. The name CHAN with
// IDs from 08 by 5 gives CHAN08, CHAN13, CHAN18, each padded with one blank.
TEST_F(BatchDialog, ApplyFillsFrequenciesTonesAndNamesOverTheRange) {
  ItemsOn({0, 2, 4});
  FrmCHBatch dialog;
  Range(dialog, 1, 3);
  SetText(dialog.Text2[kBoxRxStart], "146");
  SetText(dialog.Text2[kBoxRxStep], "12.5");
  SetComboIndex(dialog.Combo1[0], 1);
  SetText(dialog.Text2[kBoxDecodeInterval], "2");
  SetText(dialog.Text2[kBoxName], "CHAN");
  dialog.Option6[1]->click();
  SetText(dialog.Text2[kBoxStartId], "08");
  SetText(dialog.Text2[kBoxIdStep], "5");
  // Counted from here: one Apply over three channels redraws once.
  mRedraws = 0;
  dialog.CommandApply->click();
  EXPECT_EQ(TextOf(dialog.Text2[kBoxRxStart]), "146.00000") << "normalised before the pass";
  const char* rx[] = {"146.00000", "146.01250", "146.02500"};
  const char* names[] = {"CHAN08 ", "CHAN13 ", "CHAN18 "};
  for (int no = 1; no <= 3; ++no) {
    const ChannelData& c = Channel(no);
    EXPECT_EQ(Rx(no), rx[no - 1]);
    EXPECT_EQ(c.De_CTC_Type, 1);
    EXPECT_EQ(c.De_CTCSS, 2 * (no - 1));
    EXPECT_EQ(c.Name.Raw(), names[no - 1]);
  }
  EXPECT_EQ(mRedraws, 1);
  EXPECT_EQ(gRadioData.ChannelCount, 3);

  // Downward from the last DCS entry wraps round the list: 1075, 1, 4.
  ItemsOn({2});
  SetComboIndex(dialog.Combo1[0], 1075);
  SetText(dialog.Text2[kBoxDecodeInterval], "3");
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(1).De_CTC_Type, 2);
  EXPECT_EQ(Channel(1).De_CDCSS, 510);
  EXPECT_EQ(Channel(1).De_DCSInvert, 1);
  EXPECT_EQ(Channel(2).De_CTC_Type, 1);
  EXPECT_EQ(Channel(2).De_CTCSS, 0);
  EXPECT_EQ(Channel(3).De_CTCSS, 3);
  // Encode follows decode (as opened).
  ItemsOn({3});
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(1).En_CTC_Type, 2);
  EXPECT_EQ(Channel(1).En_CDCSS, 510);
  EXPECT_EQ(Channel(1).En_DCSInvert, 1);
  EXPECT_EQ(Channel(3).En_CTCSS, 3);
}

// 173.5 with an upward shift of 5 would reach 178.5, so the offset is cut to 0.5 and transmit
// stays at 174. Raw offsets are nine digits in 10 Hz steps: 000050000 is 0.5 MHz. Channel 2,
// outside the range, is untouched.
TEST_F(BatchDialog, ApplyTransmitOffsetsStayInTheirBand) {
  FillChannels(3, "173.50000");
  ItemsOn({1});
  FrmCHBatch dialog;
  Range(dialog, 1, 1);
  dialog.Option3[1]->click();
  SetText(dialog.Text2[kBoxOffset], "5");
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(1).ShiftDir, 2);
  EXPECT_EQ(Channel(1).OffsetFre.Raw(), "000050000") << "held at the band's upper edge, 174";
  EXPECT_EQ(Channel(2).OffsetFre.Raw(), "000000000");

  // On the receive frequency: "0" and eight blanks, no shift.
  dialog.Option3[0]->click();
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(1).ShiftDir, 0);
  EXPECT_EQ(Channel(1).OffsetFre.Raw(), "0        ");

  // A new receive frequency with the transmit item off moves the transmit side along.
  gChannels[size_t(FindChannelSlot(2))].ShiftDir = 1;
  gChannels[size_t(FindChannelSlot(2))].OffsetFre.Set("000060000");  // 0.6 below
  ItemsOn({0});
  Range(dialog, 2, 2);
  SetText(dialog.Text2[kBoxRxStart], "136.1");
  dialog.CommandApply->click();
  EXPECT_EQ(Rx(2), "136.10000");
  EXPECT_EQ(Channel(2).ShiftDir, 1);
  EXPECT_EQ(Channel(2).OffsetFre.Raw(), "000010000") << "136.1 - 0.6 would leave the band: held at 136";
}

// The default transmit choice (on the receive frequency) stores the offset as "0" and eight
// blanks, and the channel file holds those bytes; the radio reads it as no offset, so the
// radio's record is the one nine zero digits give.
TEST_F(BatchDialog, DefaultTransmitStoresZeroAndBlanksAndTheRadioBytesOfNoOffset) {
  ChannelData& first = gChannels[size_t(FindChannelSlot(1))];
  first.ShiftDir = 2;
  first.OffsetFre.Set("000060000");
  ItemsOn({1});
  {
    // Opened in its own scope, so the dialog is gone before the data file is saved.
    FrmCHBatch dialog;
    Range(dialog, 1, 1);
    dialog.Option3[0]->click();
    dialog.CommandApply->click();
  }
  EXPECT_EQ(Channel(1).ShiftDir, 0);
  TempDir dir;
  // Saving radio.dat also writes radio.fre in the same folder, which is read back here.
  ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
  const std::vector<uint8_t> file = ReadBytes(dir.File("radio.fre"));
  // Channel 1 is the file's first record: No, Used and ScanMode (2 bytes each), RxFre (9),
  // then OffsetFre (9).
  ASSERT_GE(file.size(), size_t(24));
  // 2 + 2 + 2 + 9 = 15 bytes precede OffsetFre, so its nine bytes are 15 to 23.
  EXPECT_EQ(std::string(file.begin() + 15, file.begin() + 24), "0        ");

  // Channel 1 is packed into the radio image twice, once as stored and once with nine zero digits,
  // and both images must match.
  ChannelData stored = Channel(1);
  ChannelData zeros = stored;
  zeros.OffsetFre.Set("000000000");
  SetCommDataByChannel(0, stored);
  const auto image = gRadioImage;
  SetCommDataByChannel(0, zeros);
  EXPECT_EQ(image, gRadioImage);
  EXPECT_EQ(StoredToOffsetText(stored.OffsetFre.Raw()), "0.00000");
}

TEST_F(BatchDialog, ApplyRangeCreationAndDeletion) {
  ItemsOn({0});
  {
    // All channels with item 0 on: every number up to 750 gets a channel.
    FrmCHBatch dialog;  // all channels
    SetText(dialog.Text2[kBoxRxStart], "145.00625");
    dialog.CommandApply->click();
    EXPECT_EQ(gRadioData.ChannelCount, 750);
    EXPECT_EQ(Rx(1), "145.00625");
    EXPECT_EQ(Rx(750), "145.00625") << "a created channel keeps the full 10 Hz value";
    EXPECT_EQ(Channel(750).ScanMode, 1);
    EXPECT_EQ(Channel(750).OffsetFre.Raw(), "000000000");
  }
  FillChannels(3, "145.00000");
  ItemsOn({7});
  {
    FrmCHBatch dialog;
    Range(dialog, 3, 2);  // backwards: 2..3
    // With Check4 ticked, channels outside the range are deleted, and power entry 3 is stored as
    // 3.
    dialog.Check4->click();
    SetComboIndex(dialog.Combo1[4], 3);
    dialog.CommandApply->click();
    EXPECT_EQ(gRadioData.ChannelCount, 2);
    EXPECT_EQ(FindChannelSlot(1), -1) << "outside the range: deleted";
    EXPECT_EQ(Channel(2).Power, 3);
    EXPECT_EQ(Channel(3).Power, 3);
    // Item 0 off: a number without a channel stays without one; 0 is never a channel.
    dialog.Check4->click();
    Range(dialog, 0, 5);
    dialog.CommandApply->click();
    EXPECT_EQ(gRadioData.ChannelCount, 2);
    EXPECT_EQ(FindChannelSlot(0), -1);
  }
  // A full list takes no more channels; a range from 0 starts at 1.
  FillChannels(3, "145.00000");
  for (int i = 3; i < kMaxChannels; ++i) {  // the other slots hold numbers the range never meets
    gChannels[size_t(i)] = gChannels[0];
    gChannels[size_t(i)].No = int16_t(1000 + i);
  }
  // The list is now full at kMaxChannels.
  gRadioData.ChannelCount = kMaxChannels;
  ItemsOn({0});
  FrmCHBatch dialog;
  // Counted from 0, the range still begins at 1, so channel 1 gets the start 146 and channel 4
  // cannot be added to the full list.
  Range(dialog, 0, 6);
  SetText(dialog.Text2[kBoxRxStart], "146");
  SetText(dialog.Text2[kBoxRxStep], "25");
  dialog.CommandApply->click();
  EXPECT_EQ(gRadioData.ChannelCount, kMaxChannels);
  EXPECT_EQ(Rx(1), "146.00000") << "k counts from channel 1";
  EXPECT_EQ(FindChannelSlot(4), -1);
}

TEST_F(BatchDialog, ApplyFixedValuesSquelchAndReverse) {
  // Only M5 is in the DTMF list and only call 6, shown as 5, is in the two-tone list, so entry 0
  // of each stores 4 and 5.
  gRadioData.Signal.DTMF.Codes[4].Length = 2;  // M5
  for (size_t i = 1; i <= 24; ++i) gRadioData.Signal.TwoTone.Calls[i].Free = i == 6 ? 0 : 1;
  // Slots 1 and 2 hold channels 2 and 3.
  gChannels[1].TalkAround = 1;
  gChannels[2].TalkAround = 1;
  gChannels[2].OptSig = 1;
  // Items 6, 8, 9 and 18: bandwidth, signalling, squelch mode and reverse.
  ItemsOn({6, 8, 9, 18});
  FrmCHBatch dialog;
  Range(dialog, 1, 2);
  SetComboIndex(dialog.Combo1[3], 1);
  // Squelch entry 3 is CTC/DCS and Signal; with signalling left at None it is stored as 0.
  SetComboIndex(dialog.Combo1[6], 3);
  SetCheckValue(dialog.Check1[3], 1);
  dialog.CommandApply->click();
  for (int no : {1, 2}) {
    EXPECT_EQ(Channel(no).WN, 2) << "the second bandwidth entry stores 2";
    EXPECT_EQ(Channel(no).SqlMode, 0) << "mode 3 without signalling";
    EXPECT_EQ(Channel(no).DTMFCodeNo, 4) << "M5";
    EXPECT_EQ(Channel(no).TwoToneNo, 5);
    EXPECT_EQ(Channel(no).Reverse, 1);
  }
  EXPECT_EQ(Channel(2).TalkAround, 0) << "reverse on clears talk-around";
  EXPECT_EQ(Channel(3).TalkAround, 1) << "outside the range";
  // With a tone (the encode tone counts under reverse) and signalling, mode 3 stays.
  ChannelData& third = gChannels[2];
  third.En_CTC_Type = 1;
  SetComboIndex(dialog.Combo1[5], 1);
  ItemsOn({9});
  Range(dialog, 3, 3);
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(3).SqlMode, 0) << "reverse off on channel 3: its decode tone counts";
  third.Reverse = 1;
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(3).SqlMode, 3);
  // Reverse off leaves talk-around.
  third.TalkAround = 1;
  // Only item 18, with the reverse box cleared.
  ItemsOn({18});
  SetCheckValue(dialog.Check1[3], 0);
  dialog.CommandApply->click();
  EXPECT_EQ(Channel(3).Reverse, 0);
  EXPECT_EQ(Channel(3).TalkAround, 1);
}

// Each case uses a fresh list of four channels with only the case's items on and the range 2 to 3,
// then saves and reopens. Channels 2 and 3 must differ from before in exactly the listed fields,
// and channels 1 and 4 in none.
TEST_F(BatchDialog, SavedChannelFileChangesExactlyTheTickedFieldsOfTheRange) {
  gRadioData.Signal.DTMF.Codes[4].Length = 2;  // M5
  // Every two-tone call is used and every five-tone code is empty; M5 is the only DTMF code.
  for (size_t i = 1; i <= 24; ++i) gRadioData.Signal.TwoTone.Calls[i].Free = 1;
  for (size_t i = 1; i <= 100; ++i) gRadioData.Signal.FiveTone.Codes[i].Empty = 1;
  using Fields = std::vector<std::string>;
  struct Case {
    std::vector<int> items;
    std::function<void(FrmCHBatch&)> choose;
    Fields changed;  // in name order
  };
  const Case cases[] = {
      {{0}, [](FrmCHBatch& d) { SetText(d.Text2[kBoxRxStart], "146"); }, {"RxFre"}},
      {{1}, [](FrmCHBatch& d) { d.Option3[1]->click(); SetText(d.Text2[kBoxOffset], "0.6"); },
       {"OffsetFre", "ShiftDir"}},
      {{2}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[0], 60); }, {"De_CDCSS", "De_CTC_Type"}},
      {{3}, [](FrmCHBatch& d) { SetCheckValue(d.Check3[2], 0); SetComboIndex(d.Combo1[1], 3); },
       {"En_CTCSS", "En_CTC_Type"}},
      {{4}, [](FrmCHBatch& d) { SetText(d.Text2[kBoxName], "NEW"); }, {"Name"}},
      {{6}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[3], 1); }, {"WN"}},
      {{8}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[5], 1); }, {"DTMFCodeNo", "OptSig"}},
      {{9}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[6], 0); }, {"SqlMode"}},
      {{10}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[7], 2); }, {"PTTID"}},
      {{11}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[9], 5); }, {"Scramble"}},
      {{12}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[10], 1); }, {"BusyLock"}},
      {{13}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[8], 1); }, {"AMFM"}},
      {{15, 16, 18}, [](FrmCHBatch& d) { for (int i : {0, 1, 3}) SetCheckValue(d.Check1[size_t(i)], 1); },
       {"Compander", "Reverse", "TxForbid"}},
      {{17}, [](FrmCHBatch& d) { SetComboIndex(d.Combo1[14], 2); }, {"ScanMode"}},
      {{5, 7, 14, 21},
       [](FrmCHBatch& d) {
         SetComboIndex(d.Combo1[2], 4);
         SetComboIndex(d.Combo1[4], 2);
         SetText(d.Text3, "88.5");
         SetComboIndex(d.Combo1[15], 3);
       },
       {"DefCTCSS", "Group", "Power", "StepIndex"}},
  };
  TempDir dir;
  const std::string path = dir.File("batch.dat");
  for (const Case& c : cases) {
    FillChannels(4, "145.00000");
    // SqlMode 2 on every channel, so choosing squelch entry 0 shows as a change.
    for (int i = 0; i < 4; ++i) gChannels[size_t(i)].SqlMode = 2;
    const ChannelList before = gChannels;
    gBatchFun.fill(0);
    for (int item : c.items) gBatchFun[size_t(item)] = 1;
    FrmCHBatch dialog;
    Range(dialog, 2, 3);
    c.choose(dialog);
    dialog.CommandApply->click();
    ASSERT_TRUE(SaveDataFile(path));
    // Emptied before reopening, so the comparison reads what the file held.
    gChannels = ChannelList{};
    ASSERT_TRUE(OpenDataFile(path));
    ASSERT_EQ(gRadioData.ChannelCount, 4);
    for (int i = 0; i < 4; ++i) {
      const int no = i + 1;
      EXPECT_EQ(ChangedFields(before[size_t(i)], gChannels[size_t(i)]),
                no == 2 || no == 3 ? c.changed : Fields{})
          << "item " << c.items[0] << ", channel " << no;
    }
  }
  // These values are left by the last case on channel 3: Text3 88.5 stored as 885, group entry 3
  // as 3, step entry 4 as 4 and power entry 2 as 2.
  EXPECT_EQ(gChannels[2].DefCTCSS, 885);
  EXPECT_EQ(gChannels[2].Group, 3);
  EXPECT_EQ(gChannels[2].StepIndex, 4);
  EXPECT_EQ(gChannels[2].Power, 2);
}

TEST_F(BatchDialog, RandomTonesComeFromTheWholeListAndDifferPerChannel) {
  ItemsOn({2, 3});
  FrmCHBatch dialog;
  // Random decode, follow decode off, then random encode, applied over all three channels.
  SetCheckValue(dialog.Check3[0], 1);
  SetCheckValue(dialog.Check3[2], 0);
  SetCheckValue(dialog.Check3[1], 1);
  dialog.CommandApply->click();
  ASSERT_EQ(gRadioData.ChannelCount, 3) << "no item creates a channel without item 0";
  std::set<std::string> decodeTones;
  for (int no = 1; no <= 3; ++no) {
    const ChannelData& c = Channel(no);
    for (auto [type, ctcss, dcs] : {std::tuple{c.De_CTC_Type, c.De_CTCSS, c.De_CDCSS},
                                    std::tuple{c.En_CTC_Type, c.En_CTCSS, c.En_CDCSS}}) {
      // Each drawn tone has type 0 to 2, CTCSS 0 to 51 and DCS 0 to 511.
      EXPECT_TRUE(type >= 0 && type <= 2);
      EXPECT_TRUE(ctcss >= 0 && ctcss <= 51);
      EXPECT_TRUE(dcs >= 0 && dcs <= 511);
    }
    decodeTones.insert(std::to_string(c.De_CTC_Type) + "/" + std::to_string(c.De_CTCSS) + "/" +
                       std::to_string(c.De_CDCSS) + "/" + std::to_string(c.De_DCSInvert));
  }
  EXPECT_GT(decodeTones.size(), 1u) << "three draws from 1077 entries are hardly all equal";
}

TEST_F(BatchDialog, F1OpensTheBatchHelpTopic) {
  // F1 in a value box opens help file TQ_406NE at context 3900; the expectation is set before the
  // key is sent.
  FrmCHBatch dialog;
  UiScript script;
  script.ExpectHelp("TQ_406NE", 3900);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(dialog.Text2[kBoxRxStart], &f1);  // a box passes F1 on to its dialog
}

// Pictures of both panels in both languages when TQ_SCREENSHOT_DIR names a folder.
TEST_F(BatchDialog, RendersInBothLanguages) {
  // Default flags, so both panels show their usual controls.
  DefaultBatchFun();
  // Language 2 is switched in through the same globals SetUp sets for language 1, and gLanguage is
  // set back to 1 at the end.
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    FrmCHBatch dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), LangText(4000));
    for (const char* panel : {"values", "items"}) {
      ShotAsShown(&dialog, QString("FrmCHBatch_%1_%2").arg(language).arg(panel));
      // Two switches per language, so the dialog ends on the values panel.
      dialog.CommandFun_Click();
    }
    // Each value label ends 100 twips before its box.
    const QWidget* boxes[] = {dialog.Text2[0], dialog.Text2[1], dialog.Text2[4], dialog.Combo1[0],
                              dialog.Text2[5], dialog.Combo1[1], dialog.Text2[6], dialog.Text2[9]};
    for (size_t i = 0; i < 8; ++i) {
      // geometry().right() is x + width - 1, hence the + 1; the gap is 100 twips converted to
      // pixels.
      EXPECT_EQ(dialog.Label4[i]->geometry().right() + 1 + TwipsToPixels(100), boxes[i]->x()) << i;
      EXPECT_EQ(dialog.Label4[i]->y(), boxes[i]->y()) << i;
    }
    // Every caption fits its control.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      EXPECT_LE(label->sizeHint().width(), label->width() + 1) << label->text().toStdString();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button != dialog.Check2[18] && button != dialog.Check2[19]) {
        EXPECT_LE(button->sizeHint().width(), button->width() + 1) << button->text().toStdString();
      }
  }
  gLanguage = 1;
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

// The channel menu's batch command opens the dialog modally over the main window.
TEST_F(MainWindowTest, BatchCommandOpensTheBatchEditor) {
  gBatchFun.fill(0);
  bool opened = false;
  // The zero timer fires inside the modal loop that trigger starts. It finds the dialog as the
  // active modal widget and closes it, so trigger returns.
  QTimer::singleShot(0, [&opened] {
    auto* dialog = qobject_cast<FrmCHBatch*>(QApplication::activeModalWidget());
    opened = dialog != nullptr;
    if (dialog) dialog->CommandClose->click();
  });
  Window().MnuCHBatch->trigger();
  EXPECT_TRUE(opened);
}

// The dialog's help topic is the batch editor's section in both help files.
TEST_F(MainWindowTest, BatchHelpTopicOpensItsSection) {
  // One help file per language, with the section heading each shows.
  const std::pair<const char*, const char*> files[] = {{"\\TQ_406NE.chm", "Channel batch edit"},
                                                        {"\\TQ_406NC.chm", "信道批量编辑"}};
  for (const auto& [file, heading] : files) {
    HelpWindow help;
    // Context 3900 must lead both files to the page anchor channels.html#batch.
    ASSERT_TRUE(help.ShowTopic(ProgramFile(file), 3900));
    EXPECT_EQ(help.CurrentPage().toStdString(), "channels.html#batch");
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QString::fromUtf8(heading))) << file;
  }
}

}  // namespace
}  // namespace tq::test
