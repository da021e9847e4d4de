#pragma once
// The option area (from kOption, 0x0700-0x071F), the power-on password (kPowerOnPassWord)
// and the welcome text (kWelcomeText), and the VFO record of each band (32 bytes at kVfoA and
// kVfoB, from the settings words S0..S36 of its hyper set).
#include "link/field_walk.h"
#include "link/image_areas.h"

namespace tq {

// rData gives the three option words it keeps outside OptionData (BeepTone, RepPtt,
// ExtSpeaker); two DTMF settings share the area.
template <class Option, class DTMF, class Data, class Walk>
void OptionFields(Option& o, DTMF& rDtmf, Data& rData, Walk& w) {
  w(kOption + 0x00, o.DisplayMode);
  w(kOption + 0x01, o.LeftSquelch);
  w(kOption + 0x02, o.RightSquelch);
  w(kOption + 0x03, o.DisplayStyle);
  w(kOption + 0x04, o.ScanTime);
  w(kOption + 0x05, o.ScanMode);
  w(kOption + 0x06, o.BackRed);
  w(kOption + 0x07, o.BackGreen);
  w(kOption + 0x08, o.BackBlue);
  w(kOption + 0x09, o.ToneBurst);
  w(kOption + 0x0A, o.TOT);
  w(kOption + 0x0B, o.PttLock);
  w(kOption + 0x0C, o.AutoPowerOff);
  w(kOption + 0x0D, o.KeyLight);
  w.Byte(kOption + 0x0E, o.LongPressTime, TimesTen());
  w(kOption + 0x0F, o.SubAudioMute);
  w.Bits(kOption + 0x10, 0, 1, o.TxSpread);
  w.Bits(kOption + 0x10, 1, 1, o.SetupLock);
  w.Bits(kOption + 0x10, 2, 1, o.MicLock);
  w.Bits(kOption + 0x10, 3, 1, o.ClearLock);
  w.Bits(kOption + 0x10, 4, 1, rData.BeepTone);
  w.Bits(kOption + 0x10, 5, 1, o.KeyLock);
  w.Bits(kOption + 0x10, 6, 1, rData.RepPtt);
  w.Bits(kOption + 0x10, 7, 1, o.DisplaySubMode);
  w.Bits(kOption + 0x11, 0, 1, o.SqlKeyFunction);
  w.Bits(kOption + 0x11, 1, 1, o.NoSignalTailElim);
  w.Bits(kOption + 0x11, 2, 1, o.Beep);
  w.Bits(kOption + 0x11, 3, 1, o.RightBandKey);
  w.Bits(kOption + 0x11, 4, 1, rData.ExtSpeaker);
  w.Bits(kOption + 0x11, 5, 1, o.ClkShift);  // bit 6 is always 0
  w.Bits(kOption + 0x11, 7, 1, o.ArtsAlarm);
  w(kOption + 0x12, rDtmf.PreSendDelay);
  w(kOption + 0x13, rDtmf.SendTime);
  w(kOption + 0x14, o.TailElimination);
  w(kOption + 0x15, o.PaKey);
  w(kOption + 0x16, o.PbKey);
  w(kOption + 0x17, o.PcKey);
  w(kOption + 0x18, o.PdKey);
  w(kOption + 0x19, o.PowerOnPasswordOn);
  w(kOption + 0x1A, o.LeftRfSquelch);
  w(kOption + 0x1B, o.RightRfSquelch);
  w.Word(kOption + 0x1C, o.Scrambler1);  // unsigned words, 0..65535
  w.Word(kOption + 0x1E, o.Scrambler2);
  w.Text(kPowerOnPassWord, 7, o.PowerOnPassword, FilledText<0x00>());
  w.Text(kWelcomeText, 14, o.WelcomeText, FilledText<0x00>());
}

// The VFO record of band rBand (1 or 2), offsets from its start; s are the settings words of
// its hyper set. Bytes 12 and 15 are never written or read; byte 8 carries NotesHead only in
// the record of band DisplayStyle + 1 (the options, unpacked first, give DisplayStyle).
template <class Settings, class Option, class Notes, class Extra, class Walk>
void VfoFields(int rBand, Settings& s, Option& o, Notes& rNotes, Extra& rExtra, Walk& w) {
  w(0, s[0]);
  w(1, s[1]);
  w(2, s[2]);
  w(3, s[9]);
  w.Word(4, s[3]);  // channel references, 0..32767
  w.Word(6, s[4]);
  if (o.DisplayStyle == rBand - 1) w(8, rNotes.NotesHead);
  w(9, rExtra);
  w(10, s[7]);
  w(11, s[8]);
  w.Bits(13, 1, 1, s[15]);
  w.Bits(13, 2, 1, s[14]);
  w.Bits(13, 3, 1, s[13]);
  w.Bits(13, 4, 1, s[12]);
  w.Bits(13, 5, 1, s[11]);
  w.Bits(13, 6, 1, s[10]);
  w.Bits(14, 0, 1, s[18]);
  w.Bits(14, 1, 1, s[17]);
  w.Bits(14, 2, 1, s[16]);
  w.Bits(14, 3, 1, s[19]);
  w.Bits(14, 4, 1, s[20]);
  w.Byte(16, s[21], GroupByte());
  w(17, s[22]);
  w(18, s[23]);
  w.Byte(19, s[24], GroupByte());
  w(20, s[25]);
  w(21, s[26]);
  for (int i = 0; i < 10; ++i) w(22 + i, s[size_t(27 + i)]);
}

}  // namespace tq
