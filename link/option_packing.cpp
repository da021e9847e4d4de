#include "link/option_packing.h"

#include <string>

#include "core/radio_data.h"
#include "link/pack_support.h"
#include "link/radio_image.h"

namespace tq {

namespace {

// The fourteen byte fields of 0x0700..0x070D, in address order.
std::array<int16_t*, 14> FirstOptionFields(OptionData& rOption) {
  return {&rOption.DisplayMode, &rOption.LeftSquelch, &rOption.RightSquelch, &rOption.DisplayStyle,
          &rOption.ScanTime,    &rOption.ScanMode,    &rOption.BackRed,      &rOption.BackGreen,
          &rOption.BackBlue,    &rOption.ToneBurst,   &rOption.TOT,          &rOption.PttLock,
          &rOption.AutoPowerOff, &rOption.KeyLight};
}

// 0x0714..0x071B, in address order.
std::array<int16_t*, 8> LaterOptionFields(OptionData& rOption) {
  return {&rOption.TailElimination, &rOption.PaKey, &rOption.PbKey, &rOption.PcKey,
          &rOption.PdKey, &rOption.PowerOnPasswordOn, &rOption.LeftRfSquelch, &rOption.RightRfSquelch};
}

// Bits 0 to 7 of 0x0710 and 0x0711; bit 6 of 0x0711 is always 0. Three of them are option
// words that the radio data keep outside the option block.
std::array<int16_t*, 8> FlagBits0710(OptionData& rOption, RadioData& rData) {
  return {&rOption.TxSpread, &rOption.SetupLock, &rOption.MicLock, &rOption.ClearLock,
          &rData.BeepTone,   &rOption.KeyLock,   &rData.RepPtt,    &rOption.DisplaySubMode};
}
std::array<int16_t*, 8> FlagBits0711(OptionData& rOption, RadioData& rData) {
  return {&rOption.SqlKeyFunction, &rOption.NoSignalTailElim, &rOption.Beep, &rOption.RightBandKey,
          &rData.ExtSpeaker,       &rOption.ClkShift,         nullptr,       &rOption.ArtsAlarm};
}

long PackBits(const std::array<int16_t*, 8>& rBits) {
  long sum = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (rBits[size_t(bit)]) sum += long(*rBits[size_t(bit)]) << bit;
  return sum;
}

void UnpackBits(const std::array<int16_t*, 8>& rBits, uint8_t rByte) {
  for (int bit = 0; bit < 8; ++bit)
    if (rBits[size_t(bit)]) *rBits[size_t(bit)] = (rByte >> bit) & 1;
}

template <size_t N>
void PackText(const Text<N>& rText, int rAddress, int rLength) {
  PutTextBytes(std::span(gRadioImage).subspan(size_t(rAddress), size_t(rLength)), rText.Str(), 0x00);
}
}  // namespace

bool SetCommDataByOption() {
  return RunPacker("SetCommDataByOption", [] {
    OptionData option = gRadioData.Signal.Option;
    const DTMFData dtmf = gRadioData.Signal.DTMF;
    const auto first = FirstOptionFields(option);
    for (int i = 0; i < 14; ++i) PutByte(kOption + i, *first[i]);
    PutByte(0x070E, option.LongPressTime * 10L);
    PutByte(0x070F, option.SubAudioMute);
    PutByte(0x0710, PackBits(FlagBits0710(option, gRadioData)));
    PutByte(0x0711, PackBits(FlagBits0711(option, gRadioData)));
    PutByte(0x0712, dtmf.PreSendDelay);
    PutByte(0x0713, dtmf.SendTime);
    const auto later = LaterOptionFields(option);
    for (int i = 0; i < 8; ++i) PutByte(0x0714 + i, *later[i]);
    PutWord(0x071C, option.Scrambler1);
    PutWord(0x071E, option.Scrambler2);
    PackText(option.WelcomeText, kWelcomeText, 14);
    PackText(option.PowerOnPassword, kPowerOnPassWord, 7);
  });
}

void GetCommDataByOption() {
  OptionData& option = gRadioData.Signal.Option;
  const auto first = FirstOptionFields(option);
  for (int i = 0; i < 14; ++i) *first[i] = gRadioImage[kOption + i];
  option.LongPressTime = gRadioImage[0x070E] / 10;
  option.SubAudioMute = gRadioImage[0x070F];
  UnpackBits(FlagBits0710(option, gRadioData), gRadioImage[0x0710]);
  UnpackBits(FlagBits0711(option, gRadioData), gRadioImage[0x0711]);
  gRadioData.Signal.DTMF.PreSendDelay = gRadioImage[0x0712];
  gRadioData.Signal.DTMF.SendTime = gRadioImage[0x0713];
  const auto later = LaterOptionFields(option);
  for (int i = 0; i < 8; ++i) *later[i] = gRadioImage[0x0714 + i];
  // The scrambler words are unsigned on the radio.
  option.Scrambler1 = ImageWord(0x071C);
  option.Scrambler2 = ImageWord(0x071E);
  option.PowerOnPassword.Set(ImageText(kPowerOnPassWord, 7));
  option.WelcomeText.Set(ImageText(kWelcomeText, 14));
}

namespace {
int VfoAddress(int rBand) { return rBand == 1 ? kVfoA : kVfoB; }
}  // namespace

bool SetCommDataByVFO(int rBand) {
  if (rBand != 1 && rBand != 2) return true;
  return RunPacker("SetCommDataByVFO", [rBand] {
    const int at = VfoAddress(rBand);
    const std::array<int16_t, 37> s = gRadioData.HyperBlocks[rBand - 1].Settings;
    auto group = [](long rBank) { return rBank >= 1 && rBank <= 10 ? rBank - 1 : 10; };
    // Check and form every byte first, so a refused record leaves the image as it was.
    std::array<int, 32> bytes;
    bytes.fill(-1);
    bytes[0] = PackByte(s[0]);
    bytes[1] = PackByte(s[1]);
    bytes[2] = PackByte(s[2]);
    bytes[3] = PackByte(s[9]);
    if (s[3] < 0 || s[4] < 0) throw PackError("channel reference below 0");
    bytes[4] = s[3] % 256;
    bytes[5] = s[3] / 256;
    bytes[6] = s[4] % 256;
    bytes[7] = s[4] / 256;
    if (gRadioData.Signal.Option.DisplayStyle == rBand - 1) bytes[8] = PackByte(gRadioData.Notes.NotesHead);
    bytes[9] = PackByte(gRadioData.VfoExtra[rBand - 1]);
    bytes[10] = PackByte(s[7]);
    bytes[11] = PackByte(s[8]);
    bytes[13] = PackByte(2L * s[15] + 4L * s[14] + 8L * s[13] + 16L * s[12] + 32L * s[11] + 64L * s[10]);
    bytes[14] = PackByte(s[18] + 2L * s[17] + 4L * s[16] + 8L * s[19] + 16L * s[20]);
    bytes[16] = PackByte(group(s[21]));
    bytes[17] = PackByte(s[22]);
    bytes[18] = PackByte(s[23]);
    bytes[19] = PackByte(group(s[24]));
    bytes[20] = PackByte(s[25]);
    bytes[21] = PackByte(s[26]);
    for (int i = 0; i < 10; ++i) bytes[22 + i] = PackByte(s[27 + i]);
    for (int i = 0; i < 32; ++i)
      if (bytes[i] >= 0) gRadioImage[at + i] = uint8_t(bytes[i]);
  });
}

void GetCommDataByVFO(int rBand) {
  if (rBand != 1 && rBand != 2) return;
  const int at = VfoAddress(rBand);
  const uint8_t* r = &gRadioImage[at];
  std::array<int16_t, 37> s = gRadioData.HyperBlocks[rBand - 1].Settings;
  s[0] = r[0];
  s[1] = r[1];
  s[2] = r[2];
  s[9] = r[3];
  s[3] = ClampToInt16(ImageWord(at + 4));
  s[4] = ClampToInt16(ImageWord(at + 6));
  if (gRadioData.Signal.Option.DisplayStyle == rBand - 1) gRadioData.Notes.NotesHead = r[8];
  gRadioData.VfoExtra[rBand - 1] = r[9];
  s[7] = r[10];
  s[8] = r[11];
  s[15] = (r[13] >> 1) & 1;
  s[14] = (r[13] >> 2) & 1;
  s[13] = (r[13] >> 3) & 1;
  s[12] = (r[13] >> 4) & 1;
  s[11] = (r[13] >> 5) & 1;
  s[10] = (r[13] >> 6) & 1;
  s[18] = r[14] & 1;
  s[17] = (r[14] >> 1) & 1;
  s[16] = (r[14] >> 2) & 1;
  s[19] = (r[14] >> 3) & 1;
  s[20] = (r[14] >> 4) & 1;
  auto bank = [](uint8_t rGroupByte) { return int16_t(rGroupByte <= 9 ? rGroupByte + 1 : 0); };
  s[21] = bank(r[16]);
  s[22] = r[17];
  s[23] = r[18];
  s[24] = bank(r[19]);
  s[25] = r[20];
  s[26] = r[21];
  for (int i = 0; i < 10; ++i) s[27 + i] = r[22 + i];
  gRadioData.HyperBlocks[rBand - 1].Settings = s;
}

}  // namespace tq
