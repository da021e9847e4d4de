#pragma once
// What a commit of the channel grid's receive-frequency box does to the list shown.
#include <string>

namespace tq {

enum class RxCommit {
  kWritten,  // the channel's receive frequency was set
  kCreated,  // a channel was made with that number and frequency
  kDeleted,  // the text was empty: the channel was removed (normal) or emptied (limit)
  kRefused,  // the text is no number: a message, and the channel stays as it was
  kNothing,  // empty text on a row without a channel, or on a hyper channel
};

// Takes the typed text of the receive-frequency box of row rNo into the list shown. A
// frequency is snapped to the raster or set to the nearest band edge with the out-of-band
// warning; only an empty text removes a channel.
RxCommit CommitRxFreText(int rNo, const std::string& rText);

// Sets one grid column of channel rNo of the list shown (see SetChannelColumn); a missing
// normal channel is told to the user. False then.
bool CommitChannelColumn(int rNo, std::string& rValue, int rColumn, int rPart);

}  // namespace tq
