// Channel flags and records: worked examples, slot addresses, hyper channels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "link/channel_packing.h"
#include "link/image_fixture.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

using Bytes = std::vector<uint8_t>;
// Adds nothing to ImageTest; each table case below calls ImageTest::SetUp itself so it starts from
// the fixture's state rather than from the image the previous case left.
class ChannelPackingTest : public ImageTest {};

// Packs one normal channel through the channel packer and returns its flag and record.
uint8_t PackOne(ChannelData rChannel) {
  // With a count of 1 only gChannels[0] is packed; the returned flag sits in the table at 0x0100,
  // one byte per channel number, so channel 5 reads 0x0104.
  gRadioData.ChannelCount = 1;
  gChannels[0] = rChannel;
  // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
  // value; a failed pack is recorded and the flag byte is still returned.
  EXPECT_TRUE(SetCommDataByFrequency());
  return gRadioImage[0x0100 + rChannel.No - 1];
}

TEST_F(ChannelPackingTest, PresetImage) {
  for (int i = 0; i < 16; ++i) gRadioImage[i] = uint8_t(0xA0 + i);
  gRadioImage.fill(0x5A);
  for (int i = 0; i < 16; ++i) gRadioImage[i] = uint8_t(0xA0 + i);
  // InitCommData must keep the first 16 bytes and overwrite everything after them, whatever the
  // 0x5A fill left there.
  InitCommData();
  for (int a = 0; a < kRadioImageSize; ++a) {
    // Expected: the first 16 bytes unchanged, the ranges 0x0100–0x03FF and 0x0880–0x089F set to
    // 0xFF, and every other byte zero.
    const uint8_t expected = a < 0x10 ? uint8_t(0xA0 + a)
                             : (a >= 0x0100 && a <= 0x03FF) || (a >= 0x0880 && a <= 0x089F) ? 0xFF
                                                                                             : 0x00;
    ASSERT_EQ(gRadioImage[a], expected) << "address " << a;
  }
}

// Hyper channels are 32-byte records in three areas: numbers 1–6 from 0x0540 (set 1) and 0x0600
// (set 2), 11–12 from 0x0500 and 0x06C0, and 7–10 from 0x7F00 and 0x7F80. For example, hyper 6 of
// set 1 is 0x0540 + 5 × 0x20 = 0x05E0. Number 0, number 13 and set index 2 give -1.
TEST_F(ChannelPackingTest, SlotAndHyperAddresses) {
  struct Case {
    const char* name;
    int address;
    int expected;
  };
  // Slot numbers run in groups of six: 0–5 are hyper 1–6 of set 1, 6–11 the same of set 2, 12–17
  // hyper 7–12 of set 1 and 18–23 of set 2. So slot 17 is hyper 12 of set 1 at 0x0520, and slot 24
  // is out of range.
  const Case cases[] = {
      {"hyper 1 set 1", HyperChannelAddress(1, 0), 0x0540}, {"hyper 6 set 1", HyperChannelAddress(6, 0), 0x05E0},
      {"hyper 7 set 1", HyperChannelAddress(7, 0), 0x7F00}, {"hyper 10 set 1", HyperChannelAddress(10, 0), 0x7F60},
      {"hyper 11 set 1", HyperChannelAddress(11, 0), 0x0500}, {"hyper 12 set 1", HyperChannelAddress(12, 0), 0x0520},
      {"hyper 1 set 2", HyperChannelAddress(1, 1), 0x0600}, {"hyper 7 set 2", HyperChannelAddress(7, 1), 0x7F80},
      {"hyper 10 set 2", HyperChannelAddress(10, 1), 0x7FE0}, {"hyper 11 set 2", HyperChannelAddress(11, 1), 0x06C0},
      {"hyper 12 set 2", HyperChannelAddress(12, 1), 0x06E0}, {"hyper 0", HyperChannelAddress(0, 0), -1},
      {"hyper 13", HyperChannelAddress(13, 1), -1},          {"set 2 of 3", HyperChannelAddress(1, 2), -1},
      {"slot 0", HyperSlotAddress(0), 0x0540},                {"slot 6", HyperSlotAddress(6), 0x0600},
      {"slot 12", HyperSlotAddress(12), 0x7F00},              {"slot 17", HyperSlotAddress(17), 0x0520},
      {"slot 18", HyperSlotAddress(18), 0x7F80},              {"slot 23", HyperSlotAddress(23), 0x06E0},
      {"slot 24", HyperSlotAddress(24), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.address, c.expected);
  }
}

TEST_F(ChannelPackingTest, ChannelsLandInTheirSlots) {
  struct Case {
    int no;
    int flag;
    int record;
  };
  // Records are 32 bytes from 0x2000, indexed by No − 1 like the flags: channel 750 has its flag
  // at 0x0100 + 749 = 0x03ED and its record at 0x2000 + 749 × 0x20 = 0x7DA0.
  for (const Case& c : {Case{5, 0x0104, 0x2080}, Case{750, 0x03ED, 0x7DA0}}) {
    SCOPED_TRACE(c.no);
    ImageTest::SetUp();
    PackOne(PlainChannel(c.no, "014500000"));
    EXPECT_NE(gRadioImage[c.flag], 0xFF);
    // The first four record bytes are the first eight receive digits packed two per byte, so
    // "014500000" becomes 01 45 00 00.
    EXPECT_EQ(ImageBytes(c.record, 4), (Bytes{0x01, 0x45, 0x00, 0x00}));
  }
  // Limit channel 10 is slot 759; hyper channel 9 of set 2 lies at 0x7FC0.
  ImageTest::SetUp();
  // Limit channel 10 follows the 750 normal channels as slot 759, so its flag is 0x0100 + 759 =
  // 0x03F7 and its record is 0x2000 + 759 × 0x20 = 0x7EE0.
  gRadioData.LimitChannels[9] = PlainChannel(10, "043000000");
  // Channels7To12[2] is hyper channel 9; set 2 of hyper 7–10 starts at 0x7F80, so it lands at
  // 0x7F80 + 2 × 0x20 = 0x7FC0.
  gRadioData.HyperBlocks[1].Channels7To12[2] = PlainChannel(9, "035000000");
  ASSERT_TRUE(SetCommDataByFrequency());
  EXPECT_EQ(gRadioImage[0x03F7], 0x1A);  // transmit frequency, used, scan mode 1, no group
  EXPECT_EQ(ImageBytes(0x7EE0, 4), (Bytes{0x04, 0x30, 0x00, 0x00}));
  EXPECT_EQ(ImageBytes(0x7FC0, 4), (Bytes{0x03, 0x50, 0x00, 0x00}));
}

// Only eight digits fit in four bytes, so the read rebuilds the ninth digit from the eighth: in
// "014500625" the eighth digit 2 gives back 5, and in "014501875" the 7 gives back 5.
TEST_F(ChannelPackingTest, FrequenciesGoOutAndComeBack) {
  struct Case {
    const char* rx;
    Bytes bytes;
  };
  const Case cases[] = {
      {"014500625", {0x01, 0x45, 0x00, 0x62}},
      {"011800833", {0x01, 0x18, 0x00, 0x83}},
      {"014512500", {0x01, 0x45, 0x12, 0x50}},
      {"043012750", {0x04, 0x30, 0x12, 0x75}},
      {"014501875", {0x01, 0x45, 0x01, 0x87}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rx);
    ImageTest::SetUp();
    PackOne(PlainChannel(1, c.rx));
    EXPECT_EQ(ImageBytes(0x2000, 4), c.bytes);
    // Unpacks the whole image back into gChannels, replacing the single channel that was just
    // packed.
    GetCommDataByFrequency();
    ASSERT_EQ(gRadioData.ChannelCount, 1);
    EXPECT_EQ(gChannels[0].RxFre.Raw(), c.rx);
  }
}

// From the cases: 0x80 marks a receive-only frequency, and the scan mode goes into bits 4–5 (mode
// 2 gives 0x20). The low nibble holds group − 1, with 0xA for no group or for a group above 10.
// Group 3 at 220 MHz therefore gives 0x80 | 0x02.
TEST_F(ChannelPackingTest, FlagByte) {
  struct Case {
    const char* name;
    const char* rx;
    int scanMode;
    int group;
    uint8_t flag;
  };
  const Case cases[] = {
      {"airband receive only", "011800000", 0, 1, 0x80},
      {"145 MHz transmits", "014500000", 0, 1, 0x00},
      {"scan mode 2", "014500000", 2, 1, 0x20},
      {"no group", "014500000", 1, 0, 0x1A},
      {"group J", "014500000", 0, 10, 0x09},
      {"group outside 1..10", "014500000", 0, 11, 0x0A},
      {"220 MHz is receive only", "022000000", 0, 3, 0x82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageTest::SetUp();
    ChannelData channel = PlainChannel(1, c.rx);
    channel.ScanMode = int16_t(c.scanMode);
    channel.Group = int16_t(c.group);
    EXPECT_EQ(PackOne(channel), c.flag);
  }
}

// Sets every record field to a non-default value so that each of the 32 bytes can be checked at
// its offset.
TEST_F(ChannelPackingTest, RecordFieldsByteByByte) {
  ChannelData c = PlainChannel(1, "014512500");
  c.OffsetFre.Set("000600000");
  c.StepIndex = 9;
  c.TxForbid = 1;
  c.WN = 2;
  c.En_CDCSS = 492;  // D754
  c.De_CDCSS = 19;
  c.De_DCSInvert = 1;
  c.ShiftDir = 2;
  c.Power = 3;
  c.TalkAround = 1;
  c.En_CTC_Type = 2;
  c.De_CTC_Type = 1;
  c.DTMFCodeNo = 15;
  c.En_CTCSS = 51;
  c.De_CTCSS = 7;
  c.BusyLock = 2;
  c.PTTID = 3;
  c.SqlMode = 4;
  c.OptSig = 3;
  c.TwoToneNo = 23;
  c.FiveToneNo = 99;
  c.Scramble = 11;
  c.Name.Set("AB");
  c.DefCTCSS = 2541;
  PackOne(c);
  // The layout is: receive digits, offset digits, step, three packed bit bytes, En_CTCSS,
  // De_CTCSS, the low bytes of both DCS codes, busy-lock/PTT-ID, band, squelch mode, optional
  // signal, 2-tone, 5-tone, scramble, seven name bytes padded with spaces, then DefCTCSS low byte
  // first. Byte 9 is 0x01 (TxForbid) + 0x08 (WN 2) + 0x20 (De_DCSInvert) + 0x40 (En_CDCSS 492 ≥
  // 256) = 0x69. The code 492 leaves 0xEC in byte 14, and 2541 = 0x09ED.
  const Bytes expected = {0x01, 0x45, 0x12, 0x50, 0x00, 0x06, 0x00, 0x00, 0x09, 0x69, 0x8E, 0xF6,
                          51,   7,    0xEC, 19,   0x32, 0x00, 4,    3,    23,   99,   11,   'A',
                          'B',  0x20, 0x20, 0x20, 0x20, 0x20, 0xED, 0x09};
  EXPECT_EQ(ImageBytes(0x2000, 32), expected);
  // Packing also records in the channel whether each DCS code needed the ninth bit: 492 does, 19
  // does not.
  EXPECT_EQ(gChannels[0].En_DCSHigh, 1);
  EXPECT_EQ(gChannels[0].De_DCSHigh, 0);

  GetCommDataByFrequency();
  ASSERT_EQ(gRadioData.ChannelCount, 1);
  const ChannelData& back = gChannels[0];
  EXPECT_EQ(back.En_CDCSS, 492);
  EXPECT_EQ(back.De_CDCSS, 19);
  EXPECT_EQ(back.OffsetFre.Raw(), "000600000");
  // The spaces written as padding come back, so Raw holds "AB" followed by five spaces.
  EXPECT_EQ(back.Name.Raw(), "AB     ");
  EXPECT_EQ(back.DefCTCSS, 2541);
  EXPECT_EQ(back.WN, 2);
  EXPECT_EQ(back.BusyLock, 2);
  EXPECT_EQ(back.PTTID, 3);
}

// Each case sets one field through a member pointer on an otherwise plain channel. It then checks
// that only that field's bits appear among bytes 9, 10, 11 and 16, and that the read gives the
// value back; for example, DTMFCodeNo 9 fills the high nibble of byte 11 as 0x90.
TEST_F(ChannelPackingTest, EachBitFieldHasItsOwnBits) {
  struct Case {
    const char* name;
    int16_t ChannelData::*field;
    int16_t value;
    int byte;
    uint8_t bits;
  };
  const Case cases[] = {
      {"TxForbid", &ChannelData::TxForbid, 1, 9, 0x01},       {"Reverse", &ChannelData::Reverse, 1, 9, 0x02},
      {"WN", &ChannelData::WN, 2, 9, 0x08},                   {"En_DCSInvert", &ChannelData::En_DCSInvert, 1, 9, 0x10},
      {"De_DCSInvert", &ChannelData::De_DCSInvert, 1, 9, 0x20}, {"En_CDCSS 256", &ChannelData::En_CDCSS, 256, 9, 0x40},
      {"De_CDCSS 256", &ChannelData::De_CDCSS, 256, 9, 0x80}, {"ShiftDir", &ChannelData::ShiftDir, 2, 10, 0x02},
      {"Power", &ChannelData::Power, 2, 10, 0x08},            {"AMFM", &ChannelData::AMFM, 1, 10, 0x10},
      {"AMFMAuto", &ChannelData::AMFMAuto, 1, 10, 0x20},      {"Compander", &ChannelData::Compander, 1, 10, 0x40},
      {"TalkAround", &ChannelData::TalkAround, 1, 10, 0x80},  {"En_CTC_Type", &ChannelData::En_CTC_Type, 2, 11, 0x02},
      {"De_CTC_Type", &ChannelData::De_CTC_Type, 2, 11, 0x08}, {"DTMFCodeNo", &ChannelData::DTMFCodeNo, 9, 11, 0x90},
      {"BusyLock", &ChannelData::BusyLock, 2, 16, 0x02},      {"PTTID", &ChannelData::PTTID, 3, 16, 0x30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageTest::SetUp();
    ChannelData channel = PlainChannel(1, "014500000");
    channel.*c.field = c.value;
    PackOne(channel);
    // A plain channel is expected to leave these four bytes zero, so any bit written by the wrong
    // field shows up here.
    for (int b : {9, 10, 11, 16}) EXPECT_EQ(gRadioImage[0x2000 + b], b == c.byte ? c.bits : 0) << "byte " << b;
    GetCommDataByFrequency();
    ASSERT_EQ(gRadioData.ChannelCount, 1);
    EXPECT_EQ(gChannels[0].*c.field, c.value);
  }
}

// Byte 17 holds a band index chosen from the receive frequency: 145, 230, 370 and 430 MHz give
// 0–3, and 100 MHz gives 4.
TEST_F(ChannelPackingTest, BandIndexComesFromTheFrequencyInMHz) {
  struct Case {
    const char* rx;
    uint8_t band;
  };
  for (const Case& c : {Case{"014500000", 0}, Case{"023000000", 1}, Case{"037000000", 2}, Case{"043000000", 3},
                        Case{"010000000", 4}}) {
    SCOPED_TRACE(c.rx);
    ImageTest::SetUp();
    PackOne(PlainChannel(1, c.rx));
    EXPECT_EQ(gRadioImage[0x2000 + 17], c.band);
  }
}

// An empty name is written as seven zero bytes, not the spaces that pad a short name, and it reads
// back as an empty string.
TEST_F(ChannelPackingTest, EmptyNameIsSevenZeros) {
  PackOne(PlainChannel(1, "014500000"));
  EXPECT_EQ(ImageBytes(0x2000 + 23, 7), Bytes(7, 0x00));
  GetCommDataByFrequency();
  EXPECT_EQ(gChannels[0].Name.Str(), "");
}

// Numbers 751 and 758 are skipped without failing the write, and channel 2 after them still lands
// at 0x2020; the flags of slots 750–759 stay 0xFF.
TEST_F(ChannelPackingTest, ChannelsAbove750AreNotWrittenButLaterOnesAre) {
  gRadioData.ChannelCount = 3;
  gChannels[0] = PlainChannel(751, "014500000");
  gChannels[1] = PlainChannel(758, "014500000");
  gChannels[2] = PlainChannel(2, "014600000");
  ASSERT_TRUE(SetCommDataByFrequency());
  EXPECT_EQ(ImageBytes(0x2020, 4), (Bytes{0x01, 0x46, 0x00, 0x00}));
  EXPECT_EQ(ImageBytes(0x03EE, 10), Bytes(10, 0xFF));  // slot 750.. untouched
}

// A slot is dropped when its record starts FF FF FF FF or its receive digits are not decimal, even
// if flag bit 6 is clear. Since No is slot + 1, the two slots that are kept give channels 2 and 3.
TEST_F(ChannelPackingTest, UnpackingFlagsAndOddRecords) {
  // Slot 0: bit 6 clear but the record starts FF FF FF FF: no channel.
  gRadioImage[0x0100] = 0x10;
  PutImageBytes(0x2000, {0xFF, 0xFF, 0xFF, 0xFF});
  // Slot 1: low nibble 0xB gives group 0; scan mode 2.
  gRadioImage[0x0101] = 0x2B;
  PutImageBytes(0x2020, {0x01, 0x45, 0x00, 0x00});
  // Slot 2: own tone word 0xFFFF is clamped, not a read failure.
  gRadioImage[0x0102] = 0x00;
  PutImageBytes(0x2040, {0x01, 0x45, 0x00, 0x00});
  PutImageBytes(0x2040 + 30, {0xFF, 0xFF});
  // Slot 3: receive digits that are not decimal: no channel.
  gRadioImage[0x0103] = 0x00;
  PutImageBytes(0x2060, {0x01, 0x45, 0xE2, 0x50});
  GetCommDataByFrequency();
  ASSERT_EQ(gRadioData.ChannelCount, 2);
  EXPECT_EQ(gChannels[0].No, 2);
  EXPECT_EQ(gChannels[0].Group, 0);
  EXPECT_EQ(gChannels[0].ScanMode, 2);
  EXPECT_EQ(gChannels[1].No, 3);
  // 0xFFFF does not fit an int16, so DefCTCSS comes back as 32767.
  EXPECT_EQ(gChannels[1].DefCTCSS, 32767);
  // A later write of that channel succeeds.
  EXPECT_TRUE(SetCommDataByFrequency());
}

// Used is flipped in memory after the write, so the read must take it from the image: limit
// channel 1 returns to used and limit channel 4 to unused.
TEST_F(ChannelPackingTest, LimitChannelsComeBackUnusedOrInUse) {
  gRadioData.LimitChannels[0] = PlainChannel(1, "043000000");
  gRadioData.LimitChannels[3] = PlainChannel(4, "014500000");
  gRadioData.LimitChannels[3].Used = 0;
  gRadioData.LimitChannels[3].StepIndex = 7;
  ASSERT_TRUE(SetCommDataByFrequency());
  gRadioData.LimitChannels[0].Used = 0;
  gRadioData.LimitChannels[3].Used = 1;
  GetCommDataByFrequency();
  EXPECT_EQ(gRadioData.LimitChannels[0].Used, 1);
  EXPECT_EQ(gRadioData.LimitChannels[0].No, 1);
  EXPECT_EQ(gRadioData.LimitChannels[3].Used, 0);
  EXPECT_EQ(gRadioData.LimitChannels[3].StepIndex, 7);  // only Used changes
}

// All 24 hyper channels are filled so that only hyper 3 of set 2 is unused; its record at 0x0600 +
// 2 × 0x20 = 0x0640 keeps the fixture's zeros.
TEST_F(ChannelPackingTest, UnusedHyperChannelStaysUnused) {
  for (int n = 1; n <= 12; ++n)
    for (int set = 0; set < 2; ++set) PutHyperChannel(n, set, PlainChannel(n, "040000000"));
  ChannelData unused = PlainChannel(3, "035000000");
  unused.Used = 0;
  PutHyperChannel(3, 1, unused);
  ASSERT_TRUE(SetCommDataByFrequency());
  EXPECT_EQ(ImageBytes(0x0640, 32), Bytes(32, 0x00));  // not packed: its record stays zero
  // Marking the channel used again in memory shows that the read restores Used = 0 from the image
  // rather than keeping the in-memory value.
  PutHyperChannel(3, 1, PlainChannel(3, "035000000"));
  GetCommDataByFrequency();
  EXPECT_EQ(GetHyperChannel(3, 1).Used, 0);
  EXPECT_EQ(GetHyperChannel(4, 1).Used, 1);
  // Hyper channels read back are expected with scan mode 1 and no group.
  EXPECT_EQ(GetHyperChannel(4, 1).ScanMode, 1);
  EXPECT_EQ(GetHyperChannel(4, 1).Group, 0);
}

// With data version "V100", the read fills hyper 7–12 of both sets with the listed receive
// frequencies and marks them used.
TEST_F(ChannelPackingTest, RadioOfVersionV100GetsDefaultHyperChannels7To12) {
  gDataVersion = "V100";
  GetCommDataByFrequency();
  const char* expected[] = {"010800000", "022000000", "035000000", "040000000", "013600000", "040000000"};
  for (int set = 0; set < 2; ++set)
    for (int n = 7; n <= 12; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(GetHyperChannel(n, set).Used, 1);
      EXPECT_EQ(GetHyperChannel(n, set).RxFre.Raw(), expected[n - 7]);
    }
}

// Eighth digits 2 and 7 give a ninth of 5, 3 and 6 repeat themselves, and 0, 5, 8 and 9 give 0.
TEST_F(ChannelPackingTest, NinthDigit) {
  const std::pair<char, char> cases[] = {{'0', '0'}, {'2', '5'}, {'3', '3'}, {'5', '0'},
                                         {'6', '6'}, {'7', '5'}, {'8', '0'}, {'9', '0'}};
  for (auto [eighth, ninth] : cases) EXPECT_EQ(NinthDigitOf(eighth), ninth) << eighth;
}

}  // namespace
}  // namespace tq::test
