// The program's start-up as a process of its own, as app/main.cpp runs it but without the
// splash window: the start-up sequence, the main window shown, painted and idle. Then the
// options dialog is opened once. Usage: tq_startup_probe <program folder>. Prints
//   idle <language file opens>
//   options <milliseconds> <language file opens>
// or "asked <text>" when start-up raised a message box (answered cautiously).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "app/composition_root.h"
#include "app/startup.h"
#include "bench/probes/probe_idle.h"
#include "core/app_globals.h"
#include "core/startup.h"
#include "function_settings/ui/frm_option.h"
#include "main_window/ui/frm_main.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui_seam.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication app(argc, argv);
  tq::SetProgramFolder(argv[1]);
  tq::SetSettingsStoreFolder(argv[1]);
  tq::InstallQtUiHandler();
  tq::InstallQtTimers();
  tq::UiHandler cautious;  // a box would wait for a user: note it and answer at once
  cautious.message = [](const tq::MessageRequest& rRequest) {
    std::printf("asked %s\n", rRequest.text.c_str());
    return tq::CautiousAnswer(rRequest.style);
  };
  tq::SetUiHandler(cautious);
  tq::DecimalSeparatorGuard separatorGuard;

  tq::Main();
  std::unique_ptr<tq::frmMain> window = tq::MakeMainWindow();
  bool painted = tq::bench::ShowUntilPaintedAndIdle(window.get());
  const std::string language = tq::ProgramFile(tq::gLangPath);
  std::printf(painted ? "idle %zu\n" : "no paint %zu\n", tq::IniFileOpenCount(language));
  std::fflush(stdout);

  const size_t opens = tq::IniFileOpenCount(language);
  QElapsedTimer clock;
  clock.start();
  {
    tq::FrmOption dialog(window.get());
    painted = tq::bench::ShowUntilPaintedAndIdle(&dialog);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf(painted ? "options %.3f %zu\n" : "no paint %.3f %zu\n", ms,
                tq::IniFileOpenCount(language) - opens);
  }
  std::fflush(stdout);
  return 0;
}
