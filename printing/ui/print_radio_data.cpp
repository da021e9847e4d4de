#include "printing/ui/print_radio_data.h"

#include <exception>

#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "platform/move_aside.h"
#include "printing/book_print.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/dialog_sections.h"

namespace tq {

const std::vector<PrintSection>& PrintSections() {
  static const std::vector<PrintSection> sections = {
      {0, Prt_UHFChannel}, {3, Prt_Option}, {4, Prt_DTMF},   {5, Prt_2Tone},
      {6, Prt_5Tone},      {7, Prt_CommBook}, {8, Prt_EMG}, {9, Prt_Alert},
  };
  return sections;
}

void PrintRadioData(const PrinterDialogRequest& rDialog) {
  gPrintDone = -1;
  std::unique_ptr<Printer> printer = ShowPrinterDialog(rDialog);
  if (!printer) {  // cancelled: nothing printed, nothing said
    gPrintDone = 0;
    return;
  }
  try {
    printer->SetFontSize(10);
    for (const PrintSection& section : PrintSections())
      if (gPrintItem[size_t(section.item)] != 0) section.print(*printer);
    printer->EndDoc();
  } catch (const std::exception& error) {
    // The section's hidden dialogs were unloaded on the way here.
    printer->KillDoc();
    gPrintDone = 0;
    // What the failed write of a PDF file moved aside is told here, with its failure.
    MsgBox(LangPick(gPrtTextFailed) + "\r\n" + PrintFailureReason(error) + MovedAsideLines(TakeMovedAside()),
           kMsgExclamation);
  }
}

}  // namespace tq
