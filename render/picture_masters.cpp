// Reading and drawing the pictures' vector masters.
#include "render/picture_masters.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zb {

QImage renderMaster(QSvgRenderer& master, QSize pixels, bool onWhite)
{
    QImage image(pixels, onWhite ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(onWhite ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The master is stretched to fill this rectangle, so a size of other proportions distorts it.
    master.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

PictureMasters::PictureMasters()
{
    for (int holder = 0; holder < PictureHolderCount; ++holder) {
        const QString path = pictureResource(holder, "svg");
        auto master = std::make_unique<QSvgRenderer>(path);
        // Only the first failing path is kept; the loop goes on so that every slot holds a
        // renderer for the methods below to dereference.
        if (!master->isValid() && missing_.isEmpty())
            missing_ = path;
        masters_[static_cast<std::size_t>(holder)] = std::move(master);
    }
}

// Defined here because unique_ptr needs the complete QSvgRenderer type to delete it.
PictureMasters::~PictureMasters() = default;

QSize PictureMasters::size(int holder) const
{
    // A holder out of range throws; the cast turns a negative one into a huge index.
    return masters_.at(static_cast<std::size_t>(holder))->defaultSize();
}

void PictureMasters::draw(QPainter& painter, int holder, QPointF corner) const
{
    masters_.at(static_cast<std::size_t>(holder))->render(&painter, QRectF(corner, QSizeF(size(holder))));
}

void PictureMasters::drawInBox(QPainter& painter, int holder, const QRectF& box) const
{
    const double scale = box.width() / PictureBox;
    // In a 70 x 70 box the 33 x 31 heart gets scale 2 and becomes 66 x 62, standing 2 from the
    // left and 4 from the top.
    const QSizeF scaled = QSizeF(size(holder)) * scale;
    masters_.at(static_cast<std::size_t>(holder))
        ->render(&painter, QRectF(box.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled));
}

} // namespace zb
