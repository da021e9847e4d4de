#include "factory_test/test_comm.h"

#include "core/factory_data.h"
#include "factory_test/port_search.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "link/reply_tests.h"

namespace tq {

int32_t gTestAddr = 0;
int16_t gTestWriteDone = 0;

namespace {

// True from the start of a test read phase until its last block is in, so a stray block
// reply at these addresses outside the phase is never taken for test data.
bool gReadingTestData = false;

// The test bytes of the exchange under way: the live ones when it starts, then what the radio
// sends. They reach gTestData only when the exchange ends well, so a failed or cancelled read
// or write leaves the user's test bytes as they were.
std::array<uint8_t, kTestDataSize> gExchangeTestData{};

void SendTestRead() {
  const auto frame = ReadBlockFrame(gTestAddr);
  SendLinkFrame(frame->bytes, frame->echoLen, frame->threshold);
}

void SendTestWrite() {
  const auto frame =
      WriteBlockFrame(gTestAddr, std::span<const uint8_t, kBlockSize>(&gExchangeTestData[size_t(gTestAddr)], kBlockSize));
  SendLinkFrame(frame->bytes, frame->echoLen, frame->threshold, true);
}

// The reply's address; its 16 bytes lie within the test bytes (checked by IsTestDataReply).
size_t ReplyAddress(std::span<const uint8_t> rReply) {
  const size_t e = EchoLength();
  return size_t(rReply[e + 1]) * 256 + rReply[e + 2];
}

}  // namespace

void SendFactoryRequest() {
  gReadingTestData = false;
  gExchangeTestData = gTestData;
  WriteFactoryLink();
}

void StartReadTestData() {
  if (gCommMode == kCommRead) gExchangeTestData = gTestData;
  gTestAddr = -kBlockSize;
  gReadingTestData = true;
  ReadTestDataBlock();
}

void ReadTestDataBlock() {
  gTestAddr += kBlockSize;
  if (gTestAddr > int32_t(kTestDataSize) - 1) {
    gReadingTestData = false;
    NextCommStep(-1);
    return;
  }
  SendTestRead();
}

bool IsTestDataReply(std::span<const uint8_t> rReply) {
  if (gCommMode == kCommEmbedded || !gTestDataOn || !gReadingTestData) return false;
  // Only the steps that ask for test blocks wait for them: a read's transfer, a write's test read.
  if (!(gCommMode == kCommRead && gCommStep == kStepTransfer) && gCommStep != kStepTestRead) return false;
  int address = 0, length = 0;
  // A reply whose 16 bytes would reach past byte 31 is refused like any bad reply.
  return IsBlockReply(rReply, address, length) && address >= 0 &&
         address + kBlockSize <= int(kTestDataSize);
}

void StoreTestDataReply(std::span<const uint8_t> rReply) {
  const size_t e = EchoLength(), address = ReplyAddress(rReply);
  for (size_t i = 0; i < size_t(kBlockSize); ++i) gExchangeTestData[address + i] = rReply[e + 4 + i];
}

void StoreTestDataHead(std::span<const uint8_t> rReply) {
  const size_t e = EchoLength(), address = ReplyAddress(rReply);
  for (size_t i = 0; i < size_t(kBlockSize); ++i)
    if (address + i < 2) gExchangeTestData[address + i] = rReply[e + 4 + i];
}

void StartWriteTestData() {
  gTestWriteDone = 0;
  gTestAddr = -kBlockSize;
  WriteTestDataBlock();
}

void WriteTestDataBlock() {
  gTestAddr += kBlockSize;
  if (gTestAddr > int32_t(kTestDataSize) - 1) {
    gTestWriteDone = -1;
    NextCommStep(-1);
    return;
  }
  SendTestWrite();
}

FactoryLink FactoryLinkHooks() {
  FactoryLink link;
  link.sendFactoryRequest = SendFactoryRequest;
  link.isTestDataReply = IsTestDataReply;
  link.storeTestDataReply = StoreTestDataReply;
  link.storeTestDataHead = StoreTestDataHead;
  link.startReadTestData = StartReadTestData;
  link.readTestDataBlock = ReadTestDataBlock;
  link.startWriteTestData = StartWriteTestData;
  link.writeTestDataBlock = WriteTestDataBlock;
  link.testWriteDone = [] { return gTestWriteDone != 0; };
  link.commitTestData = [] { gTestData = gExchangeTestData; };
  link.searchReply = PortSearchReply;
  link.searchTick = PortSearchTick;
  return link;
}

}  // namespace tq
