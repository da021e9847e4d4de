/*
 * Plans which 16-byte blocks an exchange moves. A list of skipped address ranges is built from the
 * image's bitmaps and channel flags for a read, or from the data model for a write.
 * GetNextCommAddress jumps over a range, and CountCommBlocks gives the block total used for
 * progress. InitReadSpeed or InitWriteSpeed must run first, since they empty the list before
 * building it.
 */
#include "link/transfer_plan.h"

#include "core/radio_data.h"
#include "link/frames.h"
#include "link/radio_image.h"

namespace tq {

// The starts fill the first kMaxSkipRanges entries and the inclusive ends fill the rest.
std::array<int32_t, 2 * kMaxSkipRanges> gSkipList{};
int16_t gSkipCount = 0;
int16_t gCommBlockCount = 0;
int16_t gCommBlockTotal = 0;

namespace {
int32_t& RangeStart(int k) { return gSkipList[k]; }
int32_t& RangeEnd(int k) { return gSkipList[kMaxSkipRanges + k]; }
bool BitSet(int rBase, int rIndex) { return (gRadioImage[rBase + rIndex / 8] >> (rIndex % 8)) & 1; }
}  // namespace

void AddSkipRange(int32_t rStart, int32_t rLength) {
  // A range that starts right after the last one extends it, even when the list is full:
  // 0x100..0x11F plus 32 bytes at 0x120 becomes 0x100..0x13F.
  if (gSkipCount > 0 && rStart == RangeEnd(gSkipCount - 1) + 1) {
    RangeEnd(gSkipCount - 1) = rStart + rLength - 1;
    return;
  }
  // A new range beyond the capacity is dropped, so those bytes are still exchanged.
  if (gSkipCount >= kMaxSkipRanges) return;
  RangeStart(gSkipCount) = rStart;
  RangeEnd(gSkipCount) = rStart + rLength - 1;
  ++gSkipCount;
}

int32_t GetNextCommAddress(int32_t rAddress) {
  for (int k = 0; k < gSkipCount; ++k)
    if (RangeStart(k) <= rAddress && rAddress <= RangeEnd(k)) return RangeEnd(k) + 1;
  return rAddress;
}

int32_t CountCommBlocks(int32_t rStart, int32_t rEnd) {
  // Counts the blocks from rStart to rEnd inclusive, less the whole blocks of each range; a
  // 32-byte range removes 2.
  int32_t count = (rEnd - rStart) / 16 + 1;
  for (int k = 0; k < gSkipCount; ++k) count -= (RangeEnd(k) - RangeStart(k) + 1) / 16;
  return count;
}

void BuildReadSkipList() {
  for (int n = 0; n < 24; ++n)
    if (BitSet(kTwoToneFreeBitmap, n)) AddSkipRange(kTwoToneCalls + kTwoToneCallSize * n, kTwoToneCallSize);
  for (int n = 0; n < 100; ++n)
    if (BitSet(kFiveToneEmptyBitmap, n)) AddSkipRange(kListCodes + kListCodeSize * n, kListCodeSize);
  for (int s = 0; s < kFlaggedSlots; ++s)
    if (gRadioImage[kChannelFlagBase + s] & 0x40) AddSkipRange(kChannelRecordBase + 32 * s, 32);
}

void BuildWriteSkipList() {
  const SignalData& signal = gRadioData.Signal;
  for (int n = 1; n <= 24; ++n)
    if (signal.TwoTone.Calls[n].Free != 0) AddSkipRange(kTwoToneCalls + kTwoToneCallSize * (n - 1), kTwoToneCallSize);
  for (int n = 1; n <= 100; ++n)
    if (signal.FiveTone.Codes[n].Empty != 0) AddSkipRange(kListCodes + kListCodeSize * (n - 1), kListCodeSize);

  std::array<bool, kMaxChannels> used{};
  const int count = ClampedChannelCount(gRadioData.ChannelCount);
  for (int i = 0; i < count; ++i) {
    const int no = gChannels[i].No;
    if (no >= 1 && no <= kMaxChannels) used[no - 1] = true;
  }
  for (int s = 0; s < kNormalSlots; ++s)
    if (!used[s]) AddSkipRange(kChannelRecordBase + 32 * s, 32);
  for (int i = 0; i < 10; ++i)
    if (gRadioData.LimitChannels[i].Used == 0) AddSkipRange(kChannelRecordBase + 32 * (kLimitSlotFirst + i), 32);
}

void InitReadSpeed(bool rBuild) {
  // Emptied first, so ranges from an earlier exchange do not carry over.
  gSkipCount = 0;
  gCommBlockCount = 0;
  if (rBuild) {
    BuildReadSkipList();
    gCommBlockTotal = int16_t(CountCommBlocks(kReadSecondPhase, kLastBlockAddress));
  } else {
    // Without a skip list, the total is fixed at 136 blocks.
    gCommBlockTotal = 2160 / 16 + 1;
  }
}

void InitWriteSpeed() {
  gCommBlockCount = 0;
  gSkipCount = 0;
  BuildWriteSkipList();
  gCommBlockTotal = int16_t(CountCommBlocks(kWriteStart, kLastBlockAddress));
}

}  // namespace tq
