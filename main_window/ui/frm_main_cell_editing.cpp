// Grid events of the main window. The channel grid's cells are edited in place by overlay
// editors; this file holds the events they start from and the commit point that every
// command runs first (SaveOldData).
#include <QLineEdit>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/grid_columns.h"
#include "core/radio_data.h"
#include "core/ui/value_setters.h"
#include "main_window/cell_commit.h"
#include "main_window/grid_state.h"
#include "main_window/row_clipboard.h"
#include "core/ui/flex_grid.h"
#include "main_window/ui/frm_main.h"

namespace tq {

void frmMain::ConnectGridEvents() {
  for (int i = 0; i < 3; ++i) {
    FlexGrid* grid = MSFlexGrid1[i];
    connect(grid, &FlexGrid::Click, this, [this, i] { MSFlexGrid1_Click(i); });
    connect(grid, &FlexGrid::DblClick, this, [this, i] { MSFlexGrid1_DblClick(i); });
    connect(grid, &FlexGrid::EnterCell, this, [this, i] { MSFlexGrid1_EnterCell(i); });
    connect(grid, &FlexGrid::KeyPress, this, [this, i](int rKey) { MSFlexGrid1_KeyPress(i, rKey); });
    connect(grid, &FlexGrid::KeyDown, this, [this, i](int rKey, Qt::KeyboardModifiers rModifiers) {
      int shift = (rModifiers & Qt::ShiftModifier ? 1 : 0) | (rModifiers & Qt::ControlModifier ? 2 : 0) |
                  (rModifiers & Qt::AltModifier ? 4 : 0);
      MSFlexGrid1_KeyDown(i, rKey, shift);
    });
  }
  BuildHyperFrame();
  ConnectCellEditors();
}

void frmMain::SaveOldData() {
  QWidget* open = OpenCellEditorWidget();
  if (!open) return;
  // An editor opened on another list than the one shown now is closed unwritten; a list wrote
  // its value when it was chosen and is only closed here.
  if (mEditListType == gEditType) {
    if (open == TextFreRx && gEditCol == kColumnRxFre) {
      CommitRxFreText(gEditRow, TextOf(TextFreRx));
      ReShowGrid(0, gEditRow, 0);
      RenumberChannelRefs();
    } else if ((open == TextFreTx && gEditCol == kColumnTxFre) || (open == TextName && gEditCol == kColumnName)) {
      std::string text = TextOf(static_cast<QLineEdit*>(open));
      CommitChannelColumn(gEditRow, text, gEditCol, 0);
      ReShowGrid(0, gEditRow, 0);
    }
  }
  open->hide();
}

void frmMain::MSFlexGrid1_Click(int rIndex) {
  if (ListRefreshing) return;
  MSFlexGrid1_EnterCell(rIndex);
}

void frmMain::MSFlexGrid1_DblClick(int rIndex) {
  if (rIndex != 0) return;
  FlexGrid* grid = MSFlexGrid1[0];
  int r = grid->Row();
  int c = grid->Col();
  if (r < 1 || c < 1) return;
  SaveOldData();
  gEditCol = c;
  gEditRow = r;
  OpenCellEditor(r, c);
}

void frmMain::MSFlexGrid1_EnterCell(int rIndex) {
  if (!WindowLoaded || ListBuilding || ListRefreshing) return;
  if (rIndex == 0) {
    // The receive-frequency box stays open when its own cell is entered again.
    FlexGrid* grid = MSFlexGrid1[0];
    if (grid->Row() == gEditRow && grid->Col() == kColumnRxFre && TextFreRx->isVisibleTo(this)) return;
    SaveOldData();
  } else if (rIndex == 2) {
    TVGrid_EnterCell();
  }
}

void frmMain::MSFlexGrid1_KeyPress(int rIndex, int rKeyAscii) {
  if (rIndex == 0 && rKeyAscii == 13) MSFlexGrid1_DblClick(0);
}

// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the channel of the current row. An editor may
// stay open meanwhile: what a cut or paste writes into its row is what Escape there goes back to.
void frmMain::MSFlexGrid1_KeyDown(int rIndex, int rKeyCode, int rShift) {
  if (rIndex != 0) return;
  int row = MSFlexGrid1[0]->Row();
  if (!RowClipboardKey(0, row, rKeyCode, rShift)) return;
  if (row == gEditRow && OpenCellEditorWidget()) KeepChannelBeforeEdit();
  ReShowGrid(0, row, 1);
}

}  // namespace tq
