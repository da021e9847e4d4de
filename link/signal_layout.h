#pragma once
// The signalling areas of the image (where each lies is in link/image_areas.h):
//   5-Tone  settings from kFiveToneSettings (own ID and its length: hand code), user tones,
//           info codes and list codes of 32 bytes, PTT ID codes of 16 bytes
//   2-Tone  settings from kTwoToneSettings, calls of 16 bytes from kTwoToneCalls
//   DTMF    settings from kDTMFSettings (own ID: hand code), code slots (digits: hand code)
// The code digits, counts and own IDs are hand code in link/signal_packing.cpp: packing fills
// and cuts a text to its count, unpacking cuts the digits read to the count it finds.
#include <initializer_list>

#include "link/field_walk.h"
#include "link/image_areas.h"

namespace tq {

// --- 5-Tone ------------------------------------------------------------------------------------

inline constexpr int kFiveToneOwnIDLength = kFiveToneSettings + 0x03;

// The setting bytes; rDecodeTime is the decode time RadioData keeps outside FiveToneData.
template <class Five, class DecodeTime, class Walk>
void FiveToneSettingsFields(Five& f, DecodeTime& rDecodeTime, Walk& w) {
  w(kFiveToneSettings + 0x00, f.Byte0);
  w(kFiveToneSettings + 0x01, f.DecodeResponse);
  w(kFiveToneSettings + 0x02, f.Standard);
  w(kFiveToneSettings + 0x04, f.ToneTime);
  w(kFiveToneSettings + 0x0B, f.Timing2);
  w(kFiveToneSettings + 0x0C, f.Timing3);
  w(kFiveToneSettings + 0x0D, f.Timing4);
  w(kFiveToneSettings + 0x0E, f.Timing1);
  w(kFiveToneSettings + 0x0F, f.FirstDigitDelay);
  w(kFiveToneSettings + 0x10, f.SideTone);
  w(kFiveToneSettings + 0x11, f.Separator);
  w(kFiveToneSettings + 0x12, f.PauseDigit);
  w(kFiveToneSettings + 0x13, f.PauseTime);
  w(kFiveToneSettings + 0x14, rDecodeTime);
  w(kFiveToneSettings + 0x15, f.FirstCodeDelay);
  for (int i = 0; i < 16; ++i) w.Word(kUserTones + 2 * i, f.UserTones[size_t(i)]);
}

// A tone time outside 30..100 ms goes out, and reads back, as 70.
using FiveToneTime = InRangeOr<30, 100, 70>;

// A code slot (list code, or PTT ID code without a name), offsets from its start: byte 1
// standard, 2 digit count, 3 tone time, digits two a byte from kFiveToneCodeDigits, name at 24.
inline constexpr int kFiveToneCodeCount = 2;
inline constexpr int kFiveToneCodeDigits = 4;
template <class Code, class Walk>
void FiveToneCodeFields(Code& c, bool rNamed, Walk& w) {
  w(1, c.Standard);
  w.Byte(3, c.ToneTime, FiveToneTime());
  if (rNamed) w.Text(24, 7, c.Name, FilledText<0x20>());
}

// An erased byte FF of an info code reads as 0.
struct ErasedAsZero {
  static long ToByte(long rValue) { return rValue; }
  static long FromByte(uint8_t rByte) { return rByte == 0xFF ? 0 : rByte; }
};

// An info code slot, offsets from its start: byte 0 decode function, 1 decode response,
// 2 digit count, one digit a byte from kInfoCodeDigitsAt, name at 16 (00 after it).
inline constexpr int kInfoCodeCount = 2;
inline constexpr int kInfoCodeDigitsAt = 3;
template <class Info, class Walk>
void InfoCodeFields(Info& c, Walk& w) {
  w.Byte(0, c.DecodeFunction, ErasedAsZero());
  w.Byte(1, c.DecodeResponse, ErasedAsZero());
  w.Text(16, 7, c.Name, FilledText<0x00>());
}

// --- 2-Tone ------------------------------------------------------------------------------------

// The 24 setting bytes. The words the record keeps high byte first go low byte first; the
// tones A to D, which the record keeps low byte first, go high byte first.
template <class Two, class Walk>
void TwoToneSettingsFields(Two& t, Walk& w) {
  w(kTwoToneSettings + 0x00, t.Freq1[1]);
  w(kTwoToneSettings + 0x01, t.Freq1[0]);
  w(kTwoToneSettings + 0x02, t.Freq2[1]);
  w(kTwoToneSettings + 0x03, t.Freq2[0]);
  w(kTwoToneSettings + 0x04, t.Divider1[1]);
  w(kTwoToneSettings + 0x05, t.Divider1[0]);
  w(kTwoToneSettings + 0x06, t.Divider2[1]);
  w(kTwoToneSettings + 0x07, t.Divider2[0]);
  w(kTwoToneSettings + 0x08, t.DecodeResponse);
  w(kTwoToneSettings + 0x09, t.Timing2);
  w(kTwoToneSettings + 0x0A, t.Timing3);
  w(kTwoToneSettings + 0x0B, t.Timing4);
  w(kTwoToneSettings + 0x0C, t.Timing5);
  w(kTwoToneSettings + 0x0D, t.Timing1);
  w(kTwoToneSettings + 0x0E, t.SideTone);
  w(kTwoToneSettings + 0x0F, t.TonePair);
  for (int tone = 0; tone < 4; ++tone) {
    w(kTwoToneSettings + 0x10 + 2 * tone, t.ToneFreqs[size_t(2 * tone + 1)]);
    w(kTwoToneSettings + 0x11 + 2 * tone, t.ToneFreqs[size_t(2 * tone)]);
  }
}

// A call of kTwoToneCallSize bytes, offsets from its start: four words low byte first (the
// record keeps them high byte first), the name at 8 filled up with blanks.
template <class Call, class Walk>
void TwoToneCallFields(Call& c, Walk& w) {
  int at = 0;
  for (auto* word : {&c.Code1, &c.Code2, &c.Freq1, &c.Freq2}) {
    w(at++, (*word)[1]);
    w(at++, (*word)[0]);
  }
  w.Text(8, 7, c.Name, FilledText<0x20>());
}

// --- DTMF --------------------------------------------------------------------------------------

inline constexpr int kDTMFOwnID = kDTMFSettings + 0x07;  // three digits, one a byte

template <class DTMF, class Walk>
void DTMFSettingsFields(DTMF& d, Walk& w) {
  w.Byte(kDTMFSettings + 0x00, d.Separator, InRangeOr<10, 15, 14>());
  w.Byte(kDTMFSettings + 0x01, d.GroupCode, InRangeOr<10, 15, 255>());  // 255: no group code
  w.Byte(kDTMFSettings + 0x02, d.DecodeResponse, InRangeOr<0, 2, 0>());
  w.Byte(kDTMFSettings + 0x04, d.FirstDigitDelay, InRangeOr<0, 250, 0>());
  w(kDTMFSettings + 0x05, d.ResetTime);
  w(kDTMFSettings + 0x0D, d.SideTone);
  w(kDTMFSettings + 0x0E, d.PostSendDelay);
  w(kDTMFSettings + 0x0F, d.PauseTime);
}

// PTT ID begin and end, kill and stun codes, then the 16 code memories: rVisit(code, address
// of its first digit byte, address of its digit count). A code holds at most as many digits
// as its text (24, or 14 for kill and stun), two a byte.
template <class DTMF, class Visit>
void DTMFCodeSlots(DTMF& d, Visit rVisit) {
  rVisit(d.PttIdBegin, kDTMFPttIdBegin, kDTMFPttIdBegin + 12);
  rVisit(d.PttIdEnd, kDTMFPttIdEnd, kDTMFPttIdEnd + 12);
  rVisit(d.KillCode, kDTMFKillCode, kDTMFKillCode + 7);
  rVisit(d.StunCode, kDTMFStunCode, kDTMFStunCode + 7);
  for (int i = 0; i < 16; ++i)
    rVisit(d.Codes[size_t(i)], kDTMFCodes + kDTMFCodeSize * i, kDTMFCodes + kDTMFCodeSize * i + 12);
}

}  // namespace tq
