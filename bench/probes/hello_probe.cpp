// The yardstick of the start-up figure: a Qt Widgets hello-world with a menu bar, started as
// a process of its own. Prints "idle" once its window is painted and idle.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <cstdio>

#include "bench/probes/probe_idle.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Hello");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&Open...");
  file->addAction("&Save");
  file->addSeparator();
  file->addAction("E&xit", &app, &QApplication::quit);
  window.menuBar()->addMenu("&Help")->addAction("&About");
  window.setCentralWidget(new QLabel("Hello, world"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->geometry().size());
  bool painted = tq::bench::ShowUntilPaintedAndIdle(&window);
  std::printf(painted ? "idle\n" : "no paint\n");
  std::fflush(stdout);
  return 0;
}
