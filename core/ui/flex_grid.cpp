#include "core/ui/flex_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "core/ui/twips.h"

namespace tq {

namespace {
constexpr int kDefaultColTwips = 1300;  // columns without a width of their own
}

// The cells of the grid: row 0 and column 0 are served as header data, the others as items.
class FlexGridModel : public QAbstractTableModel {
 public:
  struct Cell {
    QString text;
    QColor fore;  // invalid: the grid's own colour
    QColor back;
  };

  int mRows = 2;
  int mCols = 2;
  std::vector<Cell> mCells = std::vector<Cell>(4);
  bool mSignals = true;

  Cell& At(int rRow, int rCol) { return mCells[size_t(rRow) * mCols + rCol]; }
  const Cell& At(int rRow, int rCol) const { return mCells[size_t(rRow) * mCols + rCol]; }
  bool Valid(int rRow, int rCol) const { return rRow >= 0 && rRow < mRows && rCol >= 0 && rCol < mCols; }

  void Resize(int rRows, int rCols) {
    rRows = std::max(rRows, 1);
    rCols = std::max(rCols, 1);
    std::vector<Cell> cells(size_t(rRows) * rCols);
    for (int r = 0; r < std::min(rRows, mRows); ++r)
      for (int c = 0; c < std::min(rCols, mCols); ++c) cells[size_t(r) * rCols + c] = At(r, c);
    beginResetModel();
    mRows = rRows;
    mCols = rCols;
    mCells.swap(cells);
    endResetModel();
  }

  void Changed(int rRow, int rCol) {
    if (!mSignals) return;
    if (rRow == 0 && rCol == 0) return;
    if (rRow == 0) emit headerDataChanged(Qt::Horizontal, rCol - 1, rCol - 1);
    else if (rCol == 0) emit headerDataChanged(Qt::Vertical, rRow - 1, rRow - 1);
    else emit dataChanged(index(rRow - 1, rCol - 1), index(rRow - 1, rCol - 1));
  }

  void ChangedAll() {
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, mCols - 2));
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, mRows - 2));
    if (mRows > 1 && mCols > 1) emit dataChanged(index(0, 0), index(mRows - 2, mCols - 2));
  }

  int rowCount(const QModelIndex& rParent) const override { return rParent.isValid() ? 0 : mRows - 1; }
  int columnCount(const QModelIndex& rParent) const override { return rParent.isValid() ? 0 : mCols - 1; }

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

  Qt::ItemFlags flags(const QModelIndex& rIndex) const override {
    if (!rIndex.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
};

FlexGrid::FlexGrid(QWidget* rParent) : QTableView(rParent), mModel(new FlexGridModel) {
  mModel->setParent(this);
  setModel(mModel);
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
  mColTwips.assign(size_t(mModel->mCols), -1);
  SetColWidth(0, 800);
  for (int c = 1; c < mModel->mCols; ++c) ApplyColumnWidth(c);
}

int FlexGrid::Rows() const { return mModel->mRows; }
int FlexGrid::Cols() const { return mModel->mCols; }

void FlexGrid::SetRows(int rRows) {
  if (rRows == mModel->mRows) return;
  mModel->Resize(rRows, mModel->mCols);
}

void FlexGrid::SetCols(int rCols) {
  if (rCols == mModel->mCols) return;
  mModel->Resize(mModel->mRows, rCols);
  mColTwips.resize(size_t(mModel->mCols), -1);
  for (int c = 0; c < mModel->mCols; ++c) ApplyColumnWidth(c);
}

QString FlexGrid::TextMatrix(int rRow, int rCol) const {
  if (!mModel->Valid(rRow, rCol)) return QString();
  return mModel->At(rRow, rCol).text;
}

void FlexGrid::SetTextMatrix(int rRow, int rCol, const QString& rText) {
  if (!mModel->Valid(rRow, rCol)) return;
  FlexGridModel::Cell& cell = mModel->At(rRow, rCol);
  if (cell.text == rText) return;
  cell.text = rText;
  mModel->Changed(rRow, rCol);
  if (rRow == 0 && rCol == 0 && mCorner) mCorner->update();
}

QString FlexGrid::TextArray(int rIndex) const {
  if (rIndex < 0) return QString();
  return TextMatrix(rIndex / Cols(), rIndex % Cols());
}

void FlexGrid::SetTextArray(int rIndex, const QString& rText) {
  if (rIndex < 0) return;
  SetTextMatrix(rIndex / Cols(), rIndex % Cols(), rText);
}

void FlexGrid::ClearTexts() {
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
  if (rWatched != mCorner || rEvent->type() != QEvent::Paint) return QTableView::eventFilter(rWatched, rEvent);
  QPainter painter(mCorner);
  QStyleOptionHeader option;
  option.initFrom(mCorner);
  option.rect = mCorner->rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = mModel->At(0, 0).text;
  option.textAlignment = Qt::AlignCenter;
  const QColor fore = mModel->At(0, 0).fore;
  if (fore.isValid()) option.palette.setColor(QPalette::ButtonText, fore);
  mCorner->style()->drawControl(QStyle::CE_Header, &option, &painter, mCorner);
  return true;
}

void FlexGrid::SetColWidth(int rCol, int rTwips) {
  if (rCol < 0 || rCol >= Cols()) return;
  mColTwips[size_t(rCol)] = std::max(rTwips, 0);
  ApplyColumnWidth(rCol);
}

int FlexGrid::ColWidth(int rCol) const {
  if (rCol < 0 || rCol >= Cols()) return 0;
  int twips = mColTwips[size_t(rCol)];
  return twips < 0 ? kDefaultColTwips : twips;
}

void FlexGrid::ApplyColumnWidth(int rCol) {
  int pixels = TwipsToPixels(ColWidth(rCol));
  if (rCol == 0) {
    verticalHeader()->setFixedWidth(pixels);
    verticalHeader()->setVisible(pixels > 0);
    return;
  }
  setColumnHidden(rCol - 1, pixels == 0);
  if (pixels > 0) setColumnWidth(rCol - 1, pixels);
}

void FlexGrid::SetRowHeight(int rRow, int rTwips) {
  if (rRow < 0 || rRow >= Rows()) return;
  int pixels = std::max(TwipsToPixels(rTwips), 1);
  if (rRow == 0) horizontalHeader()->setFixedHeight(pixels);
  else setRowHeight(rRow - 1, pixels);
}

int FlexGrid::RowHeight(int rRow) const {
  if (rRow < 0 || rRow >= Rows()) return 0;
  int pixels = rRow == 0 ? horizontalHeader()->height() : rowHeight(rRow - 1);
  return int(PixelsToTwips(pixels));
}

void FlexGrid::SetRedraw(bool rOn) {
  if (rOn == mRedraw) return;
  mRedraw = rOn;
  mModel->mSignals = rOn;
  setUpdatesEnabled(rOn);
  if (rOn) mModel->ChangedAll();
}

int FlexGrid::Row() const {
  QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 1;
}

int FlexGrid::Col() const {
  QModelIndex current = currentIndex();
  return current.isValid() ? current.column() + 1 : 1;
}

void FlexGrid::SetCurrentCell(int rRow, int rCol) {
  if (rRow < 1 || rRow >= Rows() || rCol < 1 || rCol >= Cols()) return;
  bool scroll = hasAutoScroll();
  setAutoScroll(false);
  mMovingCurrent = true;
  selectionModel()->setCurrentIndex(mModel->index(rRow - 1, rCol - 1), QItemSelectionModel::NoUpdate);
  mMovingCurrent = false;
  setAutoScroll(scroll);
}

QRect FlexGrid::CellRect(int rRow, int rCol) const {
  if (rRow < 1 || rRow >= Rows() || rCol < 1 || rCol >= Cols()) return QRect();
  QRect rect = visualRect(mModel->index(rRow - 1, rCol - 1));
  return rect.translated(viewport()->pos());
}

void FlexGrid::keyPressEvent(QKeyEvent* rEvent) {
  emit KeyDown(rEvent->key(), rEvent->modifiers());
  // The grid copies nothing to the clipboard by itself.
  if (rEvent->matches(QKeySequence::Copy) || rEvent->matches(QKeySequence::Cut) ||
      rEvent->matches(QKeySequence::Paste)) {
    rEvent->accept();
    return;
  }
  if (rEvent->key() == Qt::Key_Return || rEvent->key() == Qt::Key_Enter) {
    emit KeyPress(13);
    rEvent->accept();
    return;
  }
  if (!rEvent->text().isEmpty() && rEvent->text().at(0).unicode() < 128 &&
      rEvent->text().at(0).unicode() >= 32)
    emit KeyPress(rEvent->text().at(0).unicode());
  QTableView::keyPressEvent(rEvent);
}

void FlexGrid::mousePressEvent(QMouseEvent* rEvent) {
  mEndingDoubleClick = false;  // its release may have gone to a dialog the double click opened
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
  emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* rEvent) {
  QTableView::mouseDoubleClickEvent(rEvent);
  if (rEvent->button() != Qt::LeftButton) return;
  mEndingDoubleClick = true;
  if (indexAt(rEvent->pos()).isValid()) emit DblClick();
}

void FlexGrid::currentChanged(const QModelIndex& rCurrent, const QModelIndex& rPrevious) {
  QTableView::currentChanged(rCurrent, rPrevious);
  if (!mMovingCurrent && rCurrent.isValid()) emit EnterCell();
}

}  // namespace tq
