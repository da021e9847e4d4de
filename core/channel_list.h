#pragma once
// Operations on the channel lists that the grids, the channel editors and the signalling
// dialogs share: look-ups by channel number, creating, deleting, clipboard, single-column
// edits, and re-pointing stored references after a list changed.
#include <string>
#include <string_view>

#include "core/records.h"

namespace tq {

// --- Look-ups (normal list) ----------------------------------------------------------------
// The receive frequency of a channel in MHz; false, without any message, for a channel
// without one or with a damaged one (such an entry simply counts as having none).
bool ChannelRxMHz(const ChannelData& rChannel, double& rMHz);
// Index in gChannels (0..ChannelCount-1) of the first entry numbered rNo, or -1.
int FindChannelSlot(int rNo);
// rNo when channel rNo is in the list, else the number of the last entry when above 0,
// else 0.
int FindChannelNo(int rNo);
// As FindChannelNo; rIndex gets the position of the channel returned (untouched for 0).
int FindChannelIndex(int rNo, int& rIndex);
// As FindChannelIndex, counting only channels whose receive frequency may transmit.
int FindTxChannel(int rNo, int& rIndex);
// Channel rNo exists in the list chosen by gEditType.
bool ChannelExists(int rNo);

// --- Creating and deleting -----------------------------------------------------------------
ChannelData NewEmptyChannel(int rNo);
// Removes channel rNo of list rListType (0..3, as ListKind); hyper channels stay.
void DeleteChannel(int rNo, int rListType);
void SetChannelRxFre(int rNo, std::string_view rValue);
// One grid column (a GridColumn) of an existing channel of the current list; rValue is a text
// for the frequency and name columns and a whole number (or a text holding one) for the others. False when the normal
// list holds no channel rNo (the caller tells the user, kNoChannelFound); a number without a
// place in the list, or an unused limit or hyper row, changes nothing.
bool SetChannelColumn(int rNo, std::string& rValue, int rColumn, int rPart);
bool SetChannelColumn(int rNo, int rValue, int rColumn, int rPart);
inline constexpr const char* kNoChannelFound = "No Find Data!";
// One tone field of normal channel rNo as the grid's tone lists show it.
int GetChannelTone(int rNo, std::string_view rKey);
// The same for a channel record: De_CTC_Type, De_CTCSS, En_CTC_Type and En_CTCSS as they
// stand, De_CDCSS and En_CDCSS as polarity * 512 + code; 0 for any other key.
int ChannelToneValue(const ChannelData& rChannel, std::string_view rKey);

// --- Clipboard (grid 0 only) ---------------------------------------------------------------
void CopyChannel(int rGrid, int rNo);
void CutChannel(int rGrid, int rNo);
void PasteChannel(int rGrid, int rNo);

// --- Reference repair ----------------------------------------------------------------------
void RenumberChannelRefs();
int FirstUsedTwoTone(int rDefault);
int FirstUsedFiveTone(int rDefault);
int CheckTwoToneRef(int rRef, int rFallback);
int CheckFiveToneRef(int rRef, int rFallback);
void FixChannelSignalRefs();
void FixAlertFiveToneRef();

}  // namespace tq
