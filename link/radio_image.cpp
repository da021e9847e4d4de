/*
 * Holds the image that every packer and exchange works on, presets it, and computes hyper channel
 * record addresses from a channel number and set.
 */
#include "link/radio_image.h"

#include <algorithm>

namespace tq {

std::array<uint8_t, kRadioImageSize> gRadioImage{};

void InitCommData() {
  auto fill = [](int rFirst, int rLast, uint8_t rValue) {
    std::fill(gRadioImage.begin() + rFirst, gRadioImage.begin() + rLast + 1, rValue);
  };
  fill(kKeptBytes, kChannelFlagBase - 1, 0x00);
  fill(kChannelFlagBase, kChannelFlagBlockEnd, 0xFF);
  fill(kChannelFlagBlockEnd + 1, kRadioImageSize - 1, 0x00);
  // Runs last, so the bitmap bytes end as FF inside the range the previous fill just zeroed.
  fill(kFiveToneEmptyBitmap, kBitmapBlockEnd, 0xFF);
}

int HyperChannelAddress(int rNo, int rSet) {
  if ((rSet != 0 && rSet != 1) || rNo < 1 || rNo > 12) return -1;
  if (rNo <= 6) return kHyperChannels1To6[rSet] + kChannelRecordSize * (rNo - 1);
  if (rNo <= 10) return kHyperChannels7To10[rSet] + kChannelRecordSize * (rNo - 7);
  return kHyperChannels11To12[rSet] + kChannelRecordSize * (rNo - 11);
}

int HyperSlotAddress(int rHyperSlot) {
  if (rHyperSlot < 0 || rHyperSlot > 23) return -1;
  // Slot 13 gives group 2, offset 1, set 0 and channel 8, the second record after
  // kHyperChannels7To10[0].
  const int group = rHyperSlot / 6;  // 0: set 1 ch 1-6, 1: set 2 ch 1-6, 2: set 1 ch 7-12, 3: set 2 ch 7-12
  const int offset = rHyperSlot % 6;
  const int set = group % 2;
  const int no = (group < 2 ? 1 : 7) + offset;
  return HyperChannelAddress(no, set);
}

}  // namespace tq
