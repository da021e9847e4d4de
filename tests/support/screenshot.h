#pragma once
// Pictures of windows for looking at them. TQ_SCREENSHOT_DIR names the folder they go to;
// without it a picture a test must save goes to a temporary folder of the test process,
// never into the build folder.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "support/test_env.h"

namespace tq::test {

// Where a picture named rFileName goes: TQ_SCREENSHOT_DIR, else a temporary folder removed
// when the test process ends.
inline std::string PicturePath(const std::string& rFileName) {
  if (const char* dir = std::getenv("TQ_SCREENSHOT_DIR")) return QDir(dir).filePath(QString::fromStdString(rFileName)).toStdString();
  static TempDir fallback;
  return fallback.File(rFileName);
}

// Saves the window's picture as it is now, as <name>.png, when TQ_SCREENSHOT_DIR names a folder.
inline void ShotAsShown(QWidget* rWindow, const QString& rName) {
  QPixmap picture = rWindow->grab();
  EXPECT_FALSE(picture.isNull());
  if (std::getenv("TQ_SCREENSHOT_DIR")) picture.save(QString::fromStdString(PicturePath((rName + ".png").toStdString())));
}

// Lays the window out at its natural size first, then saves its picture as ShotAsShown does.
inline void Shot(QWidget* rWindow, const QString& rName) {
  rWindow->adjustSize();
  ShotAsShown(rWindow, rName);
}

}  // namespace tq::test
