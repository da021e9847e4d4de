/*
 * Shows a grid of texts as a QTableView over a private table model that holds every cell, title
 * row and label column included, in one row-major vector. The model serves grid row 0 as the
 * horizontal header, column 0 as the vertical header, and the rest as items shifted by one, so
 * grid cell (r, c) is view index (r-1, c-1). Cell (0, 0) has no place in the model: an event
 * filter paints it on the view's corner button, and setters repaint that button themselves. A
 * delegate gives cells of the extra fixed columns the label column's look, and mColTwips keeps
 * each column's width in twips, pushed to the header or view by ApplyColumnWidth. SetRedraw
 * silences the model's change signals and resends them all at once when drawing returns.
 */
#include "core/ui/flex_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/ui/twips.h"

namespace tq {

namespace {

// ColWidth falls back to this while a column's entry in mColTwips is still -1.
constexpr int kDefaultColTwips = 1300;  // columns without a width of their own

// Draws a fixed cell as the style draws a header section: its face, and its text centred in
// the cell's own colours when it has them. The painter's state is kept: a style may leave a
// clip of its own behind.
void DrawFixedCell(QPainter* rPainter, const QWidget* rStyleWidget, const QRect& rRect,
                   const QString& rText, const QColor& rFore, const QColor& rBack,
                   Qt::Orientation rOrientation, QStyleOptionHeader::SectionPosition rPosition) {
  // initFrom takes palette, font and state from the style widget, so the cell matches that
  // widget's own header sections.
  QStyleOptionHeader option;
  option.initFrom(rStyleWidget);
  option.rect = rRect;
  option.orientation = rOrientation;
  option.position = rPosition;
  option.text = rText;
  option.textAlignment = Qt::AlignCenter;
  // An invalid colour leaves the widget's palette colour in place.
  if (rFore.isValid()) option.palette.setColor(QPalette::ButtonText, rFore);
  if (rBack.isValid()) {
    option.palette.setColor(QPalette::Button, rBack);
    option.palette.setColor(QPalette::Window, rBack);
  }
  rPainter->save();
  rStyleWidget->style()->drawControl(QStyle::CE_Header, &option, rPainter, rStyleWidget);
  rPainter->restore();
}

}  // namespace

// The cells of the grid: row 0 and column 0 are served as header data, the others as items.
class FlexGridModel : public QAbstractTableModel {
 public:
  struct Cell {
    QString text;
    QColor fore;  // invalid: the grid's own colour
    QColor back;
  };

  // The defaults describe a 2 x 2 grid, so mCells starts with 2 * 2 = 4 cells; mCells.size() stays
  // mRows * mCols.
  int mRows = 2;
  int mCols = 2;
  int mFixedCols = 1;
  std::vector<Cell> mCells = std::vector<Cell>(4);
  // When false, Changed emits nothing; SetRedraw keeps this in step with the grid's drawing.
  bool mSignals = true;

  // Row-major with no bounds check, so callers check Valid first; e.g. with mCols 5, cell (2, 3)
  // is element 2 * 5 + 3 = 13.
  Cell& At(int rRow, int rCol) { return mCells[size_t(rRow) * mCols + rCol]; }
  const Cell& At(int rRow, int rCol) const { return mCells[size_t(rRow) * mCols + rCol]; }
  bool Valid(int rRow, int rCol) const { return rRow >= 0 && rRow < mRows && rCol >= 0 && rCol < mCols; }

  // Sizes below 1 become 1, so the title row and the label column always exist. Only the overlap
  // is copied: going from 3 x 4 to 2 x 5 keeps rows 0-1 and columns 0-3, and column 4 starts
  // empty.
  void Resize(int rRows, int rCols) {
    rRows = std::max(rRows, 1);
    rCols = std::max(rCols, 1);
    std::vector<Cell> cells(size_t(rRows) * rCols);
    for (int r = 0; r < std::min(rRows, mRows); ++r)
      for (int c = 0; c < std::min(rCols, mCols); ++c) cells[size_t(r) * rCols + c] = At(r, c);
    beginResetModel();
    mRows = rRows;
    mCols = rCols;
    // The fixed columns shrink with the grid, so mFixedCols never exceeds mCols.
    mFixedCols = std::min(mFixedCols, rCols);
    mCells.swap(cells);
    endResetModel();
  }

  // Maps a grid cell to what the view knows: (0, 4) becomes horizontal section 3, (2, 0) vertical
  // section 1, (2, 4) item (1, 3). Cell (0, 0) is only the corner button, so nothing is emitted
  // for it.
  void Changed(int rRow, int rCol) {
    if (!mSignals) return;
    if (rRow == 0 && rCol == 0) return;
    if (rRow == 0) emit headerDataChanged(Qt::Horizontal, rCol - 1, rCol - 1);
    else if (rCol == 0) emit headerDataChanged(Qt::Vertical, rRow - 1, rRow - 1);
    else emit dataChanged(index(rRow - 1, rCol - 1), index(rRow - 1, rCol - 1));
  }

  // Refreshes every header section and, when there are data cells, every item; used after bulk
  // changes.
  void ChangedAll() {
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, mCols - 2));
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, mRows - 2));
    if (mRows > 1 && mCols > 1) emit dataChanged(index(0, 0), index(mRows - 2, mCols - 2));
  }

  // One row fewer than the grid, since row 0 is the horizontal header; a table has no children, so
  // a valid parent gets 0.
  int rowCount(const QModelIndex& rParent) const override { return rParent.isValid() ? 0 : mRows - 1; }
  int columnCount(const QModelIndex& rParent) const override { return rParent.isValid() ? 0 : mCols - 1; }

  // Shared by items and header sections; an unset colour yields an empty QVariant, so the view or
  // header paints with its own palette.
  QVariant CellData(const Cell& rCell, int rRole) const {
    switch (rRole) {
      case Qt::DisplayRole: return rCell.text;
      case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
      case Qt::ForegroundRole: return rCell.fore.isValid() ? QVariant(rCell.fore) : QVariant();
      case Qt::BackgroundRole: return rCell.back.isValid() ? QVariant(rCell.back) : QVariant();
      default: return QVariant();
    }
  }

  QVariant data(const QModelIndex& rIndex, int rRole) const override {
    if (!rIndex.isValid()) return QVariant();
    // Shifts back to grid coordinates: view (0, 0) is grid cell (1, 1).
    return CellData(At(rIndex.row() + 1, rIndex.column() + 1), rRole);
  }

  QVariant headerData(int rSection, Qt::Orientation rOrientation, int rRole) const override {
    if (rOrientation == Qt::Horizontal) {
      if (rSection + 1 >= mCols) return QVariant();
      return CellData(At(0, rSection + 1), rRole);
    }
    if (rSection + 1 >= mRows) return QVariant();
    return CellData(At(rSection + 1, 0), rRole);
  }

  // A cell of a fixed column is neither enabled nor selectable: the view never makes it
  // current by a click or the keys.
  Qt::ItemFlags flags(const QModelIndex& rIndex) const override {
    // column() + 1 is the grid column. With mFixedCols 1 every item is enabled; with 3, view
    // columns 0 and 1 (grid columns 1 and 2) get no flags.
    if (!rIndex.isValid() || rIndex.column() + 1 < mFixedCols) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
};

// Draws the cells of the fixed columns after the label column as the label column's own
// sections, with a separator on their left as between the other fixed cells; every other
// cell as the view's own delegate would.
class FlexGridDelegate : public QStyledItemDelegate {
 public:
  explicit FlexGridDelegate(QTableView* rGrid) : QStyledItemDelegate(rGrid), mGrid(rGrid) {}

  void paint(QPainter* rPainter, const QStyleOptionViewItem& rOption, const QModelIndex& rIndex) const override {
    // Only cells the model leaves disabled, those of the fixed columns, take the header look
    // below.
    if (rIndex.flags() & Qt::ItemIsEnabled) {
      QStyledItemDelegate::paint(rPainter, rOption, rIndex);
      return;
    }
    // The vertical header is the style widget, so the cell takes the label column's palette and
    // font.
    const QWidget* labels = mGrid->verticalHeader();
    DrawFixedCell(rPainter, labels, rOption.rect, rIndex.data(Qt::DisplayRole).toString(),
                  rIndex.data(Qt::ForegroundRole).value<QColor>(), rIndex.data(Qt::BackgroundRole).value<QColor>(),
                  Qt::Vertical, QStyleOptionHeader::Middle);
    // The separator takes the style's grid-line colour, so it matches the lines between the other
    // cells.
    const QColor line(mGrid->style()->styleHint(QStyle::SH_Table_GridLineColor, &rOption, mGrid));
    rPainter->save();
    rPainter->setPen(line);
    rPainter->drawLine(rOption.rect.topLeft(), rOption.rect.bottomLeft());
    rPainter->restore();
  }

 private:
  QTableView* mGrid;
};

// The model is created without a parent and then given the grid, so it is deleted with the grid.
FlexGrid::FlexGrid(QWidget* rParent) : QTableView(rParent), mModel(new FlexGridModel) {
  mModel->setParent(this);
  setModel(mModel);
  setItemDelegate(new FlexGridDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSortingEnabled(false);
  setDragEnabled(false);
  setAcceptDrops(false);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Both headers get the same rules; a minimum section size of 1 lets small twip sizes through
  // instead of raising them to the style's minimum.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setMinimumSectionSize(1);
  }
  verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
  // The corner over the row numbers is cell (0, 0): it shows that cell's text and colour.
  mCorner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (mCorner) mCorner->installEventFilter(this);
  // Every column starts on the default width (-1) before column 0 gets 800 twips of its own.
  mColTwips.assign(size_t(mModel->mCols), -1);
  SetColWidth(0, 800);
  // Column 0 was applied by SetColWidth; the others are applied here.
  for (int c = 1; c < mModel->mCols; ++c) ApplyColumnWidth(c);
}

int FlexGrid::Rows() const { return mModel->mRows; }
int FlexGrid::Cols() const { return mModel->mCols; }

void FlexGrid::SetRows(int rRows) {
  // Setting the same count returns early and so avoids a model reset.
  if (rRows == mModel->mRows) return;
  mModel->Resize(rRows, mModel->mCols);
}

void FlexGrid::SetCols(int rCols) {
  if (rCols == mModel->mCols) return;
  mModel->Resize(mModel->mRows, rCols);
  // mColTwips follows the model's new column count; new columns get -1, the default.
  mColTwips.resize(size_t(mModel->mCols), -1);
  // Every width is pushed again, since the model reset rebuilds the view's columns.
  for (int c = 0; c < mModel->mCols; ++c) ApplyColumnWidth(c);
}

void FlexGrid::SetFixedCols(int rCols) {
  // The label column is always fixed, so with 5 columns a value of 0 becomes 1 and a value of 9
  // becomes 5.
  rCols = std::clamp(rCols, 1, Cols());
  if (rCols == mModel->mFixedCols) return;
  mModel->mFixedCols = rCols;
  // The corner's section position depends on mFixedCols.
  if (mCorner) mCorner->update();
  // Flags changed but no text did, so every item is declared changed and the delegate repaints
  // each with its new look.
  if (mModel->mRows > 1 && mModel->mCols > 1)
    emit mModel->dataChanged(mModel->index(0, 0), mModel->index(mModel->mRows - 2, mModel->mCols - 2));
}

int FlexGrid::FixedCols() const { return mModel->mFixedCols; }

// Fixed means a valid index the model leaves without ItemIsEnabled.
bool FlexGrid::IsFixedCell(const QModelIndex& rIndex) const {
  return rIndex.isValid() && !(mModel->flags(rIndex) & Qt::ItemIsEnabled);
}

QString FlexGrid::TextMatrix(int rRow, int rCol) const {
  if (!mModel->Valid(rRow, rCol)) return QString();
  return mModel->At(rRow, rCol).text;
}

void FlexGrid::SetTextMatrix(int rRow, int rCol, const QString& rText) {
  if (!mModel->Valid(rRow, rCol)) return;
  FlexGridModel::Cell& cell = mModel->At(rRow, rCol);
  // An unchanged text returns early and emits nothing.
  if (cell.text == rText) return;
  cell.text = rText;
  mModel->Changed(rRow, rCol);
  // The corner is not in the model, so Changed cannot repaint it.
  if (rRow == 0 && rCol == 0 && mCorner) mCorner->update();
}

QString FlexGrid::TextArray(int rIndex) const {
  if (rIndex < 0) return QString();
  // Flat row-major index: with Cols() 3, index 7 is row 2, column 1; an index past the last cell
  // fails Valid and gives an empty string.
  return TextMatrix(rIndex / Cols(), rIndex % Cols());
}

void FlexGrid::SetTextArray(int rIndex, const QString& rText) {
  if (rIndex < 0) return;
  SetTextMatrix(rIndex / Cols(), rIndex % Cols(), rText);
}

void FlexGrid::ClearTexts() {
  // Only texts are cleared. With drawing off, SetRedraw(true) later sends the refresh instead.
  for (FlexGridModel::Cell& cell : mModel->mCells) cell.text.clear();
  if (mRedraw) mModel->ChangedAll();
}

void FlexGrid::SetCellForeColor(int rRow, int rCol, const QColor& rColor) {
  if (!mModel->Valid(rRow, rCol)) return;
  mModel->At(rRow, rCol).fore = rColor;
  mModel->Changed(rRow, rCol);
  if (rRow == 0 && rCol == 0 && mCorner) mCorner->update();
}

void FlexGrid::SetCellBackColor(int rRow, int rCol, const QColor& rColor) {
  if (!mModel->Valid(rRow, rCol)) return;
  mModel->At(rRow, rCol).back = rColor;
  mModel->Changed(rRow, rCol);
}

QColor FlexGrid::CellForeColor(int rRow, int rCol) const {
  return mModel->Valid(rRow, rCol) ? mModel->At(rRow, rCol).fore : QColor();
}

QColor FlexGrid::CellBackColor(int rRow, int rCol) const {
  return mModel->Valid(rRow, rCol) ? mModel->At(rRow, rCol).back : QColor();
}

bool FlexGrid::eventFilter(QObject* rWatched, QEvent* rEvent) {
  // Only paint events of the corner are taken over; everything else goes the usual way.
  if (rWatched != mCorner || rEvent->type() != QEvent::Paint) return QTableView::eventFilter(rWatched, rEvent);
  QPainter painter(mCorner);
  const FlexGridModel::Cell& cell = mModel->At(0, 0);
  // Before further fixed columns the corner is the first of the title row's fixed cells,
  // with the separator the style draws after such a section.
  const auto position = mModel->mFixedCols > 1 ? QStyleOptionHeader::Beginning : QStyleOptionHeader::OnlyOneSection;
  // The corner is drawn from the cell's text and fore colour; its back colour is not used here.
  DrawFixedCell(&painter, mCorner, mCorner->rect(), cell.text, cell.fore, QColor(), Qt::Horizontal, position);
  // Returning true keeps the button from painting itself over this drawing.
  return true;
}

void FlexGrid::SetColWidth(int rCol, int rTwips) {
  if (rCol < 0 || rCol >= Cols()) return;
  // Negative widths become 0, which hides the column.
  mColTwips[size_t(rCol)] = std::max(rTwips, 0);
  ApplyColumnWidth(rCol);
}

int FlexGrid::ColWidth(int rCol) const {
  if (rCol < 0 || rCol >= Cols()) return 0;
  int twips = mColTwips[size_t(rCol)];
  // -1 means no width of its own, so kDefaultColTwips is returned.
  return twips < 0 ? kDefaultColTwips : twips;
}

void FlexGrid::ApplyColumnWidth(int rCol) {
  int pixels = TwipsToPixels(ColWidth(rCol));
  // Column 0 is the vertical header: a width of 0 hides the label column.
  if (rCol == 0) {
    verticalHeader()->setFixedWidth(pixels);
    verticalHeader()->setVisible(pixels > 0);
    return;
  }
  // Grid column rCol is view column rCol - 1; a zero width hides it, and the width is only set
  // while it shows.
  setColumnHidden(rCol - 1, pixels == 0);
  if (pixels > 0) setColumnWidth(rCol - 1, pixels);
}

void FlexGrid::SetRowHeight(int rRow, int rTwips) {
  if (rRow < 0 || rRow >= Rows()) return;
  // At least one pixel, so a height cannot hide a row; row 0 is the horizontal header's height.
  int pixels = std::max(TwipsToPixels(rTwips), 1);
  if (rRow == 0) horizontalHeader()->setFixedHeight(pixels);
  else setRowHeight(rRow - 1, pixels);
}

int FlexGrid::RowHeight(int rRow) const {
  if (rRow < 0 || rRow >= Rows()) return 0;
  // Read back from the widgets, so a height set in twips may come back changed by the conversion
  // to pixels and back.
  int pixels = rRow == 0 ? horizontalHeader()->height() : rowHeight(rRow - 1);
  return int(PixelsToTwips(pixels));
}

void FlexGrid::SetRedraw(bool rOn) {
  if (rOn == mRedraw) return;
  mRedraw = rOn;
  mModel->mSignals = rOn;
  setUpdatesEnabled(rOn);
  // Turning drawing back on refreshes every cell once, covering changes made while Changed was
  // silent.
  if (rOn) mModel->ChangedAll();
}

int FlexGrid::Row() const {
  QModelIndex current = currentIndex();
  // With no current cell this reports 1, the first data row (Col does the same).
  return current.isValid() ? current.row() + 1 : 1;
}

int FlexGrid::Col() const {
  QModelIndex current = currentIndex();
  return current.isValid() ? current.column() + 1 : 1;
}

void FlexGrid::SetCurrentCell(int rRow, int rCol) {
  // Only data cells, fixed-column cells included; the title row and label column are refused.
  if (rRow < 1 || rRow >= Rows() || rCol < 1 || rCol >= Cols()) return;
  bool scroll = hasAutoScroll();
  setAutoScroll(false);
  mMovingCurrent = true;
  // mMovingCurrent keeps currentChanged from raising EnterCell, and autoscroll is off so the view
  // does not scroll to the cell. ClearAndSelect moves the highlight along.
  selectionModel()->setCurrentIndex(mModel->index(rRow - 1, rCol - 1), QItemSelectionModel::ClearAndSelect);
  mMovingCurrent = false;
  setAutoScroll(scroll);
}

QRect FlexGrid::CellRect(int rRow, int rCol) const {
  if (rRow < 1 || rRow >= Rows() || rCol < 1 || rCol >= Cols()) return QRect();
  QRect rect = visualRect(mModel->index(rRow - 1, rCol - 1));
  // visualRect is in viewport coordinates; adding the viewport's offset gives grid-widget
  // coordinates.
  return rect.translated(viewport()->pos());
}

void FlexGrid::keyPressEvent(QKeyEvent* rEvent) {
  // KeyDown is raised for every key, including those swallowed below.
  emit KeyDown(rEvent->key(), rEvent->modifiers());
  // The grid copies nothing to the clipboard by itself.
  if (rEvent->matches(QKeySequence::Copy) || rEvent->matches(QKeySequence::Cut) ||
      rEvent->matches(QKeySequence::Paste)) {
    rEvent->accept();
    return;
  }
  if (rEvent->key() == Qt::Key_Return || rEvent->key() == Qt::Key_Enter) {
    // Return and Enter raise KeyPress(13) and never reach the view's own handling.
    emit KeyPress(13);
    rEvent->accept();
    return;
  }
  // Only printable ASCII (32-127) raises KeyPress, e.g. 'a' gives 97; the key still goes on to the
  // view so arrows keep moving.
  if (!rEvent->text().isEmpty() && rEvent->text().at(0).unicode() < 128 &&
      rEvent->text().at(0).unicode() >= 32)
    emit KeyPress(rEvent->text().at(0).unicode());
  QTableView::keyPressEvent(rEvent);
}

void FlexGrid::mousePressEvent(QMouseEvent* rEvent) {
  mEndingDoubleClick = false;  // its release may have gone to a dialog the double click opened
  // Recorded before the view handles the press, since the release needs to know where the button
  // went down.
  mPressOnFixed = IsFixedCell(indexAt(rEvent->position().toPoint()));
  QTableView::mousePressEvent(rEvent);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* rEvent) {
  QTableView::mouseReleaseEvent(rEvent);
  if (rEvent->button() != Qt::LeftButton) return;
  // A double click raises DblClick alone; a Click on its release would commit and close the
  // editor the double click just opened.
  if (mEndingDoubleClick) {
    mEndingDoubleClick = false;
    return;
  }
  if (mPressOnFixed) return;  // a fixed cell is no cell to act on
  emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* rEvent) {
  QTableView::mouseDoubleClickEvent(rEvent);
  if (rEvent->button() != Qt::LeftButton) return;
  // Makes the following release skip Click.
  mEndingDoubleClick = true;
  const QModelIndex index = indexAt(rEvent->position().toPoint());
  // DblClick only for a data cell outside the fixed columns.
  if (index.isValid() && !IsFixedCell(index)) emit DblClick();
}

void FlexGrid::currentChanged(const QModelIndex& rCurrent, const QModelIndex& rPrevious) {
  QTableView::currentChanged(rCurrent, rPrevious);
  // EnterCell only for moves that SetCurrentCell did not make.
  if (!mMovingCurrent && rCurrent.isValid()) emit EnterCell();
}

}  // namespace tq
