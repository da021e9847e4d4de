#pragma once
// The factory gate: a marker file "\TestData.ini" beside the program, holding the factory
// marker text, switches the factory test-data mode on for the whole run.
// The test bytes and the mode switch themselves live in core/factory_data.h.
#include <string>

#include "core/factory_data.h"

namespace tq {

// The text the marker file must hold (a build setting).
const std::string& FactoryMarkerText();

// Start-up, once: zeroes the test bytes and decides the factory mode from the marker file.
void CheckFactoryMode();

}  // namespace tq
