#pragma once
// The main window's navigation tree: a tree widget that also says when the keys have moved its
// current node (arrows, Home, End, pages, typing a node's first letters), which a click or
// code that sets the current node does not.
#include <QTreeWidget>

namespace tq {

class NavigationTree : public QTreeWidget {
  Q_OBJECT
 public:
  using QTreeWidget::QTreeWidget;

 signals:
  void NodeReachedByKeys(QTreeWidgetItem* rNode);

 protected:
  void keyPressEvent(QKeyEvent* rEvent) override;
};

}  // namespace tq
