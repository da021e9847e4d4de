#pragma once
// The program's real message box, answered by a test: for tests that look at the box the user
// sees (its texts, its buttons, its picture) rather than at the seam's record of it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

namespace tq::test {

// Once the event loop runs (inside the act that shows the box), waits for the next modal message
// box, hands it to rSeen and accepts it. Call right before the act. The wait ends when the box
// is there; a box that never comes leaves rSeen uncalled, for the test to tell.
inline void AnswerNextRealBox(std::function<void(QMessageBox*)> rSeen) {
  auto answer = std::make_shared<std::function<void()>>();
  *answer = [answer, seen = std::move(rSeen)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(10, *answer);
      return;
    }
    seen(box);
    box->accept();
    *answer = nullptr;  // breaks the cycle of the function holding itself
  };
  QTimer::singleShot(0, *answer);
}

}  // namespace tq::test
