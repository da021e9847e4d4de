#pragma once
// The signalling areas of the radio image (5-Tone, 2-Tone, DTMF); their fields are in
// link/signal_layout.h, the empty-code and free-call bitmaps are written here.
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
