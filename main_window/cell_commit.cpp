/*
 * Applies edits from the channel grid to the list shown. It tells the user about a missing normal
 * channel and reports what a receive-frequency commit did to the row.
 */
#include "main_window/cell_commit.h"

#include "core/channel_list.h"
#include "core/frequency_texts.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "platform/ui_seam.h"

namespace tq {

bool CommitChannelColumn(int rNo, std::string& rValue, int rColumn, int rPart) {
  if (SetChannelColumn(rNo, rValue, rColumn, rPart)) return true;
  MsgBox(kNoChannelFound, kMsgOkOnly);
  return false;
}

RxCommit CommitRxFreText(int rNo, const std::string& rText) {
  const bool exists = ChannelExists(rNo);
  if (rText.empty()) {
    // Hyper channels are never deleted.
    if (!exists || !DeleteListChannel(ShownListKind(), rNo)) return RxCommit::kNothing;
    return RxCommit::kDeleted;
  }
  // Text that is not a number is refused before any channel is touched, so a typo never creates or
  // changes one.
  if (!ReadsAsNumber(rText)) {
    MsgBox(NotAFrequencyMessage(), kMsgOkOnly | kMsgExclamation);
    return RxCommit::kRefused;
  }
  if (exists) {
    std::string value = rText;
    CommitChannelColumn(rNo, value, kColumnRxFre, 0);
    return RxCommit::kWritten;
  }
  // A row without a channel is created from the frequency directly, not through
  // CommitChannelColumn, which would report it as missing.
  SetChannelRxFre(rNo, rText);
  return RxCommit::kCreated;
}

}  // namespace tq
