// The skip list of empty records and the block counts of a transfer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/radio_data.h"
#include "link/image_fixture.h"
#include "link/radio_image.h"
#include "link/transfer_plan.h"

namespace tq::test {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Pairs the skip list into (first, last) addresses: starts sit in the first kMaxSkipRanges entries
// of gSkipList and ends kMaxSkipRanges further on; both ends are inclusive.
Ranges SkipRanges() {
  Ranges ranges;
  for (int k = 0; k < gSkipCount; ++k) ranges.push_back({gSkipList[size_t(k)], gSkipList[size_t(kMaxSkipRanges + k)]});
  return ranges;
}

class TransferPlanTest : public ImageTest {
 protected:
  // A read image whose flags and bitmaps say: every call free, every code empty, every slot empty.
  void EmptyRadio() {
    InitCommData();
    for (int s = 0; s < kFlaggedSlots; ++s) gRadioImage[0x0100 + s] = 0x5A;  // bit 6 set
  }
};

TEST_F(TransferPlanTest, ReadOfAnEmptyRadio) {
  EmptyRadio();
  InitReadSpeed(false);
  EXPECT_EQ(gSkipCount, 0);
  EXPECT_EQ(gCommBlockTotal, 136);
  InitReadSpeed(true);
  EXPECT_EQ(SkipRanges(), (Ranges{{0x0B00, 0x0C7F}, {0x0D00, 0x197F}, {0x2000, 0x7EFF}}));
  // Each range takes its length in 16-byte blocks off the 1910: 0x180/16 = 24, 0xC80/16 = 200 and
  // 0x5F00/16 = 1520.
  EXPECT_EQ(gCommBlockTotal, 1910 - 24 - 200 - 1520);
  EXPECT_EQ(gCommBlockCount, 0);
}

TEST_F(TransferPlanTest, ReadWithChannels1And3) {
  EmptyRadio();
  gRadioImage[0x0100] = 0x10;
  gRadioImage[0x0102] = 0x10;
  InitReadSpeed(true);
  const Ranges ranges = SkipRanges();
  ASSERT_EQ(ranges.size(), 4u);
  // Channel slots are 32 bytes from 0x2000, so channels 1 and 3 keep 0x2000-0x201F and
  // 0x2040-0x205F, and the empty slot 2 between them stays skipped.
  EXPECT_EQ(ranges[2], (std::pair<int, int>{0x2020, 0x203F}));
  EXPECT_EQ(ranges[3], (std::pair<int, int>{0x2060, 0x7EFF}));
  struct Case {
    int from, next;
  };
  // An address outside every range comes back unchanged; one inside a range, even mid-range like
  // 0x2030, jumps to one past its end.
  for (const Case& c : {Case{0x2010, 0x2010}, Case{0x2020, 0x2040}, Case{0x2030, 0x2040}, Case{0x2050, 0x2050},
                        Case{0x2060, 0x7F00}, Case{0x0B00, 0x0C80}, Case{0x0C80, 0x0C80}, Case{0x7F00, 0x7F00}}) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(GetNextCommAddress(c.from), c.next);
  }
}

TEST_F(TransferPlanTest, EveryOtherSlotEmptyGivesOneRangePerSlot) {
  EmptyRadio();
  // Every empty slot now lies between two used ones, so no ranges merge; with the bytes at 0x0880
  // cleared, the list starts with slot 2's range.
  for (int s = 0; s < kFlaggedSlots; s += 2) gRadioImage[0x0100 + s] = 0x00;
  gRadioImage[0x088D] = gRadioImage[0x088E] = gRadioImage[0x088F] = 0;
  for (int i = 0; i < 13; ++i) gRadioImage[0x0880 + i] = 0;
  InitReadSpeed(true);
  EXPECT_EQ(gSkipCount, 380);
  EXPECT_EQ(SkipRanges().front(), (std::pair<int, int>{0x2020, 0x203F}));
}

TEST_F(TransferPlanTest, WriteFromTheDataModel) {
  TwoToneData& two = gRadioData.Signal.TwoTone;
  FiveToneData& five = gRadioData.Signal.FiveTone;
  for (auto& call : two.Calls.items) call.Free = 0;
  for (auto& code : five.Codes.items) code.Empty = 0;
  two.Calls[24].Free = 1;
  five.Codes[1].Empty = 1;
  for (int i = 0; i < 10; ++i) gRadioData.LimitChannels[size_t(i)].Used = 1;
  gRadioData.ChannelCount = 0;
  InitWriteSpeed();
  // No channels at all: every normal slot skipped, the flag bytes still sent.
  EXPECT_EQ(SkipRanges(), (Ranges{{0x0C70, 0x0C7F}, {0x0D00, 0x0D1F}, {0x2000, 0x7DBF}}));
  // 0x0C70-0x0C7F is 1 block, 0x0D00-0x0D1F is 2, and 0x2000-0x7DBF is 0x5DC0/16 = 1500.
  EXPECT_EQ(gCommBlockTotal, 2032 - 1 - 2 - 1500);
  EXPECT_EQ(GetNextCommAddress(0x0100), 0x0100);

  gRadioData.ChannelCount = 3;
  gChannels[0] = PlainChannel(750, "014500000");
  gChannels[1] = PlainChannel(2, "014500000");
  gChannels[2] = PlainChannel(0, "014500000");  // a number outside the list is ignored
  gRadioData.LimitChannels[9].Used = 0;
  InitWriteSpeed();
  const Ranges ranges = SkipRanges();
  EXPECT_EQ(ranges[2], (std::pair<int, int>{0x2000, 0x201F}));
  // Channel 750's slot at 0x7DA0 is kept; the last range is the 32 bytes of limit channel 10, just
  // marked unused.
  EXPECT_EQ(ranges[3], (std::pair<int, int>{0x2040, 0x7D9F}));
  EXPECT_EQ(ranges[4], (std::pair<int, int>{0x7EE0, 0x7EFF}));
}

TEST_F(TransferPlanTest, AddAndCount) {
  gSkipCount = 0;
  AddSkipRange(0x2000, 32);
  // It starts where the first range ends, so the two become one.
  AddSkipRange(0x2020, 32);  // merged
  AddSkipRange(0x2060, 16);
  EXPECT_EQ(SkipRanges(), (Ranges{{0x2000, 0x203F}, {0x2060, 0x206F}}));
  // Blocks from 0x2000 through the one at 0x20F0 make 16; the merged range covers 4 and the second
  // 1.
  EXPECT_EQ(CountCommBlocks(0x2000, 0x20F0), 16 - 4 - 1);
  // The list never grows beyond its room.
  gSkipCount = 0;
  // Starts 64 apart leave gaps, so none merge and the count stops at the list's room.
  for (int k = 0; k < 600; ++k) AddSkipRange(0x2000 + 64 * k, 32);
  EXPECT_EQ(gSkipCount, kMaxSkipRanges);
}

}  // namespace
}  // namespace tq::test
