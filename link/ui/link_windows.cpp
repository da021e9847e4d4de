/*
 * Switches the link's serial ports to Qt, then fills the link session's window hooks with the
 * progress and password dialogs. It starts from CurrentLinkWindow, so hooks set elsewhere stay,
 * replaces six of them and hands the result back through SetLinkWindow.
 */
#include "link/ui/link_windows.h"

#include <QPointer>
#include <QPushButton>

#include "link/link_session.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "platform/ui/serial_port_qt.h"

namespace tq {

void InstallLinkWindows(QWidget* rParent) {
  InstallQtSerialPorts();
  // The QPointer becomes null if the parent window is destroyed. A later hook then opens its
  // dialog without a parent rather than over a deleted window.
  QPointer<QWidget> parent(rParent);
  LinkWindow window = CurrentLinkWindow();
  window.showProgress = [parent] {
    FrmProgress dialog(parent);
    // The link may have ended already while the dialog loaded (a port that failed).
    if (!dialog.ClosedByLink()) dialog.exec();
  };
  window.closeProgress = [] {
    if (FrmProgress* dialog = FrmProgress::Current()) dialog->CloseByLink();
  };
  window.progressVisible = [] { return FrmProgress::Current() != nullptr; };
  window.setProgressValue = [](int rPercent) {
    if (FrmProgress* dialog = FrmProgress::Current()) dialog->SetProgressValue(rPercent);
  };
  window.progressAfterSearch = [](const std::string& rCaption) {
    if (FrmProgress* dialog = FrmProgress::Current()) {
      dialog->setWindowTitle(QString::fromStdString(rCaption));
      dialog->Command1->hide();
    }
  };
  window.showPassWord = [parent] {
    FrmPassWord dialog(parent);
    dialog.exec();
  };
  SetLinkWindow(window);
}

}  // namespace tq
