// A paint engine that keeps a drawing once and places it again wherever it is asked for (an
// SVG page's <use>), so a page with hundreds of pictures holds each picture's shapes once.
// Paper pictures are drawn through it whenever the painter's engine offers it.
#pragma once

#include <QPaintEngine>
#include <QPainter>
#include <QString>

#include <functional>

namespace zb {

class PictureReuse {
public:
    virtual ~PictureReuse() = default;
    // The first time for `key`, keeps what `draw` paints (in the painter's coordinates at
    // this moment); every time, places the kept drawing under the painter's transform.
    virtual void placePicture(QPainter& painter, const QString& key, const std::function<void()>& draw) = 0;
};

// Draws through the painter's engine's reuse when it has one, otherwise simply draws.
inline void drawReused(QPainter& painter, const QString& key, const std::function<void()>& draw)
{
    if (auto* reuse = dynamic_cast<PictureReuse*>(painter.paintEngine()))
        reuse->placePicture(painter, key, draw);
    else
        draw();
}

} // namespace zb
