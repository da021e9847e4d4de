#pragma once
// Where windows may lie: the available area of each screen (its geometry less panels and
// docks) and the frame the window system draws around a top-level window. The program asks
// QScreen and the windows themselves; tests install screens and frames of their own, so that
// a small or a large screen can be played headless.
#include <QList>
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace tq {

struct ScreenSource {
  // The available areas of the screens, the primary screen's first.
  std::function<QList<QRect>()> availableAreas;
  // The frame around a top-level window (title bar and borders).
  std::function<QMargins(const QWidget*)> frameExtents;
};

// Installs rSource (an empty member: the real screens or frames); returns the one it replaces.
ScreenSource SetScreenSource(ScreenSource rSource);

QList<QRect> AvailableScreenAreas();

// The frame around rWindow: the window system's once the window is shown with its frame;
// before that the frame of another window already shown, else a typical frame.
QMargins WindowFrameExtents(const QWidget* rWindow);

// The available area of the screen that rFrame overlaps most; the primary screen's when it
// overlaps none.
QRect ScreenAreaOf(const QRect& rFrame);

// The area two rectangles share, in square pixels.
qint64 OverlapArea(const QRect& rA, const QRect& rB);

// rFrame moved (not resized) as far as needed to lie within rArea; one larger than rArea
// keeps rArea's left or top edge.
QRect MoveInside(const QRect& rFrame, const QRect& rArea);

// rFrame (a window's outer rectangle, frame included) unchanged when it lies wholly within
// the screens' available areas; else made no larger than the area of ScreenAreaOf(rFrame)
// and moved inside it.
QRect FitOnScreens(const QRect& rFrame);

}  // namespace tq
