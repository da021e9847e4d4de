/*
 * Holds the pure conversions behind the 2-Tone dialog: tones between Hz, 0.1 Hz units and divider
 * codes; box texts clamped to the allowed range; the two-byte settings tones; and the mapping from
 * pair index to tone boxes. CommitCallTone and CommitCallName write a grid cell's text into a
 * TwoToneCall and return the text the cell then shows.
 */
#include "dtmf_two_tone_book/two_tone_rules.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/numbers.h"

namespace tq {

const std::array<const char*, kTonePairCount> kTonePairNames = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
    "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};

int ToneTenths(double rHz) { return int(RoundHalfEven(rHz * 10)); }
// Example: 1000 Hz gives 9600000 / 2000 = 4800; int() drops any fraction.
int ToneDivider(double rHz) { return int(9600000.0 / (2 * rHz)); }
// Example: 1000 Hz gives 9600000 / 16000 = 600.
int CallToneCode(double rHz) { return int(9600000.0 / (16 * rHz)); }

std::string PlainNumberText(double rValue) {
  std::string text = FormatNumber(rValue, "0.##########");
  // A trailing point that the format may leave is dropped, so a whole value ends without it.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string LeftToneText(std::string_view rText) {
  double v = 0;
  if (!ReadsAsNumber(rText, v)) v = 0;
  if (v > kHighestTone) return PlainNumberText(kHighestTone);
  if (v < kLowestTone) return PlainNumberText(kLowestTone);
  return PlainNumberText(v);
}

std::string ToneTextAtOK(std::string_view rText) {
  double v = 0;
  if (!ReadsAsNumber(rText, v)) return kToneAtOKForNoNumber;
  if (v > kHighestTone) return PlainNumberText(kHighestTone);
  if (v < kLowestToneAtOK) return PlainNumberText(kLowestToneAtOK);
  return PlainNumberText(v);
}

int ToneFreqOf(const TwoToneData& rData, int rTone) {
  // Tone j uses byte 2j as the low byte and 2j+1 as the high byte; bytes 0x91 and 0x0C give 3217,
  // which is 321.7 Hz.
  return rData.ToneFreqs[size_t(2 * rTone)] | (rData.ToneFreqs[size_t(2 * rTone + 1)] << 8);
}

void SetToneFreq(TwoToneData& rData, int rTone, int rTenths) {
  rData.ToneFreqs[size_t(2 * rTone)] = uint8_t(rTenths & 0xFF);
  rData.ToneFreqs[size_t(2 * rTone + 1)] = uint8_t((rTenths >> 8) & 0xFF);
}

TonePairBoxes BoxesOfTonePair(int rPair) {
  if (rPair < 0 || rPair >= kTonePairCount) return {};
  if (rPair >= 12) return {rPair - 12, -1};
  const int first = rPair / 3;
  // Example: pair 5 gives first 1 (B) and other 2, which is not below 1 and so becomes 3 (D):
  // "B-D". Pairs 12..14 map to boxes 0..2 with no second box.
  const int other = rPair % 3;  // the other three tones in order, skipping the first
  return {first, other < first ? other : other + 1};
}

std::string CallToneCellText(const Word2& rTenths) { return FormatNumber(WordValue(rTenths) / 10.0, "#0.0"); }

std::string CommitCallTone(TwoToneCall& rCall, int rCol, std::string_view rText) {
  double v = 0;
  if (!ReadsAsNumber(rText, v)) {
    if (rCol == 1) {
      rCall.Free = 1;
      rCall.Code1 = rCall.Code2 = rCall.Freq1 = rCall.Freq2 = Word2{0, 0};
      rCall.Name.SetBlank();
    } else {
      rCall.Code2 = rCall.Freq2 = Word2{0, 0};
    }
    return "";
  }
  // Clamping before coding keeps the returned text and the stored values in agreement; "100"
  // stores and shows 288.0.
  v = std::clamp(v, kLowestTone, kHighestTone);
  const Word2 code = HighFirst(CallToneCode(v));
  const Word2 tenths = HighFirst(ToneTenths(v));
  if (rCol == 1) {
    rCall.Free = 0;
    rCall.Code1 = code;
    rCall.Freq1 = tenths;
  } else {
    rCall.Code2 = code;
    rCall.Freq2 = tenths;
  }
  return FormatNumber(v, "#0.0");
}

std::string CommitCallName(TwoToneCall& rCall, std::string_view rText) {
  std::string name = TrimNullStr(rText);
  if (name.size() > 7) name.resize(7);
  rCall.Name.Set(name);
  // An empty name gets the all-blank field that a free entry has.
  if (name.empty()) rCall.Name.SetBlank();
  return name;
}

}  // namespace tq
