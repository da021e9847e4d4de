#include "platform/ui/place_beside.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/ui/screen_areas.h"

namespace tq {
namespace {

qint64 AreaOf(const QRect& rRect) { return rRect.isEmpty() ? 0 : qint64(rRect.width()) * rRect.height(); }

// The sides of a window, in the order a place is chosen among equals.
enum Side { kRight, kLeft, kBelow, kAbove };
constexpr Side kSides[] = {kRight, kLeft, kBelow, kAbove};
bool Across(Side rSide) { return rSide == kRight || rSide == kLeft; }

// The room on rSide of rServed within rFree.
QRect RoomOn(Side rSide, const QRect& rServed, const QRect& rFree) {
  switch (rSide) {
    case kRight: return QRect(QPoint(rServed.right() + 1, rFree.top()), rFree.bottomRight()) & rFree;
    case kLeft: return QRect(rFree.topLeft(), QPoint(rServed.left() - 1, rFree.bottom())) & rFree;
    case kBelow: return QRect(QPoint(rFree.left(), rServed.bottom() + 1), rFree.bottomRight()) & rFree;
    case kAbove: return QRect(rFree.topLeft(), QPoint(rFree.right(), rServed.top() - 1)) & rFree;
  }
  return {};
}

// A window of rPreferred size in rRoom on rSide of rServed: no larger than the room, next to
// rServed, level with its top (beside it) or its left edge (above or below it).
QRect InRoom(Side rSide, const QRect& rServed, const QRect& rRoom, QSize rPreferred) {
  const QSize size = rPreferred.boundedTo(rRoom.size());
  const QPoint at[] = {{rServed.right() + 1, rServed.top()}, {rServed.left() - size.width(), rServed.top()},
                       {rServed.left(), rServed.bottom() + 1}, {rServed.left(), rServed.top() - size.height()}};
  return MoveInside(QRect(at[rSide], size), rRoom);
}

bool Fits(const QRect& rRoom, QSize rLeast) {
  return rRoom.width() >= rLeast.width() && rRoom.height() >= rLeast.height();
}

// 1. The larger room beside rServed that holds rLeast.
std::optional<BesidePlace> BesideAsItIs(const QRect& rServed, QSize rPreferred, QSize rLeast, const QRect& rFree) {
  QRect best;
  for (Side side : kSides) {
    const QRect room = RoomOn(side, rServed, rFree);
    if (!Fits(room, rLeast)) continue;
    const QRect place = InRoom(side, rServed, room, rPreferred);
    if (AreaOf(place) > AreaOf(best)) best = place;
  }
  if (best.isEmpty()) return std::nullopt;
  return BesidePlace{best, rServed};
}

// 2. rServed moved toward an edge of rFree, as far as the window needs for its preferred width
// (or height) beside it or up to that edge; the room that frees holds rLeast. The largest
// window wins, then the shorter move.
std::optional<BesidePlace> BesideMoved(const QRect& rServed, QSize rPreferred, QSize rLeast, const QRect& rFree) {
  const QRect served = MoveInside(rServed, rFree);
  std::optional<BesidePlace> best;
  int bestMove = 0;
  for (Side side : kSides) {
    const int spare = Across(side) ? rFree.width() - served.width() : rFree.height() - served.height();
    const int wanted = std::min(spare, Across(side) ? rPreferred.width() : rPreferred.height());
    QRect moved = served;
    switch (side) {
      case kRight: moved.moveRight(std::min(served.right(), rFree.right() - wanted)); break;
      case kLeft: moved.moveLeft(std::max(served.left(), rFree.left() + wanted)); break;
      case kBelow: moved.moveBottom(std::min(served.bottom(), rFree.bottom() - wanted)); break;
      case kAbove: moved.moveTop(std::max(served.top(), rFree.top() + wanted)); break;
    }
    const QRect room = RoomOn(side, moved, rFree);
    if (!Fits(room, rLeast)) continue;
    const QRect place = InRoom(side, moved, room, rPreferred);
    const int move = (moved.topLeft() - rServed.topLeft()).manhattanLength();
    if (!best || AreaOf(place) > AreaOf(best->window) || (AreaOf(place) == AreaOf(best->window) && move < bestMove)) {
      best = BesidePlace{place, moved};
      bestMove = move;
    }
  }
  return best;
}

// The title bar across the top of rServed, rTitleHeight high.
QRect TitleBarOf(const QRect& rServed, int rTitleHeight) {
  return QRect(rServed.topLeft(), QSize(rServed.width(), std::min(rTitleHeight, rServed.height())));
}

// The title bar's buttons, at its right end: close, and maximize and minimize where a window
// shows them, each about as wide as the bar is high.
QRect TitleButtonsOf(const QRect& rServed, int rTitleHeight) {
  const QRect bar = TitleBarOf(rServed, rTitleHeight);
  const int width = std::min(bar.width(), 3 * bar.height());
  return QRect(QPoint(bar.right() + 1 - width, bar.top()), QSize(width, bar.height()));
}

// What a window at rPlace over rServed hides: the title bar's buttons, then how many of
// rKeepClear, then how much of the title bar, then how much of rServed; of two places hiding
// as much, the larger one is the better.
auto CostOf(const QRect& rPlace, const QRect& rServed, int rTitleHeight, const QList<QRect>& rKeepClear) {
  const auto covered = std::count_if(rKeepClear.begin(), rKeepClear.end(),
                                     [&](const QRect& rKept) { return rKept.intersects(rPlace); });
  return std::tuple(TitleButtonsOf(rServed, rTitleHeight).intersects(rPlace), covered,
                    OverlapArea(rPlace, TitleBarOf(rServed, rTitleHeight)), OverlapArea(rPlace, rServed),
                    -AreaOf(rPlace));
}

// 3. Over rServed: at the preferred size or narrowed to the least, next to a side or an edge of
// rServed, of its title bar, of rFree or of a rectangle of rKeepClear, where it hides the least
// (CostOf).
QRect Over(const QRect& rServed, int rTitleHeight, const QList<QRect>& rKeepClear, QSize rPreferred, QSize rLeast,
           const QRect& rFree) {
  const QSize preferred = rPreferred.boundedTo(rFree.size());
  const QSize least = rLeast.boundedTo(preferred);
  const QList<QSize> sizes = {preferred, QSize(least.width(), preferred.height()),
                              QSize(preferred.width(), least.height()), least};
  QList<QRect> edges = rKeepClear;
  edges << rServed << TitleBarOf(rServed, rTitleHeight) << rFree;
  QRect best;
  for (QSize size : sizes) {
    // The left edges that put the window next to an edge of one of those rectangles, and the
    // top edges likewise.
    QList<int> lefts, tops;
    for (const QRect& edge : edges) {
      lefts << edge.left() - size.width() << edge.left() << edge.right() + 1 << edge.right() + 1 - size.width();
      tops << edge.top() - size.height() << edge.top() << edge.bottom() + 1 << edge.bottom() + 1 - size.height();
    }
    for (QList<int>* list : {&lefts, &tops}) {
      std::sort(list->begin(), list->end());
      list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    for (int left : lefts)
      for (int top : tops) {
        const QRect place = MoveInside(QRect(QPoint(left, top), size), rFree);
        if (best.isEmpty() ||
            CostOf(place, rServed, rTitleHeight, rKeepClear) < CostOf(best, rServed, rTitleHeight, rKeepClear))
          best = place;
      }
  }
  return best;
}

// 3, for a dialog: over it where it stands, or moved to an edge or a corner of rFree where the
// window then hides less of it.
BesidePlace OverMoved(const QRect& rServed, int rTitleHeight, const QList<QRect>& rKeepClear, QSize rPreferred,
                      QSize rLeast, const QRect& rFree) {
  const QRect served = MoveInside(rServed, rFree);
  const int lefts[] = {served.left(), rFree.left(), rFree.right() + 1 - served.width()};
  const int tops[] = {served.top(), rFree.top(), rFree.bottom() + 1 - served.height()};
  BesidePlace best{Over(rServed, rTitleHeight, rKeepClear, rPreferred, rLeast, rFree), rServed};
  auto bestCost = CostOf(best.window, rServed, rTitleHeight, rKeepClear);
  for (int left : lefts)
    for (int top : tops) {
      const QRect moved = MoveInside(QRect(QPoint(left, top), served.size()), rFree);
      QList<QRect> keepClear;
      for (const QRect& kept : rKeepClear) keepClear << kept.translated(moved.topLeft() - rServed.topLeft());
      const QRect place = Over(moved, rTitleHeight, keepClear, rPreferred, rLeast, rFree);
      const auto cost = CostOf(place, moved, rTitleHeight, keepClear);
      if (cost < bestCost) {
        best = BesidePlace{place, moved};
        bestCost = cost;
      }
    }
  return best;
}

}  // namespace

BesidePlace PlaceBeside(const QRect& rServed, int rTitleHeight, const QList<QRect>& rKeepClear, QSize rPreferred,
                        QSize rLeast, const QRect& rFree, bool rServedIsDialog) {
  const QSize preferred = rPreferred.boundedTo(rFree.size());
  if (auto place = BesideAsItIs(rServed, preferred, rLeast, rFree)) return *place;
  if (!rServedIsDialog)
    return BesidePlace{Over(rServed, rTitleHeight, rKeepClear, preferred, preferred, rFree), rServed};
  if (auto place = BesideMoved(rServed, preferred, rLeast, rFree)) return *place;
  return OverMoved(rServed, rTitleHeight, rKeepClear, preferred, rLeast, rFree);
}

}  // namespace tq
