/*
 * Holds the batch editor's value rules, free of any window. Frequencies, offsets and steps are
 * turned into whole 10 Hz units and snapped by AlignUnits, then formatted back to text. The leave
 * and typing rules pick one of these per box index. The tone list built here puts an entry's
 * position to use: ParseToneText takes the CTCSS index from that position, so both must keep the
 * same order.
 */
#include "channel_editors/batch_values.h"

#include <cmath>
#include <limits>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/numbers.h"

namespace tq {
namespace {

constexpr int kMaxRangeNo = 750;
constexpr double kMaxStepKHz = 1000;

double NumberOr0(std::string_view rText) {
  double value = 0;
  return ReadsAsNumber(rText, value) ? value : 0.0;
}

// The grid rule on a value in 10 Hz units counted from rOrigin.
int64_t AlignUnits(int64_t rUnits, int64_t rOrigin) {
  // Worked example from a 145 MHz origin: 145.00700 MHz is 700 units past it, 700 % 250 = 200 and
  // 700 % 625 = 75, so 200 is cut off, giving 145.00500; 625 units (6.25 kHz) stay as they are.
  int64_t g = (rUnits - rOrigin) % 250;  // 2.5 kHz
  if (g != 0 && (rUnits - rOrigin) % 625 != 0) return rUnits - g;  // off the 6.25 kHz grid too
  return rUnits;
}

std::string FrequencyLeaveText(std::string_view rText, bool rIsRx) {
  double mhz = NumberOr0(FormatFre(rText, rIsRx ? 1 : 0, 0));
  return FormatNumber(StepDataFre(mhz, rIsRx), "#0.00000");
}

}  // namespace

double StepDataFre(double rData, bool rIsRx) {
  const auto& low = rIsRx ? gRxLow : gTxLow;
  const auto& high = rIsRx ? gRxHigh : gTxHigh;
  for (size_t i = 0; i < low.size(); ++i) {
    if (low[i] <= rData && rData <= high[i]) {
      // The grid is counted from the band's lower edge rounded to a whole MHz, in 10 Hz units: an
      // edge of 136.0 gives 13600000.
      int64_t origin = RoundHalfEven(std::round(low[i])) * 100000;
      return double(AlignUnits(RoundHalfEven(rData * 100000), origin)) / 100000;
    }
  }
  return low[0];
}

std::string StepDataFree(std::string_view rData) {
  int64_t units = AlignUnits(RoundHalfEven(NumberOr0(rData) * 100000), 0);
  return FormatNumber(double(units) / 100000, "#0.00000");
}

std::string StepData(std::string_view rData) {
  // A kHz value times 100 is also in 10 Hz units, so the same aligner applies; the result is
  // divided back to kHz.
  int64_t units = AlignUnits(RoundHalfEven(NumberOr0(rData) * 100), 0);
  return FormatNumber(double(units) / 100, "0.##");
}

std::string DefaultData(std::string_view rData, std::string_view rDef) {
  return std::string(ReadsAsNumber(rData) ? rData : rDef);
}

std::string BatchBoxLeaveText(int rIndex, std::string_view rText, std::string_view rStartId) {
  switch (rIndex) {
    case kBoxRxStart: return FrequencyLeaveText(rText, true);
    case kBoxTxStart: return FrequencyLeaveText(rText, false);
    case kBoxRxStep:
    case kBoxTxStep: return StepData(rText);
    case kBoxOffset: return StepDataFree(rText);
    case kBoxIdStep: {
      std::string step = DefaultData(rText, "0");
      // The step is cut from the right to the start ID's length: start ID "05" and step "123" give
      // "12".
      if (step.size() > rStartId.size()) step.resize(rStartId.size());  // no wider than the ID
      return step;
    }
    case kBoxName: return std::string(rText);
    default: return DefaultData(rText, "0");
  }
}

std::string BatchStepTypingText(std::string_view rText) {
  double value;
  if (ReadsAsNumber(rText, value) && value > kMaxStepKHz) return "1000";
  return std::string(rText);
}

std::string BatchRangeTypingText(std::string_view rText) {
  double value;
  if (!ReadsAsNumber(rText, value) || value < 0) return "0";
  if (value > kMaxRangeNo) return std::to_string(kMaxRangeNo);
  // A fraction is cut toward zero: "12.9" gives "12".
  return std::to_string(int(std::trunc(value)));
}

std::vector<std::string> BatchToneTexts(const std::string& rOffText, const std::string& rCustomText) {
  std::vector<std::string> texts;
  texts.reserve(kBatchToneCount);
  // Index 0 is off, 1..51 the CTCSS tones, 52 the custom tone, and 53 onward the 512 normal then
  // 512 inverted DCS codes: 1 + 51 + 1 + 1024 = 1077.
  texts.push_back(rOffText);
  for (int i = 0; i < kCtcssToneCount; ++i) texts.push_back(CtcssToneText(i));
  texts.push_back(rCustomText);
  const std::vector<std::string>& dcs = DcsValueTexts();  // normal codes, then inverted ones
  texts.insert(texts.end(), dcs.begin(), dcs.end());
  return texts;
}

void ParseToneText(std::string_view rText, int rIndex, int16_t& rType, int16_t& rCtcss,
                   int16_t& rDcs, int16_t& rInvert, std::string_view rCustomText) {
  if (rIndex == 0) {
    rType = 0;
    return;
  }
  // The CTCSS index is the list position less one, so the custom entry at 52 stores index 51.
  if (ReadsAsNumber(rText) || TrimNullStr(rText) == rCustomText) {
    rType = 1;
    rCtcss = int16_t(rIndex - 1);
    return;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const bool dcs = rText.size() == 5 && rText[0] == 'D' && (rText[4] == 'N' || rText[4] == 'I') &&
                   isDigit(rText[1]) && isDigit(rText[2]) && isDigit(rText[3]);
  if (!dcs) {
    rType = 0;
    return;
  }
  int code = 0;
  // The three digits are octal: "D023N" gives 2 * 8 + 3 = 19; three octal digits reach at most
  // 511, which fits 9 bits.
  for (char digit : rText.substr(1, 3)) code = code * 8 + (digit - '0');
  rType = 2;
  rDcs = int16_t(code & 511);
  rInvert = int16_t(rText[4] == 'I' ? 1 : 0);
}

void ParseToneText(std::string_view rText, int rIndex, int16_t& rType, int16_t& rCtcss,
                   int16_t& rDcs, int16_t& rInvert) {
  ParseToneText(rText, rIndex, rType, rCtcss, rDcs, rInvert, GetLangText(4030));
}

int16_t StripToInt(std::string_view rText, int16_t rDefault, std::string_view rRemove) {
  if (rText.empty()) return rDefault;
  std::string rest;
  for (char c : rText)
    if (rRemove.find(c) == std::string_view::npos) rest += c;
  double value;
  // The 40000 bound keeps the value small before it is rounded to int64; the 16-bit check follows.
  // "M5" with rRemove "M" gives 5.
  if (!ReadsAsNumber(rest, value) || std::fabs(value) > 40000) return rDefault;
  int64_t whole = RoundHalfEven(value);
  if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
    return rDefault;
  return int16_t(whole);
}

}  // namespace tq
