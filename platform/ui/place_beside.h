#pragma once
// Where a window that serves another one (the help beside the dialog it explains) goes on
// the screen, so that the user sees both and can reach every button of the served window.
#include <QList>
#include <QRect>
#include <QSize>

namespace tq {

// Outer rectangles (frames included) of the serving window and of the window it serves.
struct BesidePlace {
  QRect window;
  QRect served;  // where the served window stays, or goes to make room
};

// Places a window of outer size rPreferred beside rServed (another window's outer rectangle,
// its title bar rTitleHeight high across its top), within rFree, by the first of these that
// works:
// 1. Where rFree has room beside rServed at least rLeast wide (left or right of it) or tall
//    (above or below it), the window takes the larger such room, made no larger than that
//    room, and covers nothing of rServed.
// 2. Where rServedIsDialog and rFree is that much wider (or taller) than rServed, rServed
//    moves toward the edge of rFree, as far as the window needs for its preferred width (or
//    height), and the window takes the room this frees.
// 3. Else the window lies over rServed where it covers none of the title bar's buttons (at its
//    right end: close, maximize, minimize), then the fewest of rKeepClear (the served window's
//    buttons, its menu bar and the box with the focus), then the least of the title bar, then
//    the least of rServed: over a dialog at its own size or narrowed down to rLeast, the
//    dialog moved to an edge or a corner of rFree where that leaves more of it in sight; over
//    another window (the main window, which the user has arranged and which mostly fills the
//    screen) at its own size.
BesidePlace PlaceBeside(const QRect& rServed, int rTitleHeight, const QList<QRect>& rKeepClear, QSize rPreferred,
                        QSize rLeast, const QRect& rFree, bool rServedIsDialog);

}  // namespace tq
