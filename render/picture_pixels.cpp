// Reading a picture's master into pixels; see picture_pixels.h.
#include "render/picture_pixels.h"

#include "render/picture_names.h"

#include <QImageReader>

#include <algorithm>

namespace zb {

QImage masterPixels(int holder, QSize pixels)
{
    QImageReader master(pictureResource(holder, "svg"));
    master.setScaledSize(pixels);
    return master.read().convertToFormat(QImage::Format_RGB32);
}

// Done in the image: a mask made from the colour and laid over a pixmap costs more than twice
// as much.
QImage withClearBackground(const QImage& image)
{
    QImage clear = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = clear.pixel(0, clear.height() - 1);
    for (int y = 0; y < clear.height(); ++y) {
        QRgb* const line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        std::replace(line, line + clear.width(), background, QRgb{0});
    }
    return clear;
}

} // namespace zb
