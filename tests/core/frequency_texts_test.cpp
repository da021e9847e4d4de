/*
 * Checks the frequency text helpers against the band plans. SetBandTexts rewrites global band
 * tables that every later call reads, so each test sets the band type it needs before formatting.
 * Typed receive and transmit frequencies are snapped to a raster and clamped to the nearest band
 * edge or default, and UiScript catches the out-of-range warning. Other tests cover the 9-digit
 * stored form, the 8-digit TV form, the offset and shift direction, hyper channel labels and model
 * names.
 */
#include <gtest/gtest.h>

#include "core/frequency_texts.h"
#include "data_model_fixture.h"
#include "support/test_env.h"

namespace tq {
namespace {

using test::DataModelTest;
using test::UiScript;

// Expected whenever a value had to be moved to an edge or a default and the warn flag is set.
constexpr const char* kOutOfRange = "The frequency is out of range!";

class FrequencyTexts : public DataModelTest {};

TEST_F(FrequencyTexts, BandPlansAndTheirEdges) {
  EXPECT_EQ(gRxBandText[0], "108 - 180 MHz");
  EXPECT_EQ(gTxBandText[2], "350 - 399.995 MHz");
  EXPECT_DOUBLE_EQ(gRxHigh[2], 399.995);
  EXPECT_DOUBLE_EQ(gTxLow[3], 400);
  EXPECT_DOUBLE_EQ(gTxHigh[3], 490);
  // Type 1 narrows transmit band 0 to 144-146 MHz and lowers band 3's transmit top to 440.
  SetBandTexts(1);
  EXPECT_EQ(gBandNames[0], "Rx(108 - 180 MHz) Tx(144 - 146 MHz)");
  EXPECT_DOUBLE_EQ(gTxLow[0], 144);
  EXPECT_DOUBLE_EQ(gTxHigh[3], 440);
  SetBandTexts(7);  // any other type takes the plan of type 0
  EXPECT_DOUBLE_EQ(gTxLow[0], 136);
  // BandPlanText joins the band names with CRLF and adds a Tx part only for bands that can
  // transmit.
  EXPECT_EQ(BandPlanText(1),
            "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
            "Rx(400 - 523 MHz) Tx(430 - 440 MHz)");
  EXPECT_EQ(BandPlanText(0).substr(0, 37), "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\n");
}

// A typed frequency: raster, band edges, defaults, with or without the warning.
TEST_F(FrequencyTexts, TypedFrequencies) {
  struct Case {
    int bandType;
    bool rx;
    const char* text;
    // listType and no pick the fallback used when the text is empty, unusable or out of band; list
    // type 2 takes the band of hyper channel no.
    int listType;
    int no;
    const char* expected;
    // Whether a warning is expected when the warn flag is 1.
    bool warns;
  };
  const Case cases[] = {
      {0, true, "145.123", 0, 0, "145.12250", false},   // cut down to 2.5 kHz
      {0, true, "145.125", 0, 0, "145.12500", false},
      {0, true, "145.00625", 0, 0, "145.00625", false}, // 6.25 kHz raster from 108 MHz
      {0, true, "220.00625", 0, 0, "220.00625", false}, // raster from 220 MHz
      {0, true, "180", 0, 0, "180.00000", false},       // the edge lies inside the band
      {0, true, "180.001", 0, 0, "180.00000", true},
      {0, true, "200", 0, 0, "180.00000", true},        // equal distance: the earlier edge
      {0, true, "600", 1, 0, "523.00000", true},
      {0, true, "", 0, 0, "108.00000", true},
      {0, true, "abc", 1, 0, "108.00000", true},
      {0, true, "", 2, 5, "136.00000", true},           // hyper channel 5 lies in 136-174
      {0, true, "300", 2, 3, "350.00000", true},        // hyper channel 3: 350-399.995
      {0, true, "399.99", 3, 3, "399.99000", false},
      {0, true, "145", 9, 0, "000.00000", false},       // unknown list type
      {1, false, "150", 0, 0, "146.00000", true},
      {1, false, "230", 0, 0, "230.00000", false},
      {0, false, "230", 0, 0, "230.00000", false},
      {0, false, "", 0, 0, "136.00000", true},
  };
  // Each case runs twice: once with the warn flag, where the message is expected, and once without
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set per case because type 1 cases change the shared tables that later cases read.
    SetBandTexts(c.bandType);
    UiScript ui;
    if (c.warns) ui.ExpectMessage(kOutOfRange);
    // A 145.123 MHz input on the 2.5 kHz raster: 145.123 / 0.0025 = 58049.2, cut to 58049, gives
    // 145.1225.
    std::string result = c.rx ? FormatRxFre(c.text, 1, c.listType, c.no) : FormatTxFre(c.text, 1, c.listType, c.no);
    EXPECT_EQ(result, c.expected);
    // Without the warn flag the same value comes back silently.
    std::string quiet = c.rx ? FormatRxFre(c.text, 0, c.listType, c.no) : FormatTxFre(c.text, 0, c.listType, c.no);
    EXPECT_EQ(quiet, c.expected);
  }
  SetBandTexts(0);
  UiScript ui;
  ui.ExpectMessage(kOutOfRange);
  // 90 MHz lies below the lowest receive edge, so it is pulled up to 108.
  EXPECT_EQ(FormatFre("90", 1, 1), "108.00000");
  EXPECT_EQ(FormatFre("300", 0, 0), "260.00000");  // 40 MHz from 260, 50 from 350
}

// The stored form is MHz times 100000, in nine digits: 145.125 becomes 14512500, padded to
// "014512500". An all-F text stands for no frequency and shows as empty.
TEST_F(FrequencyTexts, StoredAndShownForms) {
  struct Case {
    std::string (*convert)(std::string_view);
    std::string input;
    const char* expected;
  };
  // TV texts are stored as MHz times 10000 in eight digits: 55.5556 becomes "00555556".
  const Case cases[] = {
      {FreTextToStored, "145.125", "014512500"},
      {FreTextToStored, "145", "014500000"},
      {FreTextToStored, "", ""},
      {FreTextToStored, "0.000005", "000000001"},  // halves away from zero
      {FreTextToStored, "1450", "145000000"},       // no point: whole MHz, still 9 digits
      {FreTextToStored, "99999", "999999999"},
      {StoredToFreText, "014512500", "145.12500"},
      {StoredToFreText, "FFFFFFFFF", ""},
      {StoredToFreText, "", ""},
      {StoredToFreText, std::string("         "), ""},
      {StoredToFreText, "145", "145.00000"},  // short: the first four characters are MHz
      {StoredToOffsetText, "5", "5.00000"},
      {StoredToOffsetText, "000500000", "5.00000"},
      {StoredToOffsetText, "FFFFFFFFF", "0.00000"},
      {StoredToOffsetText, "", "0.00000"},
      {TVFreTextToStored, "55.5556", "00555556"},
      {TVFreTextToStored, "108.0000", "01080000"},
      {TVFreTextToStored, "", ""},
      {TVFreTextToStored, "abc", "FFFFFFFF"},
      {TVStoredToFreText, "01080000", "108.0000"},
      {TVStoredToFreText, "FFFFFFFF", ""},
      {TVStoredToFreText, "55.5", "55.5"},
      {TVStoredToFreText, "1080000", "1080000.0000"},
  };
  // All converters share one signature, so the table holds function pointers.
  for (const Case& c : cases) EXPECT_EQ(c.convert(c.input), c.expected) << c.input;
}

// Damaged stored texts raise "Not IsNumeric" with an OK-only box and fall back to 108, 0.00000 or
// 10.0000.
TEST_F(FrequencyTexts, DamagedStoredTextsSayNotIsNumeric) {
  UiScript ui;
  ui.ExpectMessage("Not IsNumeric");
  EXPECT_EQ(StoredToFreText("01A345678"), "108");
  ui.ExpectMessage("Not IsNumeric");
  EXPECT_EQ(StoredToOffsetText("XYZ"), "0.00000");
  ui.ExpectMessage("Not IsNumeric");
  EXPECT_EQ(TVStoredToFreText("0108XX00"), "10.0000");
  EXPECT_EQ(ui.MessageRequests().back().style, kMsgOkOnly);
  // Exponents, which a damaged file can hold, are no stored form.
  for (const char* stored : {"1e300", "1e-300", "1E9"}) {
    ui.ExpectMessage("Not IsNumeric");
    EXPECT_EQ(StoredToFreText(stored), "108") << stored;
    ui.ExpectMessage("Not IsNumeric");
    EXPECT_EQ(TVStoredToFreText(stored), "10.0000") << stored;
  }
}

// Shift 2 adds the offset to the receive frequency and 1 subtracts it. When the sum leaves the
// transmit band, the offset shrinks to reach the edge: 172 + 5 = 177 becomes 174, an offset of 2.
TEST_F(FrequencyTexts, OffsetAndShiftDirection) {
  struct Case {
    const char* offset;
    const char* rx;
    int shiftIn;
    const char* expected;
    int shiftOut;
    bool warns;
  };
  const Case cases[] = {
      {"5", "145.5", 2, "005.00000", 2, false},
      {"5", "172", 2, "002.00000", 2, true},     // 177 becomes the edge 174
      {"20", "150", 1, "014.00000", 1, true},    // 130 becomes 136
      {"0", "120", 0, "016.00000", 2, true},     // receive only: nearest transmit edge
      {"3", "145", 0, "003.00000", 0, false},    // simplex keeps the typed offset
      {"x", "145", 2, "000.00000", 2, false},    // not a number: direction unchanged
      {"5", "", 1, "000.00000", 1, false},
      {"5", "145", 7, "005.00000", 0, false},    // an unknown direction counts as simplex
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offset) + " / " + c.rx);
    UiScript ui;
    if (c.warns) ui.ExpectMessage(kOutOfRange);
    int shift = c.shiftIn;
    // The shift is passed by reference, and the call writes back the direction it settled on.
    EXPECT_EQ(CalcOffset(c.offset, c.rx, shift, 1, 0, 0), c.expected);
    EXPECT_EQ(shift, c.shiftOut);
  }
}

// TV frequencies are clamped to 10-999 MHz, and the warning box carries the exclamation style.
TEST_F(FrequencyTexts, TVFrequencies) {
  {
    UiScript ui;
    ui.ExpectMessage(kOutOfRange);
    EXPECT_EQ(FormatTVFre("5"), "10.0000");
    ui.ExpectMessage(kOutOfRange);
    EXPECT_EQ(FormatTVFre("1000"), "999.0000");
    ui.ExpectMessage(kOutOfRange);
    EXPECT_EQ(FormatTVFre("abc"), "10.0000");
    EXPECT_EQ(ui.MessageRequests().back().style, kMsgOkOnly + kMsgExclamation);
  }
  UiScript quiet;
  // In range, the text is only rounded to four decimals, with no message.
  EXPECT_EQ(FormatTVFre("55.55556"), "55.5556");
  EXPECT_EQ(FormatTVFre("999"), "999.0000");
}

TEST_F(FrequencyTexts, BandTestsAndSmallRules) {
  // Index 4 means no receive band holds the value; empty and non-numeric text get it too.
  EXPECT_EQ(BandIndexOfFre("100"), 4);
  EXPECT_EQ(BandIndexOfFre("400"), 3);
  EXPECT_EQ(BandIndexOfFre("230"), 1);
  EXPECT_EQ(BandIndexOfFre(""), 4);
  EXPECT_EQ(BandIndexOfFre("abc"), 4);
  EXPECT_TRUE(IsTxFre(144));
  SetBandTexts(1);
  EXPECT_TRUE(IsTxFre(144));
  EXPECT_FALSE(IsTxFre(230));
  EXPECT_FALSE(InRxBand0Or3(230));
  EXPECT_TRUE(InRxBand0Or3(523));
  // Returns 0 inside an amateur band, and the second argument otherwise.
  EXPECT_EQ(WNInAmateurBand("147.9975", 2), 0);
  EXPECT_EQ(WNInAmateurBand("430.00000", 2), 0);
  EXPECT_EQ(WNInAmateurBand("148", 2), 2);
  EXPECT_EQ(WNInAmateurBand("", 2), 2);
}

TEST_F(FrequencyTexts, HyperBandsAndLabels) {
  const char* labels[] = {"L-108", "L-220", "L-350", "L-400", "R-136", "R-400",
                          "HL-108", "HL-220", "HL-350", "HL-400", "HR-136", "HR-400"};
  // Channels 1-6 and 7-12 use the same six band edges, with an H prefix on the second six.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(HyperChannelLabel(n), labels[n - 1]);
  EXPECT_EQ(HyperBandLowText(9), "350 MHz");
  EXPECT_EQ(gHyperBandHigh[3], "399.995");
  // Channels 7-12 map back onto bands 1-6.
  EXPECT_EQ(HyperBandOf(7), 1);
  EXPECT_EQ(HyperBandOf(12), 6);
  EXPECT_TRUE(InHyperBand(399.995, 3));
  EXPECT_FALSE(InHyperBand(400, 9));
  EXPECT_EQ(HyperChannelLabel(0), "");
}

TEST_F(FrequencyTexts, ModelNames) {
  EXPECT_EQ(ModelNameOf("TQ-406N"), "TQ-406N");
  // The name ends at the first NUL.
  EXPECT_EQ(ModelNameOf(std::string("TQ_406N\0  ", 10)), "TQ_406N");
  EXPECT_EQ(KnownModelName("TQ-406N"), "TQ-406N");
  // Trailing spaces are dropped, and only known model names come back; anything else gives an
  // empty name.
  EXPECT_EQ(KnownModelName("TQ_406N  "), "TQ_406N");
  // Raw bytes from a radio never become part of a file name.
  EXPECT_EQ(KnownModelName("..\\..\\x"), "");
  EXPECT_EQ(KnownModelName("TQ-406X"), "");
}

}  // namespace
}  // namespace tq
