#include "main_window/row_clipboard.h"

#include "core/channel_list.h"
#include "core/radio_data.h"
#include "main_window/shown_list.h"

namespace tq {

std::array<bool, 3> gClipboardFull{};

namespace {

// Where the clipboard's record came from: its list kind and its band rules.
int gClipboardDomain = 0;

constexpr int kCtrl = 2;
constexpr int kKeyC = 67;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;

}  // namespace

void ClearClipboardFull() { gClipboardFull.fill(false); }

bool CopyRow(int rGrid, int rNo) {
  if (rGrid != 0) return false;
  ChannelData c;
  if (!GetShownChannel(rNo, c)) return false;  // nothing to copy: the clipboard stays
  gChannelClipboard = c;
  gClipboardDomain = BandDomainOf(gEditType, rNo);
  gClipboardFull[0] = true;
  return false;
}

bool CutRow(int rGrid, int rNo) {
  if (rGrid != 0) return false;
  ChannelData c;
  if (!GetShownChannel(rNo, c)) return false;
  CopyRow(rGrid, rNo);
  if (gEditType == 2 || gEditType == 3) return false;  // hyper channels are never deleted
  DeleteChannel(rNo, gEditType);
  return true;
}

bool PasteRow(int rGrid, int rNo) {
  if (rGrid != 0 || !gClipboardFull[0] || gChannelClipboard.Used != 1) return false;
  ChannelData c = gChannelClipboard;
  if (BandDomainOf(gEditType, rNo) != gClipboardDomain) c = FitChannelToRow(c, gEditType, rNo);
  return PutShownChannel(rNo, c);
}

bool RowClipboardKey(int rGrid, int rNo, int rKeyCode, int rShift) {
  if (rGrid != 0 || rShift != kCtrl) return false;
  switch (rKeyCode) {
    case kKeyC: CopyRow(rGrid, rNo); break;
    case kKeyX: CutRow(rGrid, rNo); break;
    case kKeyV: PasteRow(rGrid, rNo); break;
    default: break;
  }
  RenumberChannelRefs();
  return rKeyCode == kKeyV || rKeyCode == kKeyX;
}

}  // namespace tq
