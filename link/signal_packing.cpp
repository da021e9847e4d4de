/*
 * Packs the 5-Tone, 2-Tone and DTMF signalling data from gRadioData into gRadioImage and unpacks
 * it back. Fixed fields go through the layout templates with a PackWalk or UnpackWalk. Code
 * digits, digit counts, own IDs and the empty-code and free-call bitmaps are written by hand here.
 * Each Set function runs inside RunPacker, so a PackError from a digit or byte check stops it. The
 * Get functions clamp or reset what does not fit.
 */
#include "link/signal_packing.h"

#include <algorithm>
#include <string>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "link/field_walk.h"
#include "link/pack_support.h"
#include "link/radio_image.h"
#include "link/signal_layout.h"

namespace tq {

namespace {

// Bits count from the least significant bit of each byte: index 10 is bit 2 (mask 04) of byte
// rBase + 1.
void SetBit(int rBase, int rIndex, bool rOn) {
  uint8_t& b = gRadioImage[rBase + rIndex / 8];
  const uint8_t mask = uint8_t(1u << (rIndex % 8));
  b = rOn ? uint8_t(b | mask) : uint8_t(b & ~mask);
}
bool GetBit(int rBase, int rIndex) { return (gRadioImage[rBase + rIndex / 8] >> (rIndex % 8)) & 1; }

// Digit count of a code slot: the stored length cut to what the slot holds.
int SlotLength(int rLength, int rMax) { return rLength < 0 ? 0 : (rLength > rMax ? rMax : rLength); }

// A 5-Tone code's digits: the text filled up with the repeat digit "E" to rLength, cut to it.
std::string FiveToneDigits(const std::string& rCode, int rLength) {
  // "12" with rLength 5 gives "12EEE"; "123456" with rLength 4 gives "1234".
  std::string text = rCode;
  while (int(text.size()) < rLength) text += 'E';
  text.resize(size_t(rLength));
  return text;
}

constexpr int kOwnIDDigits = 5;

int CallAddress(int rCall) { return kTwoToneCalls + kTwoToneCallSize * (rCall - 1); }
int InfoCodeAddress(int rCode) { return kInfoCodes + kInfoCodeSize * (rCode - 1); }
int ListCodeAddress(int rCode) { return kListCodes + kListCodeSize * (rCode - 1); }

}  // namespace

// ---- 5-Tone ---------------------------------------------------------------------------------

// The digits are hand code: packing fills the text up with the repeat digit to its count
// (and to an even count) before it goes two digits a byte; unpacking cuts what it reads to the
// count it finds, which it first cuts to what the slot holds.
void Set5ToneCodeData(const FiveToneCode& rCode, int rAddress, int rNamed) {
  // A list code (rNamed) is cut to kListCodeDigits, a PTT ID code to kPttIdCodeDigits.
  const int length = SlotLength(rCode.CodeLength, rNamed ? kListCodeDigits : kPttIdCodeDigits);
  std::string digits = FiveToneDigits(rCode.Code.Str(), length);
  // An odd count gets one more E so that the last byte holds two digits: count 5 sends "12EEE" as
  // 12 EE EE, while the count byte keeps 5.
  if (digits.size() % 2 == 1) digits += 'E';
  // The digits are packed into this buffer first, so a non-hexadecimal digit throws before any
  // byte of the slot is written.
  std::array<uint8_t, kListCodeDigits / 2> packed{};
  for (size_t i = 0; i < digits.size() / 2; ++i) packed[i] = HexPair(digits, 2 * i);

  PackWalk walk{std::span(gRadioImage).subspan(size_t(rAddress), kListCodeSize)};
  FiveToneCodeFields(rCode, rNamed != 0, walk);
  gRadioImage[size_t(rAddress + kFiveToneCodeCount)] = uint8_t(length);
  for (size_t i = 0; i < digits.size() / 2; ++i) gRadioImage[rAddress + kFiveToneCodeDigits + i] = packed[i];
}

void Get5ToneCodeData(FiveToneCode& rCode, int rAddress, int rNamed) {
  UnpackWalk walk{std::span<const uint8_t>(gRadioImage).subspan(size_t(rAddress), kListCodeSize)};
  FiveToneCodeFields(rCode, rNamed != 0, walk);
  const int length =
      SlotLength(gRadioImage[size_t(rAddress + kFiveToneCodeCount)], rNamed ? kListCodeDigits : kPttIdCodeDigits);
  rCode.CodeLength = uint8_t(length);
  std::string digits;
  // Count 5 reads three bytes, giving six digits, then cuts the text to five.
  for (int i = 0; i < (length + 1) / 2; ++i)
    digits += ByteToHex2(gRadioImage[size_t(rAddress + kFiveToneCodeDigits + i)]);
  digits.resize(size_t(length));
  rCode.Code.Set(digits);
}

// Info code digits go one digit value per byte, not two digits per byte.
void Set5ToneIDData(const FiveToneInfoCode& rCode, int rAddress) {
  const int length = SlotLength(rCode.CodeLength, kInfoCodeDigits);
  const std::string digits = FiveToneDigits(rCode.Code.Str(), length);
  std::array<uint8_t, kInfoCodeDigits> values{};
  // The digits are converted before any write, so a bad digit leaves the slot as it was.
  for (int i = 0; i < length; ++i) values[size_t(i)] = uint8_t(HexDigit(digits[size_t(i)]));

  PackWalk walk{std::span(gRadioImage).subspan(size_t(rAddress), kInfoCodeSize)};
  InfoCodeFields(rCode, walk);
  gRadioImage[size_t(rAddress + kInfoCodeCount)] = uint8_t(length);
  for (int i = 0; i < length; ++i) gRadioImage[size_t(rAddress + kInfoCodeDigitsAt + i)] = values[size_t(i)];
}

void Get5ToneIDData(FiveToneInfoCode& rCode, int rAddress) {
  UnpackWalk walk{std::span<const uint8_t>(gRadioImage).subspan(size_t(rAddress), kInfoCodeSize)};
  InfoCodeFields(rCode, walk);
  const uint8_t count = gRadioImage[size_t(rAddress + kInfoCodeCount)];
  // An erased count of FF reads as no digits.
  const int length = SlotLength(count == 0xFF ? 0 : count, kInfoCodeDigits);
  rCode.CodeLength = uint8_t(length);
  std::string digits;
  // HexText gives one character for 0..15 but two above that, so the text can outrun the count and
  // is cut back to it.
  for (int i = 0; i < length; ++i) digits += HexText(gRadioImage[size_t(rAddress + kInfoCodeDigitsAt + i)]);
  digits.resize(std::min(digits.size(), size_t(length)));
  rCode.Code.Set(digits);
}

bool SetCommDataBy5Tone() {
  return RunPacker("SetCommDataBy5Tone", [] {
    const FiveToneData five = gRadioData.Signal.FiveTone;
    PackWalk walk = PackImage();
    // The decode time lives outside FiveToneData, so it is passed from gRadioData itself.
    FiveToneSettingsFields(five, gRadioData.FiveToneDecodeTime, walk);
    // The own ID, hand code: its length cut to the five places, one digit value a byte.
    const int ownLength = SlotLength(five.OwnIDLength, kOwnIDDigits);
    gRadioImage[kFiveToneOwnIDLength] = uint8_t(ownLength);
    const std::string ownID = five.OwnID.Raw();
    for (int i = 0; i < kOwnIDDigits; ++i)
      gRadioImage[size_t(kFiveToneOwnID + i)] = uint8_t(i < ownLength ? DecimalDigit(ownID[size_t(i)]) : 0);

    Set5ToneCodeData(five.PttIdBegin, kFiveTonePttBegin, 0);
    Set5ToneCodeData(five.PttIdEnd, kFiveTonePttEnd, 0);
    for (int n = 1; n <= 16; ++n) Set5ToneIDData(five.InfoCodes[n], InfoCodeAddress(n));
    for (int k = 1; k <= 100; ++k) {
      // Bit k - 1 set marks code k as empty; the slot is packed either way.
      SetBit(kFiveToneEmptyBitmap, k - 1, five.Codes[k].Empty != 0);
      Set5ToneCodeData(five.Codes[k], ListCodeAddress(k), 1);
    }
  });
}

void GetCommDataBy5Tone() {
  // Unpacked into a copy that replaces the stored data only at the end, while the decode time is
  // written into gRadioData at once.
  FiveToneData five = gRadioData.Signal.FiveTone;
  UnpackWalk walk = UnpackImage();
  FiveToneSettingsFields(five, gRadioData.FiveToneDecodeTime, walk);
  const int ownLength = SlotLength(gRadioImage[kFiveToneOwnIDLength], kOwnIDDigits);
  five.OwnIDLength = uint8_t(ownLength);
  std::string ownID;
  for (int i = 0; i < ownLength; ++i) {
    const uint8_t digit = gRadioImage[size_t(kFiveToneOwnID + i)];
    ownID += char('0' + (digit > 9 ? 9 : digit));  // one digit a place; larger values clamp to 9
  }
  five.OwnID.Set(ownID + '\0');
  Get5ToneCodeData(five.PttIdBegin, kFiveTonePttBegin, 0);
  Get5ToneCodeData(five.PttIdEnd, kFiveTonePttEnd, 0);
  for (int n = 1; n <= 16; ++n) Get5ToneIDData(five.InfoCodes[n], InfoCodeAddress(n));
  for (int k = 1; k <= 100; ++k) {
    five.Codes[k].Empty = GetBit(kFiveToneEmptyBitmap, k - 1) ? 1 : 0;
    Get5ToneCodeData(five.Codes[k], ListCodeAddress(k), 1);
  }
  gRadioData.Signal.FiveTone = five;
}

// ---- 2-Tone ---------------------------------------------------------------------------------

bool SetCommDataBy2Tone() {
  return RunPacker("SetCommDataBy2Tone", [] {
    const TwoToneData two = gRadioData.Signal.TwoTone;
    PackWalk walk = PackImage();
    TwoToneSettingsFields(two, walk);
    for (int n = 1; n <= 24; ++n) {
      SetBit(kTwoToneFreeBitmap, n - 1, two.Calls[n].Free != 0);
      // Each call gets its own walk over its kTwoToneCallSize bytes, so the offsets in
      // TwoToneCallFields count from the start of the call.
      PackWalk call{std::span(gRadioImage).subspan(size_t(CallAddress(n)), kTwoToneCallSize)};
      TwoToneCallFields(two.Calls[n], call);
    }
  });
}

void GetCommDataBy2Tone() {
  // Unlike 5-Tone and DTMF, the data is written straight into gRadioData.
  TwoToneData& two = gRadioData.Signal.TwoTone;
  UnpackWalk walk = UnpackImage();
  TwoToneSettingsFields(two, walk);
  // A tone pair above 14 read from the radio is reset to 0.
  if (two.TonePair > 14) two.TonePair = 0;
  for (int n = 1; n <= 24; ++n) {
    two.Calls[n].Free = GetBit(kTwoToneFreeBitmap, n - 1) ? 1 : 0;
    UnpackWalk call{std::span<const uint8_t>(gRadioImage).subspan(size_t(CallAddress(n)), kTwoToneCallSize)};
    TwoToneCallFields(two.Calls[n], call);
  }
}

// ---- DTMF -----------------------------------------------------------------------------------

namespace {

template <class Code>
void PackDTMFCode(const Code& rCode, int rDigitsAt, int rCountAt) {
  const int maxDigits = int(rCode.Code.Size());
  // A count outside 0 to the capacity of the code text is packed as 0, which means no code.
  const int count = (rCode.Length < 0 || rCode.Length > maxDigits) ? 0 : rCode.Length;
  std::string text = rCode.Code.Str();
  while (int(text.size()) < count) text += '0';
  // The text is padded with 0 to the count and then to an even length: count 3 with "12" gives
  // "1200", packed as bytes 12 00 with count byte 3.
  if (text.size() % 2 == 1) text += '0';
  const int bytes = (count + 1) / 2;
  std::array<uint8_t, 12> packed{};
  // All pairs are converted before the count or the digits are written, so a bad digit leaves this
  // slot untouched.
  for (int i = 0; i < bytes; ++i) packed[size_t(i)] = HexPair(text, size_t(2 * i));
  gRadioImage[rCountAt] = uint8_t(count);
  for (int i = 0; i < bytes; ++i) gRadioImage[rDigitsAt + i] = packed[size_t(i)];
}

template <class Code>
void UnpackDTMFCode(Code& rCode, int rDigitsAt, int rCountAt) {
  const int maxDigits = int(rCode.Code.Size());
  int count = gRadioImage[rCountAt];
  // A stored count above the capacity of the text reads as an empty code.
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
    // The copy is what gets packed; live receives only the padded own ID.
    const DTMFData dtmf = live;
    PackWalk walk = PackImage();
    DTMFSettingsFields(dtmf, walk);

    // The own ID, hand code: filled up to three digits (the padded text also goes back into
    // the live data), one digit value a byte.
    std::string ownID = dtmf.OwnID.Str();
    // A number is padded on the right, so "7" becomes "700"; any other text becomes "000". Only
    // the first three characters are packed.
    if (ReadsAsNumber(ownID)) {
      while (ownID.size() < 3) ownID += '0';
    } else {
      ownID = "000";
    }
    // The padded ID is stored before its digits are checked, so a PackError thrown below still
    // leaves it in the live data.
    live.OwnID.Set(ownID);
    for (int i = 0; i < 3; ++i) PutByte(kDTMFOwnID + i, DecimalDigit(ownID[size_t(i)]));

    // Visits 20 slots: PTT ID begin and end, kill, stun, and the 16 code memories.
    DTMFCodeSlots(dtmf, [](const auto& rCode, int rDigitsAt, int rCountAt) {
      PackDTMFCode(rCode, rDigitsAt, rCountAt);
    });
  });
}

void GetCommDataByDTMF() {
  DTMFData dtmf = gRadioData.Signal.DTMF;
  UnpackWalk walk = UnpackImage();
  DTMFSettingsFields(dtmf, walk);
  const uint8_t* own = &gRadioImage[kDTMFOwnID];
  std::string ownID = "000";  // also when a byte is no digit
  // All three bytes must be digit values 0..9; otherwise the ID reads as "000".
  if (own[0] <= 9 && own[1] <= 9 && own[2] <= 9)
    for (int i = 0; i < 3; ++i) ownID[size_t(i)] = char('0' + own[i]);
  dtmf.OwnID.Set(ownID);
  DTMFCodeSlots(dtmf, [](auto& rCode, int rDigitsAt, int rCountAt) { UnpackDTMFCode(rCode, rDigitsAt, rCountAt); });
  gRadioData.Signal.DTMF = dtmf;
}

}  // namespace tq
