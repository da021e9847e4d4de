/*
 * Tests the stored byte form of the radio records. It checks the size of each record type per file
 * version, where each field lands, and the byte order of integers. It also round-trips random
 * bytes through load and store, refuses input that is too short, and checks the fixed-width texts.
 * It covers hyper channel access by number and block and the clamping of a damaged channel count.
 * OffsetOfMarker finds a field's place by storing a blank record and a record with that one field
 * set, and comparing the two byte strings.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/radio_data.h"
#include "core/record_io.h"

namespace tq {
namespace {

// Only HyperBlock and RadioData differ by version. A V100 hyper block is 1166 - 546 = 620 bytes:
// it lacks six 91-byte channels, which are channels 7 to 12.
TEST(Records, StoredSizes) {
  EXPECT_EQ(StoredSize<ChannelData>(), 91u);
  EXPECT_EQ(StoredSize<SignalData>(), 6906u);
  EXPECT_EQ(StoredSize<DTMFData>(), 527u);
  EXPECT_EQ(StoredSize<TwoToneData>(), 432u);
  EXPECT_EQ(StoredSize<FiveToneData>(), 5817u);
  EXPECT_EQ(StoredSize<OptionData>(), 103u);
  EXPECT_EQ(StoredSize<ScanData>(), 14u);
  EXPECT_EQ(StoredSize<AlertData>(), 13u);
  EXPECT_EQ(StoredSize<CommBookEntry>(), 14u);
  EXPECT_EQ(StoredSize<TVChannelData>(), 12u);
  EXPECT_EQ(StoredSize<NoteData>(), 130u);
  EXPECT_EQ(StoredSize<HyperBlock>(), 1166u);
  EXPECT_EQ(StoredSize<HyperBlock>(FileVersion::V100), 620u);
  EXPECT_EQ(StoredSize<TwoToneCall>(), 17u);
  EXPECT_EQ(StoredSize<FiveToneCode>(), 53u);
  EXPECT_EQ(StoredSize<FiveToneInfoCode>(), 22u);
  EXPECT_EQ(StoredSize<DTMFCode>(), 26u);
  EXPECT_EQ(StoredSize<DTMFShortCode>(), 16u);
  EXPECT_EQ(StoredSize<RadioData>(), kRadioDataSizeV200);
  EXPECT_EQ(StoredSize<RadioData>(FileVersion::V100), kRadioDataSizeV100);
}

// Puts a marker into one field and finds it at the expected offset of the stored form.
template <class R, class F>
size_t OffsetOfMarker(F rSet, FileVersion rVersion = FileVersion::V200) {
  // Both records are of the same type and stored with the same version, so the two byte strings
  // have the same length. The first differing byte is the field's first byte only while the
  // marker's first stored byte is nonzero.
  R blank{};
  std::vector<uint8_t> before = StoreRecord(blank, rVersion);
  R marked{};
  rSet(marked);
  std::vector<uint8_t> after = StoreRecord(marked, rVersion);
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) return i;
  // SIZE_MAX means the setter changed no stored byte.
  return SIZE_MAX;
}

TEST(Records, FieldOffsetsAndByteOrder) {
  struct Case { const char* name; size_t offset; size_t expected; };
  // The offsets follow from the sizes. In SignalData, DTMF (527) is followed by TwoTone (432) at
  // 959 for FiveTone, then 959 + 5817 = 6776 for Option, then 6879 for Scan and 6893 for Alert,
  // ending at 6906. In RadioData, the 100 comm book entries of 14 bytes run from 6910 to 8310. Ten
  // limit channels take 8311 to 9221, and two hyper blocks take 2 × 1166 = 2332 bytes, putting
  // TVChannels at 11553. Under V100 that is 2 × 620 less, which gives 10461.
  const Case cases[] = {
      {"ChannelCount", OffsetOfMarker<RadioData>([](RadioData& r) { r.ChannelCount = 1; }), 6908},
      {"CommBook", OffsetOfMarker<RadioData>([](RadioData& r) { r.CommBook[0].No = 1; }), 6910},
      {"FiveToneDecodeTime", OffsetOfMarker<RadioData>([](RadioData& r) { r.FiveToneDecodeTime = 1; }), 8310},
      {"LimitChannels", OffsetOfMarker<RadioData>([](RadioData& r) { r.LimitChannels[0].No = 1; }), 8311},
      {"HyperBlocks", OffsetOfMarker<RadioData>([](RadioData& r) { r.HyperBlocks[0].Channels1To6[0].No = 1; }), 9221},
      {"HyperSettings", OffsetOfMarker<RadioData>([](RadioData& r) { r.HyperBlocks[0].Settings[0] = 1; }), 9221 + 546},
      {"Hyper7To12", OffsetOfMarker<RadioData>([](RadioData& r) { r.HyperBlocks[0].Channels7To12[0].No = 1; }), 9221 + 620},
      {"TVChannels", OffsetOfMarker<RadioData>([](RadioData& r) { r.TVChannels[0].No = 1; }), 11553},
      {"TVChannels V100", OffsetOfMarker<RadioData>([](RadioData& r) { r.TVChannels[0].No = 1; }, FileVersion::V100), 10461},
      {"NoteData", OffsetOfMarker<RadioData>([](RadioData& r) { r.Notes.Notes[0].c[0] = 'A'; }), 13101},
      {"VfoExtra", OffsetOfMarker<RadioData>([](RadioData& r) { r.VfoExtra[0] = 1; }), 13231},
      {"BeepTone", OffsetOfMarker<RadioData>([](RadioData& r) { r.BeepTone = 1; }), 13235},
      {"ExtSpeaker", OffsetOfMarker<RadioData>([](RadioData& r) { r.ExtSpeaker = 1; }), 13237},
      {"RepPtt", OffsetOfMarker<RadioData>([](RadioData& r) { r.RepPtt = 1; }), 13239},
      {"TwoTone", OffsetOfMarker<SignalData>([](SignalData& r) { r.TwoTone.TonePair = 1; }), 527 + 4},
      {"FiveTone", OffsetOfMarker<SignalData>([](SignalData& r) { r.FiveTone.Byte0 = 1; }), 959},
      {"UserTones", OffsetOfMarker<FiveToneData>([](FiveToneData& r) { r.UserTones[0] = 1; }), 5785},
      {"PttIdBegin", OffsetOfMarker<FiveToneData>([](FiveToneData& r) { r.PttIdBegin.Empty = 1; }), 379},
      {"Codes", OffsetOfMarker<FiveToneData>([](FiveToneData& r) { r.Codes[1].Empty = 1; }), 485},
      {"Option", OffsetOfMarker<SignalData>([](SignalData& r) { r.Option.DisplayMode = 1; }), 6776},
      {"Scan", OffsetOfMarker<SignalData>([](SignalData& r) { r.Scan.Mode = 1; }), 6879},
      {"Alert", OffsetOfMarker<SignalData>([](SignalData& r) { r.Alert.AlarmType = 1; }), 6893},
      {"EmergencyChannel", OffsetOfMarker<AlertData>([](AlertData& r) { r.EmergencyChannel = 1; }), 7},
      {"Cycle", OffsetOfMarker<AlertData>([](AlertData& r) { r.Cycle = 1; }), 9},
      {"WelcomeText", OffsetOfMarker<OptionData>([](OptionData& r) { r.WelcomeText.c[0] = 'W'; }), 89},
      {"Scrambler1", OffsetOfMarker<OptionData>([](OptionData& r) { r.Scrambler1 = 1; }), 81},
      {"PowerOnPassword", OffsetOfMarker<OptionData>([](OptionData& r) { r.PowerOnPassword.c[0] = '1'; }), 70},
      {"DTMF SendTime", OffsetOfMarker<DTMFData>([](DTMFData& r) { r.SendTime = 1; }), 502},
      {"DTMF OwnID", OffsetOfMarker<DTMFData>([](DTMFData& r) { r.OwnID.c[0] = '1'; }), 506},
      {"DTMF SideTone", OffsetOfMarker<DTMFData>([](DTMFData& r) { r.SideTone = 1; }), 525},
      {"DTMF KillCode", OffsetOfMarker<DTMFData>([](DTMFData& r) { r.KillCode.Length = 1; }), 468 + 14},
      {"RxFre", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.RxFre.c[0] = '1'; }), 6},
      {"Name", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.Name.c[0] = 'A'; }), 24},
      {"StepIndex", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.StepIndex = 1; }), 31},
      {"ShiftDir", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.ShiftDir = 1; }), 47},
      {"En_CTCSS", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.En_CTCSS = 1; }), 65},
      {"DefCTCSS", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.DefCTCSS = 1; }), 87},
      {"Group", OffsetOfMarker<ChannelData>([](ChannelData& r) { r.Group = 1; }), 89},
      {"Book Name", OffsetOfMarker<CommBookEntry>([](CommBookEntry& r) { r.Name.c[0] = 'A'; }), 7},
      {"TV Fre", OffsetOfMarker<TVChannelData>([](TVChannelData& r) { r.Fre.c[0] = '1'; }), 4},
      {"NotesHead", OffsetOfMarker<NoteData>([](NoteData& r) { r.NotesHead = 1; }), 128},
      {"TwoTone Calls", OffsetOfMarker<TwoToneData>([](TwoToneData& r) { r.Calls[1].Free = 1; }), 24},
      {"TwoTone Call Name", OffsetOfMarker<TwoToneCall>([](TwoToneCall& r) { r.Name.c[0] = 'A'; }), 10},
      {"InfoCode Name", OffsetOfMarker<FiveToneInfoCode>([](FiveToneInfoCode& r) { r.Name.c[0] = 'A'; }), 15},
      {"FiveToneCode Name", OffsetOfMarker<FiveToneCode>([](FiveToneCode& r) { r.Name.c[0] = 'A'; }), 46},
  };
  for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;

  // Integers little-endian, Long little-endian, Byte×2 words as their raw bytes.
  ChannelData ch;
  // 0x1234 is stored low byte first: 0x34, then 0x12.
  ch.No = 0x1234;
  auto bytes = StoreRecord(ch);
  EXPECT_EQ(bytes[0], 0x34);
  EXPECT_EQ(bytes[1], 0x12);
  OptionData opt;
  // The four-byte value at offset 81 is stored as 4, 3, 2, 1.
  opt.Scrambler1 = 0x01020304;
  bytes = StoreRecord(opt);
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 81, bytes.begin() + 85)), (std::vector<uint8_t>{4, 3, 2, 1}));
  TwoToneData two;
  // A two-byte word is stored in the order its elements are held, 12 then 145, which read high
  // byte first is 12 × 256 + 145 = 3217.
  two.Freq1 = {12, 145};  // 3217 high byte first
  bytes = StoreRecord(two);
  EXPECT_EQ(bytes[0], 12);
  EXPECT_EQ(bytes[1], 145);
}

// The fixed seed gives the same bytes on every run. Any byte pattern, including values no radio
// would write, must load in full (the byte count returned equals the input size) and store back
// unchanged.
TEST(Records, RandomBytesRoundTripUnchanged) {
  std::mt19937 random(406);
  for (int round = 0; round < 20; ++round) {
    for (FileVersion version : {FileVersion::V200, FileVersion::V100}) {
      std::vector<uint8_t> bytes(version == FileVersion::V200 ? kRadioDataSizeV200 : kRadioDataSizeV100);
      for (uint8_t& b : bytes) b = uint8_t(random());
      RadioData data;
      EXPECT_EQ(LoadRecord(bytes.data(), bytes.size(), data, version), bytes.size());
      EXPECT_EQ(StoreRecord(data, version), bytes);
    }
  }
}

// 90 bytes is one short of a channel's 91.
TEST(Records, ShortBytesAreRefused) {
  std::vector<uint8_t> bytes(90);
  ChannelData ch;
  EXPECT_THROW(LoadRecord(bytes.data(), bytes.size(), ch), std::out_of_range);
}

// The name is a seven-character field padded with blanks, and Str drops the padding. An empty name
// stores a NUL and then six blanks, and a longer name is cut to seven characters.
TEST(Records, TextsArePaddedAndTrimmed) {
  ChannelData ch;
  ch.Name.Set("AB");
  EXPECT_EQ(ch.Name.Raw(), std::string("AB     "));
  EXPECT_EQ(ch.Name.Str(), "AB");
  ch.Name.Set("");
  EXPECT_EQ(ch.Name.Raw(), std::string("\0      ", 7));
  EXPECT_EQ(ch.Name.Str(), "");
  ch.Name.Set("ABCDEFGHIJ");
  EXPECT_EQ(ch.Name.Raw(), "ABCDEFG");
}

// In each of the blocks 0 and 1, numbers 1 to 6 map to Channels1To6 and 7 to 12 map to
// Channels7To12. So 7 is Channels7To12[0], 6 is Channels1To6[5] and 12 is Channels7To12[5]. A used
// channel needs its Used field set, not just a number.
TEST(Records, HyperChannelAccess) {
  gRadioData = RadioData{};
  ChannelData marked;
  marked.No = 7;
  marked.Used = 1;
  gRadioData.HyperBlocks[1].Channels7To12[0] = marked;
  gRadioData.HyperBlocks[1].Channels1To6[5].No = 6;
  EXPECT_EQ(GetHyperChannel(7, 1), marked);
  EXPECT_EQ(GetHyperChannel(6, 1).No, 6);
  EXPECT_TRUE(IsHyperChannelUsed(7, 1));
  EXPECT_FALSE(IsHyperChannelUsed(6, 1));
  const RadioData before = gRadioData;
  // Number 0, number 13 and block 2 have no place: reading one gives an empty record, and putting
  // one leaves the data as it was.
  for (auto [no, block] : {std::pair{0, 0}, {13, 1}, {1, 2}}) {
    EXPECT_EQ(GetHyperChannel(no, block), ChannelData{});
    EXPECT_FALSE(IsHyperChannelNo(no, block));
    PutHyperChannel(no, block, marked);
  }
  EXPECT_EQ(gRadioData, before);
  PutHyperChannel(12, 0, marked);
  EXPECT_EQ(gRadioData.HyperBlocks[0].Channels7To12[5], marked);
}

TEST(Records, DamagedChannelCountStaysWithinTheList) {
  // A count is held within 0 to kMaxChannels, so a negative count gives 0 and any count above the
  // limit gives the limit.
  for (auto [count, clamped] : {std::pair{-1, 0}, {0, 0}, {750, 750}, {kMaxChannels, kMaxChannels},
                                {kMaxChannels + 1, kMaxChannels}, {32767, kMaxChannels}})
    EXPECT_EQ(ClampedChannelCount(count), clamped) << count;
}

}  // namespace
}  // namespace tq
