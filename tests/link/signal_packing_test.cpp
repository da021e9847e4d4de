// DTMF, 2-Tone and 5-Tone areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/radio_data.h"
#include "link/image_fixture.h"
#include "link/radio_image.h"
#include "link/signal_packing.h"

namespace tq::test {
namespace {

using Bytes = std::vector<uint8_t>;
class SignalPackingTest : public ImageTest {};

// For each case, the four setting bytes the packer writes are checked. In "out of range",
// separator 9 becomes 14, group 3 becomes 255, response 3 becomes 0 and delay 251 becomes 0.
// Reading substitutes too: separator 0x09 reads as 14, group 0x03 reads as 255, and group 0x0C
// reads as 12.
TEST_F(SignalPackingTest, DTMFSettingsAndSubstitutions) {
  DTMFData& d = gRadioData.Signal.DTMF;
  struct Case {
    const char* name;
    int separator, group, response, delay;
    // 0x07A3 is not among the checked bytes; the by-address test shows the packer leaves it alone.
    Bytes sent;  // 0x07A0, 0x07A1, 0x07A2, 0x07A4
  };
  const Case cases[] = {
      {"in range", 10, 12, 2, 250, {10, 12, 2, 250}},
      {"no group code", 15, 255, 0, 0, {15, 255, 0, 0}},
      {"out of range", 9, 3, 3, 251, {14, 255, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.Separator = int16_t(c.separator);
    d.GroupCode = int16_t(c.group);
    d.DecodeResponse = int16_t(c.response);
    d.FirstDigitDelay = int16_t(c.delay);
    d.OwnID.Set("123");
    // The packer reports success as a bool, and every later image check depends on it.
    ASSERT_TRUE(SetCommDataByDTMF());
    EXPECT_EQ((Bytes{gRadioImage[0x07A0], gRadioImage[0x07A1], gRadioImage[0x07A2], gRadioImage[0x07A4]}), c.sent);
  }
  struct ReadCase {
    const char* name;
    uint8_t separator, group;
    int separatorBack, groupBack;
  };
  const ReadCase reads[] = {{"group 0x0C", 0x0B, 0x0C, 11, 12},
                            {"separator 0x09", 0x09, 0xFF, 14, 255},
                            {"group 0x03", 0x0F, 0x03, 15, 255}};
  for (const ReadCase& c : reads) {
    SCOPED_TRACE(c.name);
    gRadioImage[0x07A0] = c.separator;
    gRadioImage[0x07A1] = c.group;
    GetCommDataByDTMF();
    EXPECT_EQ(d.Separator, c.separatorBack);
    EXPECT_EQ(d.GroupCode, c.groupBack);
  }
}

// The 0x99 fill marks the bytes the packer leaves untouched: 0x07A3, 0x07A6 and 0x07AA-0x07AC. The
// own ID "789" goes one digit per byte into 0x07A7-0x07A9.
TEST_F(SignalPackingTest, DTMFSettingBytesByAddress) {
  DTMFData& d = gRadioData.Signal.DTMF;
  d.Separator = 11;
  d.GroupCode = 13;
  d.DecodeResponse = 2;
  d.FirstDigitDelay = 40;
  d.ResetTime = 50;
  d.OwnID.Set("789");
  d.SideTone = 1;
  d.PostSendDelay = 60;
  d.PauseTime = 70;
  PutImageBytes(0x07A0, Bytes(16, 0x99));
  ASSERT_TRUE(SetCommDataByDTMF());
  EXPECT_EQ(ImageBytes(0x07A0, 16), (Bytes{11, 13, 2, 0x99, 40, 50, 0x99, 7, 8, 9, 0x99, 0x99, 0x99, 1, 60, 70}));
  const DTMFData sent = d;
  // Resetting to defaults forces every compared field to come from the image, not from the old
  // record.
  d = DTMFData{};
  GetCommDataByDTMF();
  for (auto field : {&DTMFData::Separator, &DTMFData::GroupCode, &DTMFData::DecodeResponse, &DTMFData::FirstDigitDelay,
                     &DTMFData::ResetTime, &DTMFData::SideTone, &DTMFData::PostSendDelay, &DTMFData::PauseTime})
    EXPECT_EQ(d.*field, sent.*field);
  EXPECT_EQ(d.OwnID.Raw(), "789");
}

// The own ID is three digit bytes at 0x07A7. "7" is padded to 700, while "" and "AB" both become
// 000. On read, a byte of 10 voids the whole ID ("000"), and {4, 0, 9} reads as "409".
TEST_F(SignalPackingTest, DTMFOwnID) {
  DTMFData& d = gRadioData.Signal.DTMF;
  struct Case {
    const char* own;
    Bytes sent;
    const char* stored;
  };
  for (const Case& c : {Case{"7", {7, 0, 0}, "700"}, Case{"123", {1, 2, 3}, "123"}, Case{"", {0, 0, 0}, "000"},
                        Case{"AB", {0, 0, 0}, "000"}}) {
    SCOPED_TRACE(c.own);
    SetValue(d.OwnID, c.own);
    ASSERT_TRUE(SetCommDataByDTMF());
    EXPECT_EQ(ImageBytes(0x07A7, 3), c.sent);
    EXPECT_EQ(d.OwnID.Raw(), c.stored);
  }
  PutImageBytes(0x07A7, {4, 10, 1});
  GetCommDataByDTMF();
  EXPECT_EQ(d.OwnID.Raw(), "000");
  PutImageBytes(0x07A7, {4, 0, 9});
  GetCommDataByDTMF();
  EXPECT_EQ(d.OwnID.Raw(), "409");
}

// DTMF codes pack two digits per byte, with A-F as nibbles: "E12F" becomes E1 2F, and "123"
// becomes 12 30 with a zero pad nibble. List code i sits at 0x0400 + 16 * i with its count at
// +0x0C. Code 15 at 0x04F0 takes 24 digits in 12 bytes.
TEST_F(SignalPackingTest, DTMFCodes) {
  DTMFData& d = gRadioData.Signal.DTMF;
  d.OwnID.Set("000");
  SetValue(d.Codes[0].Code, "E12F");
  d.Codes[0].Length = 4;
  SetValue(d.Codes[1].Code, "123");
  d.Codes[1].Length = 3;
  d.Codes[15].Code.Set(std::string(24, '9'));
  d.Codes[15].Length = 24;
  SetValue(d.KillCode.Code, "12345678901234");
  d.KillCode.Length = 15;  // above 14: sent as no code
  SetValue(d.StunCode.Code, "4");
  d.StunCode.Length = 1;
  SetValue(d.PttIdBegin.Code, "ABCD");
  d.PttIdBegin.Length = 4;
  ASSERT_TRUE(SetCommDataByDTMF());
  EXPECT_EQ(ImageBytes(0x0400, 2), (Bytes{0xE1, 0x2F}));
  EXPECT_EQ(gRadioImage[0x040C], 4);
  EXPECT_EQ(ImageBytes(0x0410, 2), (Bytes{0x12, 0x30}));
  EXPECT_EQ(gRadioImage[0x041C], 3);
  EXPECT_EQ(ImageBytes(0x04F0, 12), Bytes(12, 0x99));
  EXPECT_EQ(gRadioImage[0x04FC], 24);
  // The kill code's count of 15 exceeds 14, so its count byte at 0x07C7 is 0. The stun code "4"
  // packs to 0x40 at 0x07C8, with count 1 at 0x07CF.
  EXPECT_EQ(gRadioImage[0x07C7], 0);
  EXPECT_EQ(gRadioImage[0x07C8], 0x40);
  EXPECT_EQ(gRadioImage[0x07CF], 1);
  EXPECT_EQ(ImageBytes(0x0840, 2), (Bytes{0xAB, 0xCD}));
  EXPECT_EQ(gRadioImage[0x084C], 4);

  // 0x085C is PttIdEnd's count byte; 30 exceeds its slot, so the code reads back with Length 0
  // (525).
  gRadioImage[0x085C] = 30;  // a count above the slot reads as no code
  GetCommDataByDTMF();
  EXPECT_EQ(d.Codes[0].Code.Str(), "E12F");
  EXPECT_EQ(d.Codes[1].Code.Str(), "123");
  EXPECT_EQ(d.Codes[1].Length, 3);
  EXPECT_EQ(d.Codes[15].Code.Raw(), std::string(24, '9'));
  EXPECT_EQ(d.KillCode.Length, 0);
  EXPECT_EQ(d.StunCode.Code.Str(), "4");
  EXPECT_EQ(d.PttIdEnd.Length, 0);
}

// Record words hold the high byte first, and the image stores the low byte first. Freq1 {0x0C,
// 0x91} therefore lands at 0x0800 as 91 0C, and each ToneFreqs pair swaps the same way.
TEST_F(SignalPackingTest, TwoToneSettingsAndCalls) {
  TwoToneData& t = gRadioData.Signal.TwoTone;
  t.Freq1 = {0x0C, 0x91};  // 3217, high byte first
  t.Divider2 = {0x14, 0x34};
  t.TonePair = 14;
  t.Timing1 = 1;
  t.Timing5 = 5;
  t.ToneFreqs = {0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F};
  for (auto& call : t.Calls.items) call.Free = 1;
  t.Calls[1].Free = 0;
  t.Calls[1].Code1 = {0x3A, 0x48};
  SetValue(t.Calls[1].Name, "A1");
  t.Calls[24].Free = 0;
  ASSERT_TRUE(SetCommDataBy2Tone());
  EXPECT_EQ(ImageBytes(0x0800, 2), (Bytes{0x91, 0x0C}));
  EXPECT_EQ(ImageBytes(0x0806, 2), (Bytes{0x34, 0x14}));
  EXPECT_EQ(gRadioImage[0x080C], 5);
  EXPECT_EQ(gRadioImage[0x080D], 1);
  EXPECT_EQ(gRadioImage[0x080F], 14);
  // Call n's slot starts at 0x0B00 + 16 * (n - 1), with the code word first and a 7-byte
  // space-padded name at +8. Free call 2's name bytes at 0x0B18 are zeros.
  EXPECT_EQ(ImageBytes(0x0810, 8), (Bytes{0x0C, 0x91, 0x24, 0x41, 0x18, 0x79, 0x4F, 0xD6}));
  EXPECT_EQ(ImageBytes(0x0B00, 2), (Bytes{0x48, 0x3A}));
  EXPECT_EQ(ImageBytes(0x0B08, 7), (Bytes{0x41, 0x31, 0x20, 0x20, 0x20, 0x20, 0x20}));
  EXPECT_EQ(ImageBytes(0x0B18, 7), Bytes(7, 0x00));  // empty name
  // The bitmap at 0x088D has one bit per call, with a set bit meaning free. Call 1 clears bit 0
  // (0xFE), and call 24 clears bit 7 of the third byte (0x7F).
  EXPECT_EQ(ImageBytes(0x088D, 3), (Bytes{0xFE, 0xFF, 0x7F}));

  const TwoToneData sent = t;
  t = TwoToneData{};
  GetCommDataBy2Tone();
  EXPECT_EQ(t.Freq1, sent.Freq1);
  EXPECT_EQ(t.Divider2, sent.Divider2);
  EXPECT_EQ(t.ToneFreqs, sent.ToneFreqs);
  EXPECT_EQ(t.Calls[1].Code1, sent.Calls[1].Code1);
  EXPECT_EQ(t.Calls[1].Name.Str(), "A1");
  EXPECT_EQ(t.Calls[1].Free, 0);
  EXPECT_EQ(t.Calls[2].Free, 1);
  EXPECT_EQ(t.Calls[24].Free, 0);
  // 0x080F holds TonePair; 15 is out of its range and reads back as 0.
  gRadioImage[0x080F] = 15;
  GetCommDataBy2Tone();
  EXPECT_EQ(t.TonePair, 0);
}

// Every setting byte of 2-Tone and 5-Tone gets its own value, so that each address shows
// which field it carries; the same bytes read back give the same fields.
TEST_F(SignalPackingTest, TwoToneSettingBytesByAddress) {
  TwoToneData& t = gRadioData.Signal.TwoTone;
  // Setting byte k of the record holds k + 1.
  t.Freq1 = {1, 2};
  t.Freq2 = {3, 4};
  t.TonePair = 5;
  t.Divider1 = {6, 7};
  t.Divider2 = {8, 9};
  t.Timing1 = 10;
  t.DecodeResponse = 11;
  t.SideTone = 12;
  t.ToneFreqs = {13, 14, 15, 16, 17, 18, 19, 20};
  t.Timing2 = 21;
  t.Timing3 = 22;
  t.Timing4 = 23;
  t.Timing5 = 24;
  t.Calls[2].Code1 = {0x21, 0x22};
  t.Calls[2].Code2 = {0x23, 0x24};
  t.Calls[2].Freq1 = {0x25, 0x26};
  t.Calls[2].Freq2 = {0x27, 0x28};
  ASSERT_TRUE(SetCommDataBy2Tone());
  // Radio byte i carries setting byte 1, 0, 3, 2, 6, 5, 8, 7, 10, 20 … of the record.
  EXPECT_EQ(ImageBytes(0x0800, 24), (Bytes{2, 1, 4, 3, 7, 6, 9, 8, 11, 21, 22, 23,
                                           24, 10, 12, 5, 14, 13, 16, 15, 18, 17, 20, 19}));
  // Call 2's slot at 0x0B10 carries its four words in record order, each with its bytes swapped.
  EXPECT_EQ(ImageBytes(0x0B10, 8), (Bytes{0x22, 0x21, 0x24, 0x23, 0x26, 0x25, 0x28, 0x27}));
  const TwoToneData sent = t;
  t = TwoToneData{};
  GetCommDataBy2Tone();
  for (Word2 TwoToneCall::*word : {&TwoToneCall::Code1, &TwoToneCall::Code2, &TwoToneCall::Freq1, &TwoToneCall::Freq2})
    EXPECT_EQ(t.Calls[2].*word, sent.Calls[2].*word);
  t.Calls = sent.Calls;  // names and free flags are not at stake here
  EXPECT_EQ(t, sent);
}

// The expected bytes map 0x0820 Byte0, 0x0821 DecodeResponse, 0x0822 Standard, 0x0823 own ID
// length and 0x0824 ToneTime, with own ID digits at 0x0825-0x0829 (zeros, since no ID is set).
// Next come 0x082B-0x082E Timing2-4 then Timing1, 0x082F FirstDigitDelay, 0x0830 SideTone, 0x0831
// Separator, 0x0832 PauseDigit, 0x0833 PauseTime, 0x0834 the decode time and 0x0835
// FirstCodeDelay.
TEST_F(SignalPackingTest, FiveToneSettingBytesByAddress) {
  FiveToneData& f = gRadioData.Signal.FiveTone;
  f.Byte0 = 1;
  f.DecodeResponse = 2;
  f.Standard = 3;
  f.ToneTime = 5;
  f.Timing1 = 11;
  f.Timing2 = 12;
  f.Timing3 = 13;
  f.Timing4 = 14;
  f.FirstDigitDelay = 15;
  f.PauseTime = 16;
  f.PauseDigit = 17;
  f.FirstCodeDelay = 18;
  f.SideTone = 19;
  f.Separator = 20;
  gRadioData.FiveToneDecodeTime = 21;
  // The 0x77 at 0x082A must survive the write, proving the packer never touches that byte.
  gRadioImage[0x082A] = 0x77;  // not the packer's
  ASSERT_TRUE(SetCommDataBy5Tone());
  EXPECT_EQ(ImageBytes(0x0820, 22),
            (Bytes{1, 2, 3, 0, 5, 0, 0, 0, 0, 0, 0x77, 12, 13, 14, 11, 15, 19, 20, 17, 16, 21, 18}));
  const FiveToneData sent = f;
  f = FiveToneData{};
  // Zeroed so that the value 21 at 637 can only come from 0x0834.
  gRadioData.FiveToneDecodeTime = 0;
  GetCommDataBy5Tone();
  // Only the setting bytes are at stake here: take the codes and the own ID as sent.
  f.OwnID = sent.OwnID;
  f.InfoCodes = sent.InfoCodes;
  f.PttIdBegin = sent.PttIdBegin;
  f.PttIdEnd = sent.PttIdEnd;
  f.Codes = sent.Codes;
  EXPECT_EQ(f, sent);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, 21);
}

// List code n's 32-byte slot starts at 0x0D00 + 32 * (n - 1). "12345" packs as 12 34 5E, padded
// with nibble E. The name sits at +0x18, space-padded, or zeros for an empty code.
TEST_F(SignalPackingTest, FiveToneCodes) {
  FiveToneData& f = gRadioData.Signal.FiveTone;
  for (auto& code : f.Codes.items) {
    code.Empty = 1;
    code.ToneTime = 70;
  }
  FiveToneCode& first = f.Codes[1];
  first.Empty = 0;
  first.Standard = 3;
  SetValue(first.Code, "12345");
  first.CodeLength = 5;
  first.ToneTime = 20;
  SetValue(first.Name, "CALL");
  f.Codes[9].Empty = 0;
  FiveToneInfoCode& info = f.InfoCodes[1];
  info.DecodeFunction = 3;
  SetValue(info.Code, "1A2");
  info.CodeLength = 3;
  SetValue(f.OwnID, "90210");
  f.OwnIDLength = 5;
  f.UserTones[15] = 9300;
  ASSERT_TRUE(SetCommDataBy5Tone());
  EXPECT_EQ(ImageBytes(0x0D01, 6), (Bytes{3, 5, 70, 0x12, 0x34, 0x5E}));
  EXPECT_EQ(ImageBytes(0x0D18, 7), (Bytes{'C', 'A', 'L', 'L', 0x20, 0x20, 0x20}));
  EXPECT_EQ(ImageBytes(0x0D38, 7), Bytes(7, 0x00));  // an empty code's name
  // Info code 1 at 0x0900 holds the decode function, a zero, the count 3, then one digit per byte,
  // with "1A2" stored as 01 0A 02.
  EXPECT_EQ(ImageBytes(0x0900, 6), (Bytes{3, 0, 3, 0x01, 0x0A, 0x02}));
  EXPECT_EQ(ImageBytes(0x0910, 7), Bytes(7, 0x00));
  // The list-code bitmap from 0x0880 uses a set bit for empty. Code 1 clears bit 0 of 0x0880, and
  // code 9 clears bit 0 of 0x0881.
  EXPECT_EQ(gRadioImage[0x0880], 0xFE);
  EXPECT_EQ(gRadioImage[0x0881], 0xFE);  // code 9 used clears bit 0
  EXPECT_EQ(ImageBytes(0x0825, 5), (Bytes{9, 0, 2, 1, 0}));
  // User tone i is a word at 0x08C0 + 2 * i stored low byte first. Tone 15 sits at 0x08DE, and
  // 9300 = 0x2454 gives 54 24.
  EXPECT_EQ(ImageBytes(0x08DE, 2), (Bytes{0x54, 0x24}));

  f = FiveToneData{};
  GetCommDataBy5Tone();
  EXPECT_EQ(f.Codes[1].Code.Str(), "12345");
  EXPECT_EQ(f.Codes[1].ToneTime, 70);
  EXPECT_EQ(f.Codes[1].Name.Str(), "CALL");
  EXPECT_EQ(f.Codes[1].Empty, 0);
  EXPECT_EQ(f.Codes[2].Empty, 1);
  EXPECT_EQ(f.InfoCodes[1].Code.Str(), "1A2");
  EXPECT_EQ(f.InfoCodes[1].Name.Str(), "");
  EXPECT_EQ(f.OwnID.Str(), "90210");
  EXPECT_EQ(f.UserTones[15], 9300);
}

// Out-of-range bytes are read back as follows. An own ID length of 200 clamps to 5, and a digit
// byte of 12 shows as 9 ("19345"). A user tone of 0xFFFF reads as 32767, and info bytes of FF read
// as 0. A list count of 255 clamps to 40, and a PTT ID count of 200 clamps to 24, with each tone
// time reading as 70.
TEST_F(SignalPackingTest, FiveToneOddBytesFromTheRadio) {
  gRadioImage[0x0823] = 200;               // own ID length beyond its five places
  PutImageBytes(0x0825, {1, 12, 3, 4, 5});
  PutImageBytes(0x08C0, {0xFF, 0xFF});      // user tone 0xFFFF
  PutImageBytes(0x0900, {0xFF, 0xFF, 0xFF});  // info code bytes FF read as 0
  PutImageBytes(0x0D00, {0, 1, 255, 10});   // a list code whose count runs past its slot
  PutImageBytes(0x0860, {0, 1, 60, 200});   // a PTT ID code likewise
  GetCommDataBy5Tone();
  const FiveToneData& f = gRadioData.Signal.FiveTone;
  EXPECT_EQ(f.OwnIDLength, 5);
  EXPECT_EQ(f.OwnID.Str(), "19345");
  EXPECT_EQ(f.UserTones[0], 32767);
  EXPECT_EQ(f.InfoCodes[1].DecodeFunction, 0);
  EXPECT_EQ(f.InfoCodes[1].CodeLength, 0);
  EXPECT_EQ(f.Codes[1].CodeLength, 40);
  EXPECT_EQ(f.Codes[1].ToneTime, 70);
  EXPECT_EQ(f.PttIdBegin.CodeLength, 24);
  EXPECT_EQ(f.PttIdBegin.ToneTime, 70);
  EXPECT_TRUE(SetCommDataBy5Tone());  // a later write succeeds
}

// Oversized counts are clamped to their slots: 24 digits for the PTT IDs at 0x0860 and 0x0870, 40
// for list codes and 12 for info codes. The 0x77 fill shows that no byte beyond a slot is written.
// Codes 97-100 clear only the low four bits of 0x088C, so 0x77 becomes 0x70.
TEST_F(SignalPackingTest, OverlongCodesStayInTheirSlots) {
  FiveToneData& f = gRadioData.Signal.FiveTone;
  f.PttIdBegin.Code.Set(std::string(40, '1'));
  f.PttIdBegin.CodeLength = 40;
  f.PttIdEnd.Code.Set(std::string(40, '2'));
  f.PttIdEnd.CodeLength = 255;
  f.Codes[100].Code.Set(std::string(40, '3'));
  f.Codes[100].CodeLength = 90;
  f.InfoCodes[16].Code.Set(std::string(12, '4'));
  f.InfoCodes[16].CodeLength = 30;
  gRadioImage.fill(0x77);
  ASSERT_TRUE(SetCommDataBy5Tone());
  EXPECT_EQ(gRadioImage[0x0862], 24);
  EXPECT_EQ(ImageBytes(0x0864, 12), Bytes(12, 0x11));
  EXPECT_EQ(gRadioImage[0x0872], 24);
  EXPECT_EQ(ImageBytes(0x0874, 12), Bytes(12, 0x22));
  EXPECT_EQ(gRadioImage[0x088C], 0x70);  // codes 97..100 in use, the four spare bits untouched
  EXPECT_EQ(gRadioImage[0x088D], 0x77);  // the 2-Tone bitmap after it is untouched
  EXPECT_EQ(gRadioImage[0x0D00 + 32 * 99 + 2], 40);
  EXPECT_EQ(gRadioImage[0x0D00 + 32 * 99 + 31], 0x77);
  EXPECT_EQ(gRadioImage[0x1980], 0x77);  // the book after the last code is untouched
  EXPECT_EQ(gRadioImage[0x0900 + 32 * 15 + 2], 12);
  EXPECT_EQ(gRadioImage[0x0900 + 32 * 15 + 15], 0x77);
}

}  // namespace
}  // namespace tq::test
