// The 5-Tone section: the settings, own ID and side tone as the 5-Tone dialog (loaded hidden)
// shows them; the 16 info codes and the code list from a copy of the live record, named with
// the dialog's lists; the code list runs on over further sheets.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "five_tone/ui/five_tone_texts.h"
#include "five_tone/ui/frm_5tone.h"
#include "printing/five_tone_print.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/dialog_sections.h"

namespace tq {

namespace {

void CodeListHead(Printer& rPrinter, const FlexGrid& rGrid) {
  PrintRow(rPrinter, {{10, rGrid.TextArray(0).toStdString()}, {15, rGrid.TextArray(2).toStdString()},
                      {55, rGrid.TextArray(3).toStdString()}, {70, rGrid.TextArray(4).toStdString()},
                      {92, rGrid.TextArray(5).toStdString()}});
}

}  // namespace

void Prt_5Tone(Printer& rPrinter) {
  const std::unique_ptr<Frm5Tone> loaded = LoadHidden<Frm5Tone>();
  const Frm5Tone& d = *loaded;
  const FiveToneData data = gRadioData.Signal.FiveTone;  // the working copy
  const FlexGrid& grid = *d.MSHFlexGrid1;

  PrintPageHead(rPrinter);
  PrintSectionTitle(rPrinter, d.windowTitle().toStdString());
  PrintRow(rPrinter, {{10, ControlText(d.Label1[0])}, {35, ControlText(d.Text2)},
                      {55, ControlText(d.Label1[1])}, {75, ControlText(d.Combo1[1])}});
  for (size_t j : {2, 4, 6, 8})
    PrintRow(rPrinter, {{10, ControlText(d.Label1[j])}, {35, ControlText(d.Combo1[j])},
                        {55, ControlText(d.Label1[j + 1])}, {75, ControlText(d.Combo1[j + 1])}});
  PrintRow(rPrinter, {{10, ControlText(d.Check1)}, {35, SwitchText(CheckValue(d.Check1))}});

  // Info codes: all three response texts, also when the dialog's list holds only two.
  PrintRow(rPrinter, {{10, ControlText(d.Label3)}, {25, ControlText(d.Label4[0])},
                      {40, ControlText(d.Label4[1])}, {60, ControlText(d.Label4[2])},
                      {80, ControlText(d.Label4[3])}});
  const std::vector<std::string> functions = ListItems(d.Combo7[0]);
  std::vector<std::string> responses;
  for (int key : {60057, 60058, 60059}) responses.push_back(OptionText(key).toStdString());
  for (int i = 1; i <= 16; ++i) {
    const std::vector<std::string> cells = InfoCodeCells(data, i, functions, responses);
    PrintRow(rPrinter, {{10, cells[0]}, {25, cells[1]}, {40, cells[2]}, {60, cells[3]}, {80, cells[4]}});
  }

  // PTT IDs as the dialog's boxes show them.
  PrintRow(rPrinter, {{35, grid.TextArray(2).toStdString()}, {65, grid.TextArray(3).toStdString()},
                      {80, grid.TextArray(4).toStdString()}});
  for (size_t i : {0, 1})
    PrintRow(rPrinter, {{10, ControlText(d.Frame1[i])}, {35, ControlText(d.Text4[i])},
                        {65, ControlText(d.Combo4[i])}, {80, ControlText(d.Combo5[i])}});
  rPrinter.Print("\r\n");

  CodeListHead(rPrinter, grid);
  const std::vector<std::string> standards = ListItems(d.Combo2);
  const std::vector<int> codes = PrintedFiveToneCodes(data);
  const float limit = float(rPrinter.ScaleHeight()) - float(rPrinter.ScaleHeight()) * 5 / 100;
  for (size_t n = 0; n < codes.size(); ++n) {
    const std::vector<std::string> cells = CodeLineCells(data, codes[n], standards);
    PrintRow(rPrinter, {{10, cells[0]}, {15, cells[1]}, {55, cells[2]}, {70, cells[3]}, {92, cells[4]}});
    // The line that reaches the limit stays; a new sheet only when more codes follow.
    if (rPrinter.CurrentY >= limit && n + 1 < codes.size()) {
      PrintPage(rPrinter);
      rPrinter.NewPage();
      PrintPageHead(rPrinter);
      PrintSectionTitle(rPrinter, LangPick(gPrtTextItem6));
      rPrinter.Print("\r\n");
      CodeListHead(rPrinter, grid);
    }
  }
  PrintPage(rPrinter);
  rPrinter.NewPage();
}

}  // namespace tq
