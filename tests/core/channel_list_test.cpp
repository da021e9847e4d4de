#include <gtest/gtest.h>

#include "core/channel_list.h"
#include "core/defaults.h"
#include "core/grid_columns.h"
#include "data_model_fixture.h"
#include "main_window/cell_commit.h"

namespace tq {
namespace {

using test::DataModelTest;
using test::TestChannel;
using test::UiScript;

constexpr const char* kOutOfRange = "The frequency is out of range!";

class ChannelListOps : public DataModelTest {
 protected:
  // The normal list holds these channels, in this order.
  void SetList(std::initializer_list<ChannelData> rChannels) {
    gRadioData.ChannelCount = 0;
    for (const ChannelData& c : rChannels) gChannels[gRadioData.ChannelCount++] = c;
  }
  std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (int i = 0; i < gRadioData.ChannelCount; ++i) numbers.push_back(gChannels[i].No);
    return numbers;
  }
};

TEST_F(ChannelListOps, LookUps) {
  EXPECT_EQ(FindChannelNo(1), 0);
  int index = -7;
  EXPECT_EQ(FindChannelIndex(1, index), 0);
  EXPECT_EQ(index, -7);  // untouched for 0
  EXPECT_EQ(FindChannelSlot(1), -1);

  SetList({TestChannel(10), TestChannel(20), TestChannel(30)});
  EXPECT_EQ(FindChannelNo(20), 20);
  EXPECT_EQ(FindChannelIndex(25, index), 30);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindChannelSlot(20), 1);
  EXPECT_EQ(FindChannelSlot(25), -1);
  EXPECT_TRUE(ChannelExists(30));
  EXPECT_FALSE(ChannelExists(25));

  // Receive-only channels are passed over.
  SetList({TestChannel(1, "014500000"), TestChannel(2, "045000000"), TestChannel(3, "012000000"),
           TestChannel(4, "FFFFFFFFF")});
  EXPECT_EQ(FindTxChannel(3, index), 2);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindTxChannel(1, index), 1);
  EXPECT_EQ(index, 0);
  SetList({TestChannel(3, "012000000")});
  EXPECT_EQ(FindTxChannel(3, index), 0);

  gEditType = 1;
  gRadioData.LimitChannels[4].Used = 1;
  EXPECT_TRUE(ChannelExists(5));
  EXPECT_FALSE(ChannelExists(6));
  EXPECT_FALSE(ChannelExists(11));
  gEditType = 3;
  PutHyperChannel(8, 1, TestChannel(8));
  EXPECT_TRUE(ChannelExists(8));
  EXPECT_FALSE(ChannelExists(9));
}

TEST_F(ChannelListOps, ReceiveFrequencyInMHz) {
  struct Case { const char* stored; bool found; double mhz; };
  const Case cases[] = {{"014512500", true, 145.125}, {"043000000", true, 430.0},
                        {"FFFFFFFFF", false, 0},      {"", false, 0},
                        {"0145", false, 0},           {"01451x500", false, 0},
                        {"145.12500", false, 0}};
  for (const Case& c : cases) {
    double mhz = -1;
    EXPECT_EQ(ChannelRxMHz(TestChannel(1, c.stored), mhz), c.found) << c.stored;
    if (c.found) {
      EXPECT_DOUBLE_EQ(mhz, c.mhz) << c.stored;
    }
  }
}

TEST_F(ChannelListOps, DeleteAndRenumberReferences) {
  ChannelData a = TestChannel(1), b = TestChannel(2), c = TestChannel(3, "012000000");
  b.Group = 4;
  c.Group = 7;
  SetList({a, b, c});
  auto& settings = gRadioData.HyperBlocks[0].Settings;
  settings[3] = 0;   // channel 1
  settings[21] = 1;  // its group is on
  settings[4] = 0;
  settings[24] = 1;
  gRadioData.Signal.Alert.EmergencyChannel = 0;
  gRadioData.Signal.Scan.PriorityChannel1 = 1;
  gRadioData.HyperBlocks[1].Settings[3] = 2;

  DeleteChannel(1, 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3}));
  EXPECT_EQ(gChannels[2].No, 3);  // the slot behind the list keeps a copy of the last one
  RenumberChannelRefs();
  EXPECT_EQ(settings[3], 2);   // moved to the last channel of the list
  EXPECT_EQ(settings[21], 7);  // with that channel's group
  EXPECT_EQ(settings[4], 1);   // the last channel that may transmit
  EXPECT_EQ(settings[24], 4);
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 2);
  EXPECT_EQ(gRadioData.Signal.Scan.PriorityChannel1, 1);  // channel 2 still exists
  EXPECT_EQ(gRadioData.HyperBlocks[1].Settings[3], 2);

  DeleteChannel(9, 0);  // not in the list: nothing
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3}));
  DeleteChannel(2, 0);
  DeleteChannel(3, 0);
  RenumberChannelRefs();
  EXPECT_EQ(settings[3], 0);
  EXPECT_EQ(settings[4], 0);
  EXPECT_EQ(gRadioData.Signal.Scan.PriorityChannel1, 0);
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 0);

  // The limit list only marks the channel unused; the hyper lists keep theirs.
  gRadioData.LimitChannels[1] = TestChannel(2);
  DeleteChannel(2, 1);
  EXPECT_EQ(gRadioData.LimitChannels[1].Used, 0);
  EXPECT_EQ(gRadioData.LimitChannels[1].RxFre.Raw(), "014500000");
  PutHyperChannel(2, 0, TestChannel(2));
  DeleteChannel(2, 2);
  EXPECT_TRUE(IsHyperChannelUsed(2, 0));
}

TEST_F(ChannelListOps, Clipboard) {
  ChannelData named = TestChannel(2);
  named.Name.Set("TWO");
  SetList({TestChannel(1), named});
  gChannelClipboard = TestChannel(77);
  CopyChannel(1, 2);  // only grid 0 acts
  EXPECT_EQ(gChannelClipboard.No, 77);
  CopyChannel(0, 2);
  EXPECT_EQ(gChannelClipboard.Name.Str(), "TWO");

  PasteChannel(0, 9);  // a number that does not exist: appended with that number
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(gChannels[2].Name.Str(), "TWO");
  PasteChannel(0, 1);  // replaces channel 1 in place
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(gChannels[0].Name.Str(), "TWO");

  CutChannel(0, 2);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 9}));
  CopyChannel(0, 5);  // no such channel: the clipboard becomes empty
  EXPECT_EQ(gChannelClipboard.Used, 0);
  PasteChannel(0, 9);  // pasting an empty clipboard deletes the target
  EXPECT_EQ(Numbers(), (std::vector<int>{1}));
  CutChannel(0, 5);
  EXPECT_EQ(Numbers(), (std::vector<int>{1}));

  // A full list takes no pasted channel.
  CopyChannel(0, 1);
  gRadioData.ChannelCount = kMaxChannels;
  PasteChannel(0, 999);
  EXPECT_EQ(gRadioData.ChannelCount, kMaxChannels);
}

TEST_F(ChannelListOps, TonesAndSingleColumns) {
  ChannelData c = TestChannel(4);
  c.En_CDCSS = 19;  // D023
  c.En_DCSInvert = 1;
  c.De_CTCSS = 12;
  SetList({c});
  EXPECT_EQ(GetChannelTone(4, "En_CDCSS"), 531);
  EXPECT_EQ(GetChannelTone(4, "De_CTCSS"), 12);
  EXPECT_EQ(GetChannelTone(4, "Nothing"), 0);
  EXPECT_EQ(GetChannelTone(5, "De_CTCSS"), 0);

  struct Case {
    int column;
    int part;
    std::string value;
    std::function<bool(const ChannelData&)> check;
  };
  const Case cases[] = {
      {kColumnDecodeTone, 2, "531", [](const ChannelData& r) { return r.De_CDCSS == 19 && r.De_DCSInvert == 1; }},
      {kColumnEncodeTone, 2, "19", [](const ChannelData& r) { return r.En_CDCSS == 19 && r.En_DCSInvert == 0; }},
      {kColumnDecodeTone, 0, "2", [](const ChannelData& r) { return r.De_CTC_Type == 2; }},
      {kColumnEncodeTone, 1, "51", [](const ChannelData& r) { return r.En_CTCSS == 51; }},
      {kColumnName, 0, "ABCDEFGHI", [](const ChannelData& r) { return r.Name.Raw() == "ABCDEFG"; }},
      {kColumnName, 0, "AB", [](const ChannelData& r) { return r.Name.Raw() == "AB     "; }},
      {kColumnStep, 0, "9", [](const ChannelData& r) { return r.StepIndex == 9; }},
      {kColumnWN, 0, "1", [](const ChannelData& r) { return r.WN == 0; }},  // 145 MHz: amateur band
      {kColumnPower, 0, "3", [](const ChannelData& r) { return r.Power == 3; }},
      {kColumnOptSig, 0, "2", [](const ChannelData& r) { return r.OptSig == 2; }},
      {kColumnGroup, 0, "10", [](const ChannelData& r) { return r.Group == 10; }},
      {kColumnUnused, 0, "5", [](const ChannelData& r) { return r.Used == 1; }},  // nothing else changes
      {kColumnEditor, 0, "5", [](const ChannelData& r) { return r.Used == 1; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.column) + ":" + k.value);
    std::string value = k.value;
    SetChannelColumn(4, value, k.column, k.part);
    EXPECT_TRUE(k.check(gChannels[0]));
  }
  // Bandwidth outside the amateur bands: the second entry is stored as 2.
  gChannels[0].RxFre.Set("014800000");
  SetChannelColumn(4, 1, kColumnWN, 0);
  EXPECT_EQ(gChannels[0].WN, 2);

  // A missing normal channel is reported to the caller, which tells the user; the list code
  // itself shows nothing.
  std::string value = "3";
  EXPECT_FALSE(SetChannelColumn(5, value, kColumnPower, 0));
  EXPECT_TRUE(SetChannelColumn(759, value, kColumnPower, 0));  // beyond the list: nothing, no message
  UiScript ui;
  ui.ExpectMessage("No Find Data!");
  EXPECT_FALSE(CommitChannelColumn(5, value, kColumnPower, 0));
}

TEST_F(ChannelListOps, FrequencyColumns) {
  // Receive 145 -> 172 with shift plus 5 MHz: transmit 174 without a warning.
  ChannelData c = TestChannel(1, "014500000");
  c.ShiftDir = 2;
  c.OffsetFre.Set("000500000");
  SetList({c});
  {
    UiScript ui;
    std::string value = "172";
    SetChannelColumn(1, value, kColumnRxFre, 0);
    EXPECT_EQ(gChannels[0].RxFre.Raw(), "017200000");
    EXPECT_EQ(gChannels[0].ShiftDir, 2);
    EXPECT_EQ(gChannels[0].OffsetFre.Raw(), "000200000");
  }
  // The transmit column: offset and direction from the typed transmit frequency.
  {
    UiScript ui;
    std::string value = "165.5";
    SetChannelColumn(1, value, kColumnTxFre, 0);
    EXPECT_EQ(value, "6.50000");
    EXPECT_EQ(gChannels[0].ShiftDir, 1);
    EXPECT_EQ(gChannels[0].OffsetFre.Raw(), "000650000");
    ui.ExpectMessage(kOutOfRange);
    value = "180";  // outside every transmit band: the nearest edge 174
    SetChannelColumn(1, value, kColumnTxFre, 0);
    EXPECT_EQ(gChannels[0].ShiftDir, 2);
    EXPECT_EQ(gChannels[0].OffsetFre.Raw(), "000200000");
  }
  // Hyper channel 3 keeps to its hyper band.
  gEditType = 2;
  PutHyperChannel(3, 0, TestChannel(3, "035000000"));
  {
    UiScript ui;
    ui.ExpectMessage(kOutOfRange);
    std::string value = "300";
    SetChannelColumn(3, value, kColumnRxFre, 0);
    EXPECT_EQ(GetHyperChannel(3, 0).RxFre.Raw(), "035000000");
  }
}

TEST_F(ChannelListOps, TypingIntoAnEmptyRowCreatesTheChannel) {
  struct Case {
    int editType;
    int no;
    const char* value;
    const char* rx;
    int shift;
    const char* offset;
    int warnings;
  };
  const Case cases[] = {
      {0, 12, "145.5", "014550000", 0, "000000000", 0},
      {0, 13, "120", "012000000", 2, "001600000", 1},   // receive only: the transmit edge 136
      {0, 14, "446", "044600000", 0, "000000000", 0},
      {1, 4, "abc", "010800000", 2, "002800000", 2},    // not a number: 108, then transmit 136
      {2, 5, "150", "015000000", 0, "000000000", 0},
      {3, 11, "100", "013600000", 0, "000000000", 1},   // hyper band 136-174
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    gEditType = c.editType;
    UiScript ui;
    for (int i = 0; i < c.warnings; ++i) ui.ExpectMessage(kOutOfRange);
    SetChannelRxFre(c.no, c.value);
    ChannelData made = c.editType == 0   ? gChannels[gRadioData.ChannelCount - 1]
                       : c.editType == 1 ? gRadioData.LimitChannels[c.no - 1]
                                         : GetHyperChannel(c.no, c.editType - 2);
    EXPECT_EQ(made.No, c.no);
    EXPECT_EQ(made.Used, 1);
    EXPECT_EQ(made.RxFre.Raw(), c.rx);
    EXPECT_EQ(made.ShiftDir, c.shift);
    EXPECT_EQ(made.OffsetFre.Raw(), c.offset);
    EXPECT_EQ(made.WN, 0);
  }
  // Numbers out of range change nothing.
  UiScript ui;
  gEditType = 1;
  RadioData before = gRadioData;
  SetChannelRxFre(11, "145");
  gEditType = 2;
  SetChannelRxFre(13, "145");
  EXPECT_EQ(gRadioData, before);
  gEditType = 0;
  SetChannelRxFre(759, "145");
  gRadioData.ChannelCount = kMaxChannels;
  SetChannelRxFre(5, "145");
  EXPECT_EQ(gRadioData.ChannelCount, kMaxChannels);
}

TEST_F(ChannelListOps, EmptyChannelRecord) {
  ChannelData c = NewEmptyChannel(17);
  EXPECT_EQ(c.No, 17);
  EXPECT_EQ(c.Used, 0);
  EXPECT_EQ(c.ScanMode, 1);
  EXPECT_EQ(c.RxFre.Raw(), "FFFFFFFFF");
  EXPECT_EQ(c.OffsetFre.Raw(), "000000000");
  EXPECT_EQ(c.Name.Str(), "");
  EXPECT_EQ(c.En_CTCSS, 20);
  EXPECT_EQ(c.De_CTCSS, 20);
  EXPECT_EQ(c.DefCTCSS, 0);
}

TEST_F(ChannelListOps, SignallingReferences) {
  TwoToneData& twoTone = gRadioData.Signal.TwoTone;
  FiveToneData& fiveTone = gRadioData.Signal.FiveTone;
  for (auto& call : twoTone.Calls.items) call.Free = 1;
  for (auto& code : fiveTone.Codes.items) code.Empty = 1;
  twoTone.Calls[4].Free = 0;  // entry 3 in use
  fiveTone.Codes[8].Empty = 0;  // code 7 in use
  ChannelData a = TestChannel(1), b = TestChannel(2), c = TestChannel(3);
  a.OptSig = 2;
  a.TwoToneNo = 5;  // empty
  b.OptSig = 3;
  b.FiveToneNo = 7;  // used
  c.OptSig = 1;
  c.TwoToneNo = 5;  // not 2-Tone: left alone
  SetList({a, b, c});
  int redraws = 0;
  SetViewHooks(ViewHooks{[&] { ++redraws; }, {}, {}});

  EXPECT_EQ(FirstUsedTwoTone(0), 3);
  EXPECT_EQ(FirstUsedFiveTone(0), 7);
  EXPECT_EQ(CheckTwoToneRef(5, 3), 3);
  EXPECT_EQ(CheckTwoToneRef(24, 3), 3);  // out of range: the fallback
  EXPECT_EQ(CheckFiveToneRef(7, 0), 7);
  FixChannelSignalRefs();
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(gChannels[0].TwoToneNo, 3);
  EXPECT_EQ(gChannels[1].FiveToneNo, 7);
  EXPECT_EQ(gChannels[2].TwoToneNo, 5);

  // The last 2-Tone entry in use is emptied: references go to entry 0.
  twoTone.Calls[4].Free = 1;
  EXPECT_EQ(FirstUsedTwoTone(-1), -1);
  FixChannelSignalRefs();
  EXPECT_EQ(gChannels[0].TwoToneNo, 0);

  AlertData& alert = gRadioData.Signal.Alert;
  alert.IdType = 2;
  alert.IdCode = 50;
  FixAlertFiveToneRef();
  EXPECT_EQ(alert.IdCode, 7);
  alert.IdType = 1;  // a DTMF code memory stays
  alert.IdCode = 50;
  FixAlertFiveToneRef();
  EXPECT_EQ(alert.IdCode, 50);
}

}  // namespace
}  // namespace tq
