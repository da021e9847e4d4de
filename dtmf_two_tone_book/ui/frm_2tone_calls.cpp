// The call list of the 2-Tone dialog: 24 calls in a grid, edited in place. Row n shows call
// n (its number n - 1 in column 0), column 1 the first tone, column 2 the second, column 3
// the name. Text1 edits the tone cells, Text3 the name cells; the text goes into the call
// when the cell is committed (another cell entered, Enter, a scroll, a click, or OK); Escape
// in an editor drops it.
#include <QLineEdit>

#include "core/radio_data.h"
#include "core/ui/dialog_help.h"
#include "core/ui/flex_grid.h"
#include "core/ui/input_filter.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "core/numbers.h"
#include "dtmf_two_tone_book/two_tone_rules.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"

namespace tq {
namespace {

constexpr int kCallCount = 24;
constexpr int kToneCol = 1;
constexpr int kSecondToneCol = 2;
constexpr int kNameCol = 3;
constexpr int kLastCol = 3;

int NextRow(int rRow) { return rRow >= kCallCount ? 1 : rRow + 1; }

}  // namespace

void Frm2Tone::InitTwoToneGrid() {
  FlexGrid* grid = MSHFlexGrid1;
  grid->SetRows(kCallCount + 1);
  grid->SetCols(4);
  grid->SetRowHeight(0, 500);
  grid->SetColWidth(0, 500);
  const int width = int(PixelsToTwips(grid->width()));
  for (int c = 1; c <= 3; ++c) grid->SetColWidth(c, int(RoundHalfEven((width - 800) / 3.0)));
  for (int r = 1; r <= kCallCount; ++r) grid->SetTextMatrix(r, 0, QString::number(r - 1));
  for (int c = 0; c < 4; ++c) grid->SetCellForeColor(0, c, QColor(0, 0, 155));
  for (int r = 1; r <= kCallCount; ++r) grid->SetCellForeColor(r, 0, QColor(0, 0, 255));
}

void Frm2Tone::ShowTwoToneCalls() {
  for (int n = 1; n <= kCallCount; ++n) {
    const TwoToneCall& call = gSignalEdit.TwoTone.Calls[size_t(n)];
    QString first, second, name;
    if (call.Free == 0 && WordValue(call.Code1) != 0) {
      first = QString::fromStdString(CallToneCellText(call.Freq1));
      if (WordValue(call.Code2) != 0) second = QString::fromStdString(CallToneCellText(call.Freq2));
      name = RecordText(call.Name.Str());
    }
    MSHFlexGrid1->SetTextMatrix(n, kToneCol, first);
    MSHFlexGrid1->SetTextMatrix(n, kSecondToneCol, second);
    MSHFlexGrid1->SetTextMatrix(n, kNameCol, name);
  }
}

void Frm2Tone::SaveTwoToneCell(int rRow, int rCol) {
  if (CurEditRow <= 0 || CurEditCol <= 0) return;
  if (rRow < 1 || rRow > kCallCount || rCol < 1 || rCol > kLastCol) return;
  TwoToneCall& call = gSignalEdit.TwoTone.Calls[size_t(rRow)];
  if (rCol == kNameCol) {
    MSHFlexGrid1->SetTextMatrix(rRow, rCol, RecordText(CommitCallName(call, TextOf(Text3))));
    return;
  }
  const std::string cell = CommitCallTone(call, rCol, TextOf(Text1));
  MSHFlexGrid1->SetTextMatrix(rRow, rCol, QString::fromStdString(cell));
  if (rCol == kToneCol && cell.empty()) {
    MSHFlexGrid1->SetTextMatrix(rRow, kSecondToneCol, QString());
    MSHFlexGrid1->SetTextMatrix(rRow, kNameCol, QString());
  }
}

void Frm2Tone::MSHFlexGrid1_EnterCell() {
  if (!FormLoaded) return;
  const int row = MSHFlexGrid1->Row();
  const int col = MSHFlexGrid1->Col();
  // A second tone or a name only for a row with a first tone, or right after one was typed.
  if ((col == kSecondToneCol || col == kNameCol) && MSHFlexGrid1->TextMatrix(row, kToneCol).isEmpty()) {
    const bool firstToneTyped = row == CurEditRow && CurEditCol == kToneCol && ReadsAsNumber(TextOf(Text1));
    if (!firstToneTyped) {
      MoveToCell(row, kToneCol);
      return;
    }
  }
  SaveTwoToneCell(CurEditRow, CurEditCol);
  CurEditRow = row;
  CurEditCol = col;
  Text1->hide();
  Text3->hide();
  QLineEdit* editor = col == kNameCol ? Text3 : Text1;
  if (editor == Text1) SetHelpContext(Text1, 3410 + col);
  SetText(editor, RecordBytes(MSHFlexGrid1->TextMatrix(row, col)));
  const QRect cell = MSHFlexGrid1->CellRect(row, col);
  editor->setGeometry(cell.translated(MSHFlexGrid1->pos()));
  editor->show();
  editor->raise();
  editor->setFocus();
  editor->selectAll();
}

void Frm2Tone::MSHFlexGrid1_Click() {
  if (FormLoaded) MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Scroll() {
  SaveTwoToneCell(CurEditRow, CurEditCol);
  Text1->hide();
  Text3->hide();
}

void Frm2Tone::MoveToCell(int rRow, int rCol) {
  MSHFlexGrid1->SetCurrentCell(rRow, rCol);
  MSHFlexGrid1_EnterCell();
}

void Frm2Tone::CloseCellEditor() {
  // A hidden editor with the focus would hand it on to the next control: the grid takes it.
  if (Text1->hasFocus() || Text3->hasFocus()) MSHFlexGrid1->setFocus();
  Text1->hide();
  Text3->hide();
  CurEditRow = 0;
  CurEditCol = 0;
}

void Frm2Tone::Text1_KeyPress(int& rKeyAscii) {
  if (rKeyAscii == kKeyAsciiEscape) {
    rKeyAscii = 0;
    CloseCellEditor();
    return;
  }
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  const int row = CurEditRow;
  const int col = CurEditCol;
  if (col == kToneCol && TextOf(Text1).empty()) {
    MoveToCell(NextRow(row), kToneCol);
    return;
  }
  if (col == kToneCol) SaveTwoToneCell(row, col);
  if (col < kLastCol) MoveToCell(row, col + 1);
  else MoveToCell(NextRow(row), kToneCol);
}

void Frm2Tone::Text3_KeyPress(int& rKeyAscii) {
  if (rKeyAscii == kKeyAsciiEscape) {
    rKeyAscii = 0;
    CloseCellEditor();
    return;
  }
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  const int next = NextRow(CurEditRow);
  MoveToCell(next, CurEditCol);
  MoveToCell(next, kToneCol);
}

}  // namespace tq
