// The radio link's place in the main window: the Program menu, the port, band-variant and
// password commands, the embedded-information read, and the link's timers.
#include "main_window/ui/frm_main.h"

namespace tq {

void frmMain::mnuProRead_Click() {}
void frmMain::MnuProWrite_Click() {}
void frmMain::MnuProPassWord_Click() {}
void frmMain::MnuSetCom_Click() {}
void frmMain::MnuModelInfo_Click() {}
void frmMain::MnuEMg_Click() {}

void frmMain::WaitTimer_Timer() {}
void frmMain::CommandTimer_Timer() {}
void frmMain::ReadyTimer_Timer() {}

}  // namespace tq
