// Grid events of the main window. The channel grid's cells are edited in place by overlay
// editors; this file holds the events they start from and the commit point that every
// command runs first (SaveOldData).
#include <QComboBox>
#include <QLineEdit>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "main_window/ui/flex_grid.h"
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
}

void frmMain::SaveOldData() {
  // The overlay editors of the channel grid: the one that is open is closed here. The lists
  // have written their choice already; the text boxes have nothing pending while no cell
  // editing opens them.
  for (QWidget* editor : std::initializer_list<QWidget*>{
           TextFreRx, TextFreTx, TextName, ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type,
           ComboDe_CTCSS, ComboDe_CDCSS, ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig,
           ComboGroup}) {
    if (editor->isVisibleTo(this)) {
      editor->hide();
      return;
    }
  }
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
}

void frmMain::MSFlexGrid1_EnterCell(int rIndex) {
  if (!WindowLoaded || ListBuilding || ListRefreshing) return;
  if (rIndex == 0) SaveOldData();
}

void frmMain::MSFlexGrid1_KeyPress(int rIndex, int rKeyAscii) {
  if (rIndex == 0 && rKeyAscii == 13) MSFlexGrid1_DblClick(0);
}

void frmMain::MSFlexGrid1_KeyDown(int, int, int) {}

}  // namespace tq
