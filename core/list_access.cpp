/*
 * Carries out the list operations by kind over the global radio data. StoredRecord is the one
 * place that turns a kind and number into a record: a search of gChannels for the normal list, a
 * fixed index into LimitChannels, or one of two six-entry arrays of a hyper block; every read,
 * store and delete starts there. PutListChannel stores in place or appends to the normal list, and
 * DeleteListChannel closes its gaps, both keeping ChannelCount in step. The Shown functions apply
 * the same operations to the list gEditType selects.
 */
#include "core/list_access.h"

#include "core/channel_list.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"

namespace tq {
namespace {

constexpr int kLimitChannels = 10;
constexpr int kHyperChannels = 12;

// Loops over gChannels take the count through ClampedChannelCount rather than ChannelCount as
// stored.
int NormalCount() { return ClampedChannelCount(gRadioData.ChannelCount); }

// The stored record of channel rNo wherever the list keeps it; null when it has no place
// there (or, for the normal list, when no entry has that number).
ChannelData* StoredRecord(ListKind rKind, int rNo) {
  switch (rKind) {
    case ListKind::kNormal: {
      if (!HasListPlace(rKind, rNo)) return nullptr;
      // A negative slot means no entry carries rNo.
      int slot = FindChannelSlot(rNo);
      return slot < 0 ? nullptr : &gChannels[size_t(slot)];
    }
    case ListKind::kLimit:
      // Limit channel n sits at index n-1: channel 1 at 0, channel 10 at 9.
      return HasListPlace(rKind, rNo) ? &gRadioData.LimitChannels[size_t(rNo - 1)] : nullptr;
    case ListKind::kHyper1:
    case ListKind::kHyper2: {
      if (!HasListPlace(rKind, rNo)) return nullptr;
      HyperBlock& block = gRadioData.HyperBlocks[size_t(HyperSetOf(rKind))];
      // Channel 8, for example, is index 1 of Channels7To12.
      return rNo <= 6 ? &block.Channels1To6[size_t(rNo - 1)] : &block.Channels7To12[size_t(rNo - 7)];
    }
  }
  // Reached only for a kind outside the enum, which keeps no record.
  return nullptr;
}

}  // namespace

ListKind ShownListKind() { return ListKind(gEditType); }

bool IsHyperList(ListKind rKind) { return rKind == ListKind::kHyper1 || rKind == ListKind::kHyper2; }

// kHyper1 (2) gives block 0 and kHyper2 (3) block 1.
int HyperSetOf(ListKind rKind) { return IsHyperList(rKind) ? int(rKind) - int(ListKind::kHyper1) : -1; }

bool IsListKind(int rValue) { return rValue >= int(ListKind::kNormal) && rValue <= int(ListKind::kHyper2); }

int ListPlaces(ListKind rKind) {
  switch (rKind) {
    case ListKind::kNormal: return kShownChannels;
    case ListKind::kLimit: return kLimitChannels;
    case ListKind::kHyper1:
    case ListKind::kHyper2: return kHyperChannels;
  }
  return 0;
}

int ListNumbers(ListKind rKind) { return rKind == ListKind::kNormal ? kMaxChannels : ListPlaces(rKind); }

std::string ListRowLabel(ListKind rKind, int rNo) {
  if (!HasListPlace(rKind, rNo)) return "";
  if (IsHyperList(rKind)) return HyperChannelLabel(rNo);
  // The limit channels pair up as lower and upper edges of five ranges.
  if (rKind == ListKind::kLimit) return (rNo % 2 ? "L" : "U") + std::to_string((rNo + 1) / 2);
  return std::to_string(rNo);
}

bool HasListPlace(ListKind rKind, int rNo) { return rNo >= 1 && rNo <= ListPlaces(rKind); }

bool GetListChannel(ListKind rKind, int rNo, ChannelData& rChannel) {
  const ChannelData* stored = StoredRecord(rKind, rNo);
  // A stored record with Used other than 1 reads as absent.
  if (!stored || stored->Used != 1) return false;
  rChannel = *stored;
  return true;
}

ChannelData ListRecord(ListKind rKind, int rNo) {
  const ChannelData* stored = StoredRecord(rKind, rNo);
  return stored ? *stored : ChannelData{};
}

bool ListChannelExists(ListKind rKind, int rNo) {
  ChannelData unused;
  return GetListChannel(rKind, rNo, unused);
}

bool PutListChannel(ListKind rKind, int rNo, const ChannelData& rChannel) {
  if (!HasListPlace(rKind, rNo)) return false;
  ChannelData c = rChannel;
  // The number is set to rNo so a record always agrees with the place it is stored in.
  c.No = int16_t(rNo);
  if (ChannelData* stored = StoredRecord(rKind, rNo)) {
    *stored = c;
    return true;
  }
  // Only the normal list has numbers without a record: the channel is appended.
  const int count = gRadioData.ChannelCount;
  // Appends only a record in use, and only to a count that is neither negative nor full; otherwise
  // nothing changes.
  if (rKind != ListKind::kNormal || c.Used != 1 || count < 0 || count >= kMaxChannels) return false;
  gChannels[size_t(count)] = c;
  gRadioData.ChannelCount = int16_t(count + 1);
  return true;
}

bool DeleteListChannel(ListKind rKind, int rNo) {
  if (IsHyperList(rKind) || !HasListPlace(rKind, rNo)) return false;
  if (rKind == ListKind::kLimit) {
    gRadioData.LimitChannels[size_t(rNo - 1)].Used = 0;
    return true;
  }
  int slot = FindChannelSlot(rNo);
  // A normal number without an entry counts as deleted already.
  if (slot < 0) return true;
  const int count = NormalCount();
  // Later entries shift down one, keeping list order; the old last entry stays in memory but past
  // the new count.
  for (int i = slot; i + 1 < count; ++i) gChannels[size_t(i)] = gChannels[size_t(i + 1)];
  gRadioData.ChannelCount = int16_t(count - 1);
  return true;
}

void ForEachUsedChannel(ListKind rKind, const std::function<void(int rNo, const ChannelData&)>& rVisit) {
  if (rKind == ListKind::kNormal) {
    // A copy per entry: the visitor may change the list.
    for (int i = 0; i < NormalCount(); ++i) {
      const ChannelData c = gChannels[size_t(i)];
      // Normal channels are reported with the number their record carries, the other lists with
      // their place number.
      if (c.Used == 1) rVisit(c.No, c);
    }
    return;
  }
  // Walks places from 1 until HasListPlace fails, so a damaged kind visits nothing.
  for (int n = 1; HasListPlace(rKind, n); ++n) {
    ChannelData c;
    if (GetListChannel(rKind, n, c)) rVisit(n, c);
  }
}

int BandDomainOf(ListKind rKind, int rNo) { return IsHyperList(rKind) ? HyperBandOf(rNo) : 0; }

ChannelData FitChannelToRow(ChannelData rChannel, ListKind rKind, int rNo) {
  std::string rx = StoredToFreText(rChannel.RxFre.Raw());
  // A channel whose receive frequency gives no text comes back unchanged.
  if (rx.empty()) return rChannel;
  const int listType = int(rKind);
  // The offset is read before the receive text is refitted, then CalcOffset works it out again
  // against the fitted receive text.
  std::string offset = StoredToOffsetText(rChannel.OffsetFre.Raw());
  rx = FormatRxFre(rx, 1, listType, rNo);
  rChannel.RxFre.Set(FreTextToStored(rx));
  rChannel.OffsetFre.Set(FreTextToStored(CalcOffset(offset, rx, rChannel.ShiftDir, 1, listType, rNo)));
  rChannel.WN = int16_t(WNInAmateurBand(rx, rChannel.WN));
  return rChannel;
}

bool GetShownChannel(int rNo, ChannelData& rChannel) { return GetListChannel(ShownListKind(), rNo, rChannel); }

bool PutShownChannel(int rNo, const ChannelData& rChannel) {
  ChannelData c = rChannel;
  c.Used = 1;
  return PutListChannel(ShownListKind(), rNo, c);
}

int GetShownChannelTone(int rNo, std::string_view rKey) {
  ChannelData c;
  return GetShownChannel(rNo, c) ? ChannelToneValue(c, rKey) : 0;
}

}  // namespace tq
