// The program: installs the Qt platform services, runs the start-up sequence, shows the
// splash window, which then opens the main window, and shuts down when the main window closes.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/composition_root.h"
#include "app/startup.h"
#include "core/startup.h"
#include "core/ui/frm_splash.h"
#include "main_window/ui/frm_main.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui_seam.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tq::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  tq::InstallQtUiHandler();
  tq::InstallQtTimers();
  tq::InstallFileTellers();      // before start-up writes its first settings file
  tq::InstallLanguageFollower();  // Qt's texts in the chosen language from the first message on

  // Whatever way the program ends from here, the decimal separator goes back.
  tq::DecimalSeparatorGuard separatorGuard;
  try {
    std::unique_ptr<tq::frmMain> mainWindow;
    std::unique_ptr<tq::frmSplash> splash;
    tq::Main([&] {
      splash = std::make_unique<tq::frmSplash>([&] {
        mainWindow = tq::MakeMainWindow();
        mainWindow->show();
      });
      splash->show();
      splash->repaint();
    });
    int result = app.exec();
    tq::ShutDown();
    return result;
  } catch (const std::exception& rError) {
    std::fprintf(stderr, "TQ_406N: %s\n", rError.what());
    tq::MsgBox(rError.what(), tq::kMsgOkOnly + tq::kMsgCritical);
  } catch (...) {
    std::fprintf(stderr, "TQ_406N: unexpected error\n");
  }
  return 1;
}
