/*
 * Builds the state the radio image tests start from and the data they feed the packers. SetUp
 * resets the language and band texts, the data model, the image and the link flags the packers
 * read, and removes any packer hook; TearDown removes it again, so a hook installed by
 * FailPackerOnce ends with its test. MakeRandomModel draws a whole RadioData and a shuffled normal
 * channel list from one std::mt19937, so a seed fixes the model. MakeLive copies a model into
 * gRadioData and gChannels for packing. KeepWhatTheRadioDoesNotCarry copies from the packed model
 * the fields an unpack leaves alone, so that a round trip can be compared field by field.
 */
#include "link/image_fixture.h"

#include <memory>

#include "core/app_globals.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "dtmf_two_tone_book/comm_book_sort.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "link/pack_support.h"
#include "link/radio_image.h"
#include "link/transfer_plan.h"

namespace tq::test {

void ImageTest::SetUp() {
  // The language and band type are set before the message and band text calls below, so every test
  // starts with the same English texts on band type 0.
  gLanguage = 1;
  InitMessages();
  gBandType = 0;
  SetBandTexts(0);
  InitHyperBands();
  // Default-constructed data and channel list, so no value from an earlier test or round survives.
  gRadioData = RadioData{};
  gChannels = ChannelList{};
  // After the reset, the ten limit channels are numbered 1 to 10 (index i gets No i + 1) and keep
  // the other default fields.
  for (int i = 0; i < 10; ++i) gRadioData.LimitChannels[size_t(i)].No = int16_t(i + 1);
  // The image starts all zero; tests that compare image bytes rely on this known start.
  gRadioImage.fill(0);
  InitCommData();
  gEchoLen = 0;
  gCommAddr = 0;
  gCommStep = 0;
  gCommMode = 0;
  gWriteAllowed = true;
  gSkipCount = 0;
  gScanMenuOn = false;
  gAlertMenuOn = true;
  gDataVersion = "V200";
  gProductName = "TQ_406N";
  gPassWord.clear();
  gFunEnable.fill(0);
  gRadioKilled = 0;
  gRadioStunned = 0;
  gRadioBandType = 0;
  // An empty hook means no packer is made to fail.
  SetPackerHook({});
}

void ImageTest::TearDown() { SetPackerHook({}); }

// The hook is called with the name of each packer as it runs and throws PackError only on the
// first call whose name equals rProcedure. It stays installed afterwards but does nothing more,
// until SetUp or TearDown replace it.
void FailPackerOnce(const std::string& rProcedure) {
  // Held in a shared_ptr so every copy of the lambda made by SetPackerHook sees the same flag;
  // with a plain captured bool, a copy could fail again.
  auto armed = std::make_shared<bool>(true);
  SetPackerHook([rProcedure, armed](const std::string& rRunning) {
    if (!*armed || rRunning != rProcedure) return;
    *armed = false;
    throw PackError("made to fail by the test");
  });
}

// Used = 1 marks the channel in use and ScanMode = 1 gives it the scan mode the hyper channels
// use; the other fields keep their defaults.
ChannelData PlainChannel(int rNo, const std::string& rRxFre) {
  ChannelData channel;
  channel.No = int16_t(rNo);
  channel.Used = 1;
  channel.ScanMode = 1;
  channel.RxFre.Set(rRxFre);
  // Nine zero digits: no offset, in the same stored form as RxFre.
  channel.OffsetFre.Set("000000000");
  // A single zero character is how SetValue stores an empty value, so this is an empty name in
  // editor form.
  channel.Name.Set(std::string(1, '\0'));
  channel.En_CTCSS = 20;
  channel.De_CTCSS = 20;
  channel.DefCTCSS = 1511;
  return channel;
}

namespace {

// Both ends are included, e.g. Rand(rng, 0, 3) gives 0, 1, 2 or 3; rLow must not exceed rHigh.
int Rand(std::mt19937& rRng, int rLow, int rHigh) {
  return std::uniform_int_distribution<int>(rLow, rHigh)(rRng);
}

// The length is drawn first, 0 to rMaxLength inclusive, so an empty text is possible; each
// character is then drawn from rAlphabet, which must not be empty.
std::string RandText(std::mt19937& rRng, int rMaxLength, const std::string& rAlphabet) {
  const int length = Rand(rRng, 0, rMaxLength);
  std::string text;
  for (int i = 0; i < length; ++i) text += rAlphabet[size_t(Rand(rRng, 0, int(rAlphabet.size()) - 1))];
  return text;
}

const std::string kHex = "0123456789ABCDEF";
const std::string kDigits = "0123456789";
const std::string kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -";
const std::string kNoteChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A fixed text holding rValue; shorter values end with a zero character. Trailing blanks are
// left out, as every editor leaves them out: the radio cannot tell them from its padding.
template <size_t N>
void SetText(Text<N>& rText, std::string rValue) {
  while (!rValue.empty() && rValue.back() == ' ') rValue.pop_back();
  SetValue(rText, rValue);
}

// A frequency on a 1.25 kHz raster inside one of the receive bands, as 9 stored digits.
std::string RandFrequency(std::mt19937& rRng) {
  // Each row gives the first and last value of a band in stored units, where one raster step is
  // 125 units.
  static const int64_t kBands[4][2] = {{10800000, 18000000}, {22000000, 26000000},
                                       {35000000, 39999500}, {40000000, 52300000}};
  const auto& band = kBands[Rand(rRng, 0, 3)];
  // Number of whole steps in the band; for the first row (18000000 - 10800000) / 125 = 57600, so
  // units run from 10800000 to 18000000 in 57601 values.
  const int64_t steps = (band[1] - band[0]) / 125;
  // The top value is reached only when the band width is a multiple of 125; for the third row
  // 4999500 / 125 = 39996 steps, ending exactly on 39999500.
  const int64_t units = band[0] + 125 * std::uniform_int_distribution<int64_t>(0, steps)(rRng);
  char text[16];
  // Zero-padded to nine digits, e.g. 10800000 becomes "010800000", the form RxFre.Set takes.
  snprintf(text, sizeof text, "%09lld", static_cast<long long>(units));
  return text;
}

std::string RandOffset(std::mt19937& rRng) {
  char text[16];
  // 0 to 8000 steps of 125, so from "000000000" up to "001000000".
  snprintf(text, sizeof text, "%09d", 125 * Rand(rRng, 0, 8000));
  return text;
}

// Every drawn value lies in the range the header promises for the editors; a hyper channel is
// forced to scan mode 1 and group 0, as MakeRandomModel needs for the hyper blocks.
ChannelData RandomChannel(std::mt19937& rRng, int rNo, bool rHyper) {
  ChannelData c;
  c.No = int16_t(rNo);
  c.Used = 1;
  c.ScanMode = int16_t(rHyper ? 1 : Rand(rRng, 0, 2));
  c.Group = int16_t(rHyper ? 0 : Rand(rRng, 0, 10));
  c.RxFre.Set(RandFrequency(rRng));
  c.OffsetFre.Set(RandOffset(rRng));
  // Names take up to 7 characters; SetText drops trailing blanks, so the stored name may be
  // shorter than the drawn text.
  SetText(c.Name, RandText(rRng, 7, kNameChars));
  c.StepIndex = int16_t(Rand(rRng, 0, 9));
  c.TxForbid = int16_t(Rand(rRng, 0, 1));
  c.Reverse = int16_t(Rand(rRng, 0, 1));
  // Only 0 or 2 is drawn here.
  c.WN = int16_t(2 * Rand(rRng, 0, 1));
  c.En_DCSInvert = int16_t(Rand(rRng, 0, 1));
  c.De_DCSInvert = int16_t(Rand(rRng, 0, 1));
  c.ShiftDir = int16_t(Rand(rRng, 0, 2));
  c.Power = int16_t(Rand(rRng, 0, 3));
  c.AMFM = int16_t(Rand(rRng, 0, 1));
  c.AMFMAuto = int16_t(Rand(rRng, 0, 1));
  c.Compander = int16_t(Rand(rRng, 0, 1));
  c.TalkAround = int16_t(Rand(rRng, 0, 1));
  c.En_CTC_Type = int16_t(Rand(rRng, 0, 2));
  c.De_CTC_Type = int16_t(Rand(rRng, 0, 2));
  c.DTMFCodeNo = int16_t(Rand(rRng, 0, 15));
  c.En_CTCSS = int16_t(Rand(rRng, 0, 51));
  c.De_CTCSS = int16_t(Rand(rRng, 0, 51));
  c.En_CDCSS = int16_t(Rand(rRng, 0, 511));
  c.De_CDCSS = int16_t(Rand(rRng, 0, 511));
  // The high flag follows the code, e.g. code 300 gives 300 / 256 = 1 and code 200 gives 0; with
  // codes up to 511 it is always 0 or 1.
  c.En_DCSHigh = int16_t(c.En_CDCSS / 256);
  c.De_DCSHigh = int16_t(c.De_CDCSS / 256);
  c.BusyLock = int16_t(Rand(rRng, 0, 2));
  c.PTTID = int16_t(Rand(rRng, 0, 3));
  c.SqlMode = int16_t(Rand(rRng, 0, 4));
  c.OptSig = int16_t(Rand(rRng, 0, 3));
  c.TwoToneNo = int16_t(Rand(rRng, 0, 23));
  c.FiveToneNo = int16_t(Rand(rRng, 0, 99));
  c.Scramble = int16_t(Rand(rRng, 0, 11));
  c.DefCTCSS = int16_t(Rand(rRng, 625, 2541));
  return c;
}

// Code is any record with a Code text and a Length field. The hex alphabet has no blank, so
// SetText strips nothing and Length always equals the stored digit count.
template <class Code>
void RandDTMFCode(std::mt19937& rRng, Code& rCode, int rMax) {
  const std::string digits = RandText(rRng, rMax, kHex);
  SetText(rCode.Code, digits);
  rCode.Length = int16_t(digits.size());
}

// Like RandDTMFCode, but the record also carries its own flags, standard and tone time; CodeLength
// matches the stored digits for the same reason.
void RandFiveToneCode(std::mt19937& rRng, FiveToneCode& rCode, int rMax) {
  rCode.Empty = int16_t(Rand(rRng, 0, 1));
  rCode.Byte2 = uint8_t(Rand(rRng, 0, 255));
  rCode.Standard = uint8_t(Rand(rRng, 0, 15));
  rCode.ToneTime = uint8_t(Rand(rRng, 30, 100));
  const std::string digits = RandText(rRng, rMax, kHex);
  SetText(rCode.Code, digits);
  rCode.CodeLength = uint8_t(digits.size());
  SetText(rCode.Name, RandText(rRng, 7, kNameChars));
}

uint8_t RandByte(std::mt19937& rRng) { return uint8_t(Rand(rRng, 0, 255)); }

}  // namespace

// The RNG is consumed in a fixed order, so a given seed and rMaxChannels always give the same
// model; rMaxChannels may be at most 750, the size of the number pool.
RandomModel MakeRandomModel(std::mt19937& rRng, int rMaxChannels) {
  RandomModel model;
  RadioData& d = model.data;
  d.BandType = int16_t(Rand(rRng, 0, 1));

  // Normal channels: distinct numbers 1..750 in random order.
  std::vector<int> numbers(750);
  for (int i = 0; i < 750; ++i) numbers[size_t(i)] = i + 1;
  std::shuffle(numbers.begin(), numbers.end(), rRng);
  const int count = Rand(rRng, 0, rMaxChannels);
  for (int i = 0; i < count; ++i) model.channels.push_back(RandomChannel(rRng, numbers[size_t(i)], false));
  // ChannelCount matches the length of the channel list.
  d.ChannelCount = int16_t(count);

  for (int i = 0; i < 10; ++i) {
    ChannelData limit = RandomChannel(rRng, i + 1, false);
    // Rand(0, 3) == 0 in one case of four, so about a quarter of the limit channels are unused.
    limit.Used = int16_t(Rand(rRng, 0, 3) == 0 ? 0 : 1);
    d.LimitChannels[size_t(i)] = limit;
  }
  for (int set = 0; set < 2; ++set) {
    HyperBlock& block = d.HyperBlocks[size_t(set)];
    for (int n = 1; n <= 12; ++n) {
      ChannelData hyper = RandomChannel(rRng, n, true);
      // One case of five leaves a hyper channel unused; KeepWhatTheRadioDoesNotCarry later takes
      // unused ones from the packed model.
      hyper.Used = int16_t(Rand(rRng, 0, 4) == 0 ? 0 : 1);
      (n <= 6 ? block.Channels1To6[size_t(n - 1)] : block.Channels7To12[size_t(n - 7)]) = hyper;
    }
    auto& s = block.Settings;
    // These settings words take any byte; the others below get narrower ranges.
    for (int w : {0, 1, 2, 7, 8, 9, 22, 23, 25, 26}) s[size_t(w)] = RandByte(rRng);
    s[3] = int16_t(Rand(rRng, 0, 749));
    s[4] = int16_t(Rand(rRng, 0, 749));
    // Words 5 and 6 are restored from the packed model by KeepWhatTheRadioDoesNotCarry, so their
    // values never have to survive an unpack.
    s[5] = int16_t(Rand(rRng, -1000, 1000));
    s[6] = int16_t(Rand(rRng, -1000, 1000));
    for (int w = 10; w <= 20; ++w) s[size_t(w)] = int16_t(Rand(rRng, 0, 1));
    s[21] = int16_t(Rand(rRng, 0, 10));
    s[24] = int16_t(Rand(rRng, 0, 10));
    for (int w = 27; w <= 36; ++w) s[size_t(w)] = int16_t(Rand(rRng, 0, 1));
    d.VfoExtra[size_t(set)] = RandByte(rRng);
  }
  for (auto& tv : d.TVChannels) {
    tv.No = int16_t(Rand(rRng, 1, 129));
    tv.Used = int16_t(Rand(rRng, 0, 1));
    tv.Fre.Set(RandText(rRng, 8, kDigits));
  }

  d.Notes.NotesHead = int16_t(Rand(rRng, 0, 15));
  for (auto& note : d.Notes.Notes) SetText(note, RandText(rRng, 8, kNoteChars));

  OptionData& o = d.Signal.Option;
  for (int16_t* f : {&o.DisplayMode, &o.LeftSquelch, &o.RightSquelch, &o.ScanTime, &o.ScanMode, &o.BackRed,
                     &o.BackGreen, &o.BackBlue, &o.ToneBurst, &o.TOT, &o.PttLock, &o.AutoPowerOff, &o.KeyLight,
                     &o.SubAudioMute, &o.TailElimination, &o.PaKey, &o.PbKey, &o.PcKey, &o.PdKey,
                     &o.PowerOnPasswordOn, &o.LeftRfSquelch, &o.RightRfSquelch})
    *f = RandByte(rRng);
  o.DisplayStyle = int16_t(Rand(rRng, 0, 1));
  // Only multiples of 5: 10, 15, 20 or 25.
  o.LongPressTime = int16_t(5 * Rand(rRng, 2, 5));
  for (int16_t* f : {&o.DisplaySubMode, &o.KeyLock, &o.ClearLock, &o.MicLock, &o.SetupLock, &o.TxSpread,
                     &o.ArtsAlarm, &o.ClkShift, &o.RightBandKey, &o.Beep, &o.NoSignalTailElim,
                     &o.SqlKeyFunction})
    *f = int16_t(Rand(rRng, 0, 1));
  o.AM = int16_t(Rand(rRng, 0, 1));
  SetText(o.PowerOnPassword, RandText(rRng, 7, kDigits));
  SetText(o.WelcomeText, RandText(rRng, 14, kNameChars));
  // Drawn as full 16-bit values, 0 to 65535.
  o.Scrambler1 = Rand(rRng, 0, 65535);
  o.Scrambler2 = Rand(rRng, 0, 65535);
  d.BeepTone = int16_t(Rand(rRng, 0, 1));
  d.ExtSpeaker = int16_t(Rand(rRng, 0, 1));
  d.RepPtt = int16_t(Rand(rRng, 0, 1));

  DTMFData& t = d.Signal.DTMF;
  // Every code in the list and the PTT ID codes take up to 24 hex digits; kill and stun codes take
  // up to 14.
  for (auto& code : t.Codes) RandDTMFCode(rRng, code, 24);
  RandDTMFCode(rRng, t.PttIdBegin, 24);
  RandDTMFCode(rRng, t.PttIdEnd, 24);
  RandDTMFCode(rRng, t.KillCode, 14);
  RandDTMFCode(rRng, t.StunCode, 14);
  t.AniEnabled = int16_t(Rand(rRng, 0, 1));
  t.SendTime = RandByte(rRng);
  t.PttIdMode = int16_t(Rand(rRng, 0, 3));
  // Exactly three decimal digits.
  t.OwnID.Set(std::string{kDigits[size_t(Rand(rRng, 0, 9))], kDigits[size_t(Rand(rRng, 0, 9))],
                          kDigits[size_t(Rand(rRng, 0, 9))]});
  t.Separator = int16_t(Rand(rRng, 10, 15));
  // The ternary draws a second number only when the first is not 0, so about one case in seven
  // gives 255 and the rest give 10 to 15.
  t.GroupCode = int16_t(Rand(rRng, 0, 6) == 0 ? 255 : Rand(rRng, 10, 15));
  t.DecodeResponse = int16_t(Rand(rRng, 0, 2));
  t.FirstDigitDelay = int16_t(Rand(rRng, 0, 250));
  t.PreSendDelay = RandByte(rRng);
  t.ResetTime = int16_t(Rand(rRng, 0, 250));
  // The lower bound here is 1, not 0 as for the delays beside it.
  t.PostSendDelay = int16_t(Rand(rRng, 1, 250));
  t.PauseTime = int16_t(Rand(rRng, 0, 75));
  t.SideTone = int16_t(Rand(rRng, 0, 1));

  TwoToneData& w = d.Signal.TwoTone;
  for (Word2* word : {&w.Freq1, &w.Freq2, &w.Divider1, &w.Divider2}) *word = {RandByte(rRng), RandByte(rRng)};
  w.TonePair = uint8_t(Rand(rRng, 0, 14));
  for (uint8_t* f : {&w.Timing1, &w.DecodeResponse, &w.SideTone, &w.Timing2, &w.Timing3, &w.Timing4, &w.Timing5})
    *f = RandByte(rRng);
  for (auto& b : w.ToneFreqs) b = RandByte(rRng);
  for (auto& call : w.Calls.items) {
    call.Free = int16_t(Rand(rRng, 0, 1));
    for (Word2* word : {&call.Code1, &call.Code2, &call.Freq1, &call.Freq2}) *word = {RandByte(rRng), RandByte(rRng)};
    SetText(call.Name, RandText(rRng, 7, kNameChars));
  }

  FiveToneData& f = d.Signal.FiveTone;
  f.Byte0 = RandByte(rRng);
  f.DecodeResponse = uint8_t(Rand(rRng, 0, 2));
  f.Standard = uint8_t(Rand(rRng, 0, 15));
  f.ToneTime = uint8_t(Rand(rRng, 30, 100));
  // Up to five digits; OwnIDLength stores the drawn length, which SetText keeps because digits
  // have no blank.
  const std::string ownID = RandText(rRng, 5, kDigits);
  SetText(f.OwnID, ownID);
  f.OwnIDLength = uint8_t(ownID.size());
  for (uint8_t* b : {&f.Timing1, &f.Timing2, &f.Timing3, &f.Timing4}) *b = RandByte(rRng);
  for (int16_t* v : {&f.FirstDigitDelay, &f.PauseTime, &f.PauseDigit, &f.FirstCodeDelay, &f.SideTone, &f.Separator})
    *v = RandByte(rRng);
  for (auto& info : f.InfoCodes.items) {
    info.DecodeFunction = uint8_t(Rand(rRng, 0, 7));
    info.DecodeResponse = uint8_t(Rand(rRng, 0, 2));
    const std::string digits = RandText(rRng, 12, kHex);
    SetText(info.Code, digits);
    info.CodeLength = uint8_t(digits.size());
    SetText(info.Name, RandText(rRng, 7, kNameChars));
  }
  RandFiveToneCode(rRng, f.PttIdBegin, 24);
  RandFiveToneCode(rRng, f.PttIdEnd, 24);
  // Codes in this list may be up to 40 digits long, longer than the 24 of the PTT ID codes.
  for (auto& code : f.Codes.items) RandFiveToneCode(rRng, code, 40);
  for (auto& tone : f.UserTones) tone = int16_t(Rand(rRng, 0, 32767));
  d.FiveToneDecodeTime = RandByte(rRng);

  ScanData& s = d.Signal.Scan;
  for (uint8_t* b : {&s.Mode, &s.PriorityMode, &s.RevertChannel, &s.ScanBackTimeA, &s.ScanBackTimeB,
                     &s.RxResumeDelay, &s.TxResumeDelay, &s.ScanType, &s.EntryTone, &s.WaitTime})
    *b = RandByte(rRng);
  // Channel indexes are drawn from 0 to 749, one for each of the 750 normal channel numbers.
  s.PriorityChannel1 = int16_t(Rand(rRng, 0, 749));
  s.PriorityChannel2 = int16_t(Rand(rRng, 0, 749));
  AlertData& a = d.Signal.Alert;
  for (uint8_t* b : {&a.AlarmType, &a.IdType, &a.IdCode, &a.AlarmTime, &a.TxTime, &a.RxTime, &a.ChannelSelect,
                     &a.Cycle, &a.AutoDetect, &a.PreAlertTime, &a.LoneWorkerTime})
    *b = RandByte(rRng);
  a.EmergencyChannel = int16_t(Rand(rRng, 0, 749));

  for (int i = 0; i < 100; ++i) {
    CommBookEntry& entry = d.CommBook[size_t(i)];
    entry.No = int16_t(i);
    // Rand(0, 2) == 0 leaves about a third of the IDs empty; the others get 0 to 5 digits, so an
    // empty ID can also come from a drawn length of 0.
    SetText(entry.ID, Rand(rRng, 0, 2) == 0 ? std::string() : RandText(rRng, 5, kDigits));
    SetText(entry.Name, RandText(rRng, 7, kNameChars));
  }
  // Sorted after all entries are filled, so the numbers 0 to 99 given above need not stay in index
  // order.
  SortCommBook(d.CommBook);
  return model;
}

// The list is reset first, so entries after the model's channels keep their defaults; the model
// must have no more channels than ChannelList holds.
void MakeLive(const RandomModel& rModel) {
  gRadioData = rModel.data;
  gChannels = ChannelList{};
  for (size_t i = 0; i < rModel.channels.size(); ++i) gChannels[i] = rModel.channels[i];
}

// Copies rCount bytes starting at rAddress; nothing checks the range, so rAddress + rCount must
// not pass the image end.
std::vector<uint8_t> ImageBytes(int rAddress, int rCount) {
  return std::vector<uint8_t>(gRadioImage.begin() + rAddress, gRadioImage.begin() + rAddress + rCount);
}

void PutImageBytes(int rAddress, const std::vector<uint8_t>& rBytes) {
  // Overwrites rBytes.size() bytes from rAddress on, with the same limit at the image end.
  std::copy(rBytes.begin(), rBytes.end(), gRadioImage.begin() + rAddress);
}

// Fields the radio does not carry keep their values across a read: take them from the packed
// model, so that the model unpacked over rLive can be compared with it.
void KeepWhatTheRadioDoesNotCarry(RandomModel& rLive, const RadioData& rPacked) {
  // Only rLive.data is changed; its channel list is left as drawn.
  RadioData& d = rLive.data;
  d.BandType = rPacked.BandType;
  d.TVChannels = rPacked.TVChannels;
  d.Signal.Option.AM = rPacked.Signal.Option.AM;
  d.Signal.DTMF.AniEnabled = rPacked.Signal.DTMF.AniEnabled;
  d.Signal.DTMF.PttIdMode = rPacked.Signal.DTMF.PttIdMode;
  FiveToneData& five = d.Signal.FiveTone;
  const FiveToneData& packedFive = rPacked.Signal.FiveTone;
  for (FiveToneCode* code : {&five.PttIdBegin, &five.PttIdEnd}) {
    // The pointer comparison picks the packed record that matches the one being updated.
    const FiveToneCode& from = code == &five.PttIdBegin ? packedFive.PttIdBegin : packedFive.PttIdEnd;
    code->Name = from.Name;
    code->Empty = from.Empty;
    code->Byte2 = from.Byte2;
  }
  for (int k = 1; k <= 100; ++k) five.Codes[k].Byte2 = packedFive.Codes[k].Byte2;
  // Scan and alert data are taken from the packed model only while their menu flag is off, so call
  // this with the same flags that held during the pack.
  if (!gScanMenuOn) d.Signal.Scan = rPacked.Signal.Scan;
  if (!gAlertMenuOn) d.Signal.Alert = rPacked.Signal.Alert;
  for (int set = 0; set < 2; ++set) {
    d.HyperBlocks[size_t(set)].Settings[5] = rPacked.HyperBlocks[size_t(set)].Settings[5];
    d.HyperBlocks[size_t(set)].Settings[6] = rPacked.HyperBlocks[size_t(set)].Settings[6];
    for (int i = 0; i < 6; ++i) {
      // Only channels that were unused in the packed model are copied whole; used ones must come
      // back from the image.
      if (rPacked.HyperBlocks[size_t(set)].Channels1To6[size_t(i)].Used != 1)
        d.HyperBlocks[size_t(set)].Channels1To6[size_t(i)] = rPacked.HyperBlocks[size_t(set)].Channels1To6[size_t(i)];
      if (rPacked.HyperBlocks[size_t(set)].Channels7To12[size_t(i)].Used != 1)
        d.HyperBlocks[size_t(set)].Channels7To12[size_t(i)] = rPacked.HyperBlocks[size_t(set)].Channels7To12[size_t(i)];
    }
  }
  for (int i = 0; i < 10; ++i)
    if (rPacked.LimitChannels[size_t(i)].Used != 1) d.LimitChannels[size_t(i)] = rPacked.LimitChannels[size_t(i)];
}

}  // namespace tq::test
