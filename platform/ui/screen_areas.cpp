/*
 * Works out where top-level windows may lie: the usable area of each screen and the frame drawn
 * round a window. Each query goes through gSource, whose members, when set, stand in for the real
 * screens or frames; FitOnScreens combines the areas, ScreenAreaOf and MoveInside to keep a
 * window's outer rectangle on screen.
 */
#include "platform/ui/screen_areas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tq {
namespace {

// An empty member here means the real screens or real frames are asked.
ScreenSource gSource;

QList<QRect> RealAvailableAreas() {
  QList<QRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) areas << primary->availableGeometry();
  // The primary screen is skipped here, as it was listed first above.
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != primary) areas << screen->availableGeometry();
  return areas;
}

QMargins ShownFrame(const QWindow* rWindow) {
  // A hidden or frameless window yields null margins, so the caller looks elsewhere.
  if (!rWindow || !rWindow->isVisible() || (rWindow->flags() & Qt::FramelessWindowHint)) return {};
  return rWindow->frameMargins();
}

// The window system gives every framed top-level window the same frame: before rWindow shows
// its own, the frame of another shown window, else a title bar and borders as the style draws
// them.
QMargins RealFrameExtents(const QWidget* rWindow) {
  if (rWindow) {
    QMargins own = ShownFrame(rWindow->windowHandle());
    if (!own.isNull()) return own;
  }
  for (QWindow* other : QGuiApplication::topLevelWindows()) {
    QMargins frame = ShownFrame(other);
    if (!frame.isNull()) return frame;
  }
  QStyle* style = rWindow ? rWindow->style() : QApplication::style();
  if (!style) return {};
  // Each metric is at least 1; a border of 4 and a title of 20 give margins (4, 24, 4, 4).
  const int border = std::max(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), 1);
  const int title = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight), 1);
  return QMargins(border, title + border, border, border);
}

}  // namespace

qint64 OverlapArea(const QRect& rA, const QRect& rB) {
  const QRect common = rA.intersected(rB);
  // Widened to 64 bits, as the product of two large int sides may not fit an int.
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

QRect MoveInside(const QRect& rFrame, const QRect& rArea) {
  // The upper bound is raised to the lower one when the frame is wider than the area, as
  // std::clamp needs low ≤ high. Area 0..1023, frame 300 wide at 900: limit 724, so left becomes
  // 724; a 2000-wide frame gets left 0.
  const int left = std::clamp(rFrame.left(), rArea.left(), std::max(rArea.left(), rArea.right() + 1 - rFrame.width()));
  const int top = std::clamp(rFrame.top(), rArea.top(), std::max(rArea.top(), rArea.bottom() + 1 - rFrame.height()));
  return QRect(QPoint(left, top), rFrame.size());
}

ScreenSource SetScreenSource(ScreenSource rSource) {
  ScreenSource old = std::move(gSource);
  gSource = std::move(rSource);
  return old;
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas = gSource.availableAreas ? gSource.availableAreas() : RealAvailableAreas();
  areas.removeIf([](const QRect& rArea) { return rArea.isEmpty(); });
  // Empty areas are dropped first, so callers may always take first() and sizes of at least 1.
  if (areas.isEmpty()) areas << QRect(0, 0, 1024, 768);  // no screen known: a common one
  return areas;
}

QMargins WindowFrameExtents(const QWidget* rWindow) {
  return gSource.frameExtents ? gSource.frameExtents(rWindow) : RealFrameExtents(rWindow);
}

QRect ScreenAreaOf(const QRect& rFrame) {
  const QList<QRect> areas = AvailableScreenAreas();
  QRect best = areas.first();
  qint64 most = 0;
  for (const QRect& area : areas) {
    const qint64 overlap = OverlapArea(area, rFrame);
    // Only a strictly larger overlap wins, so ties and no overlap keep the earlier area, the
    // primary screen first.
    if (overlap > most) {
      most = overlap;
      best = area;
    }
  }
  return best;
}

QRect FitOnScreens(const QRect& rFrame) {
  QRegion screens;
  for (const QRect& area : AvailableScreenAreas()) screens += area;
  // The region test accepts a frame spread over several screens as long as no part falls outside
  // all of them.
  if (!rFrame.isEmpty() && (QRegion(rFrame) - screens).isEmpty()) return rFrame;
  const QRect area = ScreenAreaOf(rFrame);
  // Shrunk to fit the chosen area, e.g. 2000×900 on a 1920×1050 area becomes 1920×900, then moved
  // inside.
  const QSize size(std::clamp(rFrame.width(), 1, area.width()), std::clamp(rFrame.height(), 1, area.height()));
  return MoveInside(QRect(rFrame.topLeft(), size), area);
}

}  // namespace tq
