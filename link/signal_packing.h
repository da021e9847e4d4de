#pragma once
// The signalling areas of the radio image:
//   5-Tone  settings 0x0820-0x0835, user tones 0x08C0, PTT ID codes 0x0860 and 0x0870,
//           empty bitmap 0x0880, info codes 0x0900 + 32·(n-1), list codes 0x0D00 + 32·(k-1)
//   2-Tone  settings 0x0800-0x0817, free bitmap 0x088D, calls 0x0B00 + 16·(n-1)
//   DTMF    code memories 0x0400 + 16·i, settings 0x07A0-0x07AF, kill/stun 0x07C0,
//           PTT ID codes 0x0840 and 0x0850
// 5-Tone code lengths are cut to their slot: 12 digits for an info code, 40 for a list code,
// 24 for a PTT ID code. A DTMF code sends its digit count of digits; a count above its slot
// (24, or 14 for the kill and stun codes) is sent as no code.
#include "core/records.h"

namespace tq {

// Each stops with its name followed by "Error" (a code digit that is not hexadecimal, an own
// ID digit that is not decimal, a value that does not fit its byte). False on failure.
bool SetCommDataBy5Tone();
void GetCommDataBy5Tone();
bool SetCommDataBy2Tone();
void GetCommDataBy2Tone();
bool SetCommDataByDTMF();
void GetCommDataByDTMF();

// One 5-Tone code slot: rNamed 1 for list codes (name in bytes 24..30), 0 for PTT ID codes.
// The Set operations throw PackError.
void Set5ToneCodeData(const FiveToneCode& rCode, int rAddress, int rNamed);
void Get5ToneCodeData(FiveToneCode& rCode, int rAddress, int rNamed);
void Set5ToneIDData(const FiveToneInfoCode& rCode, int rAddress);
void Get5ToneIDData(FiveToneInfoCode& rCode, int rAddress);

}  // namespace tq
