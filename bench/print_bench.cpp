// The printout of all 758 channels (152 sheets) to a PDF file through the real printer back
// end, from the printer dialog's answer to the file written.
#include <QApplication>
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
#include "printing/ui/print_radio_data.h"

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
    ch.No = int16_t(kMaxChannels - n);
    ch.Used = 1;
    ch.RxFre.Set(FreTextToStored(n % 2 ? "145.125" : "435.0125"));
    ch.OffsetFre.Set("000060000");
    ch.Name.Set("CH" + std::to_string(n));
    ch.De_CTC_Type = int16_t(n % 3);
    ch.OptSig = int16_t(n % 4);
  }
  gRadioData.ChannelCount = kMaxChannels;
  gPrintItem = {};
  gPrintItem[0] = 1;

  const std::string pdf = bench::ScratchFolder() + "/channels.pdf";
  UiHandler handler;
  handler.printerDialog = [pdf](const PrinterDialogRequest&) { return MakePdfPrinter(pdf); };
  UiHandler previous = SetUiHandler(std::move(handler));
  double ms = bench::MedianMs(5, [] { PrintRadioData({}); });
  SetUiHandler(std::move(previous));
  std::error_code error;
  bool written = gPrintDone == -1 && std::filesystem::file_size(pdf, error) > 10000 && !error;
  return written ? ms / 1000 : -1;
}
