#pragma once
// A display of the test's own: an X server without a screen of glass (Xvfb) at a chosen size,
// with a window manager (openbox) on it that frames, stacks and focuses windows as on a
// desktop. Both are started by the constructor and ended by the destructor; should the test
// process die, the system ends them too. The window manager may be one that gives a new
// window no focus (as a window manager may): a test then gets a window active only by asking
// for it.
#include <sys/types.h>

#include <QSize>
#include <memory>
#include <string>

namespace tq::test {

class TempDir;

class XSession {
 public:
  // Starts both on the first free display; throws std::runtime_error when either fails.
  explicit XSession(QSize rScreen, bool rFocusNewWindows = true);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // ":N", for DISPLAY.
  const std::string& Display() const { return mDisplay; }

 private:
  void StartServer(QSize rScreen);
  void StartWindowManager(bool rFocusNewWindows);

  std::unique_ptr<TempDir> mHome;  // the window manager's home: no user's settings reach it
  std::string mDisplay;
  pid_t mServer = -1;
  pid_t mWindowManager = -1;
};

}  // namespace tq::test
