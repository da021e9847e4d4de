// The 5-Tone dialog's code grid: the four in-cell editors (code, standard, tone time, name)
// that open over the current cell, their commit into the edit copy, their keys (Enter moves
// on, Escape drops the edit), the reset of a special call and what a scroll does to an open
// editor.
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/radio_data.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/flex_grid.h"
#include "core/ui/input_filter.h"
#include "core/ui/value_setters.h"
#include "five_tone/code_rules.h"
#include "five_tone/tone_standards.h"
#include "five_tone/ui/frm_5tone.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

constexpr const char* kResetQuestion = "Reset Special Call of this channel,OK or Not?";

}  // namespace

void Frm5Tone::ConnectGridHandlers() {
  FlexGrid* grid = MSHFlexGrid1;
  connect(grid, &FlexGrid::Click, this, [this] { MSHFlexGrid1_Click(); });
  connect(grid, &FlexGrid::DblClick, this, [this] { MSHFlexGrid1_DblClick(); });
  connect(grid, &FlexGrid::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
  connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSHFlexGrid1_Scroll(); });
  connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSHFlexGrid1_Scroll(); });
  OnComboClick(Combo2, [this] { Combo2_Click(); });

  InputRules code;
  code.accept = kHexDigitChars;
  code.upperCase = true;
  code.enter = EnterKey::kToHandler;
  code.keyPress = [this](int& rKeyAscii) { Text3_KeyPress(rKeyAscii); };
  InstallInputFilter(Text3, code);
  HookRightClick(Text3);

  InputRules name;
  name.refuse = kNameRefusedChars;
  name.enter = EnterKey::kToHandler;
  name.keyPress = [this](int& rKeyAscii) { Text6_KeyPress(rKeyAscii); };
  InstallInputFilter(Text6, name);

  InputRules list;
  list.enter = EnterKey::kToHandler;
  list.selectAllOnFocus = false;
  list.keyPress = [this](int& rKeyAscii) { Combo2_KeyPress(rKeyAscii); };
  InstallInputFilter(Combo2, list);
  list.keyPress = [this](int& rKeyAscii) { Combo3_KeyPress(rKeyAscii); };
  InstallInputFilter(Combo3, list);
}

// --- Entering a cell --------------------------------------------------------------------------

void Frm5Tone::MSHFlexGrid1_EnterCell() {
  if (!FormLoaded) return;
  FlexGrid* grid = MSHFlexGrid1;
  const int row = grid->Row();
  const int col = grid->Col();
  if (row == CurTone5Row && col == CurTone5Col) return;
  const bool specialCall = !grid->TextMatrix(row, kColKind).isEmpty();
  // A special call is composed by the special-call dialog, never typed.
  if (col == kColCode && specialCall) return;
  SaveGridCell(CurTone5Row, CurTone5Col);
  // A row takes a standard, tone time or name only once it has a code (or is a PTT ID).
  if (col > kColCode && grid->TextMatrix(row, kColCode).isEmpty() && grid->TextMatrix(row, kColKind) != "PTTID")
    return;
  OpenCellEditor(row, col);
}

void Frm5Tone::OpenCellEditor(int rRow, int rCol) {
  FlexGrid* grid = MSHFlexGrid1;
  CurTone5Row = rRow;
  CurTone5Col = rCol;
  HideCellEditors({Text3, Combo2, Combo3, Text6});
  const QString cell = grid->TextMatrix(rRow, rCol);
  QWidget* editor = nullptr;
  switch (rCol) {
    case kColCode:
      SetText(Text3, RecordBytes(cell));
      editor = Text3;
      break;
    case kColStandard: {
      const auto kept = mKeptCells.find({rRow, kColToneTime});
      mToneTimeBefore = {grid->TextMatrix(rRow, kColToneTime), gSignalEdit.FiveTone.Codes[size_t(rRow)].ToneTime,
                         kept != mKeptCells.end() ? std::optional<int>(kept->second) : std::nullopt};
      // An empty cell counts as choosing the first standard; a filled one only shows its
      // standard, so opening the editor never changes the row's tone time.
      if (cell.isEmpty()) {
        SetComboIndex(Combo2, 0);
      } else {
        mOpeningStandard = true;
        SelectComboText(Combo2, cell.toStdString());
        mOpeningStandard = false;
      }
      editor = Combo2;
      break;
    }
    case kColToneTime:
      SelectComboText(Combo3, cell.toStdString());
      editor = Combo3;
      break;
    case kColName:
      SetText(Text6, RecordBytes(cell));
      editor = Text6;
      break;
    default:
      return;  // the fixed columns open nothing
  }
  // The editors are children of the grid's viewport: they lie over the cell itself.
  const QRect rect = grid->CellRect(rRow, rCol).translated(-grid->viewport()->pos());
  const bool textBox = editor == Text3 || editor == Text6;
  editor->setGeometry(rect.left(), rect.top(), rect.width(), textBox ? rect.height() : editor->sizeHint().height());
  editor->show();
  editor->raise();
  editor->setFocus();
  if (auto* box = qobject_cast<QLineEdit*>(editor)) box->selectAll();
}

void Frm5Tone::MoveToCell(int rRow, int rCol) {
  FlexGrid* grid = MSHFlexGrid1;
  const int row = rRow >= kGridRows ? 1 : rRow;
  grid->scrollTo(grid->model()->index(row - 1, rCol - 1));
  grid->SetCurrentCell(row, rCol);
  MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Click() {
  if (FormLoaded) MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_DblClick() {
  if (!FormLoaded) return;
  FlexGrid* grid = MSHFlexGrid1;
  const int row = grid->Row();
  if (grid->Col() != kColCode || grid->TextMatrix(row, kColKind).isEmpty()) {
    MSHFlexGrid1_EnterCell();
    return;
  }
  if (MsgBox(kResetQuestion, kMsgOkCancel) != kAnswerOk) return;
  FiveToneCode& code = gSignalEdit.FiveTone.Codes[size_t(row)];
  code.CodeLength = 0;
  code.Code.SetBlank();  // Empty follows when the empty code is committed
  grid->SetTextMatrix(row, kColKind, "");
  grid->SetTextMatrix(row, kColCode, "");
  ForgetOpenCodeCell(row);
  MSHFlexGrid1_EnterCell();
}

// A scroll commits the open cell and hides the code and list editors; the open cell stays the
// same. The name editor stays open: as a child of the viewport it moves with its own cell, so
// it never lies over another row's name.
void Frm5Tone::MSHFlexGrid1_Scroll() {
  if (!FormLoaded) return;
  SaveGridCell(CurTone5Row, CurTone5Col);
  HideCellEditors({Text3, Combo2, Combo3});
}

// An editor hidden while it has the focus would hand it on to the next control (the
// special-call button, which the next Enter would press): the grid takes it, as after a click.
void Frm5Tone::HideCellEditors(std::initializer_list<QWidget*> rEditors) {
  for (QWidget* editor : rEditors)
    if (editor->hasFocus()) MSHFlexGrid1->setFocus();
  for (QWidget* editor : rEditors) editor->hide();
}

void Frm5Tone::CancelCellEdit() {
  const int row = CurTone5Row;
  if (row >= 1 && row < kGridRows && CurTone5Col == kColStandard) {
    gSignalEdit.FiveTone.Codes[size_t(row)].ToneTime = mToneTimeBefore.stored;
    MSHFlexGrid1->SetTextMatrix(row, kColToneTime, mToneTimeBefore.cell);
    if (mToneTimeBefore.kept) mKeptCells[{row, kColToneTime}] = *mToneTimeBefore.kept;
    else ForgetKeptCell(row, kColToneTime);
  }
  HideCellEditors({Text3, Combo2, Combo3, Text6});
  CurTone5Row = 0;
  CurTone5Col = 0;
}

bool Frm5Tone::EscapeClosesEditor(int& rKeyAscii) {
  if (rKeyAscii != kKeyAsciiEscape) return false;
  rKeyAscii = 0;
  CancelCellEdit();
  return true;
}

void Frm5Tone::ForgetOpenCodeCell(int rRow) {
  if (rRow < 1 || CurTone5Row != rRow || CurTone5Col != kColCode) return;
  HideCellEditors({Text3});
  CurTone5Row = 0;
}

// --- Committing a cell ------------------------------------------------------------------------

void Frm5Tone::SaveGridCell(int rRow, int rCol) {
  if (rRow < 1 || rRow >= kGridRows || rCol < kColCode || rCol >= kGridCols) return;
  FlexGrid* grid = MSHFlexGrid1;
  FiveToneCode& code = gSignalEdit.FiveTone.Codes[size_t(rRow)];
  QString shown;
  switch (rCol) {
    case kColCode: {
      const std::string stored = FormatFiveToneCode(TextOf(Text3), TextOf(Text2));
      code.Code.Set(stored);
      code.CodeLength = uint8_t(stored.size());
      code.Empty = stored.empty() ? 1 : 0;  // standard, tone time and name stay
      shown = RecordText(stored);
      break;
    }
    case kColStandard: {
      code.Standard = uint8_t(std::max(0, Combo2->currentIndex()));
      ForgetKeptCell(rRow, kColStandard);
      if (grid->TextMatrix(rRow, kColToneTime).isEmpty())
        grid->SetTextMatrix(rRow, kColToneTime, QString::number(kDefaultToneTime));
      code.ToneTime = uint8_t(grid->TextMatrix(rRow, kColToneTime).toInt());
      shown = Combo2->currentText();
      break;
    }
    case kColToneTime: {
      int toneTime = kDefaultToneTime;
      GetComboNumber(Combo3, toneTime, 0);
      code.ToneTime = uint8_t(toneTime);
      ForgetKeptCell(rRow, kColToneTime);
      shown = QString::number(toneTime);
      break;
    }
    case kColName: {
      const std::string name = TrimNullStr(TextOf(Text6));
      code.Name.Set(name);
      shown = RecordText(name);
      break;
    }
  }
  grid->SetTextMatrix(rRow, rCol, shown);
}

// --- Choosing a standard and the editors' keys -------------------------------------------------

// Choosing a standard shows its tone table and gives the open row the standard's default tone
// time at once; the standard itself is stored when its cell is committed.
void Frm5Tone::Combo2_Click() {
  if (mOpeningStandard || CurTone5Row < 1) return;
  const std::string name = Combo2->currentText().toStdString();
  ShowStandardTable(Combo2->currentText());
  const int toneTime = DefaultToneTimeOf(name);
  gSignalEdit.FiveTone.Codes[size_t(CurTone5Row)].ToneTime = uint8_t(toneTime);
  MSHFlexGrid1->SetTextMatrix(CurTone5Row, kColToneTime, QString::number(toneTime));
  ForgetKeptCell(CurTone5Row, kColToneTime);
}

// Enter with a code goes on to the row's standard; with an empty box one row down.
void Frm5Tone::Text3_KeyPress(int& rKeyAscii) {
  if (EscapeClosesEditor(rKeyAscii)) return;
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  const int row = MSHFlexGrid1->Row();
  if (!Text3->text().isEmpty()) MoveToCell(row, MSHFlexGrid1->Col() + 1);
  else MoveToCell(row + 1, MSHFlexGrid1->Col());
}

// Enter in the name commits it and goes to the fixed column of the next row: no editor stays
// open, and the grid keeps the keys.
void Frm5Tone::Text6_KeyPress(int& rKeyAscii) {
  if (EscapeClosesEditor(rKeyAscii)) return;
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  MoveToCell(MSHFlexGrid1->Row() + 1, kColKind);
}

void Frm5Tone::Combo2_KeyPress(int& rKeyAscii) {
  if (EscapeClosesEditor(rKeyAscii)) return;
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  MoveToCell(MSHFlexGrid1->Row(), MSHFlexGrid1->Col() + 1);
}

// Enter in the tone time goes back to the code column, then one row down.
void Frm5Tone::Combo3_KeyPress(int& rKeyAscii) {
  if (EscapeClosesEditor(rKeyAscii)) return;
  if (rKeyAscii != kKeyAsciiEnter) return;
  rKeyAscii = 0;
  const int row = MSHFlexGrid1->Row();
  MoveToCell(row, kColCode);
  MoveToCell(row + 1, kColCode);
}

}  // namespace tq
