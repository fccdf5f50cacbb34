// The Tipp box's place; see tipp_box_place.h.
#include "tipp_box_place.h"

#include <QScreen>
#include <QWidget>

namespace {

constexpr int Gap = 8;

bool coversNone(const QRect& frame, const QList<QRect>& avoid)
{
    for (const QRect& rect : avoid)
        if (frame.intersects(rect))
            return false;
    return true;
}

} // namespace

QPoint tippBoxCorner(const QWidget& window, const QRect& frame, const QList<QRect>& avoid)
{
    QRect centred = frame;
    centred.moveCenter(window.frameGeometry().center());
    if (avoid.isEmpty())
        return centred.topLeft();
    // The marks count as one bounding rectangle, so a spot beside it clears them all, gaps between
    // them included.
    QRect marked;
    for (const QRect& rect : avoid)
        marked = marked.united(rect);
    // Without a screen this stays null, and the screen test below then passes for every spot.
    const QRect screen = window.screen() ? window.screen()->availableGeometry() : QRect();
    const int x = centred.x(), y = centred.y();
    // In order of preference. With marks from y 100 to 149 and a frame 200 high, below starts at
    // 157 and above at -108.
    const QPoint candidates[] = {
        centred.topLeft(),
        {x, marked.bottom() + Gap},
        {x, marked.top() - Gap - frame.height()},
        {marked.right() + Gap, y},
        {marked.left() - Gap - frame.width(), y},
        {marked.right() + Gap, marked.bottom() + Gap},
        {screen.right() - frame.width(), screen.bottom() - frame.height()},
        screen.topLeft(),
    };
    // Clearing the marks outranks staying on the screen: the second pass drops only the screen
    // test.
    for (const bool onScreen : {true, false})
        for (const QPoint& corner : candidates) {
            const QRect placed(corner, frame.size());
            if (coversNone(placed, avoid) && (!onScreen || screen.isNull() || screen.contains(placed)))
                return corner;
        }
    return centred.topLeft();
}
