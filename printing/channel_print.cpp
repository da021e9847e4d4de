/*
 * Prints the channel section: ChannelPrintOrder sorts channel indices by their number,
 * PrintChannelSheets splits them into sheets of kChannelsPerSheet, and PrintChannelBlock writes
 * each channel's heading and label/value rows. Stored values become shown text through ListItem
 * and the Printed… helpers, which fall back to an empty text, the first list entry or the stored
 * text instead of stopping on bad data.
 */
#include "printing/channel_print.h"

#include <algorithm>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "printing/print_frame.h"

namespace tq {

namespace {

// The shown form of a stored frequency or offset, or the stored text itself when it is
// damaged (as the editor's box shows it): the printout never stops on a message box.
std::string ShownOrStored(const std::string& rStored, std::string (*rShow)(std::string_view)) {
  std::string stored = TrimNullStr(rStored);
  // Passed to rShow: an empty text, nine 'F's or a text that reads as a number; anything else is
  // printed as stored.
  if (!stored.empty() && stored != std::string(9, 'F') && !ReadsAsNumber(stored)) return RecordTextUtf8(stored);
  return rShow(stored);
}

}  // namespace

ChannelKeyTexts ChannelKeyTexts::Load() {
  return {GetLangText(3009), GetLangText(1751), GetLangText(1101), GetLangText(1102),
          GetLangText(1104), GetLangText(1106), GetLangText(1109), GetLangText(1206)};
}

std::string ListItem(const std::vector<std::string>& rList, int rIndex) {
  // A negative or too large index, as a damaged record may hold, prints an empty cell.
  if (rIndex < 0 || size_t(rIndex) >= rList.size()) return "";
  return rList[size_t(rIndex)];
}

std::vector<int> ChannelPrintOrder() {
  std::vector<int> order(size_t(ClampedChannelCount(gRadioData.ChannelCount)));
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // The stable sort keeps storage order among channels with the same number.
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return gChannels[size_t(a)].No < gChannels[size_t(b)].No; });
  return order;
}

int ChannelSheetCount(int rChannels) {
  // Rounds up: with n per sheet, n channels take one sheet and n + 1 take two; zero channels take
  // none.
  return (rChannels + kChannelsPerSheet - 1) / kChannelsPerSheet;
}

std::string ChannelHeading(int rNo, const ChannelKeyTexts& rKeys) {
  // The three top numbers are named; any other channel number rNo is shown as rNo - 1.
  std::string designation = rNo == kMaxChannels       ? "VFO"
                            : rNo == kMaxChannels - 2 ? "PA"
                            : rNo == kMaxChannels - 1 ? "PB"
                                                      : std::to_string(rNo - 1);
  return rKeys.Heading + " " + designation;
}

std::string PrintedFreText(const ChannelData& rChannel) {
  return ShownOrStored(rChannel.RxFre.Raw(), StoredToFreText) + " MHz";
}

std::string PrintedOffsetText(const ChannelData& rChannel, const ChannelEditorTexts& rTexts) {
  return ListItem(rTexts.ShiftDirs, rChannel.ShiftDir) + " " +
         ShownOrStored(rChannel.OffsetFre.Raw(), StoredToOffsetText) + " MHz";
}

std::string PrintedToneText(int rType, int rCtcss, int rDcs, int rInvert, const std::string& rOff) {
  // A CTCSS index beyond kOwnToneIndex prints as index 0; a DCS code beyond the last prints as
  // code 0, and any positive invert flag counts as inverted.
  if (rType == 1) return CtcssToneText(rCtcss > kOwnToneIndex ? 0 : rCtcss);
  if (rType == 2) return DcsText(rDcs > kDcsCodeCount - 1 ? 0 : rDcs, rInvert > 0 ? 1 : 0);
  return rOff;
}

std::string PrintedSignalText(const ChannelData& rChannel, const std::string& rOff) {
  // Signal types other than 1 to 3 print the off text.
  switch (rChannel.OptSig) {
    case 1: return "DTMF M" + std::to_string(rChannel.DTMFCodeNo + 1);
    case 2: return "2tone " + std::to_string(rChannel.TwoToneNo);
    case 3: return "5tone " + std::to_string(rChannel.FiveToneNo);
    default: return rOff;
  }
}

void PrintChannelBlock(Printer& rPrinter, const ChannelData& rChannel, const ChannelEditorTexts& t,
                       const ChannelKeyTexts& k) {
  const ChannelData& c = rChannel;
  // The heading starts at 5 % of the width, left of the rows' 10 % column.
  rPrinter.CurrentX = rPrinter.ScaleWidth() * 5 / 100;
  PrintFitted(rPrinter, ChannelHeading(c.No, k), rPrinter.ScaleWidth());
  PrintRow(rPrinter, {{10, k.RxFre}, {30, PrintedFreText(c)}, {55, k.Offset}, {75, PrintedOffsetText(c, t)}});
  PrintRow(rPrinter, {{10, t.NameLabel}, {30, RecordTextUtf8(c.Name.Str())}, {55, k.Step}, {75, ListItem(t.Steps, c.StepIndex)}});
  // Only WN 2 picks the second bandwidth; every other value prints the first.
  PrintRow(rPrinter, {{10, k.Bandwidth}, {30, ListItem(t.Bandwidths, c.WN == 2 ? 1 : 0)},
                      {55, k.Power}, {75, ListItem(t.Powers, c.Power)}});
  PrintRow(rPrinter, {{10, t.DecodeLabel},
                      {30, PrintedToneText(c.De_CTC_Type, c.De_CTCSS, c.De_CDCSS, c.De_DCSInvert, k.Off)},
                      {55, t.EncodeLabel},
                      {75, PrintedToneText(c.En_CTC_Type, c.En_CTCSS, c.En_CDCSS, c.En_DCSInvert, k.Off)}});
  PrintRow(rPrinter, {{10, t.SignalLabel}, {30, PrintedSignalText(c, k.Off)},
                      {55, t.SqlModeLabel}, {75, ListItem(t.SqlModes, c.SqlMode)}});
  PrintRow(rPrinter, {{10, t.PttIdLabel}, {30, ListItem(t.PttIds, c.PTTID)}});
  PrintRow(rPrinter, {{10, t.BusyLockLabel}, {30, ListItem(t.BusyLocks, c.BusyLock)},
                      {55, t.ScrambleLabel}, {75, ListItem(t.Scrambles, c.Scramble)}});
  PrintRow(rPrinter, {{10, t.TxForbidLabel}, {30, SwitchText(c.TxForbid)},
                      {55, t.CompanderLabel}, {75, SwitchText(c.Compander)}});
  PrintRow(rPrinter, {{10, t.ReverseLabel}, {30, SwitchText(c.Reverse)},
                      {55, t.TalkAroundLabel}, {75, SwitchText(c.TalkAround)}});
  PrintRow(rPrinter, {{10, t.ScanModeLabel}, {30, ListItem(t.ScanModes, c.ScanMode)}});
}

void PrintChannelSheets(Printer& rPrinter, const ChannelEditorTexts* rTexts) {
  const std::vector<int> order = ChannelPrintOrder();
  const ChannelKeyTexts keys = ChannelKeyTexts::Load();
  // With no channels or no editor texts one sheet still carries the section title, so the printout
  // keeps this section.
  if (order.empty() || !rTexts) {
    PrintPageHead(rPrinter);
    PrintSectionTitle(rPrinter, keys.Title, 1);
    PrintPage(rPrinter);
    rPrinter.NewPage();
    return;
  }
  // Each pass prints one sheet with up to kChannelsPerSheet channels, starting at index first of
  // the sorted order.
  for (size_t first = 0; first < order.size(); first += kChannelsPerSheet) {
    PrintPageHead(rPrinter);
    PrintSectionTitle(rPrinter, keys.Title);
    for (size_t h = first; h < order.size() && h < first + kChannelsPerSheet; ++h)
      PrintChannelBlock(rPrinter, gChannels[size_t(order[h])], *rTexts, keys);
    PrintPage(rPrinter);
    rPrinter.NewPage();
  }
}

}  // namespace tq
