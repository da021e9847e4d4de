// The option, DTMF, 2-Tone and alert sections: each prints its editor dialog, loaded hidden,
// on one sheet: the dialog's caption as the title, then its labels beside the texts its
// lists, boxes and grid show.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_option.h"
#include "printing/print_frame.h"
#include "printing/ui/dialog_sections.h"

namespace tq {

namespace {

// Head and title of a dialog's sheet.
void BeginDialogSheet(Printer& rPrinter, const QWidget& rDialog) {
  PrintPageHead(rPrinter);
  PrintSectionTitle(rPrinter, rDialog.windowTitle().toStdString());
}

// Footer, and the fresh sheet the next section starts on.
void EndDialogSheet(Printer& rPrinter) {
  PrintPage(rPrinter);
  rPrinter.NewPage();
}

// A label and the text its control shows, as one row.
void LabelRow(Printer& rPrinter, double rLabelAt, const QWidget* rLabel, double rValueAt,
              const std::string& rValue) {
  PrintRow(rPrinter, {{rLabelAt, ControlText(rLabel)}, {rValueAt, rValue}});
}

}  // namespace

void Prt_Option(Printer& rPrinter) {
  const std::unique_ptr<FrmOption> loaded = LoadHidden<FrmOption>();
  const FrmOption& d = *loaded;
  BeginDialogSheet(rPrinter, d);
  // The seven one-character boxes joined; an empty box stands for a blank.
  std::string welcome;
  for (int i = 0; i <= 6; ++i) {
    const std::string character = ControlText(d.Text1[size_t(i)]);
    welcome += character.empty() ? " " : character;
  }
  LabelRow(rPrinter, 10, d.Label2, 35, welcome);
  std::string mode = ControlText(d.Combo1[0]);
  if (d.Combo1[0]->currentIndex() == 1) mode += ControlText(d.Combo1[18]);
  LabelRow(rPrinter, 10, d.Label1[0], 50, mode);
  for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23})
    LabelRow(rPrinter, 10, d.Label1[size_t(i)], 50, ControlText(d.Combo1[size_t(i)]));
  for (int k = 1; k <= 3; ++k)
    LabelRow(rPrinter, 10, d.Check1[size_t(k)], 55, SwitchText(CheckValue(d.Check1[size_t(k)])));
  EndDialogSheet(rPrinter);
}

void Prt_DTMF(Printer& rPrinter) {
  const std::unique_ptr<FrmDTMF> loaded = LoadHidden<FrmDTMF>();
  const FrmDTMF& d = *loaded;
  BeginDialogSheet(rPrinter, d);
  for (int i : {1, 2}) LabelRow(rPrinter, 10, d.Label3[i], 50, ControlText(d.Combo1[i]));
  LabelRow(rPrinter, 10, d.Label3[4], 50, ControlText(d.Text3));
  for (int i = 5; i <= 12; ++i) LabelRow(rPrinter, 10, d.Label3[i], 50, ControlText(d.Combo1[i]));
  LabelRow(rPrinter, 10, d.Check1, 50, SwitchText(CheckValue(d.Check1)));
  for (int i = 0; i <= 19; ++i) LabelRow(rPrinter, 10, d.Label1[i], 35, ControlText(d.Text2[i]));
  EndDialogSheet(rPrinter);
}

int gTwoToneEntriesPrinted = 0;

void Prt_2Tone(Printer& rPrinter) {
  const std::unique_ptr<Frm2Tone> loaded = LoadHidden<Frm2Tone>();
  const Frm2Tone& d = *loaded;
  BeginDialogSheet(rPrinter, d);
  PrintSectionTitle(rPrinter, d.SSTab1->tabText(1).toStdString(), 0);
  PrintRow(rPrinter, {{10, ControlText(d.Label2[0])}, {35, ControlText(d.Combo2[0])},
                      {55, ControlText(d.Label2[1])}, {75, ControlText(d.Combo2[1])}});
  // The tones in the order the dialog shows them: A beside B, C beside D.
  for (int j : {0, 2})
    PrintRow(rPrinter, {{10, ControlText(d.Label3[j])}, {35, ControlText(d.Text2[j])},
                        {55, ControlText(d.Label3[j + 1])}, {75, ControlText(d.Text2[j + 1])}});
  rPrinter.Print("\r\n");
  PrintSectionTitle(rPrinter, d.SSTab1->tabText(0).toStdString(), 0);
  for (int j : {0, 2})
    PrintRow(rPrinter, {{10, ControlText(d.Label1[j])}, {35, ControlText(d.Combo1[j])},
                        {55, ControlText(d.Label1[j + 1])}, {75, ControlText(d.Combo1[j + 1])}});
  PrintRow(rPrinter, {{10, ControlText(d.Label1[4])}, {35, ControlText(d.Combo1[4])},
                      {55, ControlText(d.Check1)}, {75, SwitchText(CheckValue(d.Check1))}});
  // The used calls two to a line, left half then right half, in the order of the grid rows.
  const FlexGrid& grid = *d.MSHFlexGrid1;
  const int rows = grid.Rows() - 1;
  int& printed = gTwoToneEntriesPrinted;
  printed = 0;  // each run starts on the left half
  for (int r = 1; r <= rows; ++r) {
    const int c = grid.Cols() * r + 1;
    const std::string tone1 = grid.TextArray(c).toStdString();
    if (tone1.empty()) continue;
    const std::string number = std::to_string(r - 1);
    const std::string tone2 = grid.TextArray(c + 1).toStdString();
    const std::string name = grid.TextArray(c + 2).toStdString();
    if (printed % 2 == 0) {
      PrintRow(rPrinter, {{10, number}, {13, tone1}, {20, tone2}, {27, name}});
    } else {
      // Back on the line of the entry before.
      rPrinter.CurrentY = double(gPrintRowY);
      PrintRow(rPrinter, {{55, number}, {58, tone1}, {65, tone2}, {72, name}});
    }
    ++printed;
  }
  EndDialogSheet(rPrinter);
}

void Prt_Alert(Printer& rPrinter) {
  const std::unique_ptr<FrmAlert> loaded = LoadHidden<FrmAlert>();
  const FrmAlert& d = *loaded;
  BeginDialogSheet(rPrinter, d);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
    LabelRow(rPrinter, 10, d.Label1[size_t(i)], 45, ControlText(d.Combo1[size_t(i)]));
  PrintRow(rPrinter, {{10, ControlText(d.Frame1)}});
  LabelRow(rPrinter, 15, d.Check1, 50, SwitchText(CheckValue(d.Check1)));
  for (int i : {0, 1}) LabelRow(rPrinter, 15, d.Label2[size_t(i)], 50, ControlText(d.Combo2[size_t(i)]));
  EndDialogSheet(rPrinter);
}

}  // namespace tq
