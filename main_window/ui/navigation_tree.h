#pragma once
// The main window's navigation tree: a tree widget that also says when the keys have moved its
// current node (arrows, Home, End, pages, typing a node's first letters), which a click or
// code that sets the current node does not, and measures the width its nodes need.
#include <QTreeWidget>

namespace tq {

class NavigationTree : public QTreeWidget {
  Q_OBJECT
 public:
  using QTreeWidget::QTreeWidget;

  // The width that shows every node whole: the widest node as the tree draws it (its
  // indentation, icon, text and margins in the tree's font), whether it is in view or not,
  // open or under a closed node; the frame; and room for the vertical scroll bar, which comes
  // whenever the window is too low for the open nodes.
  int WidthForEveryNode() const;

 signals:
  void NodeReachedByKeys(QTreeWidgetItem* rNode);

 protected:
  void keyPressEvent(QKeyEvent* rEvent) override;
};

}  // namespace tq
