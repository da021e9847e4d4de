#pragma once
// The main window on the display of the test run (an X server with a window manager, see
// main.cpp), with the program's real message boxes, file dialogs and help window behind the
// UI seam, and the display's server to look and act through: what the window manager
// stacked where, what the screen shows, clicks and keys as a user gives them.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "main_window/main_window_fixture.h"
#include "main_window/ui/help_window.h"
#include "platform/ui/qt_platform.h"
#include "support/screenshot.h"
#include "x_screen.h"

namespace tq::test {

// X key symbols.
inline constexpr uint32_t kKeyF1 = 0xffbe;
inline constexpr uint32_t kKeyReturn = 0xff0d;
inline constexpr uint32_t kKeyEscape = 0xff1b;
inline constexpr uint32_t kKeyControl = 0xffe3;
inline constexpr uint32_t kKeyS = 0x73;

class OnScreenTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetScreenSource({});  // the display's own screens and window frames
    mPrevious = SetUiHandler({});
    InstallQtUiHandler();
    Window().show();  // the main window adds its help window to the handler
    ASSERT_TRUE(WaitFor([&] { return Framed(&Window()); })) << "the main window was not shown";
    ASSERT_TRUE(MakeActive(&Window())) << "the main window did not become the active one";
  }
  void TearDown() override {
    if (HelpWindow* help = OpenHelpWindow()) delete help;
    MainWindowTest::TearDown();
    SetUiHandler(std::move(mPrevious));
  }

  // Every wait here is for something that must come, so it ends as soon as it comes; the
  // bound (kNeverMs) only ends a run where it never does.
  static bool WaitFor(const std::function<bool()>& rDone, int rMs = kNeverMs) { return QTest::qWaitFor(rDone, rMs); }

  // The window manager's frame around rWindow's window, on the screen itself.
  uint32_t FrameOf(QWidget* rWindow) { return mX.FrameOf(uint32_t(rWindow->window()->winId())); }
  // rWindow is shown inside a frame of the window manager.
  bool Framed(QWidget* rWindow) {
    if (!rWindow->isVisible()) return false;
    const uint32_t frame = FrameOf(rWindow);
    const std::vector<uint32_t> shown = mX.ShownFrames();
    return frame != uint32_t(rWindow->winId()) && std::find(shown.begin(), shown.end(), frame) != shown.end();
  }
  // Makes rWindow's window, shown in its frame, the active one as a user does, and waits until
  // both the window manager and Qt tell that it is. A window manager need not give a new
  // window the focus; what the test does next needs it.
  bool MakeActive(QWidget* rWindow) {
    const uint32_t window = uint32_t(rWindow->window()->winId());
    mX.Activate(window);
    return WaitFor([&] { return rWindow->isActiveWindow() && mX.ActiveWindow() == window; });
  }
  // rWindow's window with its frame, as the screen shows it.
  QRect FrameRect(QWidget* rWindow) { return mX.RectOf(FrameOf(rWindow)); }
  // Where rWidget (a window or a control in one) lies on the screen, by its window's place
  // that the server tells.
  QRect ScreenRect(QWidget* rWidget) {
    QWidget* window = rWidget->window();
    const QPoint origin = mX.RectOf(uint32_t(window->winId())).topLeft();
    return QRect(origin + rWidget->mapTo(window, QPoint(0, 0)), rWidget->size());
  }
  // Nothing shown lies over any part of rWindow's frame.
  bool WhollyInSight(QWidget* rWindow) {
    const QRect frame = FrameRect(rWindow);
    return mX.UncoveredPart(FrameOf(rWindow)) == QRegion(frame);
  }
  // The share of rWindow's pixels that the screen shows as the window draws them.
  double ShownAsDrawn(QWidget* rWindow) {
    const QImage drawn = rWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = mX.Grab(ScreenRect(rWindow));
    if (drawn.size() != shown.size() || drawn.isNull()) return 0;
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      for (int x = 0; x < drawn.width(); ++x) same += (a[x] & 0xffffff) == (b[x] & 0xffffff);
    }
    return double(same) / double(qint64(drawn.width()) * drawn.height());
  }

  // The screen's size, as "1280x1024".
  QString ScreenName() {
    const QRect screen = mX.ScreenRect();
    return QString("%1x%2").arg(screen.width()).arg(screen.height());
  }
  // Saves what the screen shows as <rName>_<screen size>.png when TQ_SCREENSHOT_DIR names a folder.
  void SaveScreen(const QString& rName) {
    if (std::getenv("TQ_SCREENSHOT_DIR"))
      mX.GrabScreen().save(QString::fromStdString(PicturePath((rName + "_" + ScreenName() + ".png").toStdString())));
  }

  // Runs rInside while the dialog of type T (of class rClass, when named) that rOpen opens
  // runs modally (under exec()), once the window manager shows it with the focus; then closes
  // it. rOpen may open it from another dialog (see WhenShown).
  template <class T = QDialog>
  void WhileModal(const std::function<void()>& rOpen, const std::function<void(T*)>& rInside,
                  const char* rClass = nullptr) {
    bool ran = false;
    WhenShown<T>(
        [&](T* rDialog) {
          ran = true;
          rInside(rDialog);
        },
        rClass);
    rOpen();
    EXPECT_TRUE(ran) << "the dialog was not shown with the focus";
  }
  void WhileModal(void (frmMain::*rOpen)(), const std::function<void(QDialog*)>& rInside) {
    WhileModal<QDialog>([&] { (Window().*rOpen)(); }, rInside);
  }

  // Runs rInside in the event loop of the next modal dialog of type T (of class rClass, when
  // named), once the window manager shows it with the focus, then closes that dialog; returns
  // at once. Where the window manager shows the dialog without the focus (it need not give a
  // new window the focus), the user's request for it is sent, once. A dialog never so shown
  // (within kNeverMs) fails the test and the modal dialog on top is closed: no test waits on it.
  template <class T>
  void WhenShown(std::function<void(T*)> rInside, const char* rClass = nullptr) {
    auto owned = std::make_unique<QTimer>();
    QTimer* watch = owned.get();
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    auto asked = std::make_shared<bool>(false);
    QObject::connect(watch, &QTimer::timeout, [this, watch, waited, asked, rInside, rClass] {
      T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog && rClass && !dialog->inherits(rClass)) dialog = nullptr;
      if (waited->elapsed() > kNeverMs) {
        watch->stop();
        ADD_FAILURE() << "no dialog of the kind waited for was shown with the focus";
        if (auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget())) top->reject();
      } else if (dialog && Framed(dialog) && dialog->isActiveWindow()) {
        watch->stop();
        rInside(dialog);
        dialog->reject();
      } else if (dialog && Framed(dialog) && !*asked) {
        *asked = true;
        mX.Activate(uint32_t(dialog->winId()));
      }
    });
    watch->start(20);
    mWatches.push_back(std::move(owned));
  }

  // Answers the next message box with Enter on the keyboard, once the window manager shows it
  // in sight with the focus and the screen shows it as it draws itself; rLook looks at it
  // first. A box shown without the focus gets the user's request for it, once. A box never so
  // shown (within kNeverMs) is closed and fails the test: no test waits on it.
  void AnswerNextBoxWithEnter(const std::function<void(QMessageBox*)>& rLook) {
    mBoxAnswered = false;
    mBoxAsked = false;
    mBoxWaited.start();
    QObject::disconnect(&mBoxWatch, nullptr, nullptr, nullptr);
    QObject::connect(&mBoxWatch, &QTimer::timeout, [this, rLook] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (mBoxAnswered || !box) return;
      mBoxAnswered = true;
      if (mBoxWaited.elapsed() > kNeverMs) {
        ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" was not shown in sight with the focus";
        box->reject();
      } else if (Framed(box) && box->isActiveWindow() && WhollyInSight(box) && ShownAsDrawn(box) > 0.99) {
        rLook(box);
        mX.PressKey(kKeyReturn);
      } else {
        mBoxAnswered = false;
        if (Framed(box) && !box->isActiveWindow() && !mBoxAsked) {
          mBoxAsked = true;
          mX.Activate(uint32_t(box->winId()));
        }
      }
    });
    mBoxWatch.start(50);
  }
  // Waits until the box AnswerNextBoxWithEnter answers has come and gone.
  bool BoxAnswered() {
    const bool gone = WaitFor([&] { return mBoxAnswered && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
    mBoxWatch.stop();
    return gone;
  }

  XScreen mX{std::getenv("DISPLAY")};

 private:
  UiHandler mPrevious;
  std::vector<std::unique_ptr<QTimer>> mWatches;
  QTimer mBoxWatch;
  QElapsedTimer mBoxWaited;
  bool mBoxAnswered = false;
  bool mBoxAsked = false;  // the box's focus asked for
};

}  // namespace tq::test
