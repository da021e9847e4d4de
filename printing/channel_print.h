#pragma once
// The channel section of the printout: every used normal channel in ascending order of its
// number, five blocks to a sheet, each a heading line and ten rows of label and value. The
// labels and list texts are those of the single-channel editor, read from it by the caller.
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/printer.h"

namespace tq {

// What the section reads of the single-channel editor after its hidden load.
struct ChannelEditorTexts {
  std::string NameLabel;        // Label1(2)
  std::string SignalLabel;      // Label2(4)
  std::string DecodeLabel;      // Label2(5)
  std::string ScrambleLabel;    // Label2(6)
  std::string PttIdLabel;       // Label2(7)
  std::string SqlModeLabel;     // Label2(9)
  std::string EncodeLabel;      // Label2(10)
  std::string BusyLockLabel;    // Label2(13)
  std::string ScanModeLabel;    // Label2(16)
  std::string TxForbidLabel;    // Check1
  std::string CompanderLabel;   // Check5
  std::string ReverseLabel;     // Check4(0)
  std::string TalkAroundLabel;  // Check4(1)
  std::vector<std::string> Steps;       // Combo1(0)
  std::vector<std::string> Bandwidths;  // Combo1(1)
  std::vector<std::string> Powers;      // Combo1(2)
  std::vector<std::string> Scrambles;   // Combo1(6)
  std::vector<std::string> PttIds;      // Combo1(7)
  std::vector<std::string> SqlModes;    // Combo1(11)
  std::vector<std::string> BusyLocks;   // Combo1(13)
  std::vector<std::string> ScanModes;   // Combo1(16)
  std::vector<std::string> ShiftDirs;   // Combo2
};

// The section's own texts from the language file, read once per run of the section.
struct ChannelKeyTexts {
  std::string Title;      // the section title
  std::string Heading;    // "Channel"
  std::string RxFre, Offset, Step, Bandwidth, Power;
  std::string Off;        // an unset tone or signalling
  static ChannelKeyTexts Load();
};

inline constexpr int kChannelsPerSheet = 5;

// The list item at rIndex; the empty text outside the list.
std::string ListItem(const std::vector<std::string>& rList, int rIndex);

// Positions in gChannels of the used channels, in ascending order of channel number.
std::vector<int> ChannelPrintOrder();
int ChannelSheetCount(int rChannels);

// "Channel 0" for channel 1; "PA", "PB" and "VFO" for 756, 757 and 758.
std::string ChannelHeading(int rNo, const ChannelKeyTexts& rKeys);
// A stored frequency as the printout shows it: "145.12500 MHz", empty for no frequency, and
// a damaged stored text as it stands.
std::string PrintedFreText(const ChannelData& rChannel);
std::string PrintedOffsetText(const ChannelData& rChannel, const ChannelEditorTexts& rTexts);
// A decode or encode tone: the CTCSS tone ("88.5"; empty for the channel's own tone), the
// DCS code ("D023N", "D023I"), or the off text.
std::string PrintedToneText(int rType, int rCtcss, int rDcs, int rInvert, const std::string& rOff);
// "DTMF M1", "2tone 5", "5tone 0" or the off text.
std::string PrintedSignalText(const ChannelData& rChannel, const std::string& rOff);

// One channel's block: heading and ten rows.
void PrintChannelBlock(Printer& rPrinter, const ChannelData& rChannel, const ChannelEditorTexts& rTexts,
                       const ChannelKeyTexts& rKeys);
// The whole section. With no used channel it prints one sheet with the title alone and does
// not need the editor's texts (rTexts may be null).
void PrintChannelSheets(Printer& rPrinter, const ChannelEditorTexts* rTexts);

}  // namespace tq
