// The main window opens the options and alert dialogs from their menu commands and tree
// nodes; the scan dialog stays unoffered.
#include <QAction>
#include <QTimer>

#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_option.h"
#include "main_window/main_window_fixture.h"

namespace tq::test {
namespace {

// Runs rOpen and returns the class name of the modal dialog it showed (closed by Cancel).
template <class Open>
std::string ModalDialogOf(Open rOpen) {
  std::string shown;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = modal->metaObject()->className();
      if (auto* options = qobject_cast<FrmOption*>(modal)) options->CommandCancel_Click();
      else if (auto* alert = qobject_cast<FrmAlert*>(modal)) alert->CommandCancel_Click();
      else modal->close();
    }
  });
  rOpen();
  return shown;
}

TEST_F(MainWindowTest, OptionsAndAlertOpenFromTheirCommandsAndNodes) {
  frmMain& w = Window();
  EXPECT_EQ(ModalDialogOf([&] { w.MnuViewSetMode->trigger(); }), "tq::FrmOption");
  EXPECT_EQ(ModalDialogOf([&] { w.tvTreeView_NodeClick("N4"); }), "tq::FrmOption");
  EXPECT_EQ(ModalDialogOf([&] { w.MnuViewAlert->trigger(); }), "tq::FrmAlert");
  EXPECT_EQ(ModalDialogOf([&] { w.tvTreeView_NodeClick("N11"); }), "tq::FrmAlert");
  EXPECT_FALSE(w.MnuViewScan->isVisible());
}

}  // namespace
}  // namespace tq::test
