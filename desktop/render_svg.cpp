// Renders an SVG master into a PNG of a given size: at build time the icon into every size of
// the hicolor theme, and for resources/pictures/make_pictures.py the fifteen pictures, on
// white, from which it makes the GIFs. Both go through the game's own master renderer, so the
// pixels match what the game draws from the masters.
#include "render/picture_masters.h"

#include <QImage>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// "64" is 64 x 64, "33x31" is 33 x 31; anything else is no size.
QSize sizeOf(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('x');
    const int width = parts.value(0).toInt();
    const int height = parts.size() == 1 ? width : parts.value(1).toInt();
    return parts.size() <= 2 ? QSize(width, height) : QSize();
}

} // namespace

int main(int argc, char* argv[])
{
    // Shapes only, painted on an image: no application object and no display is needed,
    // which suits a build machine.
    const bool onWhite = argc == 5 && QByteArray(argv[4]) == "--white";
    if (argc != 4 && !onWhite) {
        std::fprintf(stderr, "Aufruf: zahlenbild_render_svg BILD.svg GRÖSSE|BREITExHÖHE AUSGABE.png [--white]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QSize size = sizeOf(argv[2]);
    if (!svg.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "zahlenbild_render_svg: %s ist kein lesbares SVG oder %s keine Größe\n", argv[1], argv[2]);
        return 1;
    }
    return zb::renderMaster(svg, size, onWhite).save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
