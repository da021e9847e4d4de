#pragma once
// File > Print opens the print selection of the printing subsystem, Channel > Batch edit the
// batch editor of the channel editors. The main window reaches them only through these
// openers, which the composition root sets (nothing by default).
#include <functional>

namespace tq {

// Sets the opener; returns the one it replaces.
std::function<void()> SetPrintListOpener(std::function<void()> rOpener);
std::function<void()> SetBatchEditorOpener(std::function<void()> rOpener);

}  // namespace tq
