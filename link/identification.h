#pragma once
// The radio's identification record and password block: parsing, the model, version,
// band-variant and lock checks, and the comparison of the radio's password with the one
// the user entered.
//
// Identification record (16 bytes after the echo):
//   0 "I" | 1-7 model text, ended by 00 or FF | 8 band variant | 9-12 version text, 00 and
//   FF left out | 13 feature bits 7..4 | 14 bit 0 killed, bit 1 stunned | 15 06
#include <string>
#include <string_view>

#include "link/reply_tests.h"

namespace tq {

inline constexpr const char* kPcModel = "TQ-406N";
inline constexpr const char* kPcVersion = "V200";

// Recognises the record (exact length, "I" first, 06 last) and stores its values in
// gProductName, gRadioBandType, gDataVersion, gFunEnable (a flag once set stays set),
// gRadioKilled and gRadioStunned. False, with nothing changed, for any other reply.
bool GetRadioIdent(ReplyBytes rReply);

// Equal texts, or a "V200" program with a "V101" or "V100" radio, or "V101" with "V100".
bool IsVersionCompatible(std::string_view rPcVersion, std::string_view rRadioVersion);

// Checks the identification just parsed; shows the reason in a message box and returns
// false when the exchange must not go on. Model and version refuse every exchange; the band
// variant and the kill and stun flags refuse only a write (gCommMode 2).
bool CheckRadioModel();

// The radio's password: data bytes 12 to 15 of a password block reply, ended by the first
// 00 or FF, cleaned with TrimNullStr.
std::string RadioPassWordOf(ReplyBytes rReply);
// True when the radio has no password or gPassWord equals it exactly.
bool IsPassWordOK(ReplyBytes rReply);

}  // namespace tq
