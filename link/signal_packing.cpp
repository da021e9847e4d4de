#include "link/signal_packing.h"

#include <string>

#include <algorithm>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "link/pack_support.h"
#include "link/radio_image.h"

namespace tq {

namespace {

void SetBit(int rBase, int rIndex, bool rOn) {
  uint8_t& b = gRadioImage[rBase + rIndex / 8];
  const uint8_t mask = uint8_t(1u << (rIndex % 8));
  b = rOn ? uint8_t(b | mask) : uint8_t(b & ~mask);
}
bool GetBit(int rBase, int rIndex) { return (gRadioImage[rBase + rIndex / 8] >> (rIndex % 8)) & 1; }

// A name of up to 7 characters: the character codes, then rFill; seven 00 when empty.
template <size_t N>
void PackName(const Text<N>& rName, int rAddress, uint8_t rFill) {
  const std::string name = rName.Str();
  for (int k = 0; k < 7; ++k)
    gRadioImage[rAddress + k] = name.empty() ? 0x00 : (k < int(name.size()) ? uint8_t(name[k]) : rFill);
}

// Digit count of a code slot: the stored length cut to what the slot holds.
int SlotLength(int rLength, int rMax) { return rLength < 0 ? 0 : (rLength > rMax ? rMax : rLength); }

// A 5-Tone code's digits: the text filled up with the repeat digit "E" to rLength, cut to it.
std::string FiveToneDigits(const std::string& rCode, int rLength) {
  std::string text = rCode;
  while (int(text.size()) < rLength) text += 'E';
  text.resize(size_t(rLength));
  return text;
}

constexpr int kFiveToneSettings = 0x0820;
constexpr int kUserTones = 0x08C0;
constexpr int kFiveTonePttBegin = 0x0860;
constexpr int kFiveTonePttEnd = 0x0870;
constexpr int kInfoCodes = 0x0900;
constexpr int kListCodes = 0x0D00;
constexpr int kTwoToneSettings = 0x0800;
constexpr int kTwoToneCalls = 0x0B00;

}  // namespace

// ---- 5-Tone ---------------------------------------------------------------------------------

void Set5ToneCodeData(const FiveToneCode& rCode, int rAddress, int rNamed) {
  const int length = SlotLength(rCode.CodeLength, rNamed ? kListCodeDigits : kPttIdCodeDigits);
  std::string digits = FiveToneDigits(rCode.Code.Str(), length);
  if (digits.size() % 2 == 1) digits += 'E';
  std::array<uint8_t, kListCodeDigits / 2> packed{};
  for (size_t i = 0; i < digits.size() / 2; ++i) packed[i] = HexPair(digits, 2 * i);

  gRadioImage[rAddress + 1] = rCode.Standard;
  gRadioImage[rAddress + 2] = uint8_t(length);
  gRadioImage[rAddress + 3] = (rCode.ToneTime >= 30 && rCode.ToneTime <= 100) ? rCode.ToneTime : 70;
  for (size_t i = 0; i < digits.size() / 2; ++i) gRadioImage[rAddress + 4 + int(i)] = packed[i];
  if (rNamed) PackName(rCode.Name, rAddress + 24, 0x20);
}

void Get5ToneCodeData(FiveToneCode& rCode, int rAddress, int rNamed) {
  rCode.Standard = gRadioImage[rAddress + 1];
  const int length = SlotLength(gRadioImage[rAddress + 2], rNamed ? kListCodeDigits : kPttIdCodeDigits);
  rCode.CodeLength = uint8_t(length);
  const uint8_t toneTime = gRadioImage[rAddress + 3];
  rCode.ToneTime = (toneTime >= 30 && toneTime <= 100) ? toneTime : 70;
  std::string digits;
  for (int i = 0; i < (length + 1) / 2; ++i) digits += ByteToHex2(gRadioImage[rAddress + 4 + i]);
  digits.resize(size_t(length));
  rCode.Code.Set(digits);
  if (rNamed) rCode.Name.Set(ImageText(rAddress + 24, 7));
}

void Set5ToneIDData(const FiveToneInfoCode& rCode, int rAddress) {
  const int length = SlotLength(rCode.CodeLength, kInfoCodeDigits);
  const std::string digits = FiveToneDigits(rCode.Code.Str(), length);
  std::array<uint8_t, kInfoCodeDigits> values{};
  for (int i = 0; i < length; ++i) values[size_t(i)] = uint8_t(HexDigit(digits[size_t(i)]));

  gRadioImage[rAddress] = rCode.DecodeFunction;
  gRadioImage[rAddress + 1] = rCode.DecodeResponse;
  gRadioImage[rAddress + 2] = uint8_t(length);
  for (int i = 0; i < length; ++i) gRadioImage[rAddress + 3 + i] = values[size_t(i)];
  PackName(rCode.Name, rAddress + 16, 0x00);
}

void Get5ToneIDData(FiveToneInfoCode& rCode, int rAddress) {
  auto value = [&](int rAt) { return gRadioImage[rAddress + rAt] == 0xFF ? uint8_t(0) : gRadioImage[rAddress + rAt]; };
  rCode.DecodeFunction = value(0);
  rCode.DecodeResponse = value(1);
  const int length = SlotLength(value(2), kInfoCodeDigits);
  rCode.CodeLength = uint8_t(length);
  std::string digits;
  for (int i = 0; i < length; ++i) digits += HexText(gRadioImage[rAddress + 3 + i]);
  digits.resize(std::min(digits.size(), size_t(length)));
  rCode.Code.Set(digits);
  rCode.Name.Set(ImageText(rAddress + 16, 7));
}

bool SetCommDataBy5Tone() {
  return RunPacker("SetCommDataBy5Tone", [] {
    const FiveToneData five = gRadioData.Signal.FiveTone;
    const int ownLength = SlotLength(five.OwnIDLength, 5);
    const std::string ownID = five.OwnID.Raw();
    std::array<uint8_t, 5> own{};
    for (int i = 0; i < ownLength; ++i) own[size_t(i)] = uint8_t(DecimalDigit(ownID[size_t(i)]));
    const long settings[] = {five.Timing2, five.Timing3, five.Timing4, five.Timing1,
                             five.FirstDigitDelay, five.SideTone, five.Separator, five.PauseDigit,
                             five.PauseTime, gRadioData.FiveToneDecodeTime, five.FirstCodeDelay};
    for (long v : settings) PackByte(v);
    for (int16_t tone : five.UserTones)
      if (tone < 0) throw PackError("user tone below 0");

    gRadioImage[kFiveToneSettings + 0] = five.Byte0;
    gRadioImage[kFiveToneSettings + 1] = five.DecodeResponse;
    gRadioImage[kFiveToneSettings + 2] = five.Standard;
    gRadioImage[kFiveToneSettings + 3] = uint8_t(ownLength);
    gRadioImage[kFiveToneSettings + 4] = five.ToneTime;
    for (int i = 0; i < 5; ++i) gRadioImage[0x0825 + i] = own[size_t(i)];
    for (int i = 0; i < 11; ++i) gRadioImage[0x082B + i] = uint8_t(settings[i]);
    for (int i = 0; i < 16; ++i) PutWord(kUserTones + 2 * i, five.UserTones[size_t(i)]);

    Set5ToneCodeData(five.PttIdBegin, kFiveTonePttBegin, 0);
    Set5ToneCodeData(five.PttIdEnd, kFiveTonePttEnd, 0);
    for (int n = 1; n <= 16; ++n) Set5ToneIDData(five.InfoCodes[n], kInfoCodes + 32 * (n - 1));
    for (int k = 0; k < 100; ++k) {
      SetBit(kFiveToneEmptyBitmap, k, five.Codes[k + 1].Empty != 0);
      Set5ToneCodeData(five.Codes[k + 1], kListCodes + 32 * k, 1);
    }
  });
}

void GetCommDataBy5Tone() {
  FiveToneData five = gRadioData.Signal.FiveTone;
  five.Byte0 = gRadioImage[kFiveToneSettings + 0];
  five.DecodeResponse = gRadioImage[kFiveToneSettings + 1];
  five.Standard = gRadioImage[kFiveToneSettings + 2];
  const int ownLength = SlotLength(gRadioImage[kFiveToneSettings + 3], 5);
  five.OwnIDLength = uint8_t(ownLength);
  five.ToneTime = gRadioImage[kFiveToneSettings + 4];
  std::string ownID;
  for (int i = 0; i < ownLength; ++i) {
    const uint8_t digit = gRadioImage[0x0825 + i];
    ownID += char('0' + (digit > 9 ? 9 : digit));  // one digit a place; larger values clamp to 9
  }
  five.OwnID.Set(ownID + '\0');
  five.Timing2 = gRadioImage[0x082B];
  five.Timing3 = gRadioImage[0x082C];
  five.Timing4 = gRadioImage[0x082D];
  five.Timing1 = gRadioImage[0x082E];
  five.FirstDigitDelay = gRadioImage[0x082F];
  five.SideTone = gRadioImage[0x0830];
  five.Separator = gRadioImage[0x0831];
  five.PauseDigit = gRadioImage[0x0832];
  five.PauseTime = gRadioImage[0x0833];
  gRadioData.FiveToneDecodeTime = gRadioImage[0x0834];
  five.FirstCodeDelay = gRadioImage[0x0835];
  for (int i = 0; i < 16; ++i) five.UserTones[size_t(i)] = ClampToInt16(ImageWord(kUserTones + 2 * i));
  Get5ToneCodeData(five.PttIdBegin, kFiveTonePttBegin, 0);
  Get5ToneCodeData(five.PttIdEnd, kFiveTonePttEnd, 0);
  for (int n = 1; n <= 16; ++n) Get5ToneIDData(five.InfoCodes[n], kInfoCodes + 32 * (n - 1));
  for (int k = 0; k < 100; ++k) {
    five.Codes[k + 1].Empty = GetBit(kFiveToneEmptyBitmap, k) ? 1 : 0;
    Get5ToneCodeData(five.Codes[k + 1], kListCodes + 32 * k, 1);
  }
  gRadioData.Signal.FiveTone = five;
}

// ---- 2-Tone ---------------------------------------------------------------------------------
// The record keeps its words high byte first; the radio low byte first, except the tones A to D.

bool SetCommDataBy2Tone() {
  return RunPacker("SetCommDataBy2Tone", [] {
    const TwoToneData two = gRadioData.Signal.TwoTone;
    uint8_t* s = &gRadioImage[kTwoToneSettings];
    s[0] = two.Freq1[1];
    s[1] = two.Freq1[0];
    s[2] = two.Freq2[1];
    s[3] = two.Freq2[0];
    s[4] = two.Divider1[1];
    s[5] = two.Divider1[0];
    s[6] = two.Divider2[1];
    s[7] = two.Divider2[0];
    s[8] = two.DecodeResponse;
    s[9] = two.Timing2;
    s[10] = two.Timing3;
    s[11] = two.Timing4;
    s[12] = two.Timing5;
    s[13] = two.Timing1;
    s[14] = two.SideTone;
    s[15] = two.TonePair;
    for (int t = 0; t < 4; ++t) {
      s[16 + 2 * t] = two.ToneFreqs[size_t(2 * t + 1)];
      s[17 + 2 * t] = two.ToneFreqs[size_t(2 * t)];
    }
    for (int n = 1; n <= 24; ++n) {
      const TwoToneCall& call = two.Calls[n];
      SetBit(kTwoToneFreeBitmap, n - 1, call.Free != 0);
      uint8_t* c = &gRadioImage[kTwoToneCalls + 16 * (n - 1)];
      const Word2* words[] = {&call.Code1, &call.Code2, &call.Freq1, &call.Freq2};
      for (int w = 0; w < 4; ++w) {
        c[2 * w] = (*words[w])[1];
        c[2 * w + 1] = (*words[w])[0];
      }
      PackName(call.Name, kTwoToneCalls + 16 * (n - 1) + 8, 0x20);
    }
  });
}

void GetCommDataBy2Tone() {
  TwoToneData& two = gRadioData.Signal.TwoTone;
  const uint8_t* s = &gRadioImage[kTwoToneSettings];
  two.Freq1 = {s[1], s[0]};
  two.Freq2 = {s[3], s[2]};
  two.Divider1 = {s[5], s[4]};
  two.Divider2 = {s[7], s[6]};
  two.DecodeResponse = s[8];
  two.Timing2 = s[9];
  two.Timing3 = s[10];
  two.Timing4 = s[11];
  two.Timing5 = s[12];
  two.Timing1 = s[13];
  two.SideTone = s[14];
  two.TonePair = s[15] > 14 ? 0 : s[15];
  for (int t = 0; t < 4; ++t) {
    two.ToneFreqs[size_t(2 * t + 1)] = s[16 + 2 * t];
    two.ToneFreqs[size_t(2 * t)] = s[17 + 2 * t];
  }
  for (int n = 1; n <= 24; ++n) {
    TwoToneCall& call = two.Calls[n];
    call.Free = GetBit(kTwoToneFreeBitmap, n - 1) ? 1 : 0;
    const uint8_t* c = &gRadioImage[kTwoToneCalls + 16 * (n - 1)];
    Word2* words[] = {&call.Code1, &call.Code2, &call.Freq1, &call.Freq2};
    for (int w = 0; w < 4; ++w) *words[w] = {c[2 * w + 1], c[2 * w]};
    call.Name.Set(ImageText(kTwoToneCalls + 16 * (n - 1) + 8, 7));
  }
}

// ---- DTMF -----------------------------------------------------------------------------------

namespace {

constexpr int kDTMFCodes = 0x0400;
constexpr int kDTMFSettings = 0x07A0;

struct DTMFSlot {
  int address;     // first digit byte
  int countAt;     // the digit count byte
  int maxDigits;
};

// PTT ID begin and end, kill, stun, then the 16 code memories.
DTMFSlot SlotOf(int rIndex) {
  switch (rIndex) {
    case 0: return {0x0840, 0x084C, 24};
    case 1: return {0x0850, 0x085C, 24};
    case 2: return {0x07C0, 0x07C7, 14};
    case 3: return {0x07C8, 0x07CF, 14};
    default: return {kDTMFCodes + 16 * (rIndex - 4), kDTMFCodes + 16 * (rIndex - 4) + 12, 24};
  }
}

void PackDTMFCode(const std::string& rCode, int rLength, const DTMFSlot& rSlot) {
  const int count = (rLength < 0 || rLength > rSlot.maxDigits) ? 0 : rLength;
  std::string text = rCode;
  while (int(text.size()) < count) text += '0';
  if (text.size() % 2 == 1) text += '0';
  const int bytes = (count + 1) / 2;
  std::array<uint8_t, 12> packed{};
  for (int i = 0; i < bytes; ++i) packed[size_t(i)] = HexPair(text, size_t(2 * i));
  gRadioImage[rSlot.countAt] = uint8_t(count);
  for (int i = 0; i < bytes; ++i) gRadioImage[rSlot.address + i] = packed[size_t(i)];
}

template <size_t N, class Code>
void UnpackDTMFCode(Code& rCode, const DTMFSlot& rSlot) {
  int count = gRadioImage[rSlot.countAt];
  if (count > rSlot.maxDigits) count = 0;
  std::string text;
  for (int i = 0; i < (count + 1) / 2; ++i) text += ByteToHex2(gRadioImage[rSlot.address + i]);
  text.resize(size_t(count));
  rCode.Code.Set(count == int(N) ? text : text + '\0');
  rCode.Length = int16_t(count);
}

}  // namespace

bool SetCommDataByDTMF() {
  return RunPacker("SetCommDataByDTMF", [] {
    DTMFData& live = gRadioData.Signal.DTMF;
    const DTMFData dtmf = live;
    const long decodeResponse = (dtmf.DecodeResponse >= 0 && dtmf.DecodeResponse <= 2) ? dtmf.DecodeResponse : 0;
    const long firstDigitDelay = (dtmf.FirstDigitDelay >= 0 && dtmf.FirstDigitDelay <= 250) ? dtmf.FirstDigitDelay : 0;
    PutByte(kDTMFSettings + 0, (dtmf.Separator >= 10 && dtmf.Separator <= 15) ? dtmf.Separator : 14);
    PutByte(kDTMFSettings + 1, (dtmf.GroupCode >= 10 && dtmf.GroupCode <= 15) ? dtmf.GroupCode : 255);
    PutByte(kDTMFSettings + 2, decodeResponse);
    PutByte(kDTMFSettings + 4, firstDigitDelay);
    PutByte(kDTMFSettings + 5, dtmf.ResetTime);

    std::string ownID = dtmf.OwnID.Str();
    if (ReadsAsNumber(ownID)) {
      while (ownID.size() < 3) ownID += '0';
    } else {
      ownID = "000";
    }
    live.OwnID.Set(ownID);
    for (int i = 0; i < 3; ++i) PutByte(kDTMFSettings + 7 + i, DecimalDigit(ownID[size_t(i)]));

    PutByte(kDTMFSettings + 13, dtmf.SideTone);
    PutByte(kDTMFSettings + 14, dtmf.PostSendDelay);
    PutByte(kDTMFSettings + 15, dtmf.PauseTime);

    PackDTMFCode(dtmf.PttIdBegin.Code.Str(), dtmf.PttIdBegin.Length, SlotOf(0));
    PackDTMFCode(dtmf.PttIdEnd.Code.Str(), dtmf.PttIdEnd.Length, SlotOf(1));
    PackDTMFCode(dtmf.KillCode.Code.Str(), dtmf.KillCode.Length, SlotOf(2));
    PackDTMFCode(dtmf.StunCode.Code.Str(), dtmf.StunCode.Length, SlotOf(3));
    for (int i = 0; i < 16; ++i)
      PackDTMFCode(dtmf.Codes[size_t(i)].Code.Str(), dtmf.Codes[size_t(i)].Length, SlotOf(4 + i));
  });
}

void GetCommDataByDTMF() {
  DTMFData dtmf = gRadioData.Signal.DTMF;
  const uint8_t* s = &gRadioImage[kDTMFSettings];
  dtmf.Separator = (s[0] >= 10 && s[0] <= 15) ? s[0] : 14;
  dtmf.GroupCode = (s[1] >= 10 && s[1] <= 15) ? s[1] : 255;
  dtmf.DecodeResponse = s[2] > 2 ? 0 : s[2];
  dtmf.FirstDigitDelay = s[4] > 250 ? 0 : s[4];
  dtmf.ResetTime = s[5];
  std::string ownID;
  for (int i = 0; i < 3; ++i) ownID += char('0' + (s[7 + i] % 10));
  if (s[7] > 9 || s[8] > 9 || s[9] > 9) ownID = "000";
  dtmf.OwnID.Set(ownID);
  dtmf.SideTone = s[13];
  dtmf.PostSendDelay = s[14];
  dtmf.PauseTime = s[15];
  UnpackDTMFCode<24>(dtmf.PttIdBegin, SlotOf(0));
  UnpackDTMFCode<24>(dtmf.PttIdEnd, SlotOf(1));
  UnpackDTMFCode<14>(dtmf.KillCode, SlotOf(2));
  UnpackDTMFCode<14>(dtmf.StunCode, SlotOf(3));
  for (int i = 0; i < 16; ++i) UnpackDTMFCode<24>(dtmf.Codes[size_t(i)], SlotOf(4 + i));
  gRadioData.Signal.DTMF = dtmf;
}

}  // namespace tq
