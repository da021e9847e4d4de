// The main window with a full list of 750 channels: drawing the channel grid, and opening a
// data file through the File command up to a fully drawn grid.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

#include "app/composition_root.h"
#include "bench/bench_registry.h"
#include "bench/bench_window.h"
#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/flex_grid.h"
#include "main_window/ui/frm_main.h"
#include "platform/settings_store.h"
#include "platform/ui_seam.h"

namespace tq {

// English texts, default data with 750 used channels, and a main window over them.
std::unique_ptr<frmMain> WindowWith750() {
  SetSettingsStoreFolder(bench::ScratchFolder());
  gLanguage = 1;
  gLangFile = LangFileOf(1);
  gLangPath = LangPathOf(1);
  InitMessages();
  SetBandTexts(0);
  InitHyperBands();
  gModelName = ModelNameOf("TQ_406N");
  NewRadioData();
  gRadioData.ChannelCount = 0;
  for (int n = 1; n <= kShownChannels; ++n) {
    double mhz = n % 2 ? 136.0 + n * 0.025 : 400.0 + n * 0.0125;
    MakeDefaultChannel(n, std::to_string(mhz), 0, 0);  // appended to the normal list
  }
  for (int i = 0; i < kShownChannels; ++i) {
    ChannelData& ch = gChannels[size_t(i)];
    ch.De_CTC_Type = int16_t(i % 3);
    ch.En_CTC_Type = int16_t((i + 1) % 3);
    ch.De_CDCSS = int16_t(i % 512);
    ch.OptSig = int16_t(i % 4);
    ch.Group = int16_t(i % 11);
    ch.Name.Set("CH" + std::to_string(i + 1));
  }
  auto window = MakeMainWindow();
  window->resize(1280, 800);
  window->show();
  QApplication::processEvents();
  return window;
}

namespace {

// Answers the file dialog with rPath and every question with its first button.
UiHandler Answering(const std::string& rPath) {
  UiHandler handler;
  handler.message = [](const MessageRequest& rRequest) {
    int buttons = rRequest.style & 15;
    return buttons == kMsgYesNoCancel || buttons == kMsgYesNo ? int(kAnswerNo) : int(kAnswerOk);
  };
  handler.fileDialog = [rPath](const FileDialogRequest&) -> std::optional<std::string> { return rPath; };
  return handler;
}

}  // namespace
}  // namespace tq

TQ_BENCH_FIGURE(grid_show_750, "ms") {
  auto window = tq::WindowWith750();
  double ms = tq::bench::MedianMs(21, [&] {
    window->ShowListByData();
    QApplication::processEvents();
  });
  bool complete = window->MSFlexGrid1[0]->TextMatrix(750, 1) != "";
  return complete ? ms : -1;
}

TQ_BENCH_FIGURE(open_to_grid_750, "ms") {
  auto window = tq::WindowWith750();
  const std::string path = tq::bench::ScratchFolder() + "/open750.dat";
  tq::gDataFileName = path;
  if (!tq::SaveDataFile()) return -1;
  tq::UiHandler previous = tq::SetUiHandler(tq::Answering(path));
  std::vector<double> times;
  for (int run = 0; run < 21; ++run) {
    // Each run opens onto a cleared grid, so every row is drawn anew.
    tq::gRadioData.ChannelCount = 0;
    window->ReShowListByData();
    QApplication::processEvents();
    tq::CopyDataToImage();
    auto start = std::chrono::steady_clock::now();
    window->mnuFileOpen_Click();
    QApplication::processEvents();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  double ms = times[times.size() / 2];
  tq::SetUiHandler(previous);
  bool complete = window->MSFlexGrid1[0]->TextMatrix(750, 1) != "" && tq::gRadioData.ChannelCount == 750;
  return complete ? ms : -1;
}
