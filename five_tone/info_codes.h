#pragma once
// The 16 info codes the radio recognises: which decode functions are the kill, stun and wake
// functions, and the check that a kill or stun code has a wake code beside it and that none
// of the three is the own ID or the code of an info code with another function.
#include <string_view>
#include <vector>

#include "core/records.h"

namespace tq {

inline constexpr int kInfoCodeCount = 16;
inline constexpr int kDecodeFunctionCount = 8;
inline constexpr int kDecodeResponseCount = 3;
inline constexpr int kFunctionKill = 3;
inline constexpr int kFunctionStun = 4;
inline constexpr int kFunctionWake = 5;

// Language keys (section OPTION) of the check's messages.
inline constexpr int kMsgKillCodeIsOwnID = 60350;
inline constexpr int kMsgKillWithoutWake = 60300;
inline constexpr int kMsgCodeUsedTwice = 60301;

struct KillStunWakeCheck {
  bool ok = true;
  std::vector<int> messageKeys;  // shown one after the other, in order
};

// The code of an info code: its first CodeLength characters (at most 12).
std::string InfoCodeText(const FiveToneInfoCode& rCode);

// Checks the 16 info codes against the stored own ID (texts compared exactly). A kill, stun
// or wake code equal to the own ID ends the check at once with that one message; otherwise a
// kill or stun code without a wake code, and then a kill, stun or wake code that another
// function also uses, each add their message.
KillStunWakeCheck CheckKillStunWake(const Array1<FiveToneInfoCode, 16>& rCodes, std::string_view rOwnID);

}  // namespace tq
