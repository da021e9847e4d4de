#include "link/signal_packing.h"

#include <algorithm>
#include <initializer_list>
#include <string>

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
  PutTextBytes(std::span(gRadioImage).subspan(size_t(rAddress), 7), rName.Str(), rFill);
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

constexpr int kOwnIDDigits = 5;

// The 5-Tone setting bytes; the own ID and its length (0x0823 to 0x0829) go apart.
template <class Five, class DecodeTime, class Visit>
void VisitFiveToneSettings(Five& rFive, DecodeTime& rDecodeTime, Visit rVisit) {
  int at = kFiveToneSettings;
  for (auto* field : {&rFive.Byte0, &rFive.DecodeResponse, &rFive.Standard}) rVisit(at++, *field);
  rVisit(kFiveToneSettings + 4, rFive.ToneTime);
  at = 0x082B;
  for (auto* field : {&rFive.Timing2, &rFive.Timing3, &rFive.Timing4, &rFive.Timing1}) rVisit(at++, *field);
  for (auto* field : {&rFive.FirstDigitDelay, &rFive.SideTone, &rFive.Separator, &rFive.PauseDigit, &rFive.PauseTime})
    rVisit(at++, *field);
  rVisit(0x0834, rDecodeTime);
  rVisit(0x0835, rFive.FirstCodeDelay);
}

// Two-byte words that the record keeps high byte first, low byte first from rAddress on.
template <class Word, class Visit>
void VisitWordsLowByteFirst(std::initializer_list<Word*> rWords, int rAddress, Visit rVisit) {
  for (Word* word : rWords) {
    rVisit(rAddress++, (*word)[1]);
    rVisit(rAddress++, (*word)[0]);
  }
}

// The 24 2-Tone setting bytes at 0x0800; the tones A to D, which the record keeps low byte
// first, go high byte first.
template <class Two, class Visit>
void VisitTwoToneSettings(Two& rTwo, Visit rVisit) {
  VisitWordsLowByteFirst({&rTwo.Freq1, &rTwo.Freq2, &rTwo.Divider1, &rTwo.Divider2}, kTwoToneSettings, rVisit);
  int at = kTwoToneSettings + 8;
  for (auto* field : {&rTwo.DecodeResponse, &rTwo.Timing2, &rTwo.Timing3, &rTwo.Timing4, &rTwo.Timing5,
                      &rTwo.Timing1, &rTwo.SideTone, &rTwo.TonePair})
    rVisit(at++, *field);
  for (size_t t = 0; t < 4; ++t) {
    rVisit(at++, rTwo.ToneFreqs[2 * t + 1]);
    rVisit(at++, rTwo.ToneFreqs[2 * t]);
  }
}

int CallAddress(int rCall) { return kTwoToneCalls + 16 * (rCall - 1); }

// A 2-Tone call's four words from the start of its record.
template <class Call, class Visit>
void VisitCallWords(Call& rCall, int rAddress, Visit rVisit) {
  VisitWordsLowByteFirst({&rCall.Code1, &rCall.Code2, &rCall.Freq1, &rCall.Freq2}, rAddress, rVisit);
}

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
    FiveToneData five = gRadioData.Signal.FiveTone;
    uint8_t decodeTime = gRadioData.FiveToneDecodeTime;
    VisitFiveToneSettings(five, decodeTime, PackByteField());
    const int ownLength = SlotLength(five.OwnIDLength, kOwnIDDigits);
    gRadioImage[kFiveToneSettings + 3] = uint8_t(ownLength);
    const std::string ownID = five.OwnID.Raw();
    for (int i = 0; i < kOwnIDDigits; ++i)
      gRadioImage[kFiveToneOwnID + i] = uint8_t(i < ownLength ? DecimalDigit(ownID[size_t(i)]) : 0);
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
  VisitFiveToneSettings(five, gRadioData.FiveToneDecodeTime, UnpackByteField());
  const int ownLength = SlotLength(gRadioImage[kFiveToneSettings + 3], kOwnIDDigits);
  five.OwnIDLength = uint8_t(ownLength);
  std::string ownID;
  for (int i = 0; i < ownLength; ++i) {
    const uint8_t digit = gRadioImage[kFiveToneOwnID + i];
    ownID += char('0' + (digit > 9 ? 9 : digit));  // one digit a place; larger values clamp to 9
  }
  five.OwnID.Set(ownID + '\0');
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

bool SetCommDataBy2Tone() {
  return RunPacker("SetCommDataBy2Tone", [] {
    const TwoToneData two = gRadioData.Signal.TwoTone;
    VisitTwoToneSettings(two, PackByteField());
    for (int n = 1; n <= 24; ++n) {
      const TwoToneCall& call = two.Calls[n];
      SetBit(kTwoToneFreeBitmap, n - 1, call.Free != 0);
      VisitCallWords(call, CallAddress(n), PackByteField());
      PackName(call.Name, CallAddress(n) + 8, 0x20);
    }
  });
}

void GetCommDataBy2Tone() {
  TwoToneData& two = gRadioData.Signal.TwoTone;
  VisitTwoToneSettings(two, UnpackByteField());
  if (two.TonePair > 14) two.TonePair = 0;
  for (int n = 1; n <= 24; ++n) {
    TwoToneCall& call = two.Calls[n];
    call.Free = GetBit(kTwoToneFreeBitmap, n - 1) ? 1 : 0;
    VisitCallWords(call, CallAddress(n), UnpackByteField());
    call.Name.Set(ImageText(CallAddress(n) + 8, 7));
  }
}

// ---- DTMF -----------------------------------------------------------------------------------

namespace {

constexpr int kDTMFCodes = 0x0400;
constexpr int kDTMFSettings = 0x07A0;

// PTT ID begin and end, kill and stun codes, then the 16 code memories: rVisit(code, address
// of its first digit byte, address of its digit count). A code holds at most as many digits
// as its text (24, or 14 for kill and stun), two a byte.
template <class DTMF, class Visit>
void VisitDTMFCodes(DTMF& rData, Visit rVisit) {
  rVisit(rData.PttIdBegin, 0x0840, 0x084C);
  rVisit(rData.PttIdEnd, 0x0850, 0x085C);
  rVisit(rData.KillCode, 0x07C0, 0x07C7);
  rVisit(rData.StunCode, 0x07C8, 0x07CF);
  for (int i = 0; i < 16; ++i) rVisit(rData.Codes[size_t(i)], kDTMFCodes + 16 * i, kDTMFCodes + 16 * i + 12);
}

template <class Code>
void PackDTMFCode(const Code& rCode, int rDigitsAt, int rCountAt) {
  const int maxDigits = int(rCode.Code.Size());
  const int count = (rCode.Length < 0 || rCode.Length > maxDigits) ? 0 : rCode.Length;
  std::string text = rCode.Code.Str();
  while (int(text.size()) < count) text += '0';
  if (text.size() % 2 == 1) text += '0';
  const int bytes = (count + 1) / 2;
  std::array<uint8_t, 12> packed{};
  for (int i = 0; i < bytes; ++i) packed[size_t(i)] = HexPair(text, size_t(2 * i));
  gRadioImage[rCountAt] = uint8_t(count);
  for (int i = 0; i < bytes; ++i) gRadioImage[rDigitsAt + i] = packed[size_t(i)];
}

template <class Code>
void UnpackDTMFCode(Code& rCode, int rDigitsAt, int rCountAt) {
  const int maxDigits = int(rCode.Code.Size());
  int count = gRadioImage[rCountAt];
  if (count > maxDigits) count = 0;
  std::string text;
  for (int i = 0; i < (count + 1) / 2; ++i) text += ByteToHex2(gRadioImage[rDigitsAt + i]);
  text.resize(size_t(count));
  rCode.Code.Set(count == maxDigits ? text : text + '\0');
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

    VisitDTMFCodes(dtmf, [](const auto& rCode, int rDigitsAt, int rCountAt) {
      PackDTMFCode(rCode, rDigitsAt, rCountAt);
    });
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
  std::string ownID = "000";  // also when a byte is no digit
  if (s[7] <= 9 && s[8] <= 9 && s[9] <= 9)
    for (int i = 0; i < 3; ++i) ownID[size_t(i)] = char('0' + s[7 + i]);
  dtmf.OwnID.Set(ownID);
  dtmf.SideTone = s[13];
  dtmf.PostSendDelay = s[14];
  dtmf.PauseTime = s[15];
  VisitDTMFCodes(dtmf, [](auto& rCode, int rDigitsAt, int rCountAt) { UnpackDTMFCode(rCode, rDigitsAt, rCountAt); });
  gRadioData.Signal.DTMF = dtmf;
}

}  // namespace tq
