#pragma once
// Pictures of windows for looking at them: saved only when TQ_SCREENSHOT_DIR names a folder.
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tq::test {

// Lays the window out at its natural size and saves its picture as <name>.png.
inline void Shot(QWidget* rWindow, const QString& rName) {
  rWindow->adjustSize();
  QPixmap picture = rWindow->grab();
  EXPECT_FALSE(picture.isNull());
  if (const char* dir = std::getenv("TQ_SCREENSHOT_DIR")) picture.save(QDir(dir).filePath(rName + ".png"));
}

}  // namespace tq::test
