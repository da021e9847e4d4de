#pragma once
// The main window over a full normal list, shared by the benchmarks that measure it.
#include <memory>

#include "main_window/ui/frm_main.h"

namespace tq {

// English texts, default data with 750 used channels, and a shown main window over them.
std::unique_ptr<frmMain> WindowWith750();

}  // namespace tq
