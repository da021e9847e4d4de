/*
 * Turns the records into bytes and back through one overloaded Field per record type, called with
 * either a StoreWriter or a StoreReader, so a single field list drives writing, reading and
 * sizing. Composite overloads recurse into their members in order down to the four leaf kinds. The
 * version carried by the writer or reader drops HyperBlock's Channels7To12 and RadioData's tail
 * for V100. LoadRecord walks a position through the bytes and throws once they run out, and
 * StoredSize measures a type by writing a blank record.
 */
#pragma once
// Stored form of the records: fields in declaration order, nothing between them, integers
// little-endian, Text n as n single-byte characters, Byte×2 words as their two raw bytes.
// Each record's field list is written once (Fields) and serves reading, writing and sizing.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/records.h"

namespace tq {

// Data files come in two versions: V200 (13241-byte record) and V100 (12009 bytes, hyper
// blocks without channels 7 to 12, nothing after the TV list).
enum class FileVersion { V200, V100 };

// These agree with the Field lists: a channel is 6 + 25 + 60 = 91 bytes, a book entry 2 + 5 + 7 =
// 14, so 100 entries give 1400. V200 minus V100 is 1232 = 2 blocks × 6 × 91 (1092) for channels 7
// to 12, plus 130 for the notes (16 × 8 + 2) and 10 for VfoExtra and the three trailing words. A
// field added to a record changes the stored size but not these constants.
constexpr size_t kRadioDataSizeV200 = 13241;
constexpr size_t kRadioDataSizeV100 = 12009;
constexpr size_t kChannelFileRecordSize = 91;
constexpr size_t kCommBookFileSize = 1400;

// Writes fields to a byte vector.
struct StoreWriter {
  // A reference that the writer only appends to and never clears, which lets AppendRecord add
  // records behind bytes already there.
  std::vector<uint8_t>& out;
  FileVersion version = FileVersion::V200;
  // Low byte first; the cast to uint16_t before shifting keeps a negative value's bits, so -2
  // (0xFFFE) is written as FE FF.
  void Int(int16_t v) { out.push_back(uint8_t(v & 0xFF)); out.push_back(uint8_t((uint16_t(v) >> 8) & 0xFF)); }
  // Byte i holds bits 8i to 8i+7, least significant first.
  void Long(int32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t((uint32_t(v) >> (8 * i)) & 0xFF)); }
  void Byte(uint8_t v) { out.push_back(v); }
  void Chars(const char* p, size_t n) { out.insert(out.end(), p, p + n); }
};

// Reads fields from a byte range; throws when the range runs out.
struct StoreReader {
  const uint8_t* data;
  size_t size;
  FileVersion version = FileVersion::V200;
  // Bytes consumed so far; LoadRecord returns it as the record's length.
  size_t pos = 0;
  // Called before every read, so a short range throws before any byte past its end is touched.
  void Need(size_t n) {
    if (pos + n > size) throw std::out_of_range("record is shorter than its stored form");
  }
  // FE FF gives 0xFFFE, which the narrowing to int16_t turns back into -2.
  int16_t Int() { Need(2); int16_t v = int16_t(data[pos] | (data[pos + 1] << 8)); pos += 2; return v; }
  int32_t Long() {
    Need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(data[pos + i]) << (8 * i);
    pos += 4;
    return int32_t(v);
  }
  uint8_t Byte() { Need(1); return data[pos++]; }
  // All n bytes are copied as they stand: no terminator is added and no padding is trimmed.
  void Chars(char* p, size_t n) { Need(n); for (size_t i = 0; i < n; ++i) p[i] = char(data[pos + i]); pos += n; }
};

// --- Field dispatch ------------------------------------------------------------------------

inline void Field(StoreWriter& io, int16_t& v) { io.Int(v); }
inline void Field(StoreWriter& io, int32_t& v) { io.Long(v); }
inline void Field(StoreWriter& io, uint8_t& v) { io.Byte(v); }
// All N characters of the buffer are written, padding included, so a Text<N> always takes exactly
// N bytes.
template <size_t N> void Field(StoreWriter& io, Text<N>& v) { io.Chars(v.c.data(), N); }
inline void Field(StoreReader& io, int16_t& v) { v = io.Int(); }
inline void Field(StoreReader& io, int32_t& v) { v = io.Long(); }
inline void Field(StoreReader& io, uint8_t& v) { v = io.Byte(); }
template <size_t N> void Field(StoreReader& io, Text<N>& v) { io.Chars(v.c.data(), N); }

// Elements follow in index order; for Array1 item 1 is stored first.
template <class IO, class T, size_t N> void Field(IO& io, std::array<T, N>& v) { for (T& e : v) Field(io, e); }
template <class IO, class T, size_t N> void Field(IO& io, Array1<T, N>& v) { for (T& e : v.items) Field(io, e); }

// The order of these calls is the channel file's byte layout; moving one shifts every field behind
// it.
template <class IO> void Field(IO& io, ChannelData& r) {
  Field(io, r.No); Field(io, r.Used); Field(io, r.ScanMode); Field(io, r.RxFre); Field(io, r.OffsetFre);
  Field(io, r.Name); Field(io, r.StepIndex); Field(io, r.TxForbid); Field(io, r.Reverse); Field(io, r.WN);
  Field(io, r.En_DCSInvert); Field(io, r.De_DCSInvert); Field(io, r.En_DCSHigh); Field(io, r.De_DCSHigh);
  Field(io, r.ShiftDir); Field(io, r.Power); Field(io, r.AMFM); Field(io, r.AMFMAuto); Field(io, r.Compander);
  Field(io, r.TalkAround); Field(io, r.En_CTC_Type); Field(io, r.De_CTC_Type); Field(io, r.DTMFCodeNo);
  Field(io, r.En_CTCSS); Field(io, r.De_CTCSS); Field(io, r.En_CDCSS); Field(io, r.De_CDCSS);
  Field(io, r.BusyLock); Field(io, r.PTTID); Field(io, r.SqlMode); Field(io, r.OptSig); Field(io, r.TwoToneNo);
  Field(io, r.FiveToneNo); Field(io, r.Scramble); Field(io, r.DefCTCSS); Field(io, r.Group);
}

template <class IO> void Field(IO& io, CommBookEntry& r) { Field(io, r.No); Field(io, r.ID); Field(io, r.Name); }
template <class IO> void Field(IO& io, TVChannelData& r) { Field(io, r.No); Field(io, r.Used); Field(io, r.Fre); }
template <class IO> void Field(IO& io, NoteData& r) { Field(io, r.Notes); Field(io, r.NotesHead); }

// The version is checked here rather than in RadioData because channels 7 to 12 lie inside each
// block, between its settings and the next block.
template <class IO> void Field(IO& io, HyperBlock& r) {
  Field(io, r.Channels1To6);
  Field(io, r.Settings);
  // When a V100 record is read, Channels7To12 is skipped and keeps whatever values rRecord already
  // held.
  if (io.version == FileVersion::V200) Field(io, r.Channels7To12);
}

template <class IO> void Field(IO& io, DTMFCode& r) { Field(io, r.Code); Field(io, r.Length); }
template <class IO> void Field(IO& io, DTMFShortCode& r) { Field(io, r.Code); Field(io, r.Length); }

template <class IO> void Field(IO& io, DTMFData& r) {
  Field(io, r.Codes); Field(io, r.PttIdBegin); Field(io, r.PttIdEnd); Field(io, r.KillCode); Field(io, r.StunCode);
  Field(io, r.AniEnabled); Field(io, r.SendTime); Field(io, r.PttIdMode); Field(io, r.OwnID); Field(io, r.Separator);
  Field(io, r.GroupCode); Field(io, r.DecodeResponse); Field(io, r.FirstDigitDelay); Field(io, r.PreSendDelay);
  Field(io, r.ResetTime); Field(io, r.PostSendDelay); Field(io, r.PauseTime); Field(io, r.SideTone);
}

template <class IO> void Field(IO& io, TwoToneCall& r) {
  Field(io, r.Free); Field(io, r.Code1); Field(io, r.Code2); Field(io, r.Freq1); Field(io, r.Freq2); Field(io, r.Name);
}

template <class IO> void Field(IO& io, TwoToneData& r) {
  Field(io, r.Freq1); Field(io, r.Freq2); Field(io, r.TonePair); Field(io, r.Divider1); Field(io, r.Divider2);
  Field(io, r.Timing1); Field(io, r.DecodeResponse); Field(io, r.SideTone); Field(io, r.ToneFreqs);
  Field(io, r.Timing2); Field(io, r.Timing3); Field(io, r.Timing4); Field(io, r.Timing5); Field(io, r.Calls);
}

template <class IO> void Field(IO& io, FiveToneInfoCode& r) {
  Field(io, r.DecodeFunction); Field(io, r.DecodeResponse); Field(io, r.CodeLength); Field(io, r.Code); Field(io, r.Name);
}

template <class IO> void Field(IO& io, FiveToneCode& r) {
  Field(io, r.Empty); Field(io, r.Byte2); Field(io, r.Standard); Field(io, r.CodeLength); Field(io, r.ToneTime);
  Field(io, r.Code); Field(io, r.Name);
}

template <class IO> void Field(IO& io, FiveToneData& r) {
  Field(io, r.Byte0); Field(io, r.DecodeResponse); Field(io, r.Standard); Field(io, r.OwnIDLength);
  Field(io, r.ToneTime); Field(io, r.OwnID); Field(io, r.Timing1); Field(io, r.Timing2); Field(io, r.Timing3);
  Field(io, r.Timing4); Field(io, r.FirstDigitDelay); Field(io, r.PauseTime); Field(io, r.PauseDigit);
  Field(io, r.FirstCodeDelay); Field(io, r.SideTone); Field(io, r.Separator); Field(io, r.InfoCodes);
  Field(io, r.PttIdBegin); Field(io, r.PttIdEnd); Field(io, r.Codes); Field(io, r.UserTones);
}

template <class IO> void Field(IO& io, OptionData& r) {
  Field(io, r.DisplayMode); Field(io, r.LeftSquelch); Field(io, r.RightSquelch); Field(io, r.DisplayStyle);
  Field(io, r.ScanTime); Field(io, r.ScanMode); Field(io, r.BackRed); Field(io, r.BackGreen); Field(io, r.BackBlue);
  Field(io, r.ToneBurst); Field(io, r.TOT); Field(io, r.PttLock); Field(io, r.AutoPowerOff); Field(io, r.KeyLight);
  Field(io, r.LongPressTime); Field(io, r.SubAudioMute); Field(io, r.DisplaySubMode); Field(io, r.KeyLock);
  Field(io, r.ClearLock); Field(io, r.MicLock); Field(io, r.SetupLock); Field(io, r.TxSpread); Field(io, r.ArtsAlarm);
  Field(io, r.ClkShift); Field(io, r.AM); Field(io, r.RightBandKey); Field(io, r.Beep); Field(io, r.NoSignalTailElim);
  Field(io, r.SqlKeyFunction); Field(io, r.TailElimination); Field(io, r.PaKey); Field(io, r.PbKey);
  Field(io, r.PcKey); Field(io, r.PdKey); Field(io, r.PowerOnPasswordOn); Field(io, r.PowerOnPassword);
  Field(io, r.LeftRfSquelch); Field(io, r.RightRfSquelch); Field(io, r.Scrambler1); Field(io, r.Scrambler2);
  Field(io, r.WelcomeText);
}

template <class IO> void Field(IO& io, ScanData& r) {
  Field(io, r.Mode); Field(io, r.PriorityMode); Field(io, r.RevertChannel); Field(io, r.ScanBackTimeA);
  Field(io, r.ScanBackTimeB); Field(io, r.RxResumeDelay); Field(io, r.TxResumeDelay); Field(io, r.ScanType);
  Field(io, r.EntryTone); Field(io, r.WaitTime); Field(io, r.PriorityChannel1); Field(io, r.PriorityChannel2);
}

template <class IO> void Field(IO& io, AlertData& r) {
  Field(io, r.AlarmType); Field(io, r.IdType); Field(io, r.IdCode); Field(io, r.AlarmTime); Field(io, r.TxTime);
  Field(io, r.RxTime); Field(io, r.ChannelSelect); Field(io, r.EmergencyChannel); Field(io, r.Cycle);
  Field(io, r.AutoDetect); Field(io, r.PreAlertTime); Field(io, r.LoneWorkerTime);
}

template <class IO> void Field(IO& io, SignalData& r) {
  Field(io, r.DTMF); Field(io, r.TwoTone); Field(io, r.FiveTone); Field(io, r.Option); Field(io, r.Scan); Field(io, r.Alert);
}

// The field order is the data file layout; BandType comes first, ahead of the signalling blocks.
template <class IO> void Field(IO& io, RadioData& r) {
  Field(io, r.BandType); Field(io, r.Signal); Field(io, r.ChannelCount); Field(io, r.CommBook);
  Field(io, r.FiveToneDecodeTime); Field(io, r.LimitChannels); Field(io, r.HyperBlocks); Field(io, r.TVChannels);
  // V100 ends after the TV list, so on reading, Notes, VfoExtra, BeepTone, ExtSpeaker and RepPtt
  // keep their earlier values.
  if (io.version == FileVersion::V100) return;
  Field(io, r.Notes); Field(io, r.VfoExtra); Field(io, r.BeepTone); Field(io, r.ExtSpeaker); Field(io, r.RepPtt);
}

// --- Whole records -------------------------------------------------------------------------

template <class R>
std::vector<uint8_t> StoreRecord(const R& rRecord, FileVersion rVersion = FileVersion::V200) {
  std::vector<uint8_t> out;
  // The version decides whether the V100 fields are left out.
  StoreWriter io{out, rVersion};
  // Field overloads take non-const references because the same overloads serve the reader.
  Field(io, const_cast<R&>(rRecord));  // the writer only reads the fields
  return out;
}

// Appends the stored form of rRecord to rOut.
template <class R>
void AppendRecord(std::vector<uint8_t>& rOut, const R& rRecord, FileVersion rVersion = FileVersion::V200) {
  // A channel file can be built by calling this once per channel, each call adding
  // kChannelFileRecordSize bytes.
  StoreWriter io{rOut, rVersion};
  Field(io, const_cast<R&>(rRecord));
}

// Reads rRecord from the start of the bytes; returns the bytes used. Throws
// std::out_of_range when the bytes are fewer than the stored form.
template <class R>
size_t LoadRecord(const uint8_t* rData, size_t rSize, R& rRecord, FileVersion rVersion = FileVersion::V200) {
  // Only the bytes the stored form needs are read; anything after them is ignored, and the
  // returned count tells the caller where the next record starts. If the range runs out partway,
  // the fields read so far have already been overwritten in rRecord.
  StoreReader io{rData, rSize, rVersion};
  Field(io, rRecord);
  return io.pos;
}

template <class R>
size_t StoredSize(FileVersion rVersion = FileVersion::V200) {
  // One default record per type and version-independent, built on first use; the size is still
  // recomputed by a full write on every call.
  static const R blank{};
  return StoreRecord(blank, rVersion).size();
}

}  // namespace tq
