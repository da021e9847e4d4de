#pragma once
// Pictures of windows for looking at them. TQ_SCREENSHOT_DIR names the folder they go to;
// without it a picture a test must save goes to a temporary folder of the test process,
// never into the build folder.
#include <QDir>
#include <QList>
#include <QMargins>
#include <QPainter>
#include <QPixmap>
#include <QRect>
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

// Saves, as <name>.png when TQ_SCREENSHOT_DIR names a folder, the screen rScreen as the user
// would see it: its available area rArea (panels around it dark), and the windows, the lowest
// first, each inside a frame of rFrame drawn as title bar and borders. Windows shown headless
// have no frame to grab; the picture shows where their frames lie.
inline void ShotOfScreen(const QString& rName, const QRect& rScreen, const QRect& rArea,
                         const QList<QWidget*>& rWindows, const QMargins& rFrame) {
  QPixmap screen(rScreen.size());
  screen.fill(QColor(40, 40, 40));
  QPainter painter(&screen);
  painter.translate(-rScreen.topLeft());
  painter.fillRect(rArea, QColor(0, 100, 130));
  for (QWidget* window : rWindows) {
    const QRect inside = window->geometry();
    const QRect outer = inside.marginsAdded(rFrame);
    painter.fillRect(outer, QColor(50, 80, 160));
    painter.setPen(Qt::white);
    painter.drawText(QRect(outer.left() + 6, outer.top(), outer.width() - 12, rFrame.top()),
                     Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
    painter.drawPixmap(inside.topLeft(), window->grab());
  }
  painter.end();
  if (std::getenv("TQ_SCREENSHOT_DIR")) screen.save(QString::fromStdString(PicturePath((rName + ".png").toStdString())));
}

}  // namespace tq::test
