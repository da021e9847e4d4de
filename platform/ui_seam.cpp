/*
 * Routes every question to the user through one installed UiHandler, whose members stand in for
 * message boxes, input prompts, file and printer dialogs and help. SetUiHandler swaps it; when a
 * member is empty, each call falls back to the cautious answer or to nothing chosen.
 */
#include "platform/ui_seam.h"

#include <cstdio>

namespace tq {
namespace {

// Without an installed handler nobody can answer: the question is printed and the
// cautious answer (Cancel, nothing chosen) is returned.
UiHandler gHandler;

}  // namespace

int CautiousAnswer(int rStyle) {
  // Masking with 15 keeps the button bits and drops the icon values, which are multiples of 16:
  // kMsgYesNo + kMsgQuestion = 36, and 36 & 15 = 4 gives No.
  switch (rStyle & 15) {
    case kMsgOkOnly: return kAnswerOk;
    case kMsgYesNo: return kAnswerNo;
    case kMsgAbortRetryIgnore: return kAnswerAbort;
    default: return kAnswerCancel;
  }
}

UiHandler SetUiHandler(UiHandler rHandler) {
  UiHandler old = std::move(gHandler);
  gHandler = std::move(rHandler);
  return old;
}

int MsgBox(const std::string& rText, int rStyle, const std::string& rTitle) {
  // The default title is filled in before the handler sees the request.
  MessageRequest request{rText, rStyle, rTitle.empty() ? std::string(kAppTitle) : rTitle};
  if (gHandler.message) return gHandler.message(request);
  std::fprintf(stderr, "%s: %s\n", request.title.c_str(), rText.c_str());
  return CautiousAnswer(rStyle);
}

std::optional<std::string> InputBox(const std::string& rPrompt, const std::string& rTitle,
                                    const std::string& rDefault) {
  InputRequest request{rPrompt, rTitle.empty() ? std::string(kAppTitle) : rTitle, rDefault};
  if (gHandler.input) return gHandler.input(request);
  // Without a handler the result is the same as a user cancelling.
  return std::nullopt;
}

std::optional<std::string> AskFileName(const FileDialogRequest& rRequest) {
  if (gHandler.fileDialog) return gHandler.fileDialog(rRequest);
  return std::nullopt;
}

void ShowHelp(const std::string& rFile, int rTopic) {
  if (gHandler.help) gHandler.help(HelpRequest{rFile, rTopic});
}

std::unique_ptr<Printer> ShowPrinterDialog(const PrinterDialogRequest& rRequest) {
  if (gHandler.printerDialog) return gHandler.printerDialog(rRequest);
  return nullptr;
}

}  // namespace tq
