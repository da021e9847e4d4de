#pragma once
// The factory gate: a marker file "\TestData.ini" beside the program, holding the factory
// marker text, switches the factory test-data mode on for the whole run.
#include <array>
#include <cstdint>
#include <string>

namespace tq {

extern int16_t gTestDataOn;                // -1 while the factory mode is on, else 0
extern std::array<uint8_t, 32> gTestData;  // the test bytes; byte i is radio address i
extern std::array<uint8_t, 32> gTedData;   // the test bytes as the data file's companion holds them

// The text the marker file must hold (a build setting).
const std::string& FactoryMarkerText();

// Start-up, once: zeroes the test bytes and decides the factory mode from the marker file.
void CheckFactoryMode();

}  // namespace tq
