#pragma once
// The radio's memory as one image of 32768 bytes whose index is the radio address. It is
// preset before every exchange, moved to and from the radio in 16-byte blocks, packed from
// the data model before a write and unpacked into it after a read.
#include <array>
#include <cstdint>

#include "link/image_areas.h"

namespace tq {

inline constexpr int kRadioImageSize = 32768;
extern std::array<uint8_t, kRadioImageSize> gRadioImage;

// Presets the image as link/image_areas.h describes: 0x0010-0x00FF zero, the channel flags
// 0x0100-0x03FF 0xFF, 0x0400-0x7FFF zero, then the bitmaps 0x0880-0x089F 0xFF. Bytes
// 0x0000-0x000F keep what they held.
void InitCommData();

// Record address of hyper channel rNo (1..12) of set rSet (0 or 1); -1 for any other pair.
int HyperChannelAddress(int rNo, int rSet);
// Record address of hyper slot k (0..23): k 0..5 set 1 channels 1..6, 6..11 set 2 channels
// 1..6, 12..17 set 1 channels 7..12, 18..23 set 2 channels 7..12; -1 outside 0..23.
int HyperSlotAddress(int rHyperSlot);

// A 16-bit little-endian word of the image, read unsigned.
inline int ImageWord(int rAddress) {
  return gRadioImage[rAddress] | (gRadioImage[rAddress + 1] << 8);
}
// An unsigned radio word kept in a signed 16-bit field: values above 32767 are clamped.
inline int16_t ClampToInt16(int rValue) {
  return int16_t(rValue > 32767 ? 32767 : (rValue < -32768 ? -32768 : rValue));
}

}  // namespace tq
