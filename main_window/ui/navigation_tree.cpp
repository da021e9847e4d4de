/*
 * Measures the width the tree's nodes need and reports moves of the current node made by the keys.
 * The width walks every item, closed branches included, and the key handler compares the current
 * node before and after the base class handles the key.
 */
#include "main_window/ui/navigation_tree.h"

#include <QAbstractItemDelegate>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace tq {

int NavigationTree::WidthForEveryNode() const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int widest = 0;
  for (QTreeWidgetItemIterator it(const_cast<NavigationTree*>(this)); *it; ++it) {
    // Top-level nodes count one level when the root is decorated. For example, a child of a
    // top-level node is then at level 2 and is indented by 2 * indentation().
    int level = rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) ++level;
    const QModelIndex index = indexFromItem(*it);
    widest = std::max(widest, level * indentation() + itemDelegateForIndex(index)->sizeHint(option, index).width());
  }
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  return widest + 2 * frameWidth() + scrollBar;
}

void NavigationTree::keyPressEvent(QKeyEvent* rEvent) {
  QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(rEvent);
  // Emits only when the key changed the current node to a non-null one. A key that leaves the node
  // where it was emits nothing.
  if (QTreeWidgetItem* now = currentItem(); now && now != before) emit NodeReachedByKeys(now);
}

}  // namespace tq
