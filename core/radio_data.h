#pragma once
// The live radio data, their data-file images and the edit copies, for the whole run.
#include <string>

#include "core/records.h"

namespace tq {

extern RadioData gRadioData;        // the live data being edited
extern ChannelList gChannels;       // the live normal channels; 0..ChannelCount-1 used
extern RadioData gFileData;         // image of the data file, for change detection
extern ChannelList gFileChannels;   // image of the channel file
extern RadioData gFileDataV100;     // a V100 record as read, before conversion
extern int gBandType;               // band-plan variant of the live data
extern int gEditType;               // 0 normal, 1 limit, 2 and 3 the hyper sets

extern SignalData gSignalEdit;      // edit copy of the 2-Tone and 5-Tone dialogs
extern OptionData gOptionEdit;      // edit copy of the options dialog
extern std::array<CommBookEntry, 100> gBookEdit;  // working copy of the book dialog
extern ChannelData gEditChannel;    // buffer of the single-channel editor
extern int gEditRow;                // channel number being edited
extern ChannelData gChannelClipboard;  // row clipboard; Used tells whether it holds one

extern bool gFileUntitled;          // the data have no data file of their own yet
extern std::string gDataFileName;   // path of the current data file
extern std::string gBookFileName;   // path of the current communication-book file

extern EmbeddedInfo gEmbeddedInfo;  // factory and dealer information read from the radio

// A channel count as far as gChannels reaches: below 0 gives 0, above kMaxChannels gives
// kMaxChannels, so a damaged count never indexes past the list.
int ClampedChannelCount(int rCount);

// The hyper channels, numbers 1 to 12 of blocks 0 and 1. An invalid number or block gives
// an all-zero record and stores nothing.
ChannelData GetHyperChannel(int rNo, int rBlock);
void PutHyperChannel(int rNo, int rBlock, const ChannelData& rData);
bool IsHyperChannelNo(int rNo, int rBlock);
bool IsHyperChannelUsed(int rNo, int rBlock);

}  // namespace tq
