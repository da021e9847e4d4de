// The identification record, its checks, and the comparison of the radio's password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "link/frames.h"
#include "link/identification.h"
#include "link/image_fixture.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The record behind the one-byte echo of the identification request.
Bytes IdentReply(const Bytes& rModel, uint8_t rBand, const Bytes& rVersion, uint8_t rFeatures, uint8_t rLocks) {
  // Every record built here is 17 bytes long: 02 and 'I', seven model bytes padded with FF, the
  // band byte, four version bytes padded with 00, the feature byte, the lock byte and a closing
  // 06. The refusal test relies on this fixed layout when it changes a single byte.
  Bytes reply = {0x02, 'I'};
  for (size_t i = 0; i < 7; ++i) reply.push_back(i < rModel.size() ? rModel[i] : 0xFF);
  reply.push_back(rBand);
  for (size_t i = 0; i < 4; ++i) reply.push_back(i < rVersion.size() ? rVersion[i] : 0x00);
  reply.push_back(rFeatures);
  reply.push_back(rLocks);
  reply.push_back(0x06);
  return reply;
}
Bytes Chars(const std::string& rText) { return Bytes(rText.begin(), rText.end()); }

class IdentificationTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    // The replies built here are parsed as following a one-byte echo. The password test raises
    // this to 4 for its own replies.
    gEchoLen = 1;
  }
};

TEST_F(IdentificationTest, ParsesTheRecord) {
  struct Case {
    const char* name;
    Bytes reply;
    std::string model;
    int band;
    std::string version;
  };
  // By these cases, the model text ends at its first 00 or FF byte, while the version keeps going
  // and only drops 00 and FF bytes. For example, V 00 2 0 gives "V20", and FF V 1 0 gives "V10".
  const Case cases[] = {
      {"ordinary", IdentReply(Chars("TQ-406N"), 1, Chars("V200"), 0, 0), "TQ-406N", 1, "V200"},
      {"model ended by 00 at offset 4", IdentReply({'T', 'Q', '-', 0x00, '4', '0', '6'}, 0, Chars("V200"), 0, 0),
       "TQ-", 0, "V200"},
      {"model ended by FF", IdentReply(Chars("TQ"), 0, Chars("V200"), 0, 0), "TQ", 0, "V200"},
      {"version bytes V 00 2 0 skip the zero", IdentReply(Chars("TQ-406N"), 0, {'V', 0x00, '2', '0'}, 0, 0),
       "TQ-406N", 0, "V20"},
      {"version FF left out", IdentReply(Chars("TQ-406N"), 0, {0xFF, 'V', '1', '0'}, 0, 0), "TQ-406N", 0, "V10"},
  };
  // Each case overwrites the same globals, so the expectations after each parse see only that
  // case's reply.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(GetRadioIdent(c.reply));
    EXPECT_EQ(gProductName, c.model);
    EXPECT_EQ(gRadioBandType, c.band);
    EXPECT_EQ(gDataVersion, c.version);
  }
}

// The expected values afterwards are the ones the fixture set up, so a refused reply must not
// touch the model or version, even partly.
TEST_F(IdentificationTest, RefusesOtherRepliesAndChangesNothing) {
  Bytes wrongLetter = IdentReply(Chars("TQ-406N"), 1, Chars("V101"), 0, 0);
  wrongLetter[1] = 'J';
  Bytes wrongTrailer = IdentReply(Chars("TQ-406N"), 1, Chars("V101"), 0, 0);
  wrongTrailer.back() = 0x15;
  // This reply is one byte longer than the fixed 17, and the extra byte is a valid trailer.
  Bytes surplus = IdentReply(Chars("TQ-406N"), 1, Chars("V101"), 0, 0);
  surplus.push_back(0x06);
  // Dropping the first byte shortens the reply and also shifts the 'I' out of its place.
  Bytes missing = IdentReply(Chars("TQ-406N"), 1, Chars("V101"), 0, 0);
  missing.erase(missing.begin());
  for (const Bytes& reply : {wrongLetter, wrongTrailer, surplus, missing}) {
    EXPECT_FALSE(GetRadioIdent(reply));
    EXPECT_EQ(gProductName, "TQ_406N");
    EXPECT_EQ(gDataVersion, "V200");
  }
}

TEST_F(IdentificationTest, FeatureAndLockBits) {
  // Feature byte 0x60 turns on entries 1 and 2. Entry 0 was already on, and the second parse with
  // a feature byte of 00 shows that flags are never cleared. Lock byte 03 marks the radio both
  // killed and stunned (-1). Lock byte 02 leaves it stunned but not killed, because the killed
  // flag is reset to 0.
  gFunEnable = {1, 0, 0, 0};
  ASSERT_TRUE(GetRadioIdent(IdentReply(Chars("TQ-406N"), 0, Chars("V200"), 0x60, 0x03)));
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 1, 1, 0}));  // a set flag stays; bit 4 clear leaves (3) at 0
  EXPECT_EQ(gRadioKilled, -1);
  EXPECT_EQ(gRadioStunned, -1);
  ASSERT_TRUE(GetRadioIdent(IdentReply(Chars("TQ-406N"), 0, Chars("V200"), 0x00, 0x02)));
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 1, 1, 0}));
  EXPECT_EQ(gRadioKilled, 0);
  EXPECT_EQ(gRadioStunned, -1);
}

TEST_F(IdentificationTest, VersionCompatibility) {
  struct Case {
    const char* pc;
    const char* radio;
    bool ok;
  };
  // By these cases, a radio version is accepted only when it is four characters and not newer than
  // the PC's. V200 accepts V101 and V100, but V100 refuses V101, and V200 refuses V300, V20 and
  // the empty version.
  const Case cases[] = {{"V200", "V200", true}, {"V200", "V101", true}, {"V200", "V100", true},
                        {"V200", "V20", false}, {"V200", "V300", false}, {"V101", "V100", true},
                        {"V101", "V200", false}, {"V100", "V101", false}, {"V200", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pc) + "/" + c.radio);
    EXPECT_EQ(IsVersionCompatible(c.pc, c.radio), c.ok);
  }
}

TEST_F(IdentificationTest, CheckRadioModelMessages) {
  struct Case {
    const char* name;
    int mode;
    std::string model, version;
    int band, killed, stunned;
    std::vector<std::string> messages;
    bool ok;
  };
  // The message names the PC's model, taken from the fixture, and the radio's reported model,
  // joined by CR LF.
  const std::string modelMsg = "Model type is wrong. Overwrite?\r\nPC is TQ-406N\r\nRadio is TQ-999";
  const Case cases[] = {
      {"read of a good radio", 1, "TQ-406N", "V200", 0, 0, 0, {}, true},
      {"read of a V100 radio", 1, "TQ-406N", "V100", 0, 0, 0, {}, true},
      {"other model", 1, "TQ-999", "V200", 0, 0, 0, {modelMsg}, false},
      {"other model and version: only the model message", 1, "TQ-999", "V300", 0, 0, 0, {modelMsg}, false},
      {"wrong version", 1, "TQ-406N", "V20", 0, 0, 0,
       {"Version is wrong. Overwrite?\r\nPC is V200\r\nRadio is V20"}, false},
      {"read ignores band and locks", 1, "TQ-406N", "V200", 1, -1, -1, {}, true},
      {"embedded read ignores band and locks", 3, "TQ-406N", "V200", 1, -1, -1, {}, true},
      {"write to another band", 2, "TQ-406N", "V200", 1, 0, 0, {"Frequencys is wrong!"}, false},
      {"write to another model and band", 2, "TQ-999", "V200", 1, 0, 0, {modelMsg, "Frequencys is wrong!"}, false},
      {"write to a killed radio", 2, "TQ-406N", "V200", 0, -1, 0, {"Radio is killed,can't be written!"}, false},
      {"killed and stunned: only killed", 2, "TQ-406N", "V200", 0, -1, -1, {"Radio is killed,can't be written!"}, false},
      {"write to a stunned radio", 2, "TQ-406N", "V200", 0, 0, -1, {"Radio is fainted,can't be written!"}, false},
      {"refused model shows no lock message", 2, "TQ-999", "V200", 0, -1, 0, {modelMsg}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Going by the case names, mode 1 is a read, 2 a write and 3 an embedded read. Only writes
    // check the band and the kill and stun locks.
    gCommMode = c.mode;
    gProductName = c.model;
    gDataVersion = c.version;
    gRadioBandType = c.band;
    gRadioKilled = c.killed;
    gRadioStunned = c.stunned;
    // The PC's band is held at 0, so a radio band of 1 counts as a different band.
    gBandType = 0;
    // A fresh script for each case keeps messages from earlier cases out of ui.Messages().
    UiScript ui;
    for (const std::string& message : c.messages) ui.ExpectMessage(message);
    EXPECT_EQ(CheckRadioModel(), c.ok);
    EXPECT_EQ(ui.Messages(), c.messages);
    // Only the band message has its dialog style checked: an OK button alone, with an exclamation
    // icon.
    if (c.messages.size() > 0 && c.messages.back() == "Frequencys is wrong!") {
      EXPECT_EQ(ui.MessageRequests().back().style, kMsgOkOnly + kMsgExclamation);
    }
  }
}

// The password block behind the 4-byte echo of its read command; rPass at data bytes 12-15.
Bytes PassWordReply(const Bytes& rPass) {
  // The first eight bytes are header bytes ahead of the data. The twelve 0x30 fillers place rPass
  // at data bytes 12 to 15, and a 00 follows before the 06 trailer.
  Bytes reply = {'R', 0x00, 0x60, 0x10, 'W', 0x00, 0x60, 0x10};
  for (int i = 0; i < 12; ++i) reply.push_back(0x30);
  for (uint8_t b : rPass) reply.push_back(b);
  reply.push_back(0);
  reply.push_back(0x06);
  SetChecksum(reply, 5);
  return reply;
}

TEST_F(IdentificationTest, PassWordComparison) {
  // The password block follows a 4-byte echo instead of the single byte used for identification.
  gEchoLen = 4;
  struct Case {
    const char* name;
    Bytes radio;
    std::string entered;
    std::string radioText;
    bool ok;
  };
  // An FF or 00 in the first password byte means no password, so any entry passes. Otherwise the
  // radio's text ends at its first 00, and the entry must match it exactly, case included. An
  // empty entry fails.
  const Case cases[] = {
      {"no password (FF)", {0xFF, 0xFF, 0xFF, 0xFF}, "1234", "", true},
      {"no password (first byte 00)", {0x00, '1', '2', '3'}, "9", "", true},
      {"match", {'1', '2', '3', '4'}, "1234", "1234", true},
      {"mismatch", {'1', '2', '3', '4'}, "1235", "1234", false},
      {"nothing entered", {'1', '2', '3', '4'}, "", "1234", false},
      {"third byte 00: two characters", {'A', 'B', 0x00, 'C'}, "AB", "AB", true},
      {"the character after the zero does not count", {'A', 'B', 0x00, 'C'}, "ABC", "AB", false},
      {"case counts", {'a', 'b', 'c', 'd'}, "ABCD", "abcd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gPassWord = c.entered;
    const Bytes reply = PassWordReply(c.radio);
    EXPECT_EQ(RadioPassWordOf(reply), c.radioText);
    EXPECT_EQ(IsPassWordOK(reply), c.ok);
  }
}

}  // namespace
}  // namespace tq::test
