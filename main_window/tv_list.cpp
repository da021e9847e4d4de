/*
 * Commits typed text into one of the 129 TVChannels entries of gRadioData, the last of which is
 * the TV VFO. It also picks the next row after Enter. gTVEditRow and gTVEditCol name the cell
 * being edited.
 */
#include "main_window/tv_list.h"

#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"
#include "platform/ui_seam.h"

namespace tq {

int gTVEditRow = 0;
int gTVEditCol = 0;

namespace {
constexpr int kTVEntries = 129;
constexpr int kVFOEntry = 128;
}  // namespace

bool CommitTVText(int rRow, const std::string& rText, std::string& rCellText) {
  if (rRow < 1 || rRow > kTVEntries) return false;
  TVChannelData& entry = gRadioData.TVChannels[size_t(rRow - 1)];
  entry.No = int16_t(rRow);
  std::string stored = rText.empty() ? "" : TVFreTextToStored(FormatTVFre(rText));
  stored = TrimNullStr(stored);
  // A stored "FFFFFFFF" counts as empty, like an empty text.
  if (!stored.empty() && stored != "FFFFFFFF") {
    entry.Used = 1;
  } else if (rRow - 1 == kVFOEntry) {
    MsgBox("TV VFO can't be null!", kMsgOkOnly);
    return false;
  } else {
    entry.Used = 0;
  }
  // Blanking first means a shorter text leaves none of the older characters behind.
  entry.Fre.SetBlank();
  for (size_t i = 0; i < stored.size() && i < entry.Fre.c.size(); ++i) entry.Fre.c[i] = stored[i];
  rCellText = TVStoredToFreText(stored);
  return true;
}

// In a 130-row grid, row 128 goes to 129, and row 129 wraps back to row 1.
int NextTVRow(int rRow, int rRows) { return rRow < rRows - 1 ? rRow + 1 : 1; }

}  // namespace tq
