#pragma once
// The channel list the channel grid shows (gEditType: 0 normal, 1 limit, 2 and 3 the hyper
// sets), read and written by row number. The grid's editors and row keys work on this list.
#include <string_view>

#include "core/records.h"

namespace tq {

// Channel rNo of the list shown, when it holds a channel (Used = 1).
bool GetShownChannel(int rNo, ChannelData& rChannel);

// Stores rChannel as channel rNo of the list shown (its number becomes rNo; a new normal
// channel is appended). False when the row has no place in that list.
bool PutShownChannel(int rNo, const ChannelData& rChannel);

// The tone field rKey ("De_CTC_Type", "De_CTCSS", "De_CDCSS", "En_…") of channel rNo of the
// list shown, as the grid's tone lists index it; 0 for a row without a channel.
int GetShownChannelTone(int rNo, std::string_view rKey);

// Which band rules a row of a list follows: 0 for the normal and limit lists (the band
// plan), 1 to 6 for the hyper band of a hyper row.
int BandDomainOf(int rListType, int rNo);

// Fits a channel's receive and transmit frequencies to row rNo of list rListType, as typing
// its receive frequency there would (snapped, or set to the nearest band edge with the
// out-of-band warning).
ChannelData FitChannelToRow(ChannelData rChannel, int rListType, int rNo);

}  // namespace tq
