#pragma once
// Waiting, in a start-up probe, until a window has been painted and the event queue is
// empty: the moment a user could first work with it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace tq::bench {

// Notes the first paint of any widget inside one window.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* rWindow) : mWindow(rWindow) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool Painted() const { return mPainted; }

 protected:
  bool eventFilter(QObject* rObject, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::Paint && rObject->isWidgetType() &&
        static_cast<QWidget*>(rObject)->window() == mWindow)
      mPainted = true;
    return false;
  }

 private:
  QWidget* mWindow;
  bool mPainted = false;
};

// Shows the window and returns once it was painted and every pending event was handled;
// false when no paint came within ten seconds.
inline bool ShowUntilPaintedAndIdle(QWidget* rWindow) {
  PaintWatch watch(rWindow);
  rWindow->show();
  QElapsedTimer waited;
  waited.start();
  while (!watch.Painted() && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  QEventLoop idle;
  QTimer::singleShot(0, &idle, &QEventLoop::quit);  // runs once the queue is empty
  idle.exec();
  return watch.Painted();
}

}  // namespace tq::bench
