#include "main_window/cell_commit.h"

#include "core/channel_list.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "platform/ui_seam.h"

namespace tq {

std::string NotAFrequencyMessage() {
  std::string text = GetLangSectionText("MSG", "9103");
  return text.empty() ? "The frequency must be a number, for example 145.125." : text;
}

RxCommit CommitRxFreText(int rNo, const std::string& rText) {
  const bool exists = ChannelExists(rNo);
  if (rText.empty()) {
    if (!exists || gEditType == 2 || gEditType == 3) return RxCommit::kNothing;
    DeleteChannel(rNo, gEditType);
    return RxCommit::kDeleted;
  }
  if (!ReadsAsNumber(rText)) {
    MsgBox(NotAFrequencyMessage(), kMsgOkOnly | kMsgExclamation);
    return RxCommit::kRefused;
  }
  if (exists) {
    std::string value = rText;
    SetChannelColumn(rNo, value, 1, 0);
    return RxCommit::kWritten;
  }
  SetChannelRxFre(rNo, rText);
  return RxCommit::kCreated;
}

}  // namespace tq
