/*
 * Reads and writes channels by row number in whichever list gEditType selects: 0 is the normal
 * channel array, 1 the ten limit channels, and 2 and 3 hyper sets 0 and 1. A read only yields a
 * channel whose Used is 1. A write stamps the row number and Used = 1 on a copy before storing it.
 * Normal channels are not indexed by number: FindChannelSlot locates them, and new ones are
 * appended at ChannelCount. FitChannelToRow rebuilds the frequency fields from their texts, using
 * the row's rules.
 */
#include "main_window/shown_list.h"

#include "core/channel_list.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"

namespace tq {

bool GetShownChannel(int rNo, ChannelData& rChannel) {
  switch (gEditType) {
    case 0: {
      int slot = FindChannelSlot(rNo);
      // A negative slot means no normal channel carries this number.
      if (slot < 0 || gChannels[size_t(slot)].Used != 1) return false;
      rChannel = gChannels[size_t(slot)];
      return true;
    }
    case 1:
      // Limit rows 1 to 10 map to LimitChannels indices 0 to 9; row 3, for example, reads index 2.
      if (rNo < 1 || rNo > 10 || gRadioData.LimitChannels[size_t(rNo - 1)].Used != 1) return false;
      rChannel = gRadioData.LimitChannels[size_t(rNo - 1)];
      return true;
    case 2:
    case 3:
      if (!IsHyperChannelUsed(rNo, gEditType - 2)) return false;
      rChannel = GetHyperChannel(rNo, gEditType - 2);
      return true;
    default:
      return false;
  }
}

bool PutShownChannel(int rNo, const ChannelData& rChannel) {
  ChannelData c = rChannel;
  c.No = int16_t(rNo);
  // The stored copy always carries the row number and Used = 1, whatever rChannel held, so a later
  // GetShownChannel finds it.
  c.Used = 1;
  switch (gEditType) {
    case 0: {
      if (rNo < 1 || rNo > 750) return false;
      int slot = FindChannelSlot(rNo);
      // An existing number is overwritten in place, so a number never occupies two slots.
      if (slot >= 0) {
        gChannels[size_t(slot)] = c;
        return true;
      }
      // A new number goes after the last counted slot, and ChannelCount grows by one; the write is
      // refused once kMaxChannels is reached.
      int count = gRadioData.ChannelCount;
      if (count < 0 || count >= kMaxChannels) return false;
      gChannels[size_t(count)] = c;
      gRadioData.ChannelCount = int16_t(count + 1);
      return true;
    }
    case 1:
      if (rNo < 1 || rNo > 10) return false;
      gRadioData.LimitChannels[size_t(rNo - 1)] = c;
      return true;
    case 2:
    case 3:
      // The row only has to exist in the set, not be used as GetShownChannel requires.
      if (!IsHyperChannelNo(rNo, gEditType - 2)) return false;
      PutHyperChannel(rNo, gEditType - 2, c);
      return true;
    default:
      return false;
  }
}

int GetShownChannelTone(int rNo, std::string_view rKey) {
  ChannelData c;
  return GetShownChannel(rNo, c) ? ChannelToneValue(c, rKey) : 0;
}

int BandDomainOf(int rListType, int rNo) {
  return rListType == 2 || rListType == 3 ? HyperBandOf(rNo) : 0;
}

ChannelData FitChannelToRow(ChannelData rChannel, int rListType, int rNo) {
  std::string rx = StoredToFreText(rChannel.RxFre.Raw());
  if (rx.empty()) return rChannel;
  // The old offset is read before the receive text is reformatted, so CalcOffset weighs it against
  // the new receive frequency.
  std::string offset = StoredToOffsetText(rChannel.OffsetFre.Raw());
  rx = FormatRxFre(rx, 1, rListType, rNo);
  rChannel.RxFre.Set(FreTextToStored(rx));
  rChannel.OffsetFre.Set(FreTextToStored(CalcOffset(offset, rx, rChannel.ShiftDir, 1, rListType, rNo)));
  rChannel.WN = int16_t(WNInAmateurBand(rx, rChannel.WN));
  return rChannel;
}

}  // namespace tq
