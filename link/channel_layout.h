#pragma once
// The 32-byte channel record, the same for normal, limit and hyper channels (offsets from
// the record's start; where the records lie is in link/image_areas.h):
//    0-3  receive frequency, 4-7 offset: hand code in link/channel_packing.cpp
//    8    StepIndex
//    9    bit 0 TxForbid, 1 Reverse, 3-2 WN, 4 En_DCSInvert, 5 De_DCSInvert,
//         6 En_DCSHigh (bit 8 of En_CDCSS), 7 De_DCSHigh (bit 8 of De_CDCSS)
//   10    bits 1-0 ShiftDir, 3-2 Power, 4 AMFM, 5 AMFMAuto, 6 Compander, 7 TalkAround
//   11    bits 1-0 En_CTC_Type, 3-2 De_CTC_Type, 7-4 DTMFCodeNo
//   12-13 En_CTCSS, De_CTCSS
//   14-15 En_CDCSS, De_CDCSS bits 7-0
//   16    bits 3-0 BusyLock, 7-4 PTTID
//   17    band index of the receive frequency: written only, hand code
//   18-22 SqlMode, OptSig, TwoToneNo, FiveToneNo, Scramble
//   23-29 Name, filled up with blanks (seven 00 when empty)
//   30-31 DefCTCSS, low byte first
#include "link/field_walk.h"

namespace tq {

inline constexpr int kRecordRxFre = 0;
inline constexpr int kRecordOffsetFre = 4;
inline constexpr int kRecordBandIndex = 17;

template <class Channel, class Walk>
void ChannelRecordFields(Channel& c, Walk& w) {
  w(8, c.StepIndex);
  w.Bits(9, 0, 1, c.TxForbid);
  w.Bits(9, 1, 1, c.Reverse);
  w.Bits(9, 2, 2, c.WN);
  w.Bits(9, 4, 1, c.En_DCSInvert);
  w.Bits(9, 5, 1, c.De_DCSInvert);
  w.Bits(9, 6, 1, c.En_DCSHigh);
  w.Bits(9, 7, 1, c.De_DCSHigh);
  w.Bits(10, 0, 2, c.ShiftDir);
  w.Bits(10, 2, 2, c.Power);
  w.Bits(10, 4, 1, c.AMFM);
  w.Bits(10, 5, 1, c.AMFMAuto);
  w.Bits(10, 6, 1, c.Compander);
  w.Bits(10, 7, 1, c.TalkAround);
  w.Bits(11, 0, 2, c.En_CTC_Type);
  w.Bits(11, 2, 2, c.De_CTC_Type);
  w.Bits(11, 4, 4, c.DTMFCodeNo);
  w(12, c.En_CTCSS);
  w(13, c.De_CTCSS);
  w.Byte(14, c.En_CDCSS, LowByte());
  w.Byte(15, c.De_CDCSS, LowByte());
  w.Bits(16, 0, 4, c.BusyLock);
  w.Bits(16, 4, 4, c.PTTID);
  w(18, c.SqlMode);
  w(19, c.OptSig);
  w(20, c.TwoToneNo);
  w(21, c.FiveToneNo);
  w(22, c.Scramble);
  w.Text(23, 7, c.Name, FilledText<0x20>());
  w.Word(30, c.DefCTCSS);
}

}  // namespace tq
