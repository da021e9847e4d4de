/*
 * Builds each command as its bytes plus the echo length and receive threshold the sender needs,
 * and sums or checks block checksums. Block frames are built only for addresses IsBlockAddress
 * accepts; any other address gives an empty optional. A write frame takes its 16 bytes from
 * gRadioImage or from a given span.
 */
#include "link/frames.h"

#include "link/radio_image.h"

namespace tq {

CommandFrame LinkRequestFrame(std::string_view rWord) {
  CommandFrame frame;
  frame.bytes.assign(rWord.begin(), rWord.end());
  frame.echoLen = int(frame.bytes.size());
  // Three reply bytes are expected after the echo: "PROGRAM" gives 7 + 3 = 10.
  frame.threshold = frame.echoLen + 3;
  return frame;
}

CommandFrame IdentRequestFrame() { return {{0x02}, 1, 17}; }

bool IsBlockAddress(int rAddress) {
  return rAddress >= 0 && rAddress <= kLastBlockAddress && rAddress % kBlockSize == 0;
}

std::optional<CommandFrame> ReadBlockFrame(int rAddress) {
  if (!IsBlockAddress(rAddress)) return std::nullopt;
  // Threshold 26 is the 4-byte echo plus the 22-byte reply: "W", Ahi, Alo, N, 16 data bytes,
  // checksum, 06.
  return CommandFrame{{'R', uint8_t(rAddress >> 8), uint8_t(rAddress & 0xFF), kBlockSize},
                      4,
                      kBlockSize + 10};
}

CommandFrame PassWordBlockFrame() { return *ReadBlockFrame(kPassWordBlockAddress); }

std::optional<CommandFrame> WriteBlockFrame(int rAddress, std::span<const uint8_t, kBlockSize> rData) {
  if (!IsBlockAddress(rAddress)) return std::nullopt;
  CommandFrame frame;
  frame.bytes = {'W', uint8_t(rAddress >> 8), uint8_t(rAddress & 0xFF), kBlockSize};
  frame.bytes.insert(frame.bytes.end(), rData.begin(), rData.end());
  // The placeholder must come before the 06, because SetChecksum writes into the second-last byte;
  // summing from index 1 leaves out the "W".
  frame.bytes.push_back(0);  // checksum placeholder
  frame.bytes.push_back(kAck);
  SetChecksum(frame.bytes, 1);
  frame.echoLen = kBlockSize + 6;
  frame.threshold = frame.echoLen + 1;
  return frame;
}

std::optional<CommandFrame> WriteBlockFrame(int rAddress) {
  if (!IsBlockAddress(rAddress)) return std::nullopt;
  return WriteBlockFrame(rAddress, std::span<const uint8_t, kBlockSize>(&gRadioImage[rAddress], kBlockSize));
}

CommandFrame EndCommandFrame() { return {{'E', 'N', 'D'}, 3, 4}; }

namespace {
// Sum of rFrame[rFirst .. size-3], modulo 256; false when the frame has no checksum place.
bool SumForChecksum(std::span<const uint8_t> rFrame, size_t rFirst, uint8_t& rSum) {
  // A frame needs room for the checksum and trailer, and rFirst may not lie past the checksum
  // place.
  if (rFrame.size() < 2 || rFirst > rFrame.size() - 2) return false;
  unsigned sum = 0;
  for (size_t i = rFirst; i + 2 < rFrame.size(); ++i) sum += rFrame[i];
  rSum = uint8_t(sum & 0xFF);
  return true;
}
}  // namespace

void SetChecksum(std::vector<uint8_t>& rFrame, size_t rFirst) {
  uint8_t sum;
  if (SumForChecksum(rFrame, rFirst, sum)) rFrame[rFrame.size() - 2] = sum;
}

bool IsChecksumOK(std::span<const uint8_t> rFrame, size_t rFirst) {
  uint8_t sum;
  return SumForChecksum(rFrame, rFirst, sum) && rFrame[rFrame.size() - 2] == sum;
}

}  // namespace tq
