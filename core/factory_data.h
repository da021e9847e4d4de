#pragma once
// The factory test bytes and their switch: the data file keeps them in its companion file,
// the link carries them to and from the radio, the factory windows edit them. They live here,
// below all three, so none of them needs to include another.
#include <array>
#include <cstdint>

namespace tq {

extern int16_t gTestDataOn;                // -1 while the factory mode is on, else 0
extern std::array<uint8_t, 32> gTestData;  // the test bytes; byte i is radio address i
extern std::array<uint8_t, 32> gTedData;   // the test bytes as the data file's companion holds them

}  // namespace tq
