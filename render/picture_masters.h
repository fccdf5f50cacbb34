// The pictures' vector masters, drawn as vectors onto any painter or rendered into pixels at
// any size, with QtSvg: for the worksheets, the renderer of the GIFs, and the tests. The game
// itself reads a master only above scale 1, through the image plugin, so it never loads QtSvg
// at start.
#pragma once

#include "render/picture_names.h"

#include <QImage>
#include <QRectF>

#include <array>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace zb {

// A master rendered to exactly the given number of pixels, on white like the GIFs
// (or on transparency, for the icon).
QImage renderMaster(QSvgRenderer& master, QSize pixels, bool onWhite = true);

// The fifteen masters, read once from the resources.
class PictureMasters {
public:
    PictureMasters();
    ~PictureMasters();
    PictureMasters(const PictureMasters&) = delete;
    PictureMasters& operator=(const PictureMasters&) = delete;

    // Empty when every master was read; otherwise the resource that was not.
    const QString& missing() const { return missing_; }

    // A picture's own size in board pixels (35 x 35, the heart 33 x 31).
    QSize size(int holder) const;
    // The picture as vectors, with its top-left corner at (x, y) in board pixels.
    void draw(QPainter& painter, int holder, QPointF corner) const;
    // The picture scaled to the box's width and centred in it, keeping its shape.
    void drawInBox(QPainter& painter, int holder, const QRectF& box) const;

private:
    std::array<std::unique_ptr<QSvgRenderer>, PictureHolderCount> masters_;
    QString missing_;
};

} // namespace zb
