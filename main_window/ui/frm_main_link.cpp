// The radio link's place in the main window: the Program menu, the port, band-variant and
// password commands, the embedded-information read, and the link's timers.
#include <QPointer>

#include "function_settings/ui/frm_emg.h"
#include "link/link_session.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_model.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/link_windows.h"
#include "main_window/ui/frm_main.h"

namespace tq {
namespace {

// Hands this window's reply timer, its File Save and the link's dialogs to the link, once
// per window; the link lets go of the timer when the window goes.
void AttachLinkTo(frmMain* rWindow) {
  static QPointer<frmMain> attached;
  if (attached == rWindow) return;
  attached = rWindow;
  InstallLinkWindows(rWindow);
  LinkWindow hooks = CurrentLinkWindow();
  QPointer<frmMain> window(rWindow);
  hooks.saveDataFile = [window] {
    if (window) window->mnuFileSave_Click();
  };
  hooks.showEmbeddedInfo = [window] { FrmEMG(window).exec(); };
  SetLinkWindow(hooks);
  AttachLink(nullptr, rWindow->WaitTimer.get());
  QObject::connect(rWindow, &QObject::destroyed, [] { AttachLink(nullptr, nullptr); });
}

}  // namespace

void frmMain::mnuProRead_Click() {
  AttachLinkTo(this);
  ProgramRead();
}

void frmMain::MnuProWrite_Click() {
  AttachLinkTo(this);
  ProgramWrite();
}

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

void frmMain::MnuEMg_Click() {
  AttachLinkTo(this);
  ReadRMGDataFromRadio();
}

void frmMain::WaitTimer_Timer() { LinkWaitTimerTick(); }
void frmMain::CommandTimer_Timer() {}
void frmMain::ReadyTimer_Timer() {}

}  // namespace tq
