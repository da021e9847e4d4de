// Main of the window-system tests. Each run starts a display of its own (an X server and a
// window manager) with the screen size that --screen=WIDTHxHEIGHT names (1280x1024 without
// it), runs every test there on Qt's X11 platform under the system locale that
// --system-locale=NAME names (C.UTF-8 without it), and ends both. With --no-focus-new the
// window manager gives a new window no focus. Qt takes its platform, its
// display and the system locale once per process, so each screen size is a run of its own.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/test_env.h"
#include "x_session.h"

// Qt's X11 platform asks the session's message bus (D-Bus) for the accessibility bus; the
// test display has no session bus, and the bus library keeps a buffer of that failed attempt
// to the end. The leak checker of sanitized builds passes over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // naming the tests needs no display

  QSize screen(1280, 1024);
  std::string locale = "C.UTF-8";
  bool focusNewWindows = true;
  for (int i = 1; i < argc; ++i) {
    int width = 0, height = 0;
    if (std::sscanf(argv[i], "--screen=%dx%d", &width, &height) == 2) screen = QSize(width, height);
    if (std::strncmp(argv[i], "--system-locale=", 16) == 0) locale = argv[i] + 16;
    if (std::strcmp(argv[i], "--no-focus-new") == 0) focusNewWindows = false;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"}) unsetenv(variable);
  setenv("LANG", locale.c_str(), 1);
  // Qt keeps the standard dialogs' state (a file dialog's columns) under the user's settings:
  // here in a folder of the run's own.
  tq::test::TempDir settings;
  setenv("XDG_CONFIG_HOME", settings.Path().c_str(), 1);

  std::unique_ptr<tq::test::XSession> session;
  try {
    session = std::make_unique<tq::test::XSession>(screen, focusNewWindows);
  } catch (const std::exception& rError) {
    std::fprintf(stderr, "%s\n", rError.what());
    return 1;
  }
  setenv("DISPLAY", session->Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::AddGlobalTestEnvironment(new tq::test::GlobalEnvironment());
    result = RUN_ALL_TESTS();
  }
  return result;
}
