// The radio link's place in the main window: the Program menu, the port, band-variant and
// password commands, the embedded-information read, and the link's timers.
#include "link/link_session.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_model.h"
#include "link/ui/frm_pass_word.h"
#include "main_window/ui/frm_main.h"

namespace tq {

// The link's hooks, reply timer and File Save were installed with the window (app/).
void frmMain::mnuProRead_Click() { ProgramRead(); }

void frmMain::MnuProWrite_Click() { ProgramWrite(); }

void frmMain::MnuProPassWord_Click() {
  FrmPassWord dialog(this);
  dialog.exec();
}

void frmMain::MnuSetCom_Click() {
  if (IsLinkBusy()) return;  // the port of a running exchange stays as it is
  FrmComSet dialog(this);
  dialog.exec();
}

void frmMain::MnuModelInfo_Click() {
  if (IsLinkBusy()) return;  // the data of a running exchange stay as they are
  FrmModel dialog(this);
  dialog.exec();
}

void frmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }

void frmMain::WaitTimer_Timer() { LinkWaitTimerTick(); }
void frmMain::CommandTimer_Timer() {}
void frmMain::ReadyTimer_Timer() {}

}  // namespace tq
