// The hyper settings frame (Frame1) beside the hyper lists: its captions and item lists, and
// its fill from a copy of the hyper block being shown.
#include "main_window/ui/frm_main.h"

namespace tq {

void frmMain::LoadHyperFrameCaptions() {}

// Fills the frame's controls from rCopy (hyper set rBlock); the caller stores the copy back.
void frmMain::FillHyperFrame(HyperBlock&, int) {}

}  // namespace tq
