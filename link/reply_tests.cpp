/*
 * Tests classify the bytes received after a command by their exact shape, skipping the echo. The
 * block tests also compare against link state (gCommAddr, gReadBlockSize, gCommStep).
 * StoreReadBlock copies a recognised block into gRadioImage.
 */
#include "link/reply_tests.h"

#include "core/app_globals.h"
#include "link/frames.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace tq {

// A negative gEchoLen counts as no echo.
size_t EchoLength() { return gEchoLen > 0 ? size_t(gEchoLen) : 0; }

bool IsAckReply(ReplyBytes rReply) {
  return rReply.size() == EchoLength() + 1 && rReply[EchoLength()] == kAck;
}

bool IsRetryReply(ReplyBytes rReply) {
  return rReply.size() == EchoLength() + 1 && rReply[EchoLength()] == kRetry;
}

bool IsLink(ReplyBytes rReply) {
  const size_t e = EchoLength();
  return rReply.size() == e + 3 && rReply[e] == 'V' && rReply[e + 1] == 'L' && rReply[e + 2] == kAck;
}

bool IsBlockReply(ReplyBytes rReply, int& rAddress, int& rLength) {
  const size_t e = EchoLength();
  // e + 22 is the size of a block reply with 16 data bytes, so shorter replies fail before the
  // header is read.
  if (rReply.size() < e + 22 || rReply[e] != 'W') return false;
  rAddress = rReply[e + 1] * 256 + rReply[e + 2];
  rLength = rReply[e + 3];
  // Length 16 needs exactly e + 22 bytes: 4 header bytes, 16 data bytes, the checksum and 06.
  if (rReply.size() != e + size_t(rLength) + 6) return false;
  if (rReply.back() != kAck) return false;
  return IsChecksumOK(rReply, e + 1);
}

bool IsPassWordReply(ReplyBytes rReply) {
  int address = 0, length = 0;
  return IsBlockReply(rReply, address, length) && address == kPassWordBlockAddress && gCommStep == kStepPassWord;
}

bool IsExpectedBlock(int rAddress, int rLength) {
  return rAddress == gCommAddr && rLength == gReadBlockSize;
}

bool IsReadReply(ReplyBytes rReply) {
  int address = 0, length = 0;
  return IsBlockReply(rReply, address, length) && IsExpectedBlock(address, length);
}

void StoreReadBlock(ReplyBytes rReply) {
  const size_t e = EchoLength();
  for (long i = 0; i < gReadBlockSize; ++i) {
    const long address = gCommAddr + i;
    const size_t from = e + 4 + size_t(i);
    // Stops at the end of the image, or when from reaches the last two bytes, which hold the
    // checksum and 06.
    if (address < 0 || address >= kRadioImageSize || from + 2 >= rReply.size()) return;
    gRadioImage[address] = rReply[from];
  }
}

}  // namespace tq
