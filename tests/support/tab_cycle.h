#pragma once
// Following the Tab key through a window as the user does.
#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "support/user_input.h"

namespace tq::test {

// Shows rWindow as the active window and presses Tab, each press sent to the control that has
// the focus, from the control that has it when the window opens until the focus comes back
// there: the controls in the order Tab reaches them. A cycle longer than rLimit stops there.
inline std::vector<QWidget*> TabCycle(QWidget* rWindow, size_t rLimit = 200) {
  rWindow->show();
  rWindow->activateWindow();
  QApplication::setActiveWindow(rWindow);
  QApplication::processEvents();
  std::vector<QWidget*> visited;
  QWidget* first = QApplication::focusWidget();
  for (QWidget* focus = first; focus && rWindow->isAncestorOf(focus) && visited.size() < rLimit;) {
    visited.push_back(focus);
    PressKey(focus, Qt::Key_Tab, Qt::NoModifier, "\t");
    focus = QApplication::focusWidget();
    if (focus == first) break;
  }
  return visited;
}

inline std::vector<std::string> NamesOf(const std::vector<QWidget*>& rWidgets) {
  std::vector<std::string> names;
  for (const QWidget* widget : rWidgets) names.push_back(widget->objectName().toStdString());
  return names;
}

}  // namespace tq::test
