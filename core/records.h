#pragma once
// The radio data model: plain fixed-layout records copied whole. Their stored form (data,
// channel, book and init files) is written field by field in record_io.h, never by copying
// struct memory. Integer = int16_t, Byte = uint8_t, Long = int32_t, Text n = Text<n>.
#include <array>
#include <cstdint>
#include <string>

#include "core/char_text.h"
#include "core/fixed_text.h"

namespace tq {

// An array indexed from 1 to N, as the signalling lists are numbered.
template <class T, size_t N>
struct Array1 {
  std::array<T, N> items{};
  T& operator[](size_t rIndex) { return items[rIndex - 1]; }
  const T& operator[](size_t rIndex) const { return items[rIndex - 1]; }
  static constexpr size_t Count() { return N; }
  bool operator==(const Array1&) const = default;
};

// One channel; also the 91-byte record of the channel file.
struct ChannelData {
  int16_t No = 0;          // channel number, 1-based
  int16_t Used = 0;        // 1 = holds a channel
  int16_t ScanMode = 0;    // 0 off, 1 Skip, 2 P Scan
  Text<9> RxFre;           // 9 digits in 10 Hz; "FFFFFFFFF" or blanks = no channel
  Text<9> OffsetFre;       // offset magnitude, same coding
  Text<7> Name;
  int16_t StepIndex = 0;   // 2.5, 5, 6.25, 10, 12.5, 15, 20, 25, 30, 50 kHz
  int16_t TxForbid = 0;
  int16_t Reverse = 0;
  int16_t WN = 0;          // bandwidth: 0 first entry, 2 second entry
  int16_t En_DCSInvert = 0;
  int16_t De_DCSInvert = 0;
  int16_t En_DCSHigh = 0;  // bit 8 of En_CDCSS
  int16_t De_DCSHigh = 0;
  int16_t ShiftDir = 0;    // 0 simplex, 1 minus, 2 plus
  int16_t Power = 0;
  int16_t AMFM = 0;
  int16_t AMFMAuto = 0;
  int16_t Compander = 0;
  int16_t TalkAround = 0;
  int16_t En_CTC_Type = 0;  // 0 off, 1 CTCSS, 2 DCS
  int16_t De_CTC_Type = 0;
  int16_t DTMFCodeNo = 0;
  int16_t En_CTCSS = 0;     // 0..50 tone list, 51 = DefCTCSS
  int16_t De_CTCSS = 0;
  int16_t En_CDCSS = 0;     // 0..511
  int16_t De_CDCSS = 0;
  int16_t BusyLock = 0;     // 0 off, 1 Repeater, 2 Busy
  int16_t PTTID = 0;
  int16_t SqlMode = 0;
  int16_t OptSig = 0;       // 0 off, 1 DTMF, 2 2-Tone, 3 5-Tone
  int16_t TwoToneNo = 0;
  int16_t FiveToneNo = 0;
  int16_t Scramble = 0;
  int16_t DefCTCSS = 0;     // own tone in 0.1 Hz
  int16_t Group = 0;        // 0 off, 1..10 = A..J
  bool operator==(const ChannelData&) const = default;
};

struct CommBookEntry {
  int16_t No = 0;
  Text<5> ID;
  Text<7> Name;
  bool operator==(const CommBookEntry&) const = default;
};

struct TVChannelData {
  int16_t No = 0;
  int16_t Used = 0;
  Text<8> Fre;  // 8 digits in 100 Hz; "FFFFFFFF" = empty
  bool operator==(const TVChannelData&) const = default;
};

struct NoteData {
  std::array<Text<8>, 16> Notes{};
  int16_t NotesHead = 0;  // ring index of the newest note
  bool operator==(const NoteData&) const = default;
};

struct HyperBlock {
  std::array<ChannelData, 6> Channels1To6{};
  std::array<int16_t, 37> Settings{};  // settings words of the block's VFO band
  std::array<ChannelData, 6> Channels7To12{};  // absent in V100 files
  bool operator==(const HyperBlock&) const = default;
};

// --- Signalling and settings blocks -------------------------------------------------------

struct DTMFCode {
  Text<24> Code;  // "0".."9", "A".."D", "E" = *, "F" = #
  int16_t Length = 0;
  bool operator==(const DTMFCode&) const = default;
};

struct DTMFShortCode {
  Text<14> Code;
  int16_t Length = 0;
  bool operator==(const DTMFShortCode&) const = default;
};

struct DTMFData {
  std::array<DTMFCode, 16> Codes{};  // 1M..16M
  DTMFCode PttIdBegin;
  DTMFCode PttIdEnd;
  DTMFShortCode KillCode;
  DTMFShortCode StunCode;
  int16_t AniEnabled = 0;
  int16_t SendTime = 0;
  int16_t PttIdMode = 0;
  Text<3> OwnID;
  int16_t Separator = 0;
  int16_t GroupCode = 0;
  int16_t DecodeResponse = 0;
  int16_t FirstDigitDelay = 0;
  int16_t PreSendDelay = 0;
  int16_t ResetTime = 0;
  int16_t PostSendDelay = 0;
  int16_t PauseTime = 0;
  int16_t SideTone = 0;
  bool operator==(const DTMFData&) const = default;
};

// Two-byte values stored as raw bytes: Freq/Code/Divider words high byte first.
using Word2 = std::array<uint8_t, 2>;

// The value of a high-byte-first word, and the word of a value (its low 16 bits).
inline int WordValue(const Word2& rWord) { return (rWord[0] << 8) | rWord[1]; }
inline Word2 HighFirst(int rValue) { return {uint8_t((rValue >> 8) & 0xFF), uint8_t(rValue & 0xFF)}; }

struct TwoToneCall {
  int16_t Free = 0;  // 1 = free
  Word2 Code1{};
  Word2 Code2{};
  Word2 Freq1{};
  Word2 Freq2{};
  Text<7> Name;
  bool operator==(const TwoToneCall&) const = default;
};

struct TwoToneData {
  Word2 Freq1{};
  Word2 Freq2{};
  uint8_t TonePair = 0;
  Word2 Divider1{};
  Word2 Divider2{};
  uint8_t Timing1 = 0;
  uint8_t DecodeResponse = 0;
  uint8_t SideTone = 0;
  std::array<uint8_t, 8> ToneFreqs{};  // A, B, C, D: each two bytes, low byte first
  uint8_t Timing2 = 0;
  uint8_t Timing3 = 0;
  uint8_t Timing4 = 0;
  uint8_t Timing5 = 0;
  Array1<TwoToneCall, 24> Calls;
  bool operator==(const TwoToneData&) const = default;
};

// Digits a 5-Tone code slot of the radio holds: an info code, a list code, a PTT ID code.
inline constexpr int kInfoCodeDigits = 12;
inline constexpr int kListCodeDigits = 40;
inline constexpr int kPttIdCodeDigits = 24;

struct FiveToneInfoCode {
  uint8_t DecodeFunction = 0;
  uint8_t DecodeResponse = 0;
  uint8_t CodeLength = 0;
  Text<12> Code;
  Text<7> Name;
  bool operator==(const FiveToneInfoCode&) const = default;
};

struct FiveToneCode {
  int16_t Empty = 0;
  uint8_t Byte2 = 0;
  uint8_t Standard = 0;
  uint8_t CodeLength = 0;
  uint8_t ToneTime = 0;
  Text<40> Code;
  Text<7> Name;
  bool operator==(const FiveToneCode&) const = default;
};

struct FiveToneData {
  uint8_t Byte0 = 0;
  uint8_t DecodeResponse = 0;
  uint8_t Standard = 0;
  uint8_t OwnIDLength = 0;
  uint8_t ToneTime = 0;
  Text<6> OwnID;
  uint8_t Timing1 = 0;
  uint8_t Timing2 = 0;
  uint8_t Timing3 = 0;
  uint8_t Timing4 = 0;
  int16_t FirstDigitDelay = 0;
  int16_t PauseTime = 0;
  int16_t PauseDigit = 0;
  int16_t FirstCodeDelay = 0;
  int16_t SideTone = 0;
  int16_t Separator = 0;
  Array1<FiveToneInfoCode, 16> InfoCodes;
  FiveToneCode PttIdBegin;
  FiveToneCode PttIdEnd;
  Array1<FiveToneCode, 100> Codes;
  std::array<int16_t, 16> UserTones{};  // tone of digits 0..F in 0.1 Hz
  bool operator==(const FiveToneData&) const = default;
};

struct OptionData {
  int16_t DisplayMode = 0;
  int16_t LeftSquelch = 0;
  int16_t RightSquelch = 0;
  int16_t DisplayStyle = 0;
  int16_t ScanTime = 0;
  int16_t ScanMode = 0;
  int16_t BackRed = 0;
  int16_t BackGreen = 0;
  int16_t BackBlue = 0;
  int16_t ToneBurst = 0;
  int16_t TOT = 0;
  int16_t PttLock = 0;
  int16_t AutoPowerOff = 0;
  int16_t KeyLight = 0;
  int16_t LongPressTime = 0;
  int16_t SubAudioMute = 0;
  int16_t DisplaySubMode = 0;
  int16_t KeyLock = 0;
  int16_t ClearLock = 0;
  int16_t MicLock = 0;
  int16_t SetupLock = 0;
  int16_t TxSpread = 0;
  int16_t ArtsAlarm = 0;
  int16_t ClkShift = 0;
  int16_t AM = 0;
  int16_t RightBandKey = 0;
  int16_t Beep = 0;
  int16_t NoSignalTailElim = 0;
  int16_t SqlKeyFunction = 0;
  int16_t TailElimination = 0;
  int16_t PaKey = 0;
  int16_t PbKey = 0;
  int16_t PcKey = 0;
  int16_t PdKey = 0;
  int16_t PowerOnPasswordOn = 0;
  Text<7> PowerOnPassword;
  int16_t LeftRfSquelch = 0;
  int16_t RightRfSquelch = 0;
  int32_t Scrambler1 = 0;
  int32_t Scrambler2 = 0;
  Text<14> WelcomeText;
  bool operator==(const OptionData&) const = default;
};

struct ScanData {
  uint8_t Mode = 0;
  uint8_t PriorityMode = 0;
  uint8_t RevertChannel = 0;
  uint8_t ScanBackTimeA = 0;
  uint8_t ScanBackTimeB = 0;
  uint8_t RxResumeDelay = 0;
  uint8_t TxResumeDelay = 0;
  uint8_t ScanType = 0;
  uint8_t EntryTone = 0;
  uint8_t WaitTime = 0;
  int16_t PriorityChannel1 = 0;  // channel number - 1
  int16_t PriorityChannel2 = 0;
  bool operator==(const ScanData&) const = default;
};

struct AlertData {
  uint8_t AlarmType = 0;
  uint8_t IdType = 0;
  uint8_t IdCode = 0;
  uint8_t AlarmTime = 0;
  uint8_t TxTime = 0;
  uint8_t RxTime = 0;
  uint8_t ChannelSelect = 0;
  int16_t EmergencyChannel = 0;  // channel number - 1
  uint8_t Cycle = 0;
  uint8_t AutoDetect = 0;
  uint8_t PreAlertTime = 0;
  uint8_t LoneWorkerTime = 0;
  bool operator==(const AlertData&) const = default;
};

struct SignalData {
  DTMFData DTMF;
  TwoToneData TwoTone;
  FiveToneData FiveTone;
  OptionData Option;
  ScanData Scan;
  AlertData Alert;
  bool operator==(const SignalData&) const = default;
};

// One radio's contents except the normal channels.
struct RadioData {
  int16_t BandType = 0;
  SignalData Signal;  // the stored field "SignalData"
  int16_t ChannelCount = 0;
  std::array<CommBookEntry, 100> CommBook{};
  uint8_t FiveToneDecodeTime = 0;
  std::array<ChannelData, 10> LimitChannels{};  // L1, U1, ... L5, U5
  std::array<HyperBlock, 2> HyperBlocks{};
  std::array<TVChannelData, 129> TVChannels{};  // entry 128 = TV VFO
  NoteData Notes;  // the stored field "NoteData"
  std::array<int16_t, 2> VfoExtra{};
  int16_t BeepTone = 0;
  int16_t ExtSpeaker = 0;
  int16_t RepPtt = 0;
  bool operator==(const RadioData&) const = default;
};

// Factory and dealer information read from the radio; never stored in a data file. Its texts
// may hold Chinese characters, so their lengths count characters.
struct EmbeddedInfo {
  int16_t BandIndex = 0;
  CharText<16> SerialNo;
  CharText<16> ProductionDate;
  CharText<16> MaintainDate;
  CharText<96> MaintainReason;
  std::string Version;
  std::string AreaCode;
  CharText<8> BatchCode;
  CharText<4> UserCode;
  CharText<16> DealerCode;
  CharText<16> StockDate;
  CharText<16> SellDate;
  CharText<16> Seller;
};

constexpr int kMaxChannels = 758;   // slots of gChannels
constexpr int kShownChannels = 750; // numbers shown and sent to the radio
using ChannelList = std::array<ChannelData, kMaxChannels>;

}  // namespace tq
