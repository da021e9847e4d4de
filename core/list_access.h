#pragma once
// The one way to the four channel lists: the normal list (gChannels, numbers 1..750), the ten
// limit channels and the two hyper sets of twelve channels. Every look-up, store and delete by
// list kind and channel number goes through here, so the difference between the lists is
// written down once. Nothing here raises a message; results say what happened.
#include <functional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tq {

// The list a channel number belongs to; the values are those gEditType holds.
enum class ListKind : int {
  kNormal = 0,  // gChannels: an ordered list of numbered channels
  kLimit = 1,   // the ten limit channels, numbers 1..10, one fixed place each
  kHyper1 = 2,  // hyper set 1, channels 1..12 in hyper block 0
  kHyper2 = 3,  // hyper set 2, channels 1..12 in hyper block 1
};

// The list the channel grid shows (gEditType). A damaged value is passed on unchanged: every
// function below treats a kind outside 0..3 as a list without places.
ListKind ShownListKind();

bool IsHyperList(ListKind rKind);
// The hyper block (0 or 1) of a hyper list; -1 for the others.
int HyperSetOf(ListKind rKind);

// A value gEditType may hold: 0..3.
bool IsListKind(int rValue);
// How many numbered places the list has: 750, 10 or 12 (0 for a damaged kind).
int ListPlaces(ListKind rKind);
// The highest number a record of the list may carry: the normal list holds up to 758 entries
// (numbers above its 750 places come only from files and are shown nowhere), the limit and
// hyper lists as many as their places (0 for a damaged kind).
int ListNumbers(ListKind rKind);
// The grid's row title of place rNo: its number, "L1"/"U1".. for the limit pairs, the hyper
// band label for a hyper row.
std::string ListRowLabel(ListKind rKind, int rNo);

// Channel number rNo has a place in the list (normal 1..750, limit 1..10, hyper 1..12).
bool HasListPlace(ListKind rKind, int rNo);

// Channel rNo of the list, when the list holds it in use (Used = 1).
bool GetListChannel(ListKind rKind, int rNo, ChannelData& rChannel);
bool ListChannelExists(ListKind rKind, int rNo);
// The stored record of channel rNo, in use or not; an all-zero record when the list keeps
// none (a normal number without an entry, or no place).
ChannelData ListRecord(ListKind rKind, int rNo);

// Stores rChannel as channel rNo (its No becomes rNo, Used stays as given). A normal channel
// replaces the one with that number or is appended; an unused record is never appended to
// the normal list. False when nothing was stored (no place, or the normal list is full).
bool PutListChannel(ListKind rKind, int rNo, const ChannelData& rChannel);

// Removes channel rNo: the normal list closes the gap, a limit channel becomes unused. Hyper
// channels are never deleted: false for them and for a number without a place.
bool DeleteListChannel(ListKind rKind, int rNo);

// Calls rVisit for every channel in use, in list order, with its number.
void ForEachUsedChannel(ListKind rKind, const std::function<void(int rNo, const ChannelData&)>& rVisit);

// Which band rules a row follows: 0 for the normal and limit lists (the band plan), 1 to 6
// for the hyper band of a hyper row.
int BandDomainOf(ListKind rKind, int rNo);

// Fits a channel's receive and transmit frequencies to row rNo of list rKind, as typing its
// receive frequency there would (snapped, or set to the nearest band edge with the
// out-of-band warning).
ChannelData FitChannelToRow(ChannelData rChannel, ListKind rKind, int rNo);

// --- The list the grid shows -------------------------------------------------------------
bool GetShownChannel(int rNo, ChannelData& rChannel);
// Stores rChannel in use (Used = 1) as channel rNo of the list shown.
bool PutShownChannel(int rNo, const ChannelData& rChannel);
// The tone field rKey ("De_CTC_Type", "De_CTCSS", "De_CDCSS", "En_…") of channel rNo of the
// list shown, as the grid's tone lists index it; 0 for a row without a channel.
int GetShownChannelTone(int rNo, std::string_view rKey);

}  // namespace tq
