#pragma once
// The one way every part of the program asks the user something: message boxes, questions,
// input prompts, file dialogs and help. The program installs real dialogs (platform/ui);
// tests install a script that answers them, so no test ever waits on a modal window.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace tq {

// Buttons and icon of a message box, combined by adding one of each.
enum MsgStyle : int {
  kMsgOkOnly = 0,
  kMsgOkCancel = 1,
  kMsgAbortRetryIgnore = 2,
  kMsgYesNoCancel = 3,
  kMsgYesNo = 4,
  kMsgRetryCancel = 5,
  kMsgCritical = 16,
  kMsgQuestion = 32,
  kMsgExclamation = 48,
  kMsgInformation = 64,
};

// The button the user chose.
enum MsgAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerAbort = 3,
  kAnswerRetry = 4,
  kAnswerIgnore = 5,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

// Title of every message box that names none of its own.
inline constexpr const char* kAppTitle = "TQ_406N";

struct MessageRequest {
  std::string text;
  int style = kMsgOkOnly;
  std::string title;  // already defaulted to kAppTitle
};

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
};

struct FileDialogRequest {
  bool save = false;       // a Save dialog or an Open dialog
  std::string title;
  std::string filter;      // "Data File (*.dat)"; empty = every file
  std::string initialPath; // folder or file name to start from
  bool confirmOverwrite = true;  // a Save dialog asks before it names a file that exists
};

struct HelpRequest {
  std::string file;  // the help file
  int topic = 0;     // 0 = the default topic
};

// The printer dialog: the print variant starts a job, the set-up variant only chooses the
// printer and its settings, which later jobs use.
struct PrinterDialogRequest {
  bool setup = false;
};

struct UiHandler {
  std::function<int(const MessageRequest&)> message;
  std::function<std::optional<std::string>(const InputRequest&)> input;
  std::function<std::optional<std::string>(const FileDialogRequest&)> fileDialog;
  std::function<void(const HelpRequest&)> help;
  std::function<std::unique_ptr<Printer>(const PrinterDialogRequest&)> printerDialog;
};

// Installs the handler; returns the one it replaces.
UiHandler SetUiHandler(UiHandler rHandler);

// The answer that commits to nothing: OK for a box with OK alone, No, Abort or Cancel else.
int CautiousAnswer(int rStyle);

// Shows a message box and returns the chosen button (kAnswer…).
int MsgBox(const std::string& rText, int rStyle = kMsgOkOnly, const std::string& rTitle = "");

// Asks for a line of text; nothing when the user cancels.
std::optional<std::string> InputBox(const std::string& rPrompt, const std::string& rTitle = "",
                                    const std::string& rDefault = "");

// Asks for a file name; nothing when the user cancels.
std::optional<std::string> AskFileName(const FileDialogRequest& rRequest);

void ShowHelp(const std::string& rFile, int rTopic = 0);

// Shows the printer dialog; the printer chosen, or nothing when the user cancels.
std::unique_ptr<Printer> ShowPrinterDialog(const PrinterDialogRequest& rRequest);

}  // namespace tq
