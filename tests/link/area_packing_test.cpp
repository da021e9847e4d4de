// Book, notes, scan, alert, embedded information, option and VFO areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "core/frequency_texts.h"
#include "link/area_packing.h"
#include "link/comm_data.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "link/image_fixture.h"
#include "link/option_packing.h"
#include "link/radio_image.h"

namespace tq::test {
namespace {

using Bytes = std::vector<uint8_t>;
// Runs each test on ImageTest; it adds no member of its own.
class AreaPackingTest : public ImageTest {};

TEST_F(AreaPackingTest, BookEntries) {
  for (int i = 0; i < 100; ++i) {
    gRadioData.CommBook[size_t(i)].No = int16_t(i);
    SetValue(gRadioData.CommBook[size_t(i)].ID, "");
    SetValue(gRadioData.CommBook[size_t(i)].Name, "");
  }
  SetValue(gRadioData.CommBook[5].ID, "12");
  SetValue(gRadioData.CommBook[5].Name, "BOB");
  SetValue(gRadioData.CommBook[7].ID, "12345");
  SetValue(gRadioData.CommBook[7].Name, "SEVENCH");
  // Packing sorts the book in the data model before writing it, and the check after it shows each
  // slot's No still equals its index.
  ASSERT_TRUE(SetCommDataByDTMFCommuBook());
  // Sorted before packing, in the data model too: 12345 first, then 12, then the empty ones.
  EXPECT_EQ(gRadioData.CommBook[0].ID.Str(), "12345");
  EXPECT_EQ(gRadioData.CommBook[1].ID.Str(), "12");
  for (int i = 0; i < 100; ++i) EXPECT_EQ(gRadioData.CommBook[size_t(i)].No, i);
  // IDs sit in eight-byte slots from 0x1980, so slot 1, holding 12, is at 0x1988. An ID's unused
  // tail is filled with zero bytes.
  EXPECT_EQ(ImageBytes(0x1988, 8), (Bytes{0x31, 0x32, 0, 0, 0, 0, 0, 0}));
  // Names sit in eight-byte slots from 0x1CA0 and are padded with blanks (0x20), not zeros: BOB in
  // slot 1 fills 0x1CA8 with three letters and five blanks.
  EXPECT_EQ(ImageBytes(0x1CA8, 8), (Bytes{0x42, 0x4F, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}));
  EXPECT_EQ(ImageBytes(0x1980, 8), (Bytes{'1', '2', '3', '4', '5', 0, 0, 0}));
  EXPECT_EQ(ImageBytes(0x1CA0, 8), (Bytes{'S', 'E', 'V', 'E', 'N', 'C', 'H', 0x20}));
  EXPECT_EQ(ImageBytes(0x1990, 8), Bytes(8, 0));  // empty ID

  // Odd slots read back: an ID starting FF, a name of blanks, a name starting FF.
  PutImageBytes(0x1998, {0xFF, '1', '2', 0, 0, 0, 0, 0});
  PutImageBytes(0x1CB8, Bytes(8, 0x20));
  PutImageBytes(0x1CC0, {0xFF, 'A', 'B', 'C', 0x20, 0x20, 0x20, 0x20});
  // Unpacking reads all slots back. Slot 3's ID starting 0xFF, slot 3's all-blank name and slot
  // 4's name starting 0xFF all come back as empty texts.
  GetCommDataByDTMFCommuBook();
  EXPECT_EQ(gRadioData.CommBook[0].ID.Str(), "12345");
  EXPECT_EQ(gRadioData.CommBook[0].Name.Str(), "SEVENCH");
  EXPECT_EQ(gRadioData.CommBook[1].ID.Str(), "12");
  EXPECT_EQ(gRadioData.CommBook[1].Name.Str(), "BOB");
  EXPECT_EQ(gRadioData.CommBook[2].ID.Str(), "");
  EXPECT_EQ(gRadioData.CommBook[3].ID.Str(), "");
  EXPECT_EQ(gRadioData.CommBook[3].Name.Str(), "");
  EXPECT_EQ(gRadioData.CommBook[4].Name.Str(), "");
  // Reading leaves each No as its slot index.
  EXPECT_EQ(gRadioData.CommBook[4].No, 4);
}

TEST_F(AreaPackingTest, Notes) {
  for (auto& note : gRadioData.Notes.Notes) SetValue(note, "");
  SetValue(gRadioData.Notes.Notes[0], "AB1");
  SetValue(gRadioData.Notes.Notes[1], "abc");
  SetValue(gRadioData.Notes.Notes[2], "ZZ9ZZ9ZZ");
  SetValue(gRadioData.Notes.Notes[3], "A b");
  SetCommDataByNote();
  // Notes go eight codes to a slot from 0x0C80: AB1 packs as 10, 11, 1, and the five unused places
  // hold 36 (0x24), the code for anything outside 0-9 and A-Z.
  EXPECT_EQ(ImageBytes(0x0C80, 8), (Bytes{0x0A, 0x0B, 0x01, 0x24, 0x24, 0x24, 0x24, 0x24}));
  // abc is all lowercase, so every place of slot 1 packs as 36.
  EXPECT_EQ(ImageBytes(0x0C88, 8), Bytes(8, 36));
  // 0x0CF8 is 0x0C80 + 15 * 8, the last slot.
  EXPECT_EQ(ImageBytes(0x0CF8, 8), Bytes(8, 36));  // empty slot 15
  GetCommDataByNote();
  EXPECT_EQ(gRadioData.Notes.Notes[0].Str(), "AB1");
  // A 36 ends a note on reading, so slot 1 comes back empty.
  EXPECT_EQ(gRadioData.Notes.Notes[1].Str(), "");
  EXPECT_EQ(gRadioData.Notes.Notes[2].Str(), "ZZ9ZZ9ZZ");  // all eight characters come back
  EXPECT_EQ(gRadioData.Notes.Notes[3].Str(), "A");         // the blank ends the note
}

TEST_F(AreaPackingTest, ScanAndAlert) {
  ScanData& scan = gRadioData.Signal.Scan;
  // The last two scan fields are words, which go out low byte first: 300 = 0x012C as 0x2C 0x01,
  // and 749 = 0x02ED as 0xED 0x02. The other ten fields take one byte each.
  scan = ScanData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 300, 749};
  AlertData& alert = gRadioData.Signal.Alert;
  alert = AlertData{1, 2, 3, 4, 5, 6, 1, 749, 9, 10, 11, 12};
  ASSERT_TRUE(SetCommDataByScan());
  ASSERT_TRUE(SetCommDataByAlert());
  EXPECT_EQ(ImageBytes(0x08B0, 14), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x2C, 0x01, 0xED, 0x02}));
  // The alert area holds seven single bytes, then its word 749 at 0x08A7, low byte first, then
  // four more bytes: thirteen in all.
  EXPECT_EQ(ImageBytes(0x08A0, 13), (Bytes{1, 2, 3, 4, 5, 6, 1, 0xED, 0x02, 9, 10, 11, 12}));
  gRadioData.Signal.Scan = ScanData{};
  gRadioData.Signal.Alert = AlertData{};
  GetCommDataByScan();
  GetCommDataByAlert();
  // Both records were cleared before the read, so every value here came from the image.
  EXPECT_EQ(gRadioData.Signal.Scan, (ScanData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 300, 749}));
  EXPECT_EQ(gRadioData.Signal.Alert, (AlertData{1, 2, 3, 4, 5, 6, 1, 749, 9, 10, 11, 12}));
  // Channel words of 0x8000 and above are clamped; they do not end the read.
  PutImageBytes(0x08A7, {0xFF, 0xFF});
  // 0x08BA is the scan area's first word, PriorityChannel1, here set to 0x8000; 0x08A7 is the
  // alert's EmergencyChannel word, here set to 0xFFFF.
  PutImageBytes(0x08BA, {0x00, 0x80});
  GetCommDataByScan();
  GetCommDataByAlert();
  // Both words read above 32767 and are held at 32767 rather than wrapping to a negative int16_t.
  EXPECT_EQ(gRadioData.Signal.Alert.EmergencyChannel, 32767);
  EXPECT_EQ(gRadioData.Signal.Scan.PriorityChannel1, 32767);
}

TEST_F(AreaPackingTest, EmbeddedTexts) {
  PutImageBytes(0x0040, Bytes(16, 'S'));                         // exactly 16 bytes: taken whole
  PutImageBytes(0x0050, {'2', '0', '2', '6', 0x00, 'X'});         // ends at the zero byte
  PutImageBytes(0x0060, {'B', 'A', 'T', 'C', 'H', ' ', ' ', 0});  // trailing blanks go
  PutImageBytes(0x0068, {'U', '1', 0, 0});
  PutImageBytes(0x00C0, Bytes(32, 'R'));
  gRadioImage[0x0070] = 0;  // empty text
  gEmbeddedInfo.Version = "V2.00";
  // Each text is read from its fixed offset, up to its field length or the first zero byte, with
  // trailing blanks dropped.
  GetCommDataByEMG();
  EXPECT_EQ(gEmbeddedInfo.SerialNo.Raw(), std::string(16, 'S'));
  EXPECT_EQ(gEmbeddedInfo.ProductionDate.Str(), "2026");
  EXPECT_EQ(gEmbeddedInfo.BatchCode.Str(), "BATCH");
  EXPECT_EQ(gEmbeddedInfo.UserCode.Str(), "U1");
  // A zero first byte at 0x0070 gives the empty maintain date.
  EXPECT_EQ(gEmbeddedInfo.MaintainDate.Str(), "");
  EXPECT_EQ(gEmbeddedInfo.MaintainReason.Str(), std::string(32, 'R'));
  EXPECT_EQ(gEmbeddedInfo.Version, "V2.00");  // not in the image
}

TEST_F(AreaPackingTest, OptionBytes) {
  OptionData& o = gRadioData.Signal.Option;
  o.DisplayMode = 2;
  o.DisplayStyle = 1;
  o.KeyLight = 31;
  // LongPressTime is stored as ten times its value: 25 packs as 250, which is 0xFA.
  o.LongPressTime = 25;
  o.SubAudioMute = 3;
  o.TxSpread = o.SetupLock = o.MicLock = o.ClearLock = o.KeyLock = o.DisplaySubMode = 1;
  gRadioData.BeepTone = gRadioData.RepPtt = gRadioData.ExtSpeaker = 1;
  o.SqlKeyFunction = o.NoSignalTailElim = o.Beep = o.RightBandKey = o.ClkShift = o.ArtsAlarm = 1;
  gRadioData.Signal.DTMF.PreSendDelay = 7;
  gRadioData.Signal.DTMF.SendTime = 8;
  o.RightRfSquelch = 4;
  // 40000 does not fit an int16_t; it packs as the unsigned word 0x9C40, low byte first, as 0x40
  // 0x9C.
  o.Scrambler1 = 40000;
  o.Scrambler2 = 65535;
  SetValue(o.WelcomeText, "HI");
  o.WelcomeText.Set("HI");  // followed by blanks
  SetValue(o.PowerOnPassword, "1234567");
  o.AM = 1;
  ASSERT_TRUE(SetCommDataByOption());
  EXPECT_EQ(gRadioImage[0x0700], 2);
  EXPECT_EQ(gRadioImage[0x070D], 31);
  EXPECT_EQ(gRadioImage[0x070E], 0xFA);
  // All eight flags of 0x0710 are set here, so it reads 0xFF.
  EXPECT_EQ(gRadioImage[0x0710], 0xFF);
  // 0x0711 gets every flag but bit 6 (0x40), which no field uses: 0xFF - 0x40 = 0xBF.
  EXPECT_EQ(gRadioImage[0x0711], 0xBF);
  EXPECT_EQ(ImageBytes(0x0712, 2), (Bytes{7, 8}));
  EXPECT_EQ(gRadioImage[0x071B], 4);
  EXPECT_EQ(ImageBytes(0x071C, 4), (Bytes{0x40, 0x9C, 0xFF, 0xFF}));
  Bytes welcome = {'H', 'I'};
  welcome.resize(14, 0);
  // The welcome text is padded with zero bytes, not blanks, to its fourteen places.
  EXPECT_EQ(ImageBytes(0x08E0, 14), welcome);
  // A seven-character password fills its field with no ending zero.
  EXPECT_EQ(ImageBytes(0x0780, 7), (Bytes{'1', '2', '3', '4', '5', '6', '7'}));

  gRadioData.Signal.Option = OptionData{};
  gRadioData.Signal.Option.AM = 1;
  gRadioData.BeepTone = gRadioData.RepPtt = gRadioData.ExtSpeaker = 0;
  // 0x97 = 151 reads back as LongPressTime 15: the byte divided by ten, with the remainder
  // dropped.
  gRadioImage[0x070E] = 0x97;
  GetCommDataByOption();
  EXPECT_EQ(o.LongPressTime, 15);
  // Both scrambler words read as unsigned, so 40000 and 65535 come back whole.
  EXPECT_EQ(o.Scrambler1, 40000);
  EXPECT_EQ(o.Scrambler2, 65535);
  EXPECT_EQ(o.WelcomeText.Str(), "HI");
  EXPECT_EQ(o.PowerOnPassword.Str(), "1234567");
  EXPECT_EQ(o.AM, 1);
  EXPECT_EQ(o.ArtsAlarm, 1);
  // RepPtt and ExtSpeaker were cleared in gRadioData before the read and come back from the option
  // flag bytes.
  EXPECT_EQ(gRadioData.ExtSpeaker, 1);
  EXPECT_EQ(gRadioData.RepPtt, 1);
  // A scrambler word read unsigned packs again.
  EXPECT_TRUE(SetCommDataByOption());
}

TEST_F(AreaPackingTest, OptionBytesByAddress) {
  OptionData& o = gRadioData.Signal.Option;
  int16_t* fields[] = {&o.DisplayMode, &o.LeftSquelch, &o.RightSquelch, &o.DisplayStyle, &o.ScanTime,
                       &o.ScanMode,    &o.BackRed,     &o.BackGreen,    &o.BackBlue,     &o.ToneBurst,
                       &o.TOT,         &o.PttLock,     &o.AutoPowerOff, &o.KeyLight};
  // Each of the first fourteen one-byte fields gets its index plus one, so byte 0x0700 + i must
  // hold i + 1.
  for (int i = 0; i < 14; ++i) *fields[i] = int16_t(i + 1);
  o.LongPressTime = 15;
  o.SubAudioMute = 16;
  gRadioData.Signal.DTMF.PreSendDelay = 19;
  gRadioData.Signal.DTMF.SendTime = 20;
  int16_t* later[] = {&o.TailElimination, &o.PaKey, &o.PbKey, &o.PcKey,
                      &o.PdKey, &o.PowerOnPasswordOn, &o.LeftRfSquelch, &o.RightRfSquelch};
  for (int i = 0; i < 8; ++i) *later[i] = int16_t(21 + i);
  o.Scrambler1 = 0x1E1D;
  o.Scrambler2 = 0x201F;
  ASSERT_TRUE(SetCommDataByOption());
  // Byte 14 is LongPressTime 15 times ten, 150. Bytes 16 and 17 are the flag bytes, zero since no
  // flag is on. Bytes 28 to 31 are the scramblers low byte first: 0x1E1D as 29, 30 and 0x201F as
  // 31, 32.
  EXPECT_EQ(ImageBytes(0x0700, 32), (Bytes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 150, 16,
                                           0,  0,  19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  32}));

  // Each on/off word has its own bit of 0x0710 or 0x0711, both ways.
  struct Case {
    const char* name;
    int16_t* field;
    int address;
    uint8_t bit;
  };
  const Case cases[] = {
      {"TxSpread", &o.TxSpread, 0x0710, 0x01},          {"SetupLock", &o.SetupLock, 0x0710, 0x02},
      {"MicLock", &o.MicLock, 0x0710, 0x04},            {"ClearLock", &o.ClearLock, 0x0710, 0x08},
      {"BeepTone", &gRadioData.BeepTone, 0x0710, 0x10}, {"KeyLock", &o.KeyLock, 0x0710, 0x20},
      {"RepPtt", &gRadioData.RepPtt, 0x0710, 0x40},     {"DisplaySubMode", &o.DisplaySubMode, 0x0710, 0x80},
      {"SqlKeyFunction", &o.SqlKeyFunction, 0x0711, 0x01},
      {"NoSignalTailElim", &o.NoSignalTailElim, 0x0711, 0x02},
      {"Beep", &o.Beep, 0x0711, 0x04},                  {"RightBandKey", &o.RightBandKey, 0x0711, 0x08},
      {"ExtSpeaker", &gRadioData.ExtSpeaker, 0x0711, 0x10},
      {"ClkShift", &o.ClkShift, 0x0711, 0x20},          {"ArtsAlarm", &o.ArtsAlarm, 0x0711, 0x80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every flag is cleared first, so the byte under test can hold only the one bit set now.
    for (const Case& other : cases) *other.field = 0;
    *c.field = 1;
    ASSERT_TRUE(SetCommDataByOption());
    EXPECT_EQ(gRadioImage[c.address], c.bit);
    EXPECT_EQ(gRadioImage[c.address ^ 1], 0);  // the other flag byte
    *c.field = 0;
    GetCommDataByOption();
    // The field was cleared before the read, so reading 1 shows the unpacker uses the same bit.
    EXPECT_EQ(*c.field, 1);
  }
  gRadioImage[0x0711] = 0x40;  // bit 6 is no field
  GetCommDataByOption();
  // Bit 6 alone sets none of the fifteen fields.
  for (const Case& c : cases) EXPECT_EQ(*c.field, 0) << c.name;
}

TEST_F(AreaPackingTest, VfoRecords) {
  gRadioData.Signal.Option.DisplayStyle = 1;
  gRadioData.Notes.NotesHead = 5;
  auto& s = gRadioData.HyperBlocks[1].Settings;
  s = {};
  s[0] = 1;
  s[3] = 300;
  s[4] = 749;
  s[9] = 2;
  s[7] = 3;
  s[8] = 5;
  s[5] = 77;
  s[10] = s[15] = s[18] = s[20] = 1;
  s[21] = 10;  // bank J
  s[24] = 0;   // no bank
  s[36] = 1;
  gRadioData.VfoExtra[1] = 9;
  gRadioImage.fill(0);
  // Band 1's record is at 0x0740 and band 2's at 0x0760, 32 bytes each; with DisplayStyle 1 the
  // notes head belongs to band 2.
  ASSERT_TRUE(SetCommDataByVFO(1));
  ASSERT_TRUE(SetCommDataByVFO(2));
  EXPECT_EQ(gRadioImage[0x0748], 0);  // NotesHead only in the record of band DisplayStyle + 1
  // Byte 3 holds word 9, and bytes 4 to 7 hold words 3 and 4 low byte first. Byte 8 is the notes
  // head 5, byte 9 is VfoExtra 9, and bytes 10 and 11 are words 7 and 8. 0x42 joins the bits of
  // words 10 and 15, and 0x11 those of words 18 and 20. Bank J (10) goes out as 9, and no bank as
  // 10.
  const Bytes expected = {1, 0, 0, 2, 0x2C, 0x01, 0xED, 0x02, 5, 9, 3, 5, 0, 0x42, 0x11, 0,
                          9, 0, 0, 10, 0,    0,    0,    0,    0, 0, 0, 0, 0, 0,    0,    1};
  EXPECT_EQ(ImageBytes(0x0760, 32), expected);

  gRadioData.Notes.NotesHead = 0;
  s = {};
  GetCommDataByVFO(2);
  EXPECT_EQ(gRadioData.Notes.NotesHead, 5);
  EXPECT_EQ(s[3], 300);
  EXPECT_EQ(s[4], 749);
  EXPECT_EQ(s[21], 10);
  EXPECT_EQ(s[24], 0);
  EXPECT_EQ(s[5], 0);  // never carried
  EXPECT_EQ(s[15], 1);
  EXPECT_EQ(s[20], 1);
  // VfoExtra comes back into the slot of band 2 minus one.
  EXPECT_EQ(gRadioData.VfoExtra[1], 9);
  // Group bytes 10 and above read as no bank; a channel word 0xFFFF is clamped.
  gRadioImage[0x0760 + 16] = 0x0A;
  // 0xC8 goes into byte 19, the second bank byte.
  gRadioImage[0x0760 + 19] = 0xC8;
  PutImageBytes(0x0764, {0xFF, 0xFF});
  GetCommDataByVFO(2);
  EXPECT_EQ(s[21], 0);
  EXPECT_EQ(s[24], 0);
  // The word 0xFFFF is held at 32767.
  EXPECT_EQ(s[3], 32767);
  // A record holding the clamped values still packs.
  EXPECT_TRUE(SetCommDataByVFO(2));
}

TEST_F(AreaPackingTest, VfoRecordByteByByte) {
  gRadioData.Signal.Option.DisplayStyle = 0;
  gRadioData.Notes.NotesHead = 8;
  auto& s = gRadioData.HyperBlocks[0].Settings;
  // Words 0..2, 7..9, 22, 23 and 25..36 go out as they are; each gets a value of its own.
  for (int w : {0, 1, 2, 7, 8, 9, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}) s[size_t(w)] = int16_t(100 + w);
  // Words 3 and 4 split into two bytes each, low byte first: 0x0504 goes out as 0x04, 0x05.
  s[3] = 0x0504;
  s[4] = 0x0706;
  s[21] = 3;  // bank C
  s[24] = 7;  // bank G
  gRadioData.VfoExtra[0] = 9;
  // Filling the image with 0x55 shows which bytes the packer leaves alone: bytes 12 and 15 keep
  // 0x55.
  gRadioImage.fill(0x55);
  ASSERT_TRUE(SetCommDataByVFO(1));
  // Banks C (3) and G (7) go out as 2 and 6. With DisplayStyle 0 the notes head, 8, lands in band
  // 1's record at byte 8.
  EXPECT_EQ(ImageBytes(0x0740, 32),
            (Bytes{100, 101, 102, 109, 0x04, 0x05, 0x06, 0x07, 8,   9,   107, 108, 0x55, 0,   0,   0x55,
                   2,   122, 123, 6,   125,  126,  127,  128,  129, 130, 131, 132, 133,  134, 135, 136}));
  // Each on/off word has its own bit of bytes 13 and 14.
  struct Case {
    int word, byte;
    uint8_t bit;
  };
  const Case cases[] = {{15, 13, 0x02}, {14, 13, 0x04}, {13, 13, 0x08}, {12, 13, 0x10}, {11, 13, 0x20},
                        {10, 13, 0x40}, {18, 14, 0x01}, {17, 14, 0x02}, {16, 14, 0x04}, {19, 14, 0x08},
                        {20, 14, 0x10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Words 10 to 20 are the on/off words; clearing them all leaves only the bit under test in
    // bytes 13 and 14.
    for (int w = 10; w <= 20; ++w) s[size_t(w)] = 0;
    s[size_t(c.word)] = 1;
    ASSERT_TRUE(SetCommDataByVFO(1));
    EXPECT_EQ(gRadioImage[0x0740 + c.byte], c.bit);
    EXPECT_EQ(gRadioImage[0x0740 + (27 - c.byte)], 0);  // the other bit byte
    const auto sent = s;
    s = {};
    GetCommDataByVFO(1);
    // Words 5 and 6 are never carried, so they are copied from the sent record before the whole
    // records are compared.
    s[5] = sent[5];
    s[6] = sent[6];
    EXPECT_EQ(s, sent);
  }
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

TEST_F(AreaPackingTest, ScanSwitchOffLeavesTheScanAreaAlone) {
  // With gScanMenuOn false, SetCommData leaves the scan area at zero and GetCommData ignores the
  // 0x21 bytes put there. Writing stays allowed.
  gScanMenuOn = false;
  gRadioData.Signal.Scan = ScanData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  gWriteAllowed = true;
  SetCommData();
  ASSERT_TRUE(gWriteAllowed);
  EXPECT_EQ(ImageBytes(0x08B0, 14), Bytes(14, 0));
  PutImageBytes(0x08B0, Bytes(14, 0x21));
  GetCommData();
  EXPECT_EQ(gRadioData.Signal.Scan, (ScanData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(AreaPackingTest, TheRadiosBandVariantBecomesTheDatas) {
  gRadioBandType = 1;
  // ApplyRadioBandType copies gRadioBandType into gBandType and sets the transmit limits: variant
  // 1 starts the first band at 144.0, and variant 0 at 136.0.
  ApplyRadioBandType();
  EXPECT_EQ(gBandType, 1);
  EXPECT_EQ(gTxLow[0], 144.0);
  gRadioBandType = 0;
  ApplyRadioBandType();
  EXPECT_EQ(gTxLow[0], 136.0);
}

}  // namespace
}  // namespace tq::test
