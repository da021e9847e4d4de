#pragma once
// The value rules of the batch editor, without any window: the grid alignment of frequencies,
// offsets and steps, the rules that normalise a value box when it is left or typed into, the
// texts of the tone lists and how a tone entry or a list entry turns into channel fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// --- Grid alignment -----------------------------------------------------------------------
// Every aligner works in 10 Hz units: a value off both the 2.5 kHz and the 6.25 kHz grid
// (counted from the origin) is cut down to the 2.5 kHz grid. A text that is no number is 0.

// A frequency in MHz aligned from the lower edge of the first band (receive or transmit
// table) that holds it; outside every band the lower edge of band 0, not aligned.
double StepDataFre(double rData, bool rIsRx);
// An offset in MHz, as "#0.00000".
std::string StepDataFree(std::string_view rData);
// A step in kHz, as a plain number text (7 gives "5", 6.25 stays "6.25").
std::string StepData(std::string_view rData);
// rData when it reads as a number (unchanged: "007" stays "007"), else rDef.
std::string DefaultData(std::string_view rData, std::string_view rDef);

// --- Value boxes ----------------------------------------------------------------------------
// Indexes of the value boxes Text2(i).
enum BatchBox {
  kBoxRxStart = 0,
  kBoxRxStep = 1,
  kBoxOffset = 2,
  kBoxTxStart = 3,
  kBoxTxStep = 4,
  kBoxDecodeInterval = 5,
  kBoxEncodeInterval = 6,
  kBoxName = 7,
  kBoxStartId = 8,
  kBoxIdStep = 9,
  kBatchBoxCount = 10,
};

// The text box rIndex holds once it is left; rStartId is the start-ID box's text, which
// limits the length of the ID step.
std::string BatchBoxLeaveText(int rIndex, std::string_view rText, std::string_view rStartId);
// The text a step box holds while typing: a number above 1000 becomes "1000".
std::string BatchStepTypingText(std::string_view rText);
// The text a range box holds while typing: a whole number from 0 to 750.
std::string BatchRangeTypingText(std::string_view rText);

// --- Tone lists -------------------------------------------------------------------------------
// The 1077 entries of a tone list: rOffText, the 51 CTCSS tones, rCustomText, the DCS codes
// normal (D000N..D777N) and inverted (D000I..D777I).
inline constexpr int kBatchToneCount = 1077;
inline constexpr int kBatchCustomToneIndex = 52;
inline constexpr int kBatchFirstDcsIndex = 53;
std::vector<std::string> BatchToneTexts(const std::string& rOffText, const std::string& rCustomText);

// The tone fields an entry of a tone list stands for. Only the fields that the entry's kind
// sets are written: the type always, the CTCSS index for a tone, the code and the inverted
// flag for a DCS code. rCustomText is the text of the custom-tone entry.
void ParseToneText(std::string_view rText, int rIndex, int16_t& rType, int16_t& rCtcss,
                   int16_t& rDcs, int16_t& rInvert, std::string_view rCustomText);
// The same, with the custom-tone text taken from the language file.
void ParseToneText(std::string_view rText, int rIndex, int16_t& rType, int16_t& rCtcss,
                   int16_t& rDcs, int16_t& rInvert);

// rText without every character of rRemove, as a whole number (nearest, halves to even);
// rDefault for an empty text, a rest that is no number, or one outside 16 bits.
int16_t StripToInt(std::string_view rText, int16_t rDefault, std::string_view rRemove);

}  // namespace tq
