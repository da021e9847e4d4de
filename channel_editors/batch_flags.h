#pragma once
// The batch editor's item flags: one byte per item (on when not 0), kept between runs in the
// 22-byte record of "\BatchFun.ini" beside the program (raw bytes despite the name).
#include <array>
#include <cstdint>

namespace tq {

constexpr int kBatchFunCount = 22;
extern std::array<uint8_t, kBatchFunCount> gBatchFun;  // all 0 when the process starts

// Start-up: reads the record when the file exists (a short file leaves the missing flags 0)
// and clears flag 20; otherwise takes the defaults and creates the file. A file that cannot be
// read leaves the flags as they are, silently; one that cannot be created is told, as
// SaveBatchFun tells.
void LoadBatchFun();

// Flags 0 to 19 on, 20 off, 21 on.
void DefaultBatchFun();

// 1 when the flag byte is not 0, else 0.
int IsBatchItemOn(uint8_t rFlag);

// Writes gBatchFun as the file's first 22 bytes, keeping any bytes after them.
// Returns false when the file could not be written (the flags in memory stay as they are); the
// failure is told once per run (platform/settings_write.h).
bool SaveBatchFun();

}  // namespace tq
