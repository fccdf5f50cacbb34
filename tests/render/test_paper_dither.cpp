// The letter pictures as a cheap printer puts them on paper: in grey, turned into a dot
// pattern by an ordered (Bayer 8 x 8) dither at 300 dots per inch, at the smallest size a
// sheet prints them (2.8 mm, the pictures in a solution path's lines). A reader's eye blurs
// the dots; two pictures are then compared as in the greyscale test (grey difference as a
// share of the ink), and every pair must stay at least LeastApart apart, the distance the
// greyscale test asks of two pictures told apart at a glance.
//
#include "render/paper_pictures.h"
#include "render/picture_masters.h"
#include "ink_difference.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace zb;

namespace {

constexpr int Side = 33;   // 2.8 mm at 300 dpi
constexpr int Margin = 3;  // white around the picture, so a blur does not reach the edge
constexpr int Size = Side + 2 * Margin;
constexpr int Blur = 2;    // the eye's blur: a 5 x 5 dot square, 0.4 mm
constexpr double LeastApart = 0.30;

// The classic 8 x 8 ordered-dither matrix.
constexpr int Bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                             {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                             {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                             {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

using test::Grey;
using test::inkDifference;

// A grey image as the printer's dots: each pixel black (0) or white (255), by the matrix
// laid from (phase, phase).
Grey dithered(const QImage& image, int phase)
{
    Grey dots;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double threshold = (Bayer[(y + phase) % 8][(x + phase) % 8] + 0.5) * 255.0 / 64.0;
            dots.push_back(qGray(image.pixel(x, y)) < threshold ? 0 : 255);
        }
    return dots;
}

Grey blurred(const Grey& dots, int width, int height)
{
    Grey seen(dots.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0, count = 0;
            for (int dy = -Blur; dy <= Blur; ++dy)
                for (int dx = -Blur; dx <= Blur; ++dx) {
                    const int u = std::clamp(x + dx, 0, width - 1), v = std::clamp(y + dy, 0, height - 1);
                    sum += dots[static_cast<std::size_t>(v * width + u)];
                    ++count;
                }
            seen[static_cast<std::size_t>(y * width + x)] = sum / count;
        }
    return seen;
}

QImage paperPicture(const PictureMasters& masters, int holder)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPaperLetter(painter, masters, holder, QRectF(Margin, Margin, Side, Side));
    return image;
}

// The least difference over the dither's phases: two pictures on a page fall on any part of
// the pattern.
double seenApart(const PictureMasters& masters, int a, int b)
{
    const Grey first = blurred(dithered(paperPicture(masters, a), 0), Size, Size);
    double least = 1;
    for (int phase = 0; phase < 8; phase += 2)
        least = std::min(least, inkDifference(first, blurred(dithered(paperPicture(masters, b), phase), Size, Size)));
    return least;
}

const char* const Names[LetterCount] = {"Ring", "Kreuz", "Stern", "Sonne", "Gesicht", "Pfeil", "Herz", "Mond", "Kugel", "Dreieck"};

} // namespace

class TestPaperDither : public QObject {
    Q_OBJECT

private:
    PictureMasters masters_;

private slots:
    void initTestCase()
    {
        QVERIFY(masters_.missing().isEmpty());
        double closest = 1;
        int first = 0, second = 0;
        for (int a = 0; a < LetterCount; ++a)
            for (int b = a + 1; b < LetterCount; ++b)
                if (const double d = seenApart(masters_, a, b); d < closest) {
                    closest = d;
                    first = a;
                    second = b;
                }
        qInfo("closest pair in the dithered print: %s / %s, %.3f", Names[first], Names[second], closest);
    }

    // The measure: the same picture is close to itself on another phase, and a picture
    // whose marks the dots swallow (the face drawn as a plain disc of its colour) is close
    // to its disc.
    void measureSeesWhatAReaderSees()
    {
        const Grey face = blurred(dithered(paperPicture(masters_, 4), 0), Size, Size);
        QVERIFY(inkDifference(face, blurred(dithered(paperPicture(masters_, 4), 4), Size, Size)) < 0.15);
        QImage disc(Size, Size, QImage::Format_RGB32);
        disc.fill(Qt::white);
        {
            QPainter painter(&disc);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x8c, 0x8c, 0x8c));
            painter.drawEllipse(QRectF(Margin + 2, Margin + 2, Side - 4, Side - 4));
        }
        const Grey plain = blurred(dithered(disc, 0), Size, Size);
        QVERIFY(inkDifference(plain, blurred(dithered(disc, 4), Size, Size)) < LeastApart);
    }

    void everyPairStaysApart_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (int a = 0; a < LetterCount; ++a)
            for (int b = a + 1; b < LetterCount; ++b)
                QTest::addRow("%s / %s", Names[a], Names[b]) << a << b;
    }
    void everyPairStaysApart()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const double d = seenApart(masters_, first, second);
        QVERIFY2(d >= LeastApart, qPrintable(QString::number(d)));
    }
};

QTEST_MAIN(TestPaperDither)
#include "test_paper_dither.moc"
