/*
 * Reads an info code's text from its first CodeLength characters, then checks all 16 codes in one
 * pass: flags note which functions are present, and each kill, stun or wake code is compared with
 * the own ID and with every code of another function.
 */
#include "five_tone/info_codes.h"

#include <algorithm>
#include <string>

namespace tq {

std::string InfoCodeText(const FiveToneInfoCode& rCode) {
  const size_t length = std::min<size_t>(rCode.CodeLength, rCode.Code.Size());
  return rCode.Code.Raw().substr(0, length);
}

KillStunWakeCheck CheckKillStunWake(const Array1<FiveToneInfoCode, 16>& rCodes, std::string_view rOwnID) {
  bool killOrStun = false, wake = false, usedTwice = false;
  for (int i = 1; i <= kInfoCodeCount; ++i) {
    const int function = rCodes[size_t(i)].DecodeFunction;
    if (function == kFunctionKill || function == kFunctionStun) killOrStun = true;
    if (function == kFunctionWake) wake = true;
    // The presence flags above see every code; only functions 3 to 5 reach the comparisons below.
    if (function < kFunctionKill || function > kFunctionWake) continue;
    const std::string code = InfoCodeText(rCodes[size_t(i)]);
    if (code == rOwnID) return {false, {kMsgKillCodeIsOwnID}};
    for (int j = 1; j <= kInfoCodeCount; ++j)
      if (rCodes[size_t(j)].DecodeFunction != function && InfoCodeText(rCodes[size_t(j)]) == code) usedTwice = true;
  }
  KillStunWakeCheck result;
  if (killOrStun && !wake) result = {false, {kMsgKillWithoutWake}};
  if (usedTwice) {
    result.ok = false;
    result.messageKeys.push_back(kMsgCodeUsedTwice);
  }
  return result;
}

}  // namespace tq
