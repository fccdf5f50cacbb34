// Where the Tipp box stands: centred on the window when that covers no marked equation,
// otherwise beside the marked equations (below, above, right, left of them), on the screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// `frame`: the box's frame; `avoid`: the marked equations in screen coordinates.
QPoint tippBoxCorner(const QWidget& window, const QRect& frame, const QList<QRect>& avoid);
