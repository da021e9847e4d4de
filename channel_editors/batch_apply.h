#pragma once
// One pass of the batch editor over the normal channel list: the values the dialog holds when
// Apply is pressed, and the fill that writes the items that are on into the channels of the
// range, in ascending channel order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

// A stepped or random sequence over a tone list.
struct BatchToneSequence {
  int start = 0;      // list index of the first channel
  int step = 0;       // list positions from one channel to the next
  bool up = true;
  bool random = false;
};

struct BatchValues {
  // Range: every channel, or first..last (either order); channels outside it deleted first.
  bool allChannels = true;
  int first = 0;
  int last = 0;
  bool deleteOutside = false;

  // Receive frequency: start (MHz) and step (kHz) as the boxes hold them.
  std::string rxStart = "136.00000";
  std::string rxStep = "0";
  bool rxUp = true;

  // Transmit frequency: 0 on the receive frequency, 1 an offset, 2 own start and step.
  int txMode = 0;
  std::string offset = "0.00000";
  int offsetDir = 2;  // 2 plus, 1 minus, 0 none
  std::string txStart = "136.00000";
  std::string txStep = "0";
  bool txUp = true;

  // Tones: the entries of the tone lists, and the two sequences.
  std::vector<std::string> toneTexts;
  std::string customToneText;  // the text of the custom-tone entry
  BatchToneSequence decode;
  BatchToneSequence encode;
  bool encodeFollowsDecode = true;

  // Name: a fixed text, or the text's head followed by a counted ID of the start ID's width.
  std::string name;
  bool countedId = false;
  std::string startId = "0";
  std::string idStep = "0";
  bool idUp = true;

  // One value each: list indexes, list texts, check values.
  int stepIndex = 0;
  int bandwidth = 0;  // list index: 0 narrow, 1 wide
  int power = 0;
  int optSig = 0;
  std::string dtmfEntry;      // "M5", or empty for an empty list
  std::string twoToneEntry;   // "0".."23"
  std::string fiveToneEntry;  // "0".."99"
  int sqlMode = 0;
  int pttId = 0;
  int amfm = 0;
  int scramble = 0;
  int busyLock = 0;
  int txForbid = 0;
  int compander = 0;
  int scanMode = 0;
  int reverse = 0;
  std::string customTone = "151.1";  // Hz
  int group = 0;
};

// Runs one pass with the item flags rOn (an item counts when its byte is not 0): deletes
// the channels outside the range when asked, then fills channel numbers first..last (1..750
// for every channel; channel 0 is never a channel), creating a missing number when item 0 is
// on and the list has room. Then the main window redraws its list and the channel references
// are re-pointed.
void ApplyBatch(const BatchValues& rValues, const std::array<uint8_t, 22>& rOn);

}  // namespace tq
