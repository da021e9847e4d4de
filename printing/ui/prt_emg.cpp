/*
 * Prints the emergency section. The emergency dialog is loaded hidden, each caption is paired with
 * the text its box or list shows, and the pairs go to PrintEmgSheet to be laid out. The pairing is
 * by chosen index, not by array order: label 9 goes with text 7, and labels 6 and 7 share one
 * caption.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "function_settings/ui/frm_emg.h"
#include "printing/book_print.h"
#include "printing/ui/dialog_sections.h"

namespace tq {

void Prt_EMG(Printer& rPrinter) {
  // Loaded hidden: its load sets the captions and shows the embedded texts.
  const std::unique_ptr<FrmEMG> loaded = LoadHidden<FrmEMG>();
  const FrmEMG& dialog = *loaded;
  // Both helpers read a control by its index and take its shown text while the dialog is still
  // loaded.
  auto label = [&](int k) { return ControlText(dialog.Label1[size_t(k)]); };
  auto text = [&](int k) { return ControlText(dialog.Text1[size_t(k)]); };
  const std::array<EmgLine, kEmgLines> lines = {{
      {ControlText(dialog.Label2), text(0)},
      {label(0), text(6)},
      {label(9), text(7)},
      {label(1), ControlText(dialog.Combo1[0])},
      {label(2), ControlText(dialog.Combo1[1])},
      {label(3), text(1)},
      {label(4), text(2)},
      {label(5), text(3)},
      {label(8), text(5)},
      {label(6) + " " + label(7), text(4)},
      {label(10), text(8)},
      {label(11), text(9)},
      {label(12), text(10)},
      {label(13), text(11)},
  }};
  PrintEmgSheet(rPrinter, lines);
}

}  // namespace tq
