/*
 * Turns stored 5-Tone data into printout cells: PrintedFiveToneCodes picks which of code slots 1
 * to 100 get a line, InfoCodeCells and CodeLineCells build one line's five cells, and ListEntry
 * maps stored indexes to the caller's list texts. Nothing is kept between calls.
 */
#include "printing/five_tone_print.h"

#include <algorithm>

#include "core/fixed_text.h"

namespace tq {

std::string ListEntry(const std::vector<std::string>& rList, int rIndex) {
  // The sign is checked before the cast, so -1 gives empty text rather than wrapping to a huge
  // index.
  return rIndex >= 0 && size_t(rIndex) < rList.size() ? rList[size_t(rIndex)] : std::string();
}

std::vector<int> PrintedFiveToneCodes(const FiveToneData& rData) {
  std::vector<int> codes;
  for (int k = 1; k <= 100; ++k) {
    const int length = rData.Codes[size_t(k)].CodeLength;
    if (length >= 1 && length <= 40) codes.push_back(k);
  }
  return codes;
}

std::vector<std::string> InfoCodeCells(const FiveToneData& rData, int rNo,
                                       const std::vector<std::string>& rFunctions,
                                       const std::vector<std::string>& rResponses) {
  const FiveToneInfoCode& info = rData.InfoCodes[size_t(rNo)];
  // A CodeLength beyond the field's size reads only the field's characters.
  const size_t length = std::min<size_t>(info.CodeLength, info.Code.c.size());
  return {std::to_string(rNo), ListEntry(rFunctions, info.DecodeFunction),
          ListEntry(rResponses, info.DecodeResponse),
          RecordTextUtf8(std::string_view(info.Code.c.data(), length)), RecordTextUtf8(info.Name.Str())};
}

std::vector<std::string> CodeLineCells(const FiveToneData& rData, int rNo,
                                       const std::vector<std::string>& rStandards) {
  const FiveToneCode& code = rData.Codes[size_t(rNo)];
  // Blanks (and the zero characters an unset field holds, which print as nothing) go at both
  // ends; the code is neither cut to its length nor expanded.
  std::string text = code.Code.Raw();
  // Built with length 2, since a literal alone would stop at the zero character and pad with
  // blanks only.
  static const std::string kPadding(" \0", 2);
  const size_t first = text.find_first_not_of(kPadding);
  const size_t last = text.find_last_not_of(kPadding);
  text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  // A time out of range falls back to 70: 20 and 150 both print 70.
  const int time = code.ToneTime >= 30 && code.ToneTime <= 100 ? code.ToneTime : 70;
  return {std::to_string(rNo - 1), RecordTextUtf8(text), ListEntry(rStandards, code.Standard),
          std::to_string(time), RecordTextUtf8(code.Name.Str())};
}

}  // namespace tq
