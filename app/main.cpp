// The program: installs the Qt platform services, runs the start-up sequence, shows the
// splash window, which then opens the main window, and shuts down when the main window closes.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <cstdio>
#include <exception>
#include <memory>

#include "core/app_globals.h"
#include "core/startup.h"
#include "core/ui/frm_splash.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui_seam.h"

#if __has_include("main_window/ui/frm_main.h")
#include "main_window/ui/frm_main.h"
#define TQ_HAVE_FRM_MAIN 1
#endif

namespace {

std::unique_ptr<QWidget> MakeMainWindow() {
#ifdef TQ_HAVE_FRM_MAIN
  return std::make_unique<tq::frmMain>();
#else
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(tq::kAppTitle);
  window->resize(900, 600);
  return window;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tq::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  tq::InstallQtUiHandler();
  tq::InstallQtTimers();

  // Whatever way the program ends from here, the decimal separator goes back.
  tq::DecimalSeparatorGuard separatorGuard;
  try {
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<tq::frmSplash> splash;
    tq::Main([&] {
      splash = std::make_unique<tq::frmSplash>([&] {
        mainWindow = MakeMainWindow();
        mainWindow->show();
      });
      splash->show();
      splash->repaint();
    });
    if (tq::gUserDecimal != ".") QLocale::setDefault(QLocale::c());  // numbers in the UI too
    int result = app.exec();
    tq::ShutDown();
    QLocale::setDefault(QLocale::system());
    return result;
  } catch (const std::exception& rError) {
    std::fprintf(stderr, "TQ_406N: %s\n", rError.what());
  } catch (...) {
    std::fprintf(stderr, "TQ_406N: unexpected error\n");
  }
  return 1;
}
