// The commands sent to the radio and the tests that recognise its replies.
#include <gtest/gtest.h>

#include <vector>

#include "core/app_globals.h"
#include "link/frames.h"
#include "link/image_fixture.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "link/reply_tests.h"

namespace tq::test {
namespace {

using Bytes = std::vector<uint8_t>;

class FramesTest : public ImageTest {};

// Each frame pairs its bytes with the number of echoed bytes that precede the reply and a receive
// threshold of echo plus expected reply. A block read waits for 4 + 22 = 26 bytes (W, address,
// length, 16 data bytes, checksum, 0x06), and END waits for 3 + 1.
TEST_F(FramesTest, SenderBytesEchoAndThreshold) {
  for (int i = 0; i < 16; ++i) gRadioImage[0x1230 + i] = 0;
  struct Case {
    const char* name;
    CommandFrame frame;
    Bytes bytes;
    int echo;
    int threshold;
  };
  const Case cases[] = {
      {"PROGRAM", LinkRequestFrame(), {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}, 7, 10},
      {"identification", IdentRequestFrame(), {0x02}, 1, 17},
      {"password block", PassWordBlockFrame(), {0x52, 0x00, 0x60, 0x10}, 4, 26},
      {"read 0x0020", *ReadBlockFrame(0x0020), {0x52, 0x00, 0x20, 0x10}, 4, 26},
      {"END", EndCommandFrame(), {0x45, 0x4E, 0x44}, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.frame.bytes, c.bytes);
    EXPECT_EQ(c.frame.echoLen, c.echo);
    EXPECT_EQ(c.frame.threshold, c.threshold);
  }
}

// The checksum is the low byte of the sum from index 1, leaving out the command letter. A write
// waits only for its 22-byte echo plus one reply byte, hence threshold 23.
TEST_F(FramesTest, WriteFrameCarriesTheImageBlockAndItsChecksum) {
  for (int i = 0; i < 16; ++i) gRadioImage[0x1230 + i] = 0;
  const CommandFrame zeros = *WriteBlockFrame(0x1230);
  Bytes expected = {0x57, 0x12, 0x30, 0x10};
  expected.insert(expected.end(), 16, 0);
  expected.push_back(0x52);  // 0x12 + 0x30 + 0x10
  expected.push_back(0x06);
  EXPECT_EQ(zeros.bytes, expected);
  EXPECT_EQ(zeros.echoLen, 22);
  EXPECT_EQ(zeros.threshold, 23);

  for (int i = 0; i < 16; ++i) gRadioImage[0x7FF0 + i] = 0xFF;
  const CommandFrame full = *WriteBlockFrame(0x7FF0);
  // 0x7F + 0xF0 + 0x10 + 16 × 0xFF = 4463 = 0x116F, so the checksum byte is 0x6F.
  EXPECT_EQ(full.bytes[20], uint8_t((0x7F + 0xF0 + 0x10 + 16 * 0xFF) & 0xFF));
  EXPECT_TRUE(IsChecksumOK(full.bytes, 1));
}

// None of these is a 16-byte-aligned address whose block fits below 0x8000, so both builders
// return an empty optional.
TEST_F(FramesTest, BlockFramesOnlyForBlockAddressesOfTheImage) {
  for (int address : {0x8000, 0x7FF8, -16, 0x0021}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(ReadBlockFrame(address).has_value());
    EXPECT_FALSE(WriteBlockFrame(address).has_value());
  }
}

// A single byte has nothing after the command letter to sum, so SetChecksum leaves it as it is and
// both checks fail.
TEST_F(FramesTest, ChecksumOfShortFramesIsNeverTaken) {
  Bytes tiny = {0x57};
  SetChecksum(tiny, 1);
  EXPECT_EQ(tiny, Bytes{0x57});
  EXPECT_FALSE(IsChecksumOK(tiny, 1));
  EXPECT_FALSE(IsChecksumOK(Bytes{}, 0));
}

// A block reply as the radio sends it, behind an echo of rEcho bytes.
Bytes BlockReply(int rEcho, int rAddress, const Bytes& rData, uint8_t rEchoByte = 0x52) {
  // The frame is built with a zero checksum placeholder before the 0x06 trailer, and SetChecksum
  // then fills it in from index 1.
  Bytes reply(size_t(rEcho), rEchoByte);
  Bytes frame = {0x57, uint8_t(rAddress >> 8), uint8_t(rAddress & 0xFF), uint8_t(rData.size())};
  frame.reserve(frame.size() + rData.size() + 2);
  for (uint8_t b : rData) frame.push_back(b);
  frame.push_back(0);
  frame.push_back(0x06);
  SetChecksum(frame, 1);
  reply.insert(reply.end(), frame.begin(), frame.end());
  return reply;
}

// An ack or retry must be exactly the echo length plus one byte, and the link reply exactly the
// echo plus V, L and 0x06. The echo bytes themselves are not compared.
TEST_F(FramesTest, ShortReplies) {
  gEchoLen = 3;
  struct Case {
    const char* name;
    Bytes reply;
    bool ack, retry, link;
  };
  const Case cases[] = {
      {"ack", {'E', 'N', 'D', 0x06}, true, false, false},
      {"ack behind a different echo", {0, 0, 0, 0x06}, true, false, false},
      {"retry", {'E', 'N', 'D', 0x0A}, false, true, false},
      {"ack with a surplus byte", {'E', 'N', 'D', 0x06, 0x06}, false, false, false},
      {"ack without echo", {0x06}, false, false, false},
      {"VL ack", {'E', 'N', 'D', 'V', 'L', 0x06}, false, false, true},
      {"VL without the ack", {'E', 'N', 'D', 'V', 'L', 0x15}, false, false, false},
      {"VL missing a byte", {'E', 'N', 'V', 'L', 0x06}, false, false, false},
      {"nothing", {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAckReply(c.reply), c.ack);
    EXPECT_EQ(IsRetryReply(c.reply), c.retry);
    EXPECT_EQ(IsLink(c.reply), c.link);
  }
}

// A read reply must match the current gCommAddr, carry length byte 16, have a W right after the
// echo, and end with a valid checksum and a 0x06 trailer, with no byte more or less.
TEST_F(FramesTest, BlockReplies) {
  gEchoLen = 4;
  gCommAddr = 0x0020;
  gCommStep = 4;
  const Bytes data(16, 0x5A);
  Bytes wrongSum = BlockReply(4, 0x0020, data);
  wrongSum[wrongSum.size() - 2] ^= 1;
  Bytes wrongTrailer = BlockReply(4, 0x0020, data);
  wrongTrailer.back() = 0x15;
  Bytes surplus = BlockReply(4, 0x0020, data);
  surplus.push_back(0x06);
  Bytes missing = BlockReply(4, 0x0020, data);
  // Dropping one echo byte shifts the whole frame by one, so the total length no longer matches.
  missing.erase(missing.begin());
  Bytes notW = BlockReply(4, 0x0020, data);
  notW[4] = 'R';
  struct Case {
    const char* name;
    Bytes reply;
    bool read;
  };
  const Case cases[] = {
      {"expected block", BlockReply(4, 0x0020, data), true},
      {"echo bytes not compared", BlockReply(4, 0x0020, data, 0xEE), true},
      {"wrong checksum", wrongSum, false},
      {"wrong trailer", wrongTrailer, false},
      {"another address", BlockReply(4, 0x0030, data), false},
      {"another length byte", BlockReply(4, 0x0020, Bytes(17, 0x5A)), false},
      {"surplus byte", surplus, false},
      {"missing byte", missing, false},
      {"not a W frame", notW, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsReadReply(c.reply), c.read);
  }
}

// The same reply counts as the password block only at step 3; at step 4, with gCommAddr at that
// address, it is an ordinary read block.
TEST_F(FramesTest, PassWordBlockIsAPassWordReplyOnlyAtStep3) {
  gEchoLen = 4;
  const Bytes reply = BlockReply(4, 0x0060, Bytes(16, 0x11));
  gCommStep = 3;
  EXPECT_TRUE(IsPassWordReply(reply));
  gCommStep = 4;
  gCommAddr = 0x0060;
  EXPECT_FALSE(IsPassWordReply(reply));
  EXPECT_TRUE(IsReadReply(reply));  // the ordinary block of that address in a read
}

// Uses the last block, 0x7FF0, so the 16 data bytes after the echo and header land at gCommAddr up
// to the image's final byte.
TEST_F(FramesTest, StoreReadBlockCopiesTheDataAtTheCurrentAddress) {
  gEchoLen = 4;
  gCommAddr = 0x7FF0;
  Bytes data;
  for (int i = 0; i < 16; ++i) data.push_back(uint8_t(i + 1));
  StoreReadBlock(BlockReply(4, 0x7FF0, data));
  EXPECT_EQ(ImageBytes(0x7FF0, 16), data);
}

}  // namespace
}  // namespace tq::test
