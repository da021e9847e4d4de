/*
 * Holds the program-wide radio records, their file images and the edit buffers as globals, and
 * gives range-checked access to the twelve hyper channels of blocks 0 and 1. Each block stores
 * these as two six-channel arrays, so every access first validates the number and block and then
 * picks the array.
 */
#include "core/radio_data.h"

#include <algorithm>

namespace tq {

RadioData gRadioData;
ChannelList gChannels;
RadioData gFileData;
ChannelList gFileChannels;
RadioData gFileDataV100;
int gBandType = 0;
int gEditType = 0;
SignalData gSignalEdit;
OptionData gOptionEdit;
std::array<CommBookEntry, 100> gBookEdit;
ChannelData gEditChannel;
int gEditRow = 0;
ChannelData gChannelClipboard;
bool gFileUntitled = true;
std::string gDataFileName = "new.dat";
std::string gBookFileName = "new.cb";
EmbeddedInfo gEmbeddedInfo;

bool IsHyperChannelNo(int rNo, int rBlock) {
  return (rBlock == 0 || rBlock == 1) && rNo >= 1 && rNo <= 12;
}

int ClampedChannelCount(int rCount) { return std::clamp(rCount, 0, kMaxChannels); }

ChannelData GetHyperChannel(int rNo, int rBlock) {
  if (!IsHyperChannelNo(rNo, rBlock)) return ChannelData{};
  const HyperBlock& block = gRadioData.HyperBlocks[rBlock];
  // Numbers 1 to 6 index Channels1To6 and 7 to 12 index Channels7To12 from zero: number 9 reads
  // Channels7To12[2].
  return rNo <= 6 ? block.Channels1To6[rNo - 1] : block.Channels7To12[rNo - 7];
}

void PutHyperChannel(int rNo, int rBlock, const ChannelData& rData) {
  if (!IsHyperChannelNo(rNo, rBlock)) return;
  HyperBlock& block = gRadioData.HyperBlocks[rBlock];
  (rNo <= 6 ? block.Channels1To6[rNo - 1] : block.Channels7To12[rNo - 7]) = rData;
}

bool IsHyperChannelUsed(int rNo, int rBlock) {
  return IsHyperChannelNo(rNo, rBlock) && GetHyperChannel(rNo, rBlock).Used == 1;
}

}  // namespace tq
