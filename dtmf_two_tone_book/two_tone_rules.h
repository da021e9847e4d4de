#pragma once
// The rules of the 2-Tone dialog that need no window: tone boxes and their clamps, the
// settings dividers, the tone pairs, and the commit of one call-list cell into its entry.
#include <array>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tq {

// Tones of the call list and of the tone boxes left by the user: 288..3116 Hz. OK lets a
// tone box keep 280..287.9 Hz.
inline constexpr double kLowestTone = 288;
inline constexpr double kHighestTone = 3116;
inline constexpr double kLowestToneAtOK = 280;
inline constexpr const char* kToneAtOKForNoNumber = "2000";

// A tone in Hz as 0.1 Hz units, halves to the even neighbour.
int ToneTenths(double rHz);
// The settings' divider code: the whole part of 9600000 / (2 × f).
int ToneDivider(double rHz);
// The call list's tone code: the whole part of 9600000 / (16 × f).
int CallToneCode(double rHz);

// A number written without trailing zeros (1000 as "1000", 321.70 as "321.7").
std::string PlainNumberText(double rValue);

// The text a tone box gets when the user leaves it: a number clamped to 288..3116; a box
// holding no number (empty, ".", "1..2") counts as the lowest tone.
std::string LeftToneText(std::string_view rText);
// The text a tone box gets at OK: a number clamped to 280..3116; no number gives "2000".
std::string ToneTextAtOK(std::string_view rText);

// Tones A..D of the settings (0.1 Hz, low byte first), and their values when a stored tone's
// high byte is 0 or 255.
int ToneFreqOf(const TwoToneData& rData, int rTone);
void SetToneFreq(TwoToneData& rData, int rTone, int rTenths);
inline constexpr std::array<int, 4> kFallbackToneTenths = {3217, 9281, 6265, 20438};

// The 15 tone pairs: their names and the tone boxes (0..3 = A..D) that give the first and
// the second tone; the "Long" pairs have no second tone (-1).
inline constexpr int kTonePairCount = 15;
extern const std::array<const char*, kTonePairCount> kTonePairNames;
struct TonePairBoxes {
  int first = -1;
  int second = -1;
};
// A pair outside 0..14 has no boxes.
TonePairBoxes BoxesOfTonePair(int rPair);

// A tone shown in a call-list cell: the 0.1 Hz value as Hz, "#0.0" (1000.0, 288.0).
std::string CallToneCellText(const Word2& rTenths);

// Commits the text of a call-list tone cell (column 1 or 2) into the entry and returns the
// cell's new text. No number empties the cell: in column 1 the entry becomes free (codes,
// tones 0, name blanks), in column 2 only the second tone goes. A number is clamped to
// 288..3116 Hz and stored as code and tone; column 1 also marks the entry used.
std::string CommitCallTone(TwoToneCall& rCall, int rCol, std::string_view rText);
// Commits a name cell: trailing blanks go, the rest is cut to 7 characters.
std::string CommitCallName(TwoToneCall& rCall, std::string_view rText);

}  // namespace tq
