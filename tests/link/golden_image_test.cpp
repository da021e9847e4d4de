// Stored fixtures of the radio image: a varied 32 KB image (golden/radio.img) and the data and
// channel files it decodes to (golden/radio.dat, golden/radio.fre). The round trips prove that
// packing and unpacking change no byte; the field checks hold the stored image against the
// memory map written out here independently of the packers.
//
// The fixtures were built once by the program: run
//   TQ_WRITE_GOLDEN=<folder> build/tests/test_link --gtest_filter='GoldenImageTest.Write*'
// and copy the three files into tests/link/golden/ (only when a change of the stored forms
// is intended).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/radio_data.h"
#include "link/comm_data.h"
#include "link/image_fixture.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

const std::string kGoldenDir = TQ_GOLDEN_DIR;

std::string Golden(const std::string& rName) { return kGoldenDir + "/" + rName; }

void WriteBytes(const std::string& rPath, const std::vector<uint8_t>& rBytes) {
  std::ofstream out(rPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(rBytes.data()), std::streamsize(rBytes.size()));
}

std::vector<uint8_t> ImageVector() { return std::vector<uint8_t>(gRadioImage.begin(), gRadioImage.end()); }

void LoadImage(const std::vector<uint8_t>& rBytes) {
  ASSERT_EQ(rBytes.size(), size_t(kRadioImageSize));
  std::copy(rBytes.begin(), rBytes.end(), gRadioImage.begin());
}

// The embedded information block of the stored image: texts of full length, short ones, an
// empty one and a dealer name in the radio's Chinese code page.
struct EmbeddedText {
  int address;
  int length;
  std::string bytes;
};
const std::vector<EmbeddedText> kEmbedded = {
    {0x0040, 16, "SN4060000000001X"},  {0x0050, 16, "2026-11-30"}, {0x0060, 8, "B0123"},
    {0x0068, 4, "U042"},                {0x0070, 16, ""},           {0x0080, 16, "DEALER-77"},
    {0x0090, 16, "2026-12-01"},         {0x00A0, 16, "2026-12-02"}, {0x00B0, 16, "\xD6\xD0\xCE\xC4"},
    {0x00C0, 32, "BATTERY CONTACTS CLEANED, TUNED"},
};

class GoldenImageTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    gScanMenuOn = true;  // every area of the image is exchanged
    gAlertMenuOn = true;
  }
};

// The varied model the fixtures were made from: a random valid model with every normal
// channel slot drawn from, and the channels the memory map's worked examples name.
RandomModel GoldenModel() {
  std::mt19937 rng(406);
  RandomModel model = MakeRandomModel(rng, 750);
  model.data.BandType = 0;
  auto set = [&](size_t rIndex, int rNo, const char* rRx, int rGroup, int rScan, const char* rName) {
    ChannelData& c = model.channels.at(rIndex);
    c.No = int16_t(rNo);
    c.RxFre.Set(rRx);
    c.Group = int16_t(rGroup);
    c.ScanMode = int16_t(rScan);
    SetValue(c.Name, rName);
  };
  // Put numbers 1, 2 and 3 first (swap them in from wherever they were).
  for (int no = 1; no <= 3; ++no)
    for (size_t i = 0; i < model.channels.size(); ++i)
      if (model.channels[i].No == no) std::swap(model.channels[i], model.channels[size_t(no - 1)]);
  set(0, 1, "014512500", 10, 2, "AB");
  model.channels[0].En_CDCSS = 492;
  model.channels[0].En_DCSHigh = 1;
  set(1, 2, "011800833", 0, 0, "");
  set(2, 3, "014500625", 1, 1, "CHAN 3");
  return model;
}

std::string UsedText(const std::string& rText) {
  const size_t end = rText.find('\0');
  return end == std::string::npos ? rText : rText.substr(0, end);
}

// Builds the fixtures: the model packed, the embedded texts added, then the image decoded
// into a data model that is saved. Runs only when TQ_WRITE_GOLDEN names a folder.
TEST_F(GoldenImageTest, WriteFixtures) {
  const char* out = std::getenv("TQ_WRITE_GOLDEN");
  if (!out) GTEST_SKIP() << "TQ_WRITE_GOLDEN not set";
  const RandomModel model = GoldenModel();
  MakeLive(model);
  InitCommData();
  UiScript ui;
  SetCommData();
  ASSERT_TRUE(gWriteAllowed);
  for (const EmbeddedText& text : kEmbedded)
    for (size_t k = 0; k < text.bytes.size(); ++k) gRadioImage[size_t(text.address) + k] = uint8_t(text.bytes[k]);
  const std::vector<uint8_t> image = ImageVector();
  GetCommData();
  const std::string dat = std::string(out) + "/radio.dat";
  ASSERT_TRUE(SaveDataFile(dat));
  WriteBytes(std::string(out) + "/radio.img", image);
}

// Image -> data -> image: the stored image unpacked over a different model gives the stored
// data and channel files byte for byte, and packs again into the same image.
TEST_F(GoldenImageTest, ImageToDataToImageIsByteIdentical) {
  const std::vector<uint8_t> image = ReadBytes(Golden("radio.img"));
  const std::vector<uint8_t> dat = ReadBytes(Golden("radio.dat"));
  const std::vector<uint8_t> fre = ReadBytes(Golden("radio.fre"));
  TempDir folder;
  std::filesystem::copy_file(Golden("radio.dat"), folder.File("base.dat"));
  std::filesystem::copy_file(Golden("radio.fre"), folder.File("base.fre"));
  UiScript ui;
  ASSERT_TRUE(OpenDataFile(folder.File("base.dat")));
  const RadioData stored = gRadioData;

  // Every field the radio carries starts out different from the stored data.
  std::mt19937 rng(77);
  RandomModel other = MakeRandomModel(rng, 60);
  KeepWhatTheRadioDoesNotCarry(other, stored);
  MakeLive(other);
  LoadImage(image);
  GetCommData();
  ASSERT_TRUE(SaveDataFile(folder.File("decoded.dat")));
  EXPECT_TRUE(ReadBytes(folder.File("decoded.dat")) == dat);
  EXPECT_TRUE(ReadBytes(folder.File("decoded.fre")) == fre);

  const EmbeddedInfo& info = gEmbeddedInfo;
  EXPECT_EQ(info.SerialNo.Str(), "SN4060000000001X");
  EXPECT_EQ(info.ProductionDate.Str(), "2026-11-30");
  EXPECT_EQ(info.BatchCode.Str(), "B0123");
  EXPECT_EQ(info.UserCode.Str(), "U042");
  EXPECT_EQ(info.MaintainDate.Str(), "");
  EXPECT_EQ(info.DealerCode.Str(), "DEALER-77");
  EXPECT_EQ(info.StockDate.Str(), "2026-12-01");
  EXPECT_EQ(info.SellDate.Str(), "2026-12-02");
  EXPECT_EQ(info.Seller.Str(), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(info.MaintainReason.Str(), "BATTERY CONTACTS CLEANED, TUNED");

  InitCommData();
  SetCommData();
  ASSERT_TRUE(gWriteAllowed);
  // A write sends 0x0100 on; the embedded block below it is read only.
  for (int a = kWriteStart; a < kRadioImageSize; ++a)
    ASSERT_EQ(gRadioImage[size_t(a)], image[size_t(a)]) << "address " << a;
}

// Files -> image -> files: the stored files pack into the stored image, which unpacks into the
// same files byte for byte.
TEST_F(GoldenImageTest, FilesToImageToFilesIsByteIdentical) {
  const std::vector<uint8_t> image = ReadBytes(Golden("radio.img"));
  TempDir folder;
  std::filesystem::copy_file(Golden("radio.dat"), folder.File("radio.dat"));
  std::filesystem::copy_file(Golden("radio.fre"), folder.File("radio.fre"));
  UiScript ui;
  ASSERT_TRUE(OpenDataFile(folder.File("radio.dat")));
  InitCommData();
  SetCommData();
  ASSERT_TRUE(gWriteAllowed);
  for (int a = kWriteStart; a < kRadioImageSize; ++a)
    ASSERT_EQ(gRadioImage[size_t(a)], image[size_t(a)]) << "address " << a;
  EXPECT_TRUE(IsDataSaved());  // packing changed nothing in the data

  GetCommData();
  ASSERT_TRUE(SaveDataFile(folder.File("again.dat")));
  EXPECT_TRUE(ReadBytes(folder.File("again.dat")) == ReadBytes(Golden("radio.dat")));
  EXPECT_TRUE(ReadBytes(folder.File("again.fre")) == ReadBytes(Golden("radio.fre")));
}

// --- The stored image against the memory map, field by field ------------------------------------

class GoldenFieldTest : public GoldenImageTest {
 protected:
  void SetUp() override {
    GoldenImageTest::SetUp();
    image = ReadBytes(Golden("radio.img"));
    ASSERT_EQ(image.size(), size_t(kRadioImageSize));
    std::filesystem::copy_file(Golden("radio.dat"), folder.File("radio.dat"));
    std::filesystem::copy_file(Golden("radio.fre"), folder.File("radio.fre"));
    UiScript ui;
    ASSERT_TRUE(OpenDataFile(folder.File("radio.dat")));
    d = gRadioData;
  }

 public:
  int At(int rAddress) const { return image.at(size_t(rAddress)); }
  int Word(int rAddress) const { return At(rAddress) | (At(rAddress + 1) << 8); }
  // The text of rLength bytes from rAddress up to the first 00.
  std::string Bytes(int rAddress, int rLength) const {
    std::string text;
    for (int i = 0; i < rLength && At(rAddress + i) != 0; ++i) text += char(At(rAddress + i));
    return text;
  }
  // Two digits a byte, first digit in the high nibble.
  std::string Digits(int rAddress, int rBytes) const {
    static const char* hex = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < rBytes; ++i) {
      text += hex[At(rAddress + i) >> 4];
      text += hex[At(rAddress + i) & 15];
    }
    return text;
  }

 protected:
  TempDir folder;
  std::vector<uint8_t> image;
  RadioData d;
};

// A channel record at rAddress against its channel.
void ExpectChannelRecord(const GoldenFieldTest& rTest, int rAddress, const ChannelData& c) {
  auto at = [&](int rByte) { return rTest.At(rAddress + rByte); };
  EXPECT_EQ(rTest.Digits(rAddress, 4), c.RxFre.Raw().substr(0, 8));
  EXPECT_EQ(rTest.Digits(rAddress + 4, 4), c.OffsetFre.Raw().substr(0, 8));
  EXPECT_EQ(at(8), c.StepIndex);
  EXPECT_EQ(at(9), c.TxForbid + 2 * c.Reverse + 4 * c.WN + 16 * c.En_DCSInvert + 32 * c.De_DCSInvert +
                       64 * (c.En_CDCSS / 256) + 128 * (c.De_CDCSS / 256));
  EXPECT_EQ(at(10), c.ShiftDir + 4 * c.Power + 16 * c.AMFM + 32 * c.AMFMAuto + 64 * c.Compander + 128 * c.TalkAround);
  EXPECT_EQ(at(11), c.En_CTC_Type + 4 * c.De_CTC_Type + 16 * c.DTMFCodeNo);
  EXPECT_EQ(at(12), c.En_CTCSS);
  EXPECT_EQ(at(13), c.De_CTCSS);
  EXPECT_EQ(at(14), c.En_CDCSS % 256);
  EXPECT_EQ(at(15), c.De_CDCSS % 256);
  EXPECT_EQ(at(16), c.BusyLock + 16 * c.PTTID);
  EXPECT_LE(at(17), 4);
  for (int k : {18, 19, 20, 21, 22})
    EXPECT_EQ(at(k), (std::array<int, 5>{c.SqlMode, c.OptSig, c.TwoToneNo, c.FiveToneNo, c.Scramble}[size_t(k - 18)]));
  const std::string name = c.Name.Str();
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(at(23 + k), name.empty() ? 0 : (k < int(name.size()) ? uint8_t(name[size_t(k)]) : 0x20));
  EXPECT_EQ(rTest.Word(rAddress + 30), c.DefCTCSS);
}

TEST_F(GoldenFieldTest, ChannelFlagsAndRecords) {
  ASSERT_GT(d.ChannelCount, 300);  // a varied image: many slots in use, many empty
  // The worked examples of the map.
  EXPECT_EQ(At(0x0100), 0x29);  // 145.125 MHz may transmit, in use, scan mode 2, group J
  EXPECT_EQ(Digits(0x2000, 4), "01451250");
  EXPECT_EQ(At(0x2000 + 14), 0xEC);           // DCS 754 (octal): 492 = 0x1EC
  EXPECT_EQ(At(0x2000 + 9) & 0x40, 0x40);
  EXPECT_EQ(Bytes(0x2000 + 23, 7), "AB     ");
  EXPECT_EQ(At(0x0101), 0x8A);  // 118.00833 MHz receive only, scan mode 0, no group
  EXPECT_EQ(Digits(0x2020, 4), "01180083");
  EXPECT_EQ(Bytes(0x2020 + 23, 7), "");
  EXPECT_EQ(Digits(0x2040, 4), "01450062");
  EXPECT_EQ(gChannels[0].RxFre.Str(), "014512500");
  EXPECT_EQ(gChannels[1].RxFre.Str(), "011800833");
  EXPECT_EQ(gChannels[2].RxFre.Str(), "014500625");

  std::vector<bool> used(760, false);
  for (int i = 0; i < d.ChannelCount; ++i) {
    const ChannelData& c = gChannels[size_t(i)];
    SCOPED_TRACE("channel " + std::to_string(c.No));
    if (i > 0) {
      EXPECT_LT(gChannels[size_t(i - 1)].No, c.No);  // read back in number order
    }
    used[size_t(c.No - 1)] = true;
    const int flag = At(0x0100 + c.No - 1);
    EXPECT_EQ(flag & 0x40, 0);
    EXPECT_EQ((flag >> 4) & 3, c.ScanMode);
    EXPECT_EQ(flag & 15, c.Group == 0 ? 10 : c.Group - 1);
    ExpectChannelRecord(*this, 0x2000 + 32 * (c.No - 1), c);
  }
  for (int s = 0; s < 750; ++s)
    if (!used[size_t(s)]) {
      EXPECT_EQ(At(0x0100 + s), 0xFF) << "slot " << s;
    }
  for (int i = 0; i < 10; ++i) {
    const ChannelData& c = d.LimitChannels[size_t(i)];
    SCOPED_TRACE("limit " + std::to_string(i + 1));
    if (c.Used != 1) {
      EXPECT_EQ(At(0x0100 + 750 + i), 0xFF);  // nothing packed
      continue;
    }
    EXPECT_EQ(At(0x0100 + 750 + i) & 0x7F, 16 * c.ScanMode + (c.Group == 0 ? 10 : c.Group - 1));
    ExpectChannelRecord(*this, 0x7DC0 + 32 * i, c);
  }
  const int hyper1To6[2] = {0x0540, 0x0600}, hyper7To10[2] = {0x7F00, 0x7F80}, hyper11[2] = {0x0500, 0x06C0};
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 12; ++n) {
      SCOPED_TRACE("hyper set " + std::to_string(set + 1) + " channel " + std::to_string(n));
      const HyperBlock& block = d.HyperBlocks[size_t(set)];
      const ChannelData& c = n <= 6 ? block.Channels1To6[size_t(n - 1)] : block.Channels7To12[size_t(n - 7)];
      const int address = n <= 6 ? hyper1To6[set] + 32 * (n - 1)
                                 : (n <= 10 ? hyper7To10[set] + 32 * (n - 7) : hyper11[set] + 32 * (n - 11));
      if (c.Used == 1) {
        ExpectChannelRecord(*this, address, c);
      } else {
        for (int k = 0; k < 32; ++k) EXPECT_EQ(At(address + k), 0);
      }
    }
}

TEST_F(GoldenFieldTest, OptionAndVfoRecords) {
  const OptionData& o = d.Signal.Option;
  const std::vector<int> first = {o.DisplayMode, o.LeftSquelch, o.RightSquelch, o.DisplayStyle, o.ScanTime,
                                  o.ScanMode,    o.BackRed,     o.BackGreen,    o.BackBlue,     o.ToneBurst,
                                  o.TOT,         o.PttLock,     o.AutoPowerOff, o.KeyLight};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(At(0x0700 + i), first[size_t(i)]) << i;
  EXPECT_EQ(At(0x070E), 10 * o.LongPressTime);
  EXPECT_EQ(At(0x070F), o.SubAudioMute);
  EXPECT_EQ(At(0x0710), o.TxSpread + 2 * o.SetupLock + 4 * o.MicLock + 8 * o.ClearLock + 16 * d.BeepTone +
                            32 * o.KeyLock + 64 * d.RepPtt + 128 * o.DisplaySubMode);
  EXPECT_EQ(At(0x0711), o.SqlKeyFunction + 2 * o.NoSignalTailElim + 4 * o.Beep + 8 * o.RightBandKey +
                            16 * d.ExtSpeaker + 32 * o.ClkShift + 128 * o.ArtsAlarm);
  EXPECT_EQ(At(0x0712), d.Signal.DTMF.PreSendDelay);
  EXPECT_EQ(At(0x0713), d.Signal.DTMF.SendTime);
  const std::vector<int> later = {o.TailElimination, o.PaKey, o.PbKey, o.PcKey,
                                  o.PdKey, o.PowerOnPasswordOn, o.LeftRfSquelch, o.RightRfSquelch};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(At(0x0714 + i), later[size_t(i)]) << i;
  EXPECT_EQ(Word(0x071C), o.Scrambler1);
  EXPECT_EQ(Word(0x071E), o.Scrambler2);
  EXPECT_EQ(Bytes(0x0780, 7), o.PowerOnPassword.Str());
  EXPECT_EQ(Bytes(0x08E0, 14), o.WelcomeText.Str());

  for (int band = 1; band <= 2; ++band) {
    SCOPED_TRACE("band " + std::to_string(band));
    const int at = band == 1 ? 0x0740 : 0x0760;
    const auto& s = d.HyperBlocks[size_t(band - 1)].Settings;
    auto group = [](int rBank) { return rBank >= 1 && rBank <= 10 ? rBank - 1 : 10; };
    EXPECT_EQ(At(at + 0), s[0]);
    EXPECT_EQ(At(at + 1), s[1]);
    EXPECT_EQ(At(at + 2), s[2]);
    EXPECT_EQ(At(at + 3), s[9]);
    EXPECT_EQ(Word(at + 4), s[3]);
    EXPECT_EQ(Word(at + 6), s[4]);
    EXPECT_EQ(At(at + 8), o.DisplayStyle == band - 1 ? d.Notes.NotesHead : 0);
    EXPECT_EQ(At(at + 9), d.VfoExtra[size_t(band - 1)]);
    EXPECT_EQ(At(at + 10), s[7]);
    EXPECT_EQ(At(at + 11), s[8]);
    EXPECT_EQ(At(at + 12), 0);
    EXPECT_EQ(At(at + 13), 2 * s[15] + 4 * s[14] + 8 * s[13] + 16 * s[12] + 32 * s[11] + 64 * s[10]);
    EXPECT_EQ(At(at + 14), s[18] + 2 * s[17] + 4 * s[16] + 8 * s[19] + 16 * s[20]);
    EXPECT_EQ(At(at + 15), 0);
    EXPECT_EQ(At(at + 16), group(s[21]));
    EXPECT_EQ(At(at + 17), s[22]);
    EXPECT_EQ(At(at + 18), s[23]);
    EXPECT_EQ(At(at + 19), group(s[24]));
    EXPECT_EQ(At(at + 20), s[25]);
    EXPECT_EQ(At(at + 21), s[26]);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(At(at + 22 + i), s[size_t(27 + i)]) << i;
  }
}

TEST_F(GoldenFieldTest, BookNotesScanAndAlert) {
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE("book entry " + std::to_string(i));
    const CommBookEntry& e = d.CommBook[size_t(i)];
    EXPECT_EQ(e.No, i);
    const std::string id = e.ID.Str();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(At(0x1980 + 8 * i + k), k < int(id.size()) ? uint8_t(id[size_t(k)]) : 0);
    std::string name = e.Name.Str();
    name.resize(8, ' ');
    for (int k = 0; k < 8; ++k) EXPECT_EQ(At(0x1CA0 + 8 * i + k), uint8_t(name[size_t(k)]));
  }
  for (int n = 0; n < 16; ++n) {
    const std::string note = d.Notes.Notes[size_t(n)].Str();
    for (int k = 0; k < 8; ++k) {
      int code = 36;
      if (k < int(note.size())) code = note[size_t(k)] <= '9' ? note[size_t(k)] - '0' : note[size_t(k)] - 'A' + 10;
      EXPECT_EQ(At(0x0C80 + 8 * n + k), code) << "note " << n << " byte " << k;
    }
  }
  const ScanData& s = d.Signal.Scan;
  const std::vector<int> scan = {s.Mode, s.PriorityMode, s.RevertChannel, s.ScanBackTimeA, s.ScanBackTimeB,
                                 s.RxResumeDelay, s.TxResumeDelay, s.ScanType, s.EntryTone, s.WaitTime};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(At(0x08B0 + i), scan[size_t(i)]) << i;
  EXPECT_EQ(Word(0x08BA), s.PriorityChannel1);
  EXPECT_EQ(Word(0x08BC), s.PriorityChannel2);
  const AlertData& a = d.Signal.Alert;
  const std::vector<int> alert = {a.AlarmType, a.IdType, a.IdCode, a.AlarmTime, a.TxTime, a.RxTime, a.ChannelSelect};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(At(0x08A0 + i), alert[size_t(i)]) << i;
  EXPECT_EQ(Word(0x08A7), a.EmergencyChannel);
  const std::vector<int> alertEnd = {a.Cycle, a.AutoDetect, a.PreAlertTime, a.LoneWorkerTime};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(0x08A9 + i), alertEnd[size_t(i)]) << i;
}

TEST_F(GoldenFieldTest, SignallingAreas) {
  // DTMF: settings at 0x07A0, code memories at 0x0400 (count in byte 12), kill and stun at
  // 0x07C0 and 0x07C8 (count in byte 7), PTT ID codes at 0x0840 and 0x0850.
  const DTMFData& t = d.Signal.DTMF;
  EXPECT_EQ(At(0x07A0), t.Separator);
  EXPECT_EQ(At(0x07A1), t.GroupCode);
  EXPECT_EQ(At(0x07A2), t.DecodeResponse);
  EXPECT_EQ(At(0x07A4), t.FirstDigitDelay);
  EXPECT_EQ(At(0x07A5), t.ResetTime);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At(0x07A7 + i), t.OwnID.Raw()[size_t(i)] - '0');
  EXPECT_EQ(At(0x07AD), t.SideTone);
  EXPECT_EQ(At(0x07AE), t.PostSendDelay);
  EXPECT_EQ(At(0x07AF), t.PauseTime);
  auto expectCode = [&](const auto& rCode, int rDigits, int rCount, const std::string& rWhat) {
    SCOPED_TRACE(rWhat);
    EXPECT_EQ(At(rCount), rCode.Length);
    EXPECT_EQ(Digits(rDigits, (rCode.Length + 1) / 2).substr(0, size_t(rCode.Length)), UsedText(rCode.Code.Raw()));
  };
  for (int i = 0; i < 16; ++i)
    expectCode(t.Codes[size_t(i)], 0x0400 + 16 * i, 0x0400 + 16 * i + 12, "DTMF code " + std::to_string(i));
  expectCode(t.PttIdBegin, 0x0840, 0x084C, "PTT ID begin");
  expectCode(t.PttIdEnd, 0x0850, 0x085C, "PTT ID end");
  expectCode(t.KillCode, 0x07C0, 0x07C7, "kill");
  expectCode(t.StunCode, 0x07C8, 0x07CF, "stun");

  // 2-Tone: settings words low byte first at 0x0800, calls of 16 bytes at 0x0B00 with the
  // name at byte 8, the free bitmap at 0x088D.
  const TwoToneData& w = d.Signal.TwoTone;
  EXPECT_EQ(Word(0x0800), WordValue(w.Freq1));
  EXPECT_EQ(Word(0x0806), WordValue(w.Divider2));
  EXPECT_EQ(At(0x0810) * 256 + At(0x0811), w.ToneFreqs[1] * 256 + w.ToneFreqs[0]);  // high byte first
  EXPECT_EQ(At(0x080F), w.TonePair);
  for (int n = 1; n <= 24; ++n) {
    const TwoToneCall& call = w.Calls[n];
    const int at = 0x0B00 + 16 * (n - 1);
    EXPECT_EQ(Word(at), WordValue(call.Code1)) << n;
    EXPECT_EQ(Word(at + 6), WordValue(call.Freq2)) << n;
    EXPECT_EQ(Bytes(at + 8, 7), call.Name.Str().empty() ? "" : (call.Name.Str() + "       ").substr(0, 7));
    EXPECT_EQ((At(0x088D + (n - 1) / 8) >> ((n - 1) % 8)) & 1, call.Free) << n;
  }

  // 5-Tone: settings at 0x0820 (own ID length at 0x0823, digits from 0x0825), user tones at
  // 0x08C0, info codes of 32 bytes at 0x0900 (one digit a byte from byte 3, name at 16),
  // list codes of 32 bytes at 0x0D00 (two digits a byte from byte 4, name at 24).
  const FiveToneData& f = d.Signal.FiveTone;
  EXPECT_EQ(At(0x0820), f.Byte0);
  EXPECT_EQ(At(0x0822), f.Standard);
  EXPECT_EQ(At(0x0823), f.OwnIDLength);
  for (int i = 0; i < f.OwnIDLength; ++i) EXPECT_EQ(At(0x0825 + i), f.OwnID.Raw()[size_t(i)] - '0');
  EXPECT_EQ(At(0x0834), d.FiveToneDecodeTime);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Word(0x08C0 + 2 * i), f.UserTones[size_t(i)]) << i;
  for (int n = 1; n <= 16; ++n) {
    const FiveToneInfoCode& info = f.InfoCodes[n];
    const int at = 0x0900 + 32 * (n - 1);
    SCOPED_TRACE("info code " + std::to_string(n));
    EXPECT_EQ(At(at), info.DecodeFunction);
    EXPECT_EQ(At(at + 2), info.CodeLength);
    for (int i = 0; i < info.CodeLength; ++i)
      EXPECT_EQ(At(at + 3 + i), std::stoi(std::string(1, info.Code.Raw()[size_t(i)]), nullptr, 16));
    EXPECT_EQ(Bytes(at + 16, 7), info.Name.Str());  // filled up with 00
  }
  for (int k = 1; k <= 100; ++k) {
    const FiveToneCode& code = f.Codes[k];
    const int at = 0x0D00 + 32 * (k - 1);
    SCOPED_TRACE("list code " + std::to_string(k));
    EXPECT_EQ(At(at + 1), code.Standard);
    EXPECT_EQ(At(at + 2), code.CodeLength);
    EXPECT_EQ(At(at + 3), code.ToneTime);
    EXPECT_EQ(Digits(at + 4, (code.CodeLength + 1) / 2).substr(0, code.CodeLength), code.Code.Str());
    EXPECT_EQ((At(0x0880 + (k - 1) / 8) >> ((k - 1) % 8)) & 1, code.Empty);
  }
}

}  // namespace
}  // namespace tq::test
