/*
 * Works on the normal channel list gChannels, bounded by gRadioData.ChannelCount, and on whichever
 * list the grid currently shows. Look-ups scan gChannels by channel number and fall back to the
 * last entry. Edits go through the list-access calls: check for a place, get a copy of the record,
 * change its fields and put it back. The clipboard holds one whole record. The repair functions
 * re-point stored references after the list changes. Those references are zero-based, so the
 * channel they name is the stored value plus one.
 */
#include "core/channel_list.h"

#include <cmath>

#include "core/defaults.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

// Every loop here is bounded by this clamped count, not by the raw stored ChannelCount.
int Count() { return ClampedChannelCount(gRadioData.ChannelCount); }

// The result of ReadsAsNumber is ignored; value starts at 0.
double Mhz(const std::string& rText) {
  double value = 0;
  ReadsAsNumber(rText, value);
  return value;
}

// Sets rShiftDir and the offset text from a receive and a transmit text: 0 when equal,
// 1 when the receive frequency is above, 2 when below.
std::string ShiftFrom(const std::string& rRx, const std::string& rTx, int16_t& rShiftDir) {
  double rx = Mhz(rRx), tx = Mhz(rTx);
  // Both sides are rounded to whole 10 Hz steps before they are compared, so float noise cannot
  // make equal texts differ. Receive 145.00000 and transmit 145.60000 give a difference of 60000,
  // so the direction is 2 and the offset text is "0.60000".
  int64_t difference = RoundHalfEven(tx * 100000) - RoundHalfEven(rx * 100000);
  rShiftDir = int16_t(difference == 0 ? 0 : difference < 0 ? 1 : 2);
  // The offset text is never negative; the sign is carried only by rShiftDir.
  return FormatNumber(double(std::llabs(difference)) / 100000, "#0.00000");
}

// One part of a decode or encode tone as the grid's lists give it: 0 the tone type, 1 the
// CTCSS index, 2 the DCS list position (polarity * 512 + code).
void SetTonePart(int rPart, int rValue, int16_t& rType, int16_t& rCtcss, int16_t& rCdcss,
                 int16_t& rInvert) {
  if (rPart == 0) {
    rType = int16_t(rValue);
  } else if (rPart == 1) {
    rCtcss = int16_t(rValue);
  } else if (rPart == 2) {
    // A list position of 530 stores code 18 with invert 1. ChannelToneValue reverses this.
    rCdcss = int16_t(rValue % 512);
    rInvert = int16_t(rValue / 512);
  }
}

}  // namespace

// --- Look-ups ------------------------------------------------------------------------------

bool ChannelRxMHz(const ChannelData& rChannel, double& rMHz) {
  std::string stored = rChannel.RxFre.Str();
  // "FFFFFFFFF" is the no-frequency mark that NewEmptyChannel writes. At least five characters are
  // needed for the split below.
  if (stored.empty() || stored == "FFFFFFFFF" || stored.size() < 5) return false;
  // The first four digits are whole MHz and the rest is the fraction, so "043512500" reads as
  // 435.125.
  return ReadsAsNumber(stored.substr(0, 4) + "." + stored.substr(4), rMHz);
}

// When numbers repeat, the first matching slot wins.
int FindChannelSlot(int rNo) {
  for (int i = 0; i < Count(); ++i)
    if (gChannels[i].No == rNo) return i;
  return -1;
}

int FindChannelNo(int rNo) {
  int index = 0;
  return FindChannelIndex(rNo, index);
}

// With channels numbered 1, 2 and 5, asking for 4 returns 5 and sets rIndex to 2. The fallback is
// the last stored entry, which need not hold the highest number.
int FindChannelIndex(int rNo, int& rIndex) {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    if (gChannels[i].No == rNo) {
      rIndex = i;
      return rNo;
    }
  }
  if (count == 0 || gChannels[count - 1].No <= 0) return 0;
  rIndex = count - 1;
  return gChannels[count - 1].No;
}

// Channels without a readable receive frequency, or whose frequency fails IsTxFre, are skipped
// both for the match and for the fallback. When none qualify, the result is 0 and rIndex is left
// as it was.
int FindTxChannel(int rNo, int& rIndex) {
  int lastNo = 0, lastIndex = -1;
  for (int i = 0; i < Count(); ++i) {
    double mhz;
    if (!ChannelRxMHz(gChannels[i], mhz) || !IsTxFre(mhz)) continue;
    if (gChannels[i].No == rNo) {
      rIndex = i;
      return rNo;
    }
    lastNo = gChannels[i].No;
    lastIndex = i;
  }
  if (lastNo <= 0) return 0;
  rIndex = lastIndex;
  return lastNo;
}

// Unlike the look-ups above, this asks the list that gEditType selects, not gChannels directly.
bool ChannelExists(int rNo) { return ListChannelExists(ShownListKind(), rNo); }

// --- Creating and deleting -----------------------------------------------------------------

ChannelData NewEmptyChannel(int rNo) {
  ChannelData c{};
  c.No = int16_t(rNo);
  c.Used = 0;
  c.ScanMode = 1;
  c.RxFre.Set("FFFFFFFFF");
  c.OffsetFre.Set("000000000");
  c.Name.Set("");
  c.En_CTCSS = 20;
  c.De_CTCSS = 20;
  return c;
}

void DeleteChannel(int rNo, int rListType) { DeleteListChannel(ListKind(rListType), rNo); }

void SetChannelRxFre(int rNo, std::string_view rValue) {
  const ListKind kind = ShownListKind();
  if (!HasListPlace(kind, rNo)) return;
  CreateChannelAt(rNo);
  ChannelData c;
  if (!GetListChannel(kind, rNo, c)) return;  // a full normal list takes no new channel
  std::string rx = FormatRxFre(rValue, 1, gEditType, rNo);
  c.RxFre.Set(FreTextToStored(rx));
  std::string tx = FormatTxFre(rx, 1, gEditType, rNo);
  // ShiftFrom has to run first, because CalcOffset reads the c.ShiftDir it sets.
  std::string offset = ShiftFrom(rx, tx, c.ShiftDir);
  c.OffsetFre.Set(FreTextToStored(CalcOffset(offset, rx, c.ShiftDir, 1, gEditType, rNo)));
  // This reads the receive text back from the record, so it uses the value as stored.
  c.WN = int16_t(WNInAmateurBand(StoredToFreText(c.RxFre.Raw()), c.WN));
  PutListChannel(kind, rNo, c);
}

bool SetChannelColumn(int rNo, int rValue, int rColumn, int rPart) {
  // The text overload may rewrite its argument, but here that change stays in this local copy.
  std::string value = std::to_string(rValue);
  return SetChannelColumn(rNo, value, rColumn, rPart);
}

bool SetChannelColumn(int rNo, std::string& rValue, int rColumn, int rPart) {
  const ListKind kind = ShownListKind();
  // No place for the number counts as success, so the caller shows no message.
  if (!HasListPlace(kind, rNo)) return true;
  ChannelData c;
  if (!GetListChannel(kind, rNo, c)) return kind != ListKind::kNormal;

  // This is computed for every column, including the text columns, where it goes unused.
  const int number = int(ValOrDefault(rValue, 0));
  // The lambda reads c on each call, so after the receive column changes it returns the new value.
  auto shownRx = [&c] { return StoredToFreText(c.RxFre.Raw()); };
  switch (rColumn) {
    case kColumnRxFre: {
      c.RxFre.Set(FreTextToStored(FormatRxFre(rValue, 1, gEditType, rNo)));
      std::string offset = StoredToOffsetText(c.OffsetFre.Raw());
      // The stored offset and direction are kept and refitted to the new receive frequency.
      c.OffsetFre.Set(FreTextToStored(CalcOffset(offset, shownRx(), c.ShiftDir, 0, gEditType, rNo)));
      c.WN = int16_t(WNInAmateurBand(shownRx(), c.WN));
      break;
    }
    case kColumnTxFre: {
      std::string tx = FormatTxFre(rValue, 1, gEditType, rNo);
      std::string rx = shownRx();
      // rValue is a reference, so the caller gets the offset text back. When either frequency is
      // empty the offset is empty and ShiftDir stays as it was.
      rValue = !tx.empty() && !rx.empty() ? ShiftFrom(rx, tx, c.ShiftDir) : "";
      c.OffsetFre.Set(FreTextToStored(CalcOffset(rValue, rx, c.ShiftDir, 1, gEditType, rNo)));
      break;
    }
    case kColumnName: {
      std::string name = TrimNullStr(rValue);
      c.Name.SetBlank();
      // At most seven bytes are copied into a blanked field, so "REPEATER1" becomes "REPEATE".
      for (size_t i = 0; i < 7 && i < name.size(); ++i) c.Name.c[i] = name[i];
      break;
    }
    case kColumnStep: c.StepIndex = int16_t(number); break;
    case kColumnWN:
      // A grid value of 1 is stored as 2.
      c.WN = int16_t(number == 1 ? 2 : number);
      c.WN = int16_t(WNInAmateurBand(shownRx(), c.WN));
      break;
    case kColumnPower: c.Power = int16_t(number); break;
    case kColumnDecodeTone: SetTonePart(rPart, number, c.De_CTC_Type, c.De_CTCSS, c.De_CDCSS, c.De_DCSInvert); break;
    case kColumnEncodeTone: SetTonePart(rPart, number, c.En_CTC_Type, c.En_CTCSS, c.En_CDCSS, c.En_DCSInvert); break;
    case kColumnOptSig: c.OptSig = int16_t(number); break;
    case kColumnGroup: c.Group = int16_t(number); break;
    default: break;  // kColumnUnused and unknown columns change nothing
  }

  // The record is written back even when the column changed nothing.
  PutListChannel(kind, rNo, c);
  return true;
}

// De_DCSInvert 1 with De_CDCSS 18 gives 530, the same position the grid passed to SetTonePart.
int ChannelToneValue(const ChannelData& c, std::string_view rKey) {
  if (rKey == "De_CTC_Type") return c.De_CTC_Type;
  if (rKey == "De_CTCSS") return c.De_CTCSS;
  if (rKey == "De_CDCSS") return c.De_DCSInvert * 512 + c.De_CDCSS;
  if (rKey == "En_CTC_Type") return c.En_CTC_Type;
  if (rKey == "En_CTCSS") return c.En_CTCSS;
  if (rKey == "En_CDCSS") return c.En_DCSInvert * 512 + c.En_CDCSS;
  return 0;
}

int GetChannelTone(int rNo, std::string_view rKey) {
  int slot = FindChannelSlot(rNo);
  return slot < 0 ? 0 : ChannelToneValue(gChannels[slot], rKey);
}

// --- Clipboard ------------------------------------------------------------------------------

namespace {
// Only entries with Used equal to 1 are copied. A miss marks the clipboard empty, so a later paste
// deletes its target.
bool CopyToClipboard(int rNo) {
  for (int i = 0; i < Count(); ++i) {
    if (gChannels[i].No == rNo && gChannels[i].Used == 1) {
      gChannelClipboard = gChannels[i];
      return true;
    }
  }
  gChannelClipboard.Used = 0;
  return false;
}
}  // namespace

void CopyChannel(int rGrid, int rNo) {
  if (rGrid == 0) CopyToClipboard(rNo);
}

void CutChannel(int rGrid, int rNo) {
  // The channel is deleted only when the copy succeeded.
  if (rGrid == 0 && CopyToClipboard(rNo)) DeleteChannel(rNo, gEditType);
}

void PasteChannel(int rGrid, int rNo) {
  if (rGrid != 0) return;
  if (gChannelClipboard.Used != 1) {
    DeleteChannel(rNo, gEditType);  // pasting an empty clipboard deletes the target
    return;
  }
  PutListChannel(ListKind::kNormal, rNo, gChannelClipboard);
}

// --- Reference repair -----------------------------------------------------------------------

void RenumberChannelRefs() {
  // In each block, Settings[3] and Settings[4] hold zero-based channel references. For example,
  // s[3] = 4 looks up channel 5. If 5 is missing and the last entry is channel 8 at index 6, s[3]
  // becomes 7, and a positive s[21] takes channel 8's Group.
  for (HyperBlock& block : gRadioData.HyperBlocks) {
    auto& s = block.Settings;
    int index = 0;
    int r = FindChannelIndex(s[3] + 1, index);
    if (r == 0) {
      s[3] = 0;
    } else {
      s[3] = int16_t(r - 1);
      if (s[21] > 0) s[21] = gChannels[index].Group;
    }
    // The second reference is matched only among channels that may transmit.
    r = FindTxChannel(s[4] + 1, index);
    if (r == 0) {
      s[4] = 0;
    } else {
      s[4] = int16_t(r - 1);
      if (s[24] > 0) s[24] = gChannels[index].Group;
    }
  }
  // The emergency and priority references use the same plus-one lookup, with no group to update.
  for (int16_t* ref : {&gRadioData.Signal.Alert.EmergencyChannel, &gRadioData.Signal.Scan.PriorityChannel1,
                       &gRadioData.Signal.Scan.PriorityChannel2}) {
    int r = FindChannelNo(*ref + 1);
    *ref = int16_t(r == 0 ? 0 : r - 1);
  }
}

// Calls are used from index 1 to 24, and the result is zero-based, so a first free-zero entry at
// Calls[3] returns 2.
int FirstUsedTwoTone(int rDefault) {
  for (size_t i = 1; i <= 24; ++i)
    if (gRadioData.Signal.TwoTone.Calls[i].Free == 0) return int(i) - 1;
  return rDefault;
}

int FirstUsedFiveTone(int rDefault) {
  for (size_t i = 1; i <= 100; ++i)
    if (gRadioData.Signal.FiveTone.Codes[i].Empty == 0) return int(i) - 1;
  return rDefault;
}

// Only references 0 to 23 can be valid. They map to Calls[rRef + 1].
int CheckTwoToneRef(int rRef, int rFallback) {
  if (rRef < 0 || rRef > 23) return rFallback;
  return gRadioData.Signal.TwoTone.Calls[rRef + 1].Free == 0 ? rRef : rFallback;
}

int CheckFiveToneRef(int rRef, int rFallback) {
  if (rRef < 0 || rRef > 99) return rFallback;
  return gRadioData.Signal.FiveTone.Codes[rRef + 1].Empty == 0 ? rRef : rFallback;
}

void FixChannelSignalRefs() {
  // The fallbacks are computed once, before the loop, and are 0 when no entry is in use.
  const int twoTone = FirstUsedTwoTone(0);
  const int fiveTone = FirstUsedFiveTone(0);
  for (int i = 0; i < Count(); ++i) {
    ChannelData& c = gChannels[i];
    // Only the reference that OptSig selects is checked: the two-tone one for 2, the five-tone one
    // for 3.
    if (c.OptSig == 2) c.TwoToneNo = int16_t(CheckTwoToneRef(c.TwoToneNo, twoTone));
    else if (c.OptSig == 3) c.FiveToneNo = int16_t(CheckFiveToneRef(c.FiveToneNo, fiveTone));
  }
  ReShowListByData();
}

void FixAlertFiveToneRef() {
  AlertData& alert = gRadioData.Signal.Alert;
  // The code is checked only when IdType is 2, and the result, 0 to 99, fits the byte.
  if (alert.IdType == 2) alert.IdCode = uint8_t(CheckFiveToneRef(alert.IdCode, FirstUsedFiveTone(0)));
}

}  // namespace tq
