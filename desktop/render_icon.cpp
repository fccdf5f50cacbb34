// Renders the scalable star icon into the PNG sizes of the hicolor icon theme at build time,
// so the pixel icons always match the SVG.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Shapes only, painted on an image: no application object and no display is needed,
    // which suits a build machine.
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: render_icon ICON.svg GRÖSSE AUSGABE.png\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "render_icon: %s ist kein lesbares SVG oder %s keine Größe\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
