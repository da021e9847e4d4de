#pragma once
// The sections of the printout that print from an editor dialog loaded hidden: the dialog is
// constructed without being shown, its controls are read, and it is unloaded when the
// section ends or fails.
#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/ui_seam.h"

class QComboBox;
class QWidget;

namespace tq {

void Prt_UHFChannel(Printer& rPrinter);  // the single-channel editor's labels and lists
void Prt_EMG(Printer& rPrinter);         // the embedded-information dialog's labels and texts
void Prt_Option(Printer& rPrinter);      // the options dialog
void Prt_DTMF(Printer& rPrinter);        // the DTMF dialog
void Prt_2Tone(Printer& rPrinter);       // the 2-Tone dialog with its used calls
void Prt_5Tone(Printer& rPrinter);       // the 5-Tone dialog, info codes and code list
void Prt_Alert(Printer& rPrinter);       // the alert dialog

// The call entries the last 2-Tone section printed; their count's parity puts an entry on the
// left or the right half of a line.
extern int gTwoToneEntriesPrinted;

// While it lives, message boxes are not shown but answered cautiously: the hidden load of an
// editor dialog may complain about the record it would edit, which the printout does not use,
// and a print run must not stop on a message box.
class SilentMessages {
 public:
  SilentMessages();
  ~SilentMessages();
  SilentMessages(const SilentMessages&) = delete;
  SilentMessages& operator=(const SilentMessages&) = delete;

 private:
  UiHandler mPrevious;
};

// Constructs an editor dialog without showing it; its load runs with silent message boxes.
template <class Dialog>
std::unique_ptr<Dialog> LoadHidden() {
  SilentMessages silent;
  return std::make_unique<Dialog>();
}

// Every entry of a list, in order.
std::vector<std::string> ListItems(const QComboBox* rList);

// The text a control shows: a label's or button's caption, a frame's title, a text box's text, a list's
// current entry; line breaks become CR LF, which the printer ends lines at.
std::string ControlText(const QWidget* rControl);

}  // namespace tq
