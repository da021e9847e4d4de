#pragma once
// The commands the program sends the radio, byte by byte, with the length of the echo that
// comes back ahead of the reply and the receive threshold (echo plus expected reply) the
// sender sets before it writes.
//
//   programming request  "PROGRAM"                       echo 7   threshold 10   reply "VL" 06
//   identification        02                             echo 1   threshold 17   16-byte record
//   read block            "R" Ahi Alo N                  echo 4   threshold 26   "W" Ahi Alo N data sum 06
//   write block           "W" Ahi Alo N data(16) sum 06  echo 22  threshold 23   06 or 0A
//   end                   "END"                          echo 3   threshold 4    06
//
// Addresses go high byte first; the checksum is the sum of Ahi, Alo, N and the data, modulo
// 256 (the leading letter is not summed).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "link/image_areas.h"

namespace tq {

struct CommandFrame {
  std::vector<uint8_t> bytes;
  int echoLen = 0;    // becomes gEchoLen when the frame is sent
  int threshold = 0;  // receive threshold: echo plus the length of the expected reply
};

inline constexpr int kBlockSize = 16;             // N of every block frame
inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kRetry = 0x0A;

// The factory request: in factory mode it opens a write in place of "PROGRAM", so the test
// bytes at 0x0000-0x001F can be exchanged; the radio answers it as it answers "PROGRAM".
inline constexpr std::string_view kFactoryRequestWord = "FACTORY";

// The programming request ("PROGRAM"); the factory request sends its own 7-byte word the
// same way.
CommandFrame LinkRequestFrame(std::string_view rWord = "PROGRAM");
CommandFrame IdentRequestFrame();
// "R" Ahi Alo N; nothing for an address that is not a block address of the image.
std::optional<CommandFrame> ReadBlockFrame(int rAddress);
CommandFrame PassWordBlockFrame();
// "W" Ahi Alo N, the 16 bytes, checksum, 06; from gRadioImage, or from the given bytes.
// Nothing for an address that is not a block address of the image.
std::optional<CommandFrame> WriteBlockFrame(int rAddress);
std::optional<CommandFrame> WriteBlockFrame(int rAddress, std::span<const uint8_t, kBlockSize> rData);
CommandFrame EndCommandFrame();

// Sums the bytes from index rFirst up to and including the third-last, modulo 256, into the
// second-last byte. A frame too short to hold a checksum is left as it is.
void SetChecksum(std::vector<uint8_t>& rFrame, size_t rFirst);
// The same sum compared with the second-last byte.
bool IsChecksumOK(std::span<const uint8_t> rFrame, size_t rFirst);

// True for 0x0000, 0x0010, … 0x7FF0.
bool IsBlockAddress(int rAddress);

}  // namespace tq
