#include "main_window/row_clipboard.h"

#include "core/channel_list.h"
#include "core/radio_data.h"
#include "core/list_access.h"

namespace tq {

std::array<bool, 3> gClipboardFull{};

namespace {

// The band rules of the row the clipboard's record came from.
int gClipboardDomain = 0;

constexpr int kCtrl = 2;
constexpr int kKeyC = 67;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;

// Copies channel rNo of the list shown; false, with the clipboard as it was, for a row
// without a channel.
bool CopyRow(int rNo) {
  ChannelData c;
  if (!GetShownChannel(rNo, c)) return false;
  gChannelClipboard = c;
  gClipboardDomain = BandDomainOf(ShownListKind(), rNo);
  gClipboardFull[0] = true;
  return true;
}

bool CutRow(int rNo) {
  // Hyper channels are never deleted: cutting one only copies it.
  return CopyRow(rNo) && DeleteListChannel(ShownListKind(), rNo);
}

bool PasteRow(int rNo) {
  if (!gClipboardFull[0] || gChannelClipboard.Used != 1) return false;
  ChannelData c = gChannelClipboard;
  const ListKind kind = ShownListKind();
  if (BandDomainOf(kind, rNo) != gClipboardDomain) c = FitChannelToRow(c, kind, rNo);
  return PutShownChannel(rNo, c);
}

}  // namespace

void ClearClipboardFull() { gClipboardFull.fill(false); }

bool RowClipboardKey(int rGrid, int rNo, int rKeyCode, int rShift) {
  if (rGrid != 0 || rShift != kCtrl) return false;
  bool changed = false;
  switch (rKeyCode) {
    case kKeyC: CopyRow(rNo); break;
    case kKeyX: changed = CutRow(rNo); break;
    case kKeyV: changed = PasteRow(rNo); break;
    default: break;
  }
  RenumberChannelRefs();
  return changed;
}

}  // namespace tq
