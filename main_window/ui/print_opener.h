#pragma once
// File > Print opens the print selection of the printing subsystem. The main window reaches
// it only through this opener, which the composition root sets (nothing by default).
#include <functional>

namespace tq {

// Sets the opener; returns the one it replaces.
std::function<void()> SetPrintListOpener(std::function<void()> rOpener);

}  // namespace tq
