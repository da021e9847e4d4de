#pragma once
// Acting on the main window as a user would: opening a cell's editor, typing into it through
// its key rules, choosing in a list, pressing keys on the grid.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "support/user_input.h"

namespace tq::test {

// A double click on cell (rRow, rCol) of the channel grid.
inline void OpenCell(frmMain& rWindow, int rRow, int rCol) {
  rWindow.MSFlexGrid1[0]->SetCurrentCell(rRow, rCol);
  rWindow.MSFlexGrid1_DblClick(0);
}

// A double click with the mouse on cell (rRow, rCol) of a shown channel grid, with the events
// the system sends: press, release, press, double click, release.
inline void MouseDoubleClickCell(frmMain& rWindow, int rRow, int rCol) {
  QWidget* viewport = rWindow.MSFlexGrid1[0]->viewport();
  const QPointF at = rWindow.MSFlexGrid1[0]->CellRect(rRow, rCol).center() - viewport->pos();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
}

// A letter key with rModifiers (Ctrl alone by default) on row rRow of the channel grid.
inline void GridKey(frmMain& rWindow, int rRow, char rLetter,
                    Qt::KeyboardModifiers rModifiers = Qt::ControlModifier) {
  rWindow.MSFlexGrid1[0]->SetCurrentCell(rRow, 1);
  QString text = rModifiers == Qt::ControlModifier ? QString(QChar(rLetter - 'A' + 1)) : QString();
  PressKey(rWindow.MSFlexGrid1[0], Qt::Key_A + (rLetter - 'A'), rModifiers, text);
}

// A cell of a grid, row and column from 1.
using GridCell = std::pair<int, int>;

// The cells a grid highlights (its selection), in row order.
inline std::vector<GridCell> HighlightedCells(const FlexGrid& rGrid) {
  std::vector<GridCell> cells;
  for (const QModelIndex& index : rGrid.selectionModel()->selectedIndexes())
    cells.emplace_back(index.row() + 1, index.column() + 1);
  std::sort(cells.begin(), cells.end());
  return cells;
}

// A click with the mouse on cell (rRow, rCol) of a shown grid; the grid takes the focus as
// from the user's click.
inline void MouseClickCell(FlexGrid& rGrid, int rRow, int rCol) {
  const QPoint at = rGrid.CellRect(rRow, rCol).center() - rGrid.viewport()->pos();
  QTest::mouseClick(rGrid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The overlay editor of the channel grid that is open, by name; "" for none.
inline std::string OpenEditorName(frmMain& rWindow) {
  for (QWidget* editor : std::initializer_list<QWidget*>{
           rWindow.TextFreRx, rWindow.TextFreTx, rWindow.TextName, rWindow.ComboStep, rWindow.ComboWN,
           rWindow.ComboPower, rWindow.ComboDe_CTC_Type, rWindow.ComboDe_CTCSS, rWindow.ComboDe_CDCSS,
           rWindow.ComboEn_CTC_Type, rWindow.ComboEn_CTCSS, rWindow.ComboEn_CDCSS, rWindow.ComboOptSig,
           rWindow.ComboGroup})
    if (editor->isVisibleTo(&rWindow)) return editor->objectName().toStdString();
  return "";
}

}  // namespace tq::test
