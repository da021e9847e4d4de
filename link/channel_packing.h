#pragma once
// The channel areas of the radio image (where they lie: link/image_areas.h): one flag byte
// per slot 0..759 and one 32-byte record per slot (normal channels 1..750 in slots 0..749,
// limit channels 1..10 in slots 750..759), and the 24 hyper channel records (slots 760..783,
// no flags). The record's fields are in link/channel_layout.h.
//
// Flag byte: bit 7 receive frequency not a transmit frequency, bit 6 slot empty, bits 5-4
// ScanMode, bits 3-0 Group - 1 (0xA: no group).
#include "core/records.h"

namespace tq {

// Packs every channel: normal channels numbered up to 750 into their slots, limit channels in
// use, hyper channels in use. A channel that cannot be packed (a number outside 1..758 or a
// limit number outside 1..10, a frequency that is not hexadecimal digits, a field whose value
// does not fit its byte) stops it with "SetCommDataByFrequencyError". False on failure.
bool SetCommDataByFrequency();

// Packs one channel into slot 0..783 (other slots are ignored) and sets its En_DCSHigh and
// De_DCSHigh. Throws PackError for a value that does not fit; the record and flag are then
// left as they were.
void SetCommDataByChannel(int rSlot, ChannelData& rChannel);

// Rebuilds the normal list (in channel-number order), the limit list and both hyper sets
// from the image. With a radio of version "V100" hyper channels 7 to 12 take their defaults.
void GetCommDataByFrequency();

// Unpacks one record: list kind 0 normal (number 1..750), 1 limit (number 751..760), 2 and 3
// hyper set 1 and 2 (number 1..12). Scan mode and group come from the flag byte.
void GetCommDataByChannel(int rNumber, int rScanMode, int rListKind, int rGroup);

// The tenth-of-a-kHz digit the radio does not keep, restored from the digit before it so that
// frequencies on the 2.5 and 6.25 kHz rasters come back exact.
char NinthDigitOf(char rEighthDigit);

}  // namespace tq
