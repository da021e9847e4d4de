#include "link/channel_packing.h"

#include <array>
#include <string>
#include <utility>

#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "link/channel_layout.h"
#include "link/pack_support.h"
#include "link/radio_image.h"

namespace tq {

namespace {

// The first 8 digits of a stored frequency as 4 bytes, two digits a byte.
void PackFrequency(const std::string& rText, uint8_t* rOut) {
  std::string text = rText;
  while (text.size() < 8) text += '0';
  for (int i = 0; i < 4; ++i) rOut[i] = HexPair(text, size_t(2 * i));
}

std::string FrequencyDigits(int rAddress) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += ByteToHex2(gRadioImage[rAddress + i]);
  return text;
}

int RecordAddressOfSlot(int rSlot) {
  if (rSlot >= 0 && rSlot < kFlaggedSlots) return kChannelRecordBase + kChannelRecordSize * rSlot;
  if (rSlot >= kHyperSlotFirst && rSlot < kAllSlots) return HyperSlotAddress(rSlot - kHyperSlotFirst);
  return -1;
}

}  // namespace

char NinthDigitOf(char rEighthDigit) {
  switch (rEighthDigit) {
    case '2': return '5';
    case '3': return '3';
    case '6': return '6';
    case '7': return '5';
    default: return '0';
  }
}

void SetCommDataByChannel(int rSlot, ChannelData& rChannel) {
  const int address = RecordAddressOfSlot(rSlot);
  if (address < 0) return;

  std::string rx = TrimNullStr(rChannel.RxFre.Raw());
  // The receive frequency as a text in MHz, when the stored digits are a frequency.
  const std::string rxMHz = AllDecimalDigits(rx) ? StoredToFreText(rx) : std::string();
  double mhz = 0;
  const bool isFrequency = ReadsAsNumber(rxMHz, mhz);

  // Hand code, pack only: the flag byte's transmit bit and the band index come from the
  // receive frequency in MHz, which the unpacker never reads back; the frequencies go out as
  // 8 of their 9 digits, which the unpacker completes by a rule of its own.
  uint8_t flag = 0;
  if (rSlot < kFlaggedSlots) {
    const int t = (isFrequency && IsTxFre(mhz)) ? 1 : 0;
    const long high =
        (15L - 8 * t - 4L * Bits(rChannel.Used, 1) - (3L - Bits(rChannel.ScanMode, 2))) * 16;
    const long low = GroupByte::ToByte(rChannel.Group);
    flag = PackByte(high + low);
  }
  std::array<uint8_t, kChannelRecordSize> record{};
  if (rx.empty()) rx = "FFFFFFFF";
  PackFrequency(rx, &record[kRecordRxFre]);
  PackFrequency(TrimNullStr(rChannel.OffsetFre.Raw()), &record[kRecordOffsetFre]);
  // The band index is that of the frequency in MHz, not of its stored digit text.
  record[kRecordBandIndex] = uint8_t(isFrequency ? BandIndexOfFre(rxMHz) : 4);

  // Bit 8 of each DCS code travels in byte 9 as En_DCSHigh / De_DCSHigh. Fields that share a
  // byte are checked against their width, so a damaged value from a file stops the write
  // instead of setting its neighbour's bits in the radio.
  ChannelData channel = rChannel;
  channel.En_DCSHigh = int16_t(Bits(channel.En_CDCSS, 9) / 256);
  channel.De_DCSHigh = int16_t(Bits(channel.De_CDCSS, 9) / 256);
  PackWalk walk{std::span(record)};
  ChannelRecordFields(std::as_const(channel), walk);

  // Everything fits: the channel goes into its slot.
  rChannel.En_DCSHigh = channel.En_DCSHigh;
  rChannel.De_DCSHigh = channel.De_DCSHigh;
  if (rSlot < kFlaggedSlots) gRadioImage[kChannelFlagBase + rSlot] = flag;
  std::copy(record.begin(), record.end(), gRadioImage.begin() + address);
}

bool SetCommDataByFrequency() {
  return RunPacker("SetCommDataByFrequency", [] {
    const int count = gRadioData.ChannelCount;
    if (count < 0 || count > kMaxChannels) throw PackError("channel count outside the list");
    for (int i = 0; i < count; ++i) {
      ChannelData& channel = gChannels[i];
      if (channel.No < 1 || channel.No > kMaxChannels) throw PackError("channel number outside 1..758");
      if (channel.No <= kShownChannels) SetCommDataByChannel(channel.No - 1, channel);
    }
    for (ChannelData& limit : gRadioData.LimitChannels) {
      if (limit.Used != 1) continue;
      if (limit.No < 1 || limit.No > 10) throw PackError("limit channel number outside 1..10");
      SetCommDataByChannel(kLimitSlotFirst - 1 + limit.No, limit);
    }
    for (int first : {1, 7}) {
      for (int set = 0; set < 2; ++set) {
        for (int n = first; n < first + 6; ++n) {
          ChannelData channel = GetHyperChannel(n, set);
          if (channel.Used != 1) continue;
          const int slot = kHyperSlotFirst + (first == 1 ? 0 : 12) + 6 * set + (n - first);
          SetCommDataByChannel(slot, channel);
          PutHyperChannel(n, set, channel);
        }
      }
    }
  });
}

void GetCommDataByChannel(int rNumber, int rScanMode, int rListKind, int rGroup) {
  const ListKind kind = ListKind(rListKind);
  // The limit channels stand in slots 751..760; their list numbers them 1..10.
  const int no = kind == ListKind::kLimit ? rNumber - kShownChannels : rNumber;
  const int address = IsHyperList(kind) ? HyperChannelAddress(rNumber, HyperSetOf(kind))
                                        : kChannelRecordBase + kChannelRecordSize * (rNumber - 1);
  if (!HasListPlace(kind, no) || address < 0) return;
  ChannelData channel = ListRecord(kind, no);
  channel.No = int16_t(no);
  auto store = [&] { PutListChannel(kind, no, channel); };

  // Hand code, unpack only: the frequencies come back with the ninth digit the radio does
  // not keep, and a record without a receive frequency is no channel.
  const std::string rx = FrequencyDigits(address + kRecordRxFre);
  // A hyper record that was never packed holds zeros: that channel is not in use.
  const bool unusedHyper = IsHyperList(kind) && rx == "00000000";
  if (!AllDecimalDigits(rx) || unusedHyper) {
    channel.Used = 0;
    store();
    return;
  }
  channel.Used = 1;
  channel.ScanMode = int16_t(rScanMode);
  channel.Group = int16_t(rGroup);
  channel.RxFre.Set(rx + NinthDigitOf(rx[7]));
  std::string offset = FrequencyDigits(address + kRecordOffsetFre);
  if (!AllDecimalDigits(offset)) offset = "00000000";
  channel.OffsetFre.Set(offset + NinthDigitOf(offset[7]));

  UnpackWalk walk{std::span<const uint8_t>(&gRadioImage[size_t(address)], kChannelRecordSize)};
  ChannelRecordFields(channel, walk);
  // Bit 8 of each DCS code came in byte 9.
  channel.En_CDCSS = int16_t(256 * channel.En_DCSHigh + channel.En_CDCSS);
  channel.De_CDCSS = int16_t(256 * channel.De_DCSHigh + channel.De_CDCSS);
  store();
}

void GetCommDataByFrequency() {
  gRadioData.ChannelCount = 0;
  auto decode = [](int rSlot, int& rScanMode, int& rGroup) {
    const uint8_t flag = gRadioImage[kChannelFlagBase + rSlot];
    rScanMode = (flag >> 4) & 3;
    rGroup = int(GroupByte::FromByte(flag & 0x0F));
    return (flag & 0x40) == 0;
  };
  for (int s = 0; s < kNormalSlots; ++s) {
    int scanMode = 0, group = 0;
    if (decode(s, scanMode, group)) GetCommDataByChannel(s + 1, scanMode, 0, group);
  }
  for (int i = 0; i < 10; ++i) {
    int scanMode = 0, group = 0;
    if (decode(kLimitSlotFirst + i, scanMode, group))
      GetCommDataByChannel(751 + i, scanMode, 1, group);
    else
      gRadioData.LimitChannels[i].Used = 0;
  }
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 6; ++n) GetCommDataByChannel(n, 1, set + 2, 0);
  if (gDataVersion != "V100") {
    for (int set = 0; set < 2; ++set)
      for (int n = 7; n <= 12; ++n) GetCommDataByChannel(n, 1, set + 2, 0);
  } else {
    InitHyperChannel7To12Defaults();
  }
}

}  // namespace tq
