#pragma once
// The skip list: address ranges of empty records (free 2-Tone calls, empty 5-Tone codes,
// unused channel slots) that an exchange leaves out, and the block counts the progress
// percentage is based on. A read builds the list half-way from the flags and bitmaps it has
// read; a write builds it from the data model before it starts.
#include <array>
#include <cstdint>

namespace tq {

inline constexpr int kMaxSkipRanges = 501;
// Range k starts at gSkipList[k] and ends, inclusive, at gSkipList[501 + k].
extern std::array<int32_t, 2 * kMaxSkipRanges> gSkipList;
extern int16_t gSkipCount;
extern int16_t gCommBlockCount;  // blocks counted so far in the current phase
extern int16_t gCommBlockTotal;  // blocks expected in the current phase

// Adds rStart .. rStart + rLength - 1, merged into the last range when it follows it
// directly. A range beyond the list's room is left out (those blocks are then transferred).
void AddSkipRange(int32_t rStart, int32_t rLength);
// The first address after the range holding rAddress, or rAddress when none holds it.
int32_t GetNextCommAddress(int32_t rAddress);
// Blocks of 16 bytes from rStart to rEnd (both included) less the blocks of every range.
int32_t CountCommBlocks(int32_t rStart, int32_t rEnd);

// From gRadioImage: free 2-Tone calls (bitmap 0x088D), empty 5-Tone codes (bitmap 0x0880)
// and the slots 0..759 whose flag byte has bit 6 set.
void BuildReadSkipList();
// From the data model: free calls, empty codes, normal slots no channel uses, unused limit
// channels.
void BuildWriteSkipList();

// First phase of a read (nothing skipped, 136 blocks from 0x0020 to 0x0890), or with rBuild
// the second phase from 0x08A0 with the list built from what was read.
void InitReadSpeed(bool rBuild);
// A write: the list from the data model and the blocks from 0x0100 to 0x7FF0 less skipped.
void InitWriteSpeed();

}  // namespace tq
