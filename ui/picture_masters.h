// The fifteen pictures of the board by holder number (0 ... 9 the letter symbols, then plus,
// minus, times, equals and division): their resource names, and their vector masters, drawn
// as vectors onto any painter or rendered into pixels at any size.
#pragma once

#include "model/board_layout.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace zb {

// The one list of the pictures' names, in holder order.
inline constexpr std::array<const char*, PictureHolderCount> PictureNames = {
    "zr0", "zr1", "zr2", "zr3", "zr4", "zr5", "zr6", "zr7", "zr8", "zr9",
    "zrp", "zrm", "zrv", "zrg", "zrd",
};

// The compiled-in resource of a picture: suffix "gif" for the pixels the game loads at
// scale 1, "svg" for the master.
QString pictureResource(int holder, const char* suffix);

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
