#include "core/ui/tab_order.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

namespace tq {
namespace {

constexpr const char* kKeepProperty = "tqReadingTabOrder";
constexpr const char* kColumnsProperty = "tqReadDownColumns";
// Controls of one row (or column) may overlap by this much, or by half their own height
// (width) when that is less, and still stand in separate rows.
constexpr int kOverlapPixels = 8;
// Rows of a grid overlap by no more than this.
constexpr int kAlignedOverlapPixels = 2;

// A control that takes the focus itself: by Tab, or only by a click (a grid's in-cell
// editor), from where Tab goes on as from its place. A control whose focus goes to another
// (the box inside an editable list) is none; one whose focus goes to a control of its own (a
// tab control's strip) is a group holding that control.
bool TakesFocus(const QWidget* rWidget) {
  return rWidget->focusPolicy() != Qt::NoFocus && !rWidget->focusProxy();
}

// Whether a control that takes the focus lies inside rWidget (not in a window of its own,
// such as a list's drop-down).
bool HoldsFocusTakers(const QWidget* rWidget) {
  for (QObject* child : rWidget->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && (TakesFocus(widget) || HoldsFocusTakers(widget))) return true;
  }
  return false;
}

struct Part {
  QWidget* widget;
  QRect rect;
};
using Parts = std::vector<Part>;

// Splits the parts into rows (or columns) where no part reaches across the gap, top to bottom
// (left to right).
std::vector<Parts> Split(Parts rParts, bool rRows) {
  auto start = [rRows](const QRect& rRect) { return rRows ? rRect.top() : rRect.left(); };
  auto extent = [rRows](const QRect& rRect) { return rRows ? rRect.height() : rRect.width(); };
  std::stable_sort(rParts.begin(), rParts.end(),
                   [&](const Part& a, const Part& b) { return start(a.rect) < start(b.rect); });
  std::vector<Parts> runs;
  int end = INT_MIN;
  for (const Part& part : rParts) {
    const int overlap = std::min(extent(part.rect) / 2, kOverlapPixels);
    if (runs.empty() || start(part.rect) + overlap >= end) runs.emplace_back();
    runs.back().push_back(part);
    end = std::max(end, start(part.rect) + extent(part.rect));
  }
  return runs;
}

void SortForReading(Parts& rParts, bool rByColumns = false);

// Each run read in turn, as the whole is.
void ReadRuns(Parts& rParts, std::vector<Parts>& rRuns) {
  rParts.clear();
  for (Parts& run : rRuns) {
    SortForReading(run);
    rParts.insert(rParts.end(), run.begin(), run.end());
  }
}

Parts Joined(const std::vector<Parts>& rRuns) {
  Parts joined;
  for (const Parts& run : rRuns) joined.insert(joined.end(), run.begin(), run.end());
  return joined;
}

// Whether two parts of different columns, in different rows, still overlap in height: a
// button placed between two rows of a list beside it.
bool RowsCrossColumns(const std::vector<Parts>& rRows, const std::vector<Parts>& rColumns) {
  auto columnOf = [&](const QWidget* rWidget) {
    for (size_t c = 0; c < rColumns.size(); ++c)
      for (const Part& part : rColumns[c])
        if (part.widget == rWidget) return c;
    return rColumns.size();
  };
  for (size_t i = 0; i < rRows.size(); ++i)
    for (size_t j = i + 1; j < rRows.size(); ++j)
      for (const Part& a : rRows[i])
        for (const Part& b : rRows[j]) {
          const int overlap = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
          if (overlap > kAlignedOverlapPixels && columnOf(a.widget) != columnOf(b.widget)) return true;
        }
  return false;
}

// Whether the rows of parts standing in these columns line up across them: no row of a
// column joins rows of another (a frame as high as several rows of the lists beside it) and
// no part reaches into another row (a button between two rows of a list beside it).
bool RowsLineUp(const Parts& rParts, const std::vector<Parts>& rColumns) {
  const std::vector<Parts> rows = Split(rParts, true);
  size_t mostRows = 0;
  for (const Parts& column : rColumns) mostRows = std::max(mostRows, Split(column, true).size());
  return rows.size() >= mostRows && !RowsCrossColumns(rows, rColumns);
}

// A block of rows that stand in columns: neighbouring columns whose rows line up form a grid,
// read row by row; grids whose rows do not line up with each other (a column of lists beside
// a frame) are read one after the other.
void ReadBlock(Parts& rBlock) {
  std::vector<Parts> grids;
  std::vector<Parts> gridColumns;  // the columns of the last grid
  for (Parts& column : Split(rBlock, false)) {
    if (!grids.empty()) {
      Parts joined = Joined({grids.back(), column});
      gridColumns.push_back(column);
      if (RowsLineUp(joined, gridColumns)) {
        grids.back() = joined;
        continue;
      }
    }
    grids.push_back(column);
    gridColumns = {column};
  }
  std::vector<Parts> rows = grids.size() == 1 ? Split(rBlock, true) : std::vector<Parts>{};
  ReadRuns(rBlock, grids.size() == 1 ? rows : grids);
}

// Row by row from the top, each row from the left; rows that together stand in columns are
// read as one block (ReadBlock). Parts that no cut separates (they overlap) go by their top,
// then their left edge.
void SortForReading(Parts& rParts, bool rByColumns) {
  if (rParts.size() < 2) return;
  std::vector<Parts> rows = Split(rParts, true);
  std::vector<Parts> columns = Split(rParts, false);
  if (rows.size() == 1 && columns.size() == 1) {
    std::stable_sort(rParts.begin(), rParts.end(), [](const Part& a, const Part& b) {
      return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    return;
  }
  if ((rByColumns || rows.size() == 1) && columns.size() > 1) return ReadRuns(rParts, columns);
  auto rowsFromTo = [&](size_t rFirst, size_t rEnd) {
    return Joined(std::vector<Parts>(rows.begin() + long(rFirst), rows.begin() + long(rEnd)));
  };
  // The block from rFirst grows by the next row while the rows together still stand in columns.
  auto blockEnd = [&](size_t rFirst) {
    size_t end = rFirst + 1;
    while (end < rows.size() && Split(rowsFromTo(rFirst, end + 1), false).size() > 1) ++end;
    return end;
  };
  Parts read;
  for (size_t first = 0; first < rows.size();) {
    size_t end = blockEnd(first);
    // A row that reaches across the columns of the rows below it (a wide box at the head of a
    // column, over the gap to the next) would cut their block short, and the columns would be
    // read part by part: it is read by itself, and the rows below it as one block.
    if (end > first + 1 && blockEnd(first + 1) > end) end = first + 1;
    Parts block = rowsFromTo(first, end);
    if (end - first == 1) SortForReading(block);
    else ReadBlock(block);
    read.insert(read.end(), block.begin(), block.end());
    first = end;
  }
  rParts = read;
}

void AppendInReadingOrder(const QWidget* rContainer, QList<QWidget*>& rOrder);

// A control, then the controls it holds itself (a grid's in-cell editors); or a group's
// controls.
void AppendPart(QWidget* rWidget, QList<QWidget*>& rOrder) {
  if (TakesFocus(rWidget)) rOrder.append(rWidget);
  AppendInReadingOrder(rWidget, rOrder);
}

void AppendInReadingOrder(const QWidget* rContainer, QList<QWidget*>& rOrder) {
  Parts shown, hidden;  // hidden: not seen, read after those seen
  for (QObject* child : rContainer->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || !(TakesFocus(widget) || HoldsFocusTakers(widget))) continue;
    // A control placed outside its group's area is not seen there either.
    const bool unseen = widget->isHidden() || !rContainer->rect().intersects(widget->geometry());
    (unseen ? hidden : shown).push_back({widget, widget->geometry()});
  }
  SortForReading(shown, rContainer->property(kColumnsProperty).toBool());
  for (const Part& part : shown) AppendPart(part.widget, rOrder);
  for (const Part& part : hidden) AppendPart(part.widget, rOrder);
}

// Sets the order again before each Tab key in a window that keeps its reading order; Enter's
// move on sends the same key.
class TabKeyWatch : public QObject {
 public:
  static constexpr const char* kName = "tqTabKeyWatch";
  TabKeyWatch() : QObject(qApp) {
    setObjectName(kName);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rEvent->type() != QEvent::KeyPress || !rWatched->isWidgetType()) return false;
    const int key = static_cast<QKeyEvent*>(rEvent)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    QWidget* window = static_cast<QWidget*>(rWatched)->window();
    if (window->property(kKeepProperty).toBool()) SetReadingTabOrder(window);
    return false;
  }
};

// Sets the order when its window is shown, laid out at the size it is shown at.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(QWidget* rWindow) : QObject(rWindow) { rWindow->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::Show && rWatched == parent()) SetReadingTabOrder(static_cast<QWidget*>(rWatched));
    return false;
  }
};

}  // namespace

void ReadDownColumns(QWidget* rGroup) { rGroup->setProperty(kColumnsProperty, true); }

QList<QWidget*> ReadingOrder(QWidget* rWindow) {
  QList<QWidget*> order;
  AppendInReadingOrder(rWindow, order);
  return order;
}

void SetReadingTabOrder(QWidget* rWindow) {
  const QList<QWidget*> order = ReadingOrder(rWindow);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void KeepReadingTabOrder(QWidget* rWindow) {
  if (!qApp->findChild<QObject*>(TabKeyWatch::kName, Qt::FindDirectChildrenOnly)) new TabKeyWatch;
  if (rWindow->property(kKeepProperty).toBool()) return;
  rWindow->setProperty(kKeepProperty, true);
  new ShowWatch(rWindow);
  SetReadingTabOrder(rWindow);
}

}  // namespace tq
