// A user's full printout to a PDF file through the real printer back end: every section
// ticked with Select All in the print dialog (all 758 channels, 152 sheets, then the settings
// sections), from OK to the file written.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <vector>
#include <filesystem>
#include <string>

#include "bench/bench_registry.h"
#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui_seam.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/frm_print_list.h"
#include "printing/ui/print_radio_data.h"

// Times a full printout to PDF. Every stored channel is filled and marked used. The UI handler is
// swapped so the printer dialog returns a PDF printer and any message box is noted. Then Select
// All and OK run five times. The figure is the median seconds, or -1 when the checks fail.
TQ_BENCH_FIGURE(print_pdf_758_s, "s") {
  using namespace tq;
  gLanguage = 1;
  gLangFile = LangFileOf(1);
  gLangPath = LangPathOf(1);
  InitMessages();
  InitPrintText();
  SetBandTexts(0);
  InitHyperBands();
  NewRadioData();
  for (int n = 0; n < kMaxChannels; ++n) {
    ChannelData& ch = gChannels[size_t(n)];
    // Numbers run from kMaxChannels down to 1, the reverse of storage order.
    ch.No = int16_t(kMaxChannels - n);
    ch.Used = 1;
    // Odd and even slots alternate between two bands.
    ch.RxFre.Set(FreTextToStored(n % 2 ? "145.125" : "435.0125"));
    ch.OffsetFre.Set("000060000");
    ch.Name.Set("CH" + std::to_string(n));
    ch.De_CTC_Type = int16_t(n % 3);
    ch.OptSig = int16_t(n % 4);
  }
  gRadioData.ChannelCount = kMaxChannels;

  const std::string pdf = bench::ScratchFolder() + "/everything.pdf";
  bool asked = false;
  UiHandler handler;
  handler.printerDialog = [pdf](const PrinterDialogRequest&) { return MakePdfPrinter(pdf); };
  handler.message = [&asked](const MessageRequest& rRequest) {
    asked = true;  // no box belongs in a full printout
    return CautiousAnswer(rRequest.style);
  };
  // The previous handler is put back after the runs.
  UiHandler previous = SetUiHandler(std::move(handler));
  bool allTicked = true;
  std::vector<double> times;
  for (int run = 0; run < 5; ++run) {
    FrmPrintList dialog;
    dialog.CommandSelAll_Click();
    // The clock starts after Select All, so only OK is timed.
    auto start = std::chrono::steady_clock::now();
    dialog.Command1_Click();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (int item : gPrintItem) allTicked = allTicked && item == 1;
  }
  SetUiHandler(std::move(previous));
  std::sort(times.begin(), times.end());
  std::error_code error;
  // With an error_code, a failed size lookup sets error, and !error then rejects it.
  bool written = gPrintDone == -1 && allTicked && !asked &&
                 std::filesystem::file_size(pdf, error) > 10000 && !error;
  return written ? times[times.size() / 2] : -1;
}
