#pragma once
// State of the exchange with the radio, global for the whole run. The link session drives
// it; the reply tests and the packers read and set the parts they need.
#include <cstdint>

namespace tq {

extern int32_t gCommMode;     // 0 idle, 1 read, 2 write, 3 embedded-information read
extern int16_t gCommStep;     // step of the exchange
extern int32_t gCommAddr;     // radio address of the current block
extern int16_t gCommPercent;  // last percentage shown
extern int16_t gFactoryLink;  // -1 while the exchange runs under the factory request
extern bool gWriteAllowed;    // set before packing; a packer that fails clears it

}  // namespace tq
