#include "main_window/ui/navigation_tree.h"

namespace tq {

void NavigationTree::keyPressEvent(QKeyEvent* rEvent) {
  QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(rEvent);
  if (QTreeWidgetItem* now = currentItem(); now && now != before) emit NodeReachedByKeys(now);
}

}  // namespace tq
