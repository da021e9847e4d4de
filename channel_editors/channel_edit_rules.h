#pragma once
// The plain rules of the single-channel editor: which squelch modes a channel may use, which
// channel numbers each list accepts, the record the editor opens, the transmit frequency it
// shows, the signalling entries in use, and how OK turns the editor's values back into a
// channel record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

namespace tq {

// Squelch modes (SqlMode 0..4) offered in list order: mode 0 always; mode 1 needs a tone;
// mode 2 needs optional signalling; modes 3 and 4 need both.
std::vector<int> OfferedSqlModes(bool rTonePresent, bool rSignalPresent);

// Channel numbers OK accepts: 1..758 in the normal list (the slots of gChannels), 1..10 in
// the limit list, 1..12 in either hyper list; nothing in any other list.
bool IsEditRowInRange(int rListType, int rRow);

// The number the editor opens for a requested one: a number below 1 (nothing chosen yet)
// is channel 1, and so is a limit number above 10 or a hyper number above 12.
int EditRowOnLoad(int rListType, int rRow);

// The record the editor shows: channel rRow of the list shown when it holds one, else the
// empty record of that number.
ChannelData LoadEditChannel(int rRow);

// The receive frequency as the editor shows it: "000.00000", or empty for an empty channel.
// A text of zero characters only (an unset record) counts as empty and raises no message.
std::string EditRxText(const Text<9>& rStored);

// The transmit box at loading: for a receive frequency in receive band 0 or 3, the receive
// frequency (direction 0 or no offset), minus (1) or plus (2) the offset, as "#.00000";
// empty for any other receive text (a receive-only frequency).
std::string EditTxText(const std::string& rRxText, const std::string& rOffsetText, int rShiftIndex);

// The decimal numbers k (0..23, 0..99) whose 2-Tone call entry or 5-Tone code k + 1 is in use.
std::vector<int> UsedTwoToneNumbers();
std::vector<int> UsedFiveToneNumbers();

// What the editor's controls hold when OK builds the record; list fields are list indexes
// (-1 for a list with no selection), check fields 0 or 1.
struct ChannelEditValues {
  // Neither frequency box was edited: the stored receive frequency, direction and offset
  // stay as they are, so OK without an edit changes nothing and warns of nothing.
  bool keepFrequencies = false;
  std::string rxText;                  // Text1(0)
  std::string txText;                  // Text1(10)
  std::string offsetText;              // Text1(1), written by the build
  int shiftIndex = 0;                  // Combo2, written by the build
  std::array<std::string, 7> nameChars;  // Text1(2)..Text1(8)
  std::string toneText;                // Text3
  int step = 0, wn = 0, power = 0, deType = 0, enType = 0, scramble = 0, busyLock = 0;
  int scanMode = 0, group = 0, amfm = 0, pttId = 0, sqlMode = 0;
  std::string optSigText;              // Combo1(4)'s text
  int deCtcss = -1, enCtcss = -1, deCdcss = -1, enCdcss = -1, dtmfCode = -1;
  std::optional<int> twoToneNo, fiveToneNo;  // the number in the selected entry
  int txForbid = 0, deInvert = 0, enInvert = 0, reverse = 0, talkAround = 0, compander = 0;
  int amfmAuto = 0;
};

// Overwrites the fields of rChannel that the editor shows from rValues, in OK's order: the
// receive frequency validated for list rListType and channel rNo (warnings on), the name from
// the seven boxes, the transmit frequency as the direction and offset (unless the frequencies
// are kept), the bandwidth (narrow in the amateur bands), the lists and boxes, and the custom
// tone in 0.1 Hz. The texts that OK
// writes back into the boxes (receive, transmit, offset, direction, tone) are updated in rValues.
void BuildEditedChannel(ChannelData& rChannel, ChannelEditValues& rValues, int rListType, int rNo);

}  // namespace tq
