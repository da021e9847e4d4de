#pragma once
// A grid of texts addressed as the main window addresses it: rows and columns counted from
// 0, row 0 the title row and column 0 the label column (both fixed, drawn as headers), every
// cell a text with its own text and back colour, also through the flat index
// row * Cols() + column. Widths and heights are in twips. A grid may fix more columns after
// the label column (FixedCols).
//
// The grid only shows what the code writes: Qt's own editing, keyboard search, copy to the
// clipboard, sorting, dragging and resizing by the user are all off.
#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <vector>

class QAbstractButton;

namespace tq {

class FlexGridModel;

class FlexGrid : public QTableView {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* rParent = nullptr);

  int Rows() const;
  int Cols() const;
  // Growing or shrinking keeps the texts and colours of the rows and columns that stay.
  void SetRows(int rRows);
  void SetCols(int rCols);

  QString TextMatrix(int rRow, int rCol) const;
  void SetTextMatrix(int rRow, int rCol, const QString& rText);
  QString TextArray(int rIndex) const;
  void SetTextArray(int rIndex, const QString& rText);
  // Empties every cell, titles and labels included; sizes and colours stay.
  void ClearTexts();

  void SetCellForeColor(int rRow, int rCol, const QColor& rColor);
  void SetCellBackColor(int rRow, int rCol, const QColor& rColor);
  QColor CellForeColor(int rRow, int rCol) const;
  QColor CellBackColor(int rRow, int rCol) const;

  // Column widths and row heights in twips; a width of 0 hides the column.
  void SetColWidth(int rCol, int rTwips);
  int ColWidth(int rCol) const;
  void SetRowHeight(int rRow, int rTwips);
  int RowHeight(int rRow) const;

  // The number of fixed columns, the label column included (1 unless set). The fixed columns
  // after the label column are drawn as the labels are, with a separator between each two;
  // a click or the keys never make one of their cells current, and a click or double click
  // on them raises no Click or DblClick. The code may still move the current cell there.
  void SetFixedCols(int rCols);
  int FixedCols() const;

  // Drawing off while many cells change; switching it on draws the grid once.
  void SetRedraw(bool rOn);
  bool Redraw() const { return mRedraw; }

  // The current cell (a data cell, row and column from 1).
  int Row() const;
  int Col() const;
  // Moves the current cell without scrolling the grid; raises no events of the code's own.
  // The highlight moves with it, so the arrow keys go on from the cell the user sees.
  void SetCurrentCell(int rRow, int rCol);

  // Position of a data cell inside the grid widget, in pixels (for overlay editors).
  QRect CellRect(int rRow, int rCol) const;

  void keyboardSearch(const QString&) override {}

 signals:
  void Click();
  void DblClick();
  void EnterCell();
  void KeyDown(int rKey, Qt::KeyboardModifiers rModifiers);
  void KeyPress(int rKeyAscii);

 protected:
  void keyPressEvent(QKeyEvent* rEvent) override;
  void mousePressEvent(QMouseEvent* rEvent) override;
  void mouseReleaseEvent(QMouseEvent* rEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* rEvent) override;
  void currentChanged(const QModelIndex& rCurrent, const QModelIndex& rPrevious) override;
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override;

 private:
  void ApplyColumnWidth(int rCol);
  bool IsFixedCell(const QModelIndex& rIndex) const;
  FlexGridModel* mModel;
  QAbstractButton* mCorner = nullptr;  // the table's corner button, painted as cell (0, 0)
  std::vector<int> mColTwips;  // -1: the grid's default width
  bool mRedraw = true;
  bool mMovingCurrent = false;
  bool mEndingDoubleClick = false;  // the next release ends a double click: no Click
  bool mPressOnFixed = false;       // the button went down on a fixed cell: no Click
};

}  // namespace tq
