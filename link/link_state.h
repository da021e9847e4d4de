#pragma once
// State of the exchange with the radio, global for the whole run. The link session drives
// it; the reply tests and the packers read and set the parts they need.
#include <cstdint>

namespace tq {

// What the exchange does; gCommMode holds one of these.
enum CommMode : int32_t {
  kCommIdle = 0,      // no exchange runs
  kCommRead = 1,      // Program Read: the radio's memory into the data
  kCommWrite = 2,     // Program Write: the data into the radio
  kCommEmbedded = 3,  // the embedded-information read
  kCommPortSearch = 9,  // the serial port search: replies and ticks go to the search
};

// Where the exchange stands; gCommStep holds one of these. Each names what was sent last and
// what its answer leads to.
enum CommStep : int16_t {
  kStepNone = 0,          // nothing sent yet
  kStepLinkRequest = 1,   // programming request sent; its answer sends the identification request
  kStepIdent = 2,         // identification request sent; an accepted model asks for the password block
  kStepPassWord = 3,      // password block asked for; a good password starts the transfer
  kStepTransfer = 4,      // a block read or written; each answer moves to the next block
  kStepTestRead = 31,     // factory write: the radio's test bytes are being read first
  kStepTestWrite = 32,    // factory write: the test bytes are being written
  kStepRestart = 45,      // end command sent to start over after a Retry
  kStepEnd = 69,          // end command sent after the last block; its answer ends with success
};

extern int32_t gCommMode;     // a CommMode
extern int16_t gCommStep;     // a CommStep
extern int32_t gCommAddr;     // radio address of the current block
extern int16_t gCommPercent;  // last percentage shown
extern int16_t gFactoryLink;  // -1 while the exchange runs under the factory request
extern bool gWriteAllowed;    // set before packing; a packer that fails clears it

}  // namespace tq
