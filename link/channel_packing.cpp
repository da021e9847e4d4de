#include "link/channel_packing.h"

#include <array>
#include <string>

#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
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

  std::array<uint8_t, kChannelRecordSize> record{};
  std::string rx = TrimNullStr(rChannel.RxFre.Raw());
  // The receive frequency as a text in MHz, when the stored digits are a frequency.
  const std::string rxMHz = AllDecimalDigits(rx) ? StoredToFreText(rx) : std::string();
  double mhz = 0;
  const bool isFrequency = ReadsAsNumber(rxMHz, mhz);

  uint8_t flag = 0;
  if (rSlot < kFlaggedSlots) {
    const int t = (isFrequency && IsTxFre(mhz)) ? 1 : 0;
    const long high =
        (15L - 8 * t - 4L * Bits(rChannel.Used, 1) - (3L - Bits(rChannel.ScanMode, 2))) * 16;
    const long low = (rChannel.Group >= 1 && rChannel.Group <= 10) ? rChannel.Group - 1 : 0xA;
    flag = PackByte(high + low);
  }

  if (rx.empty()) rx = "FFFFFFFF";
  PackFrequency(rx, &record[0]);
  PackFrequency(TrimNullStr(rChannel.OffsetFre.Raw()), &record[4]);
  record[8] = PackByte(rChannel.StepIndex);

  // Bit 8 of each DCS code travels in byte 9. Fields that share a byte are checked against
  // their width, so a damaged value from a file stops the write instead of setting its
  // neighbour's bits in the radio.
  const int16_t enHigh = int16_t(Bits(rChannel.En_CDCSS, 9) / 256);
  const int16_t deHigh = int16_t(Bits(rChannel.De_CDCSS, 9) / 256);
  record[9] = PackByte(Bits(rChannel.TxForbid, 1) + 2L * Bits(rChannel.Reverse, 1) +
                       4L * Bits(rChannel.WN, 2) + 16L * Bits(rChannel.En_DCSInvert, 1) +
                       32L * Bits(rChannel.De_DCSInvert, 1) + 64L * enHigh + 128L * deHigh);
  record[10] = PackByte(Bits(rChannel.ShiftDir, 2) + 4L * Bits(rChannel.Power, 2) +
                        16L * Bits(rChannel.AMFM, 1) + 32L * Bits(rChannel.AMFMAuto, 1) +
                        64L * Bits(rChannel.Compander, 1) + 128L * Bits(rChannel.TalkAround, 1));
  record[11] = PackByte(Bits(rChannel.En_CTC_Type, 2) + 4L * Bits(rChannel.De_CTC_Type, 2) +
                        16L * Bits(rChannel.DTMFCodeNo, 4));
  record[12] = PackByte(rChannel.En_CTCSS);
  record[13] = PackByte(rChannel.De_CTCSS);
  record[14] = PackByte(rChannel.En_CDCSS % 256);
  record[15] = PackByte(rChannel.De_CDCSS % 256);
  record[16] = PackByte(Bits(rChannel.BusyLock, 4) + 16L * Bits(rChannel.PTTID, 4));
  // The band index is that of the frequency in MHz, not of its stored digit text.
  record[17] = uint8_t(isFrequency ? BandIndexOfFre(rxMHz) : 4);
  record[18] = PackByte(rChannel.SqlMode);
  record[19] = PackByte(rChannel.OptSig);
  record[20] = PackByte(rChannel.TwoToneNo);
  record[21] = PackByte(rChannel.FiveToneNo);
  record[22] = PackByte(rChannel.Scramble);

  PutTextBytes(std::span(record).subspan(23, 7), rChannel.Name.Str(), 0x20);

  record[30] = PackByte(rChannel.DefCTCSS % 256);
  record[31] = PackByte(rChannel.DefCTCSS / 256);

  // Everything fits: the channel goes into its slot.
  rChannel.En_DCSHigh = enHigh;
  rChannel.De_DCSHigh = deHigh;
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
          const int slot = (first == 1 ? 760 : 772) + 6 * set + (n - first);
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

  const uint8_t* r = &gRadioImage[address];
  const std::string rx = FrequencyDigits(address);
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
  std::string offset = FrequencyDigits(address + 4);
  if (!AllDecimalDigits(offset)) offset = "00000000";
  channel.OffsetFre.Set(offset + NinthDigitOf(offset[7]));

  channel.StepIndex = r[8];
  channel.TxForbid = r[9] & 1;
  channel.Reverse = (r[9] >> 1) & 1;
  channel.WN = (r[9] & 12) / 4;
  channel.En_DCSInvert = (r[9] >> 4) & 1;
  channel.De_DCSInvert = (r[9] >> 5) & 1;
  channel.En_DCSHigh = (r[9] >> 6) & 1;
  channel.De_DCSHigh = (r[9] >> 7) & 1;
  channel.ShiftDir = r[10] & 3;
  channel.Power = (r[10] >> 2) & 3;
  channel.AMFM = (r[10] >> 4) & 1;
  channel.AMFMAuto = (r[10] >> 5) & 1;
  channel.Compander = (r[10] >> 6) & 1;
  channel.TalkAround = (r[10] >> 7) & 1;
  channel.En_CTC_Type = r[11] & 3;
  channel.De_CTC_Type = (r[11] >> 2) & 3;
  channel.DTMFCodeNo = r[11] >> 4;
  channel.En_CTCSS = r[12];
  channel.De_CTCSS = r[13];
  channel.En_CDCSS = int16_t(256 * channel.En_DCSHigh + r[14]);
  channel.De_CDCSS = int16_t(256 * channel.De_DCSHigh + r[15]);
  channel.BusyLock = r[16] & 15;
  channel.PTTID = r[16] >> 4;
  channel.SqlMode = r[18];
  channel.OptSig = r[19];
  channel.TwoToneNo = r[20];
  channel.FiveToneNo = r[21];
  channel.Scramble = r[22];
  channel.Name.Set(ImageText(address + 23, 7));
  // The own tone is an unsigned word; a value beyond the field's range is clamped.
  channel.DefCTCSS = ClampToInt16(ImageWord(address + 30));
  store();
}

void GetCommDataByFrequency() {
  gRadioData.ChannelCount = 0;
  auto decode = [](int rSlot, int& rScanMode, int& rGroup) {
    const uint8_t flag = gRadioImage[kChannelFlagBase + rSlot];
    rScanMode = (flag >> 4) & 3;
    rGroup = (flag & 0x0F) <= 9 ? (flag & 0x0F) + 1 : 0;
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
