/*
 * Fills the global radio data with the values a new data file starts from. NewRadioData runs an
 * optional hook and clears the clipboard flags. It then names the data "new.dat" and marks it
 * untitled, resets every settings block, the TV channels and the channel list, and adds one
 * channel. Last, LoadInitData lays init data from the program's Init folder over those defaults,
 * or copies the defaults into the images when no init file stands. MakeDefaultChannel builds the
 * default channels and can also store them in the normal list or a hyper block.
 * InitEmbeddedMessageFor fills gEmbeddedInfo from a given day.
 */
#include "core/defaults.h"

#include <clocale>
#include <ctime>
#include <locale.h>
#include <utility>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "platform/program_folder.h"

namespace tq {
namespace {

// Receive frequencies (MHz) of hyper channels 1 to 6, and again of 7 to 12.
constexpr const char* kHyperFres[6] = {"108", "220", "350", "400", "136", "400"};

// Writes rValue into slot rIndex as two bytes, low byte first: 3217 (0x0C91) becomes 0x91, 0x0C.
// rIndex must be 0..3 to stay inside the 8 bytes.
void SetLowFirst(std::array<uint8_t, 8>& rBytes, int rIndex, int rValue) {
  rBytes[2 * rIndex] = uint8_t(rValue & 0xFF);
  rBytes[2 * rIndex + 1] = uint8_t((rValue >> 8) & 0xFF);
}

// Puts the channel at index ChannelCount and then counts it. A negative count or a list already
// holding kMaxChannels refuses it and returns false. The channel's No is kept as given.
bool AppendToNormalList(const ChannelData& rChannel) {
  int16_t& count = gRadioData.ChannelCount;
  if (count < 0 || count >= kMaxChannels) return false;  // a full list takes nothing more
  gChannels[count] = rChannel;
  ++count;
  return true;
}

std::string TwoDigits(int rValue) { return FormatNumber(rValue, "00"); }

}  // namespace

// --- File New --------------------------------------------------------------------------------

namespace {
// Called at the start of each NewRadioData, before any data change; empty unless set.
std::function<void()> gNewDataHook;
}

// The swap leaves the previous hook in rHook, so the caller gets it back and can restore it later.
std::function<void()> SetNewDataHook(std::function<void()> rHook) {
  std::swap(gNewDataHook, rHook);
  return rHook;
}

// ChannelCount is zeroed after InitAllDefaults and before AddFirstChannel, so the first channel
// lands at index 0. LoadInitData comes last, so init files override every default set here.
void NewRadioData() {
  if (gNewDataHook) gNewDataHook();
  ClearClipboardFlags();
  gFileUntitled = true;
  gDataFileName = "new.dat";
  gBookFileName = "new.cb";
  InitAllDefaults();
  gRadioData.ChannelCount = 0;
  InitTVChannelDefaults();
  AddFirstChannel();
  LoadInitData();
}

// Covers the settings blocks only: the normal channel list and the TV channels are reset by
// NewRadioData itself.
void InitAllDefaults() {
  InitDTMFDefaults();
  InitTwoToneDefaults();
  InitFiveToneDefaults();
  InitOptionDefaults();
  InitScanDefaults();
  InitAlertDefaults();
  InitCommBookDefaults();
  InitLimitChannelDefaults();
  InitHyperChannelDefaults();
  InitNoteDefaults();
}

// --- Signalling and settings blocks ------------------------------------------------------------

void InitDTMFDefaults() {
  DTMFData& d = gRadioData.Signal.DTMF;
  for (DTMFCode& code : d.Codes) {
    code.Code.SetBlank();
    code.Length = 0;
  }
  // The PTT ID begin and end codes are blanked like the list codes.
  for (DTMFCode* code : {&d.PttIdBegin, &d.PttIdEnd}) {
    code->Code.SetBlank();
    code->Length = 0;
  }
  for (DTMFShortCode* code : {&d.KillCode, &d.StunCode}) {
    code->Code.SetBlank();
    code->Length = 0;
  }
  d.AniEnabled = 0;
  d.SendTime = 1;
  d.PttIdMode = 3;
  d.OwnID.Set("000");
  d.Separator = 14;  // *
  d.GroupCode = 10;  // A
  d.DecodeResponse = 0;
  d.FirstDigitDelay = 20;
  d.PreSendDelay = 1;
  d.ResetTime = 0;
  d.PostSendDelay = 20;
  d.PauseTime = 10;
  d.SideTone = 0;
}

void InitTwoToneDefaults() {
  TwoToneData& t = gRadioData.Signal.TwoTone;
  t.Freq1 = HighFirst(3217);
  t.Freq2 = HighFirst(9281);
  t.TonePair = 0;
  t.Divider1 = HighFirst(14920);
  t.Divider2 = HighFirst(5172);
  t.Timing1 = 0;
  t.DecodeResponse = 0;
  t.SideTone = 0;
  // The same four tones are also kept low byte first here, while Freq1 and Freq2 above use
  // HighFirst.
  SetLowFirst(t.ToneFreqs, 0, 3217);
  SetLowFirst(t.ToneFreqs, 1, 9281);
  SetLowFirst(t.ToneFreqs, 2, 6265);
  SetLowFirst(t.ToneFreqs, 3, 20438);
  t.Timing2 = 5;
  t.Timing3 = 5;
  t.Timing4 = 10;
  t.Timing5 = 0;
}

void InitFiveToneDefaults() {
  FiveToneData& f = gRadioData.Signal.FiveTone;
  f.Byte0 = 0;
  f.DecodeResponse = 0;
  f.Standard = 0;
  f.OwnIDLength = 0;
  f.ToneTime = 70;
  f.OwnID.Set("");
  f.Timing1 = 0;
  f.Timing2 = 20;
  f.Timing3 = 20;
  f.Timing4 = 10;
  f.FirstDigitDelay = 20;
  f.PauseTime = 20;
  f.PauseDigit = 0;
  f.FirstCodeDelay = 20;
  f.SideTone = 0;
  f.Separator = 13;  // D
  for (FiveToneInfoCode& info : f.InfoCodes.items) {
    info.DecodeFunction = 0;
    info.DecodeResponse = 0;
    info.CodeLength = 0;
    info.Code.Set("");
    info.Name.Set("");  // new data start without names of earlier data
  }
  // Each PTT ID code is first reset as a whole, so fields not named below become zero.
  for (FiveToneCode* code : {&f.PttIdBegin, &f.PttIdEnd}) {
    *code = FiveToneCode{};
    code->Empty = 1;
    code->ToneTime = 70;
    code->Code.SetBlank();
    code->Name.Set("");
  }
  // List codes are reset field by field, so any field not named here keeps its old value.
  for (FiveToneCode& code : f.Codes.items) {
    code.Empty = 1;
    code.Byte2 = 0;
    code.Standard = 0;
    code.CodeLength = 0;
    code.ToneTime = 70;
    code.Code.SetBlank();
    code.Name.Set("");
  }
  // Sixteen user tone values.
  f.UserTones = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                 20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

  gRadioData.FiveToneDecodeTime = 2;
  // Frees every two-tone call; only the entry at index 1 is then filled again.
  for (TwoToneCall& call : gRadioData.Signal.TwoTone.Calls.items) {
    call.Free = 1;
    call.Code1 = call.Code2 = call.Freq1 = call.Freq2 = Word2{0, 0};
    call.Name.Set("");
  }
  // Uses the same divider and frequency values as the two-tone defaults above.
  TwoToneCall& first = gRadioData.Signal.TwoTone.Calls[1];
  first.Free = 0;
  first.Code1 = HighFirst(14920);
  first.Code2 = HighFirst(5172);
  first.Freq1 = HighFirst(3217);
  first.Freq2 = HighFirst(9281);
}

void InitOptionDefaults() {
  OptionData& o = gRadioData.Signal.Option;
  // Value-initialises every option before the few non-zero ones are set.
  o = OptionData{};
  o.LongPressTime = 10;
  o.PowerOnPassword.Set("");
  o.WelcomeText.Set("Welcome");
  gRadioData.BeepTone = 0;
  gRadioData.ExtSpeaker = 0;
  gRadioData.RepPtt = 0;
}

void InitScanDefaults() {
  gRadioData.Signal.Scan = ScanData{};
  gRadioData.Signal.Scan.ScanBackTimeA = 5;
  gRadioData.Signal.Scan.ScanBackTimeB = 5;
}

void InitAlertDefaults() {
  gRadioData.Signal.Alert = AlertData{};
  gRadioData.Signal.Alert.PreAlertTime = 1;
  gRadioData.Signal.Alert.LoneWorkerTime = 5;
}

// --- Book, lists, notes ------------------------------------------------------------------------

void InitCommBookDefaults() {
  // 100 entries, numbered 0..99, with empty ID and name.
  for (int i = 0; i < 100; ++i) {
    CommBookEntry& entry = gRadioData.CommBook[i];
    entry.No = int16_t(i);
    entry.ID.Set("");
    entry.Name.Set("");
  }
}

void InitLimitChannelDefaults() {
  for (int i = 0; i < 10; ++i) {
    // Numbered 1..10, all unused.
    gRadioData.LimitChannels[i].No = int16_t(i + 1);
    gRadioData.LimitChannels[i].Used = 0;
  }
}

void InitHyperChannelDefaults() {
  // rStore 1 makes MakeDefaultChannel put channels 1..6 of each block through PutHyperChannel.
  // Channel n gets kHyperFres[n-1], so channel 3 gets 350.
  for (int block = 0; block < 2; ++block)
    for (int n = 1; n <= 6; ++n) MakeDefaultChannel(n, kHyperFres[n - 1], 1, block);
  ClearHyperBlockSettings(0);
  ClearHyperBlockSettings(1);
  InitHyperChannel7To12Defaults();
}

void ClearHyperBlockSettings(int rBlock) {
  // Any block other than 0 or 1 is ignored.
  if (rBlock != 0 && rBlock != 1) return;
  auto& settings = gRadioData.HyperBlocks[rBlock].Settings;
  settings.fill(0);
  settings[8] = 4;
  settings[14] = 1;
  gRadioData.VfoExtra[rBlock] = 0;
}

void FillHyperChannels7To12(HyperBlock& rBlock) {
  // rStore -1 stores nothing; the returned channel is placed straight into the block. Channel 7
  // reuses kHyperFres[0] (108), and so on up to 12.
  for (int n = 7; n <= 12; ++n) rBlock.Channels7To12[n - 7] = MakeDefaultChannel(n, kHyperFres[n - 7], -1, 0);
}

void InitHyperChannel7To12Defaults() {
  FillHyperChannels7To12(gRadioData.HyperBlocks[0]);
  FillHyperChannels7To12(gRadioData.HyperBlocks[1]);
}

void InitTVChannelDefaults() {
  // 129 entries, 0..128, numbered 1..129. Only the last, the TV VFO, is marked used.
  for (int i = 0; i <= 128; ++i) {
    TVChannelData& tv = gRadioData.TVChannels[i];
    tv.No = int16_t(i + 1);
    tv.Used = 0;
    tv.Fre.Set("00000000");
  }
  gRadioData.TVChannels[128].Used = 1;
  gRadioData.TVChannels[128].Fre.Set("01080000");  // the TV VFO at 108.0 MHz
}

void InitNoteDefaults() {
  gRadioData.Notes.NotesHead = 0;
  for (Text<8>& note : gRadioData.Notes.Notes) note.Set("");
}

// --- Default channels ----------------------------------------------------------------------------

ChannelData MakeDefaultChannel(int rNo, std::string_view rFreText, int rStore, int rBlock) {
  double mhz = 0;
  ReadsAsNumber(rFreText, mhz);
  ChannelData c{};
  c.No = int16_t(rNo);
  c.Used = 1;
  c.ScanMode = 1;
  // The number is reformatted with the "000.0000" pattern before FreTextToStored converts it, so
  // "108" and "108.0" end up stored alike.
  c.RxFre.Set(FreTextToStored(FormatNumber(mhz, "000.0000")));
  c.OffsetFre.Set(FreTextToStored("000.0000"));
  c.Name.Set("");
  c.En_CTCSS = 20;
  c.De_CTCSS = 20;
  c.DefCTCSS = 1511;  // 151.1 Hz
  // rStore 0 appends to the normal list and is dropped silently when it is full. rStore 1 stores
  // into hyper block rBlock. Any other value only returns the channel.
  if (rStore == 0) AppendToNormalList(c);
  else if (rStore == 1) PutHyperChannel(rNo, rBlock, c);
  return c;
}

void AddFirstChannel() { MakeDefaultChannel(1, "430.0000", 0, 0); }

// Unlike MakeDefaultChannel, the channel has scan mode and CTCSS 0, and the offset is set as
// stored text directly.
void CreateChannelAt(int rNo) {
  ChannelData c{};
  c.No = int16_t(rNo);
  c.Used = 1;
  c.ScanMode = 0;
  // Midpoint of the first receive range: 400 and 470 give 435.0000.
  c.RxFre.Set(FreTextToStored(FormatNumber((gRxLow[0] + gRxHigh[0]) / 2, "000.0000")));
  c.OffsetFre.Set("000000000");
  c.Name.Set("");
  c.En_CTCSS = 0;
  c.De_CTCSS = 0;
  c.DefCTCSS = 1511;
  // Stored into whichever list kind is shown, at number rNo.
  PutListChannel(ShownListKind(), rNo, c);
}

// --- Init data ------------------------------------------------------------------------------------

void LoadInitData() {
  // Only a known model spelling names a file: the product text may come from the radio.
  std::string model = KnownModelName(gProductName);
  // With no known model, only the fixed fallback file is tried.
  if (!model.empty()) {
    std::string primary = ProgramFile("\\Init\\" + model + "_" + std::to_string(gBandType) + ".dat");
    // The model file must stand together with its channel file; the fallback below is checked
    // without one.
    if (InitFileStands(primary, true)) {
      LoadInitFile(primary);
      return;
    }
  }
  std::string fallback = ProgramFile("\\Init\\TQ-406N_0.dat");
  if (InitFileStands(fallback, false)) {
    LoadDefaultInitFile(fallback);
    return;
  }
  // The images then equal the defaults, so the new data count as saved.
  CopyDataToImage();  // no init data at all: the defaults are the new data
}

// --- Embedded information ---------------------------------------------------------------------------

void InitEmbeddedMessage() {
  std::time_t now = std::time(nullptr);
  std::tm today{};
  // localtime_r is the POSIX form that fills the caller's struct.
  localtime_r(&now, &today);
  InitEmbeddedMessageFor(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, "%x");
}

void InitEmbeddedMessageFor(int rYear, int rMonth, int rDay, const std::string& rDatePattern) {
  std::tm day{};
  day.tm_year = rYear - 1900;
  day.tm_mon = rMonth - 1;
  day.tm_mday = rDay;
  char buffer[64] = {};
  // The user's own short date form ("%x" of the user's time locale).
  locale_t userLocale = newlocale(LC_TIME_MASK, "", nullptr);
  // Falls back to the "C" time locale when the user's cannot be made; freelocale runs only on a
  // locale that was made.
  if (!userLocale) userLocale = newlocale(LC_TIME_MASK, "C", nullptr);
  strftime_l(buffer, sizeof buffer, rDatePattern.c_str(), &day, userLocale);
  if (userLocale) freelocale(userLocale);
  // The date text carries one trailing NUL character and goes into the four date fields below.
  std::string dateText = std::string(buffer) + std::string(1, '\0');

  EmbeddedInfo& e = gEmbeddedInfo;
  e.BandIndex = 0;
  // Four-digit year, two-digit month and day, then "00000001": 16 characters.
  e.SerialNo.Set(FormatNumber(rYear, "0000") + TwoDigits(rMonth) + TwoDigits(rDay) + "00000001");
  e.ProductionDate.Set(dateText);
  // With a two-digit month the text is exactly 8 characters; substr caps anything longer at 8.
  e.BatchCode.Set((TwoDigits(rMonth) + "-1-E-1").substr(0, 8));
  e.UserCode.Set("001A");
  e.MaintainDate.Set(dateText);
  // Dealer code, seller and maintain reason each hold a single NUL character.
  e.DealerCode.Set(std::string(1, '\0'));
  e.StockDate.Set(dateText);
  e.SellDate.Set(dateText);
  e.Seller.Set(std::string(1, '\0'));
  e.MaintainReason.Set(std::string(1, '\0'));
  e.Version = "V2.00";
  e.AreaCode = "";
}

}  // namespace tq
