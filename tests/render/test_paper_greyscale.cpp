// The pictures on a sheet copied in black and white. Two pictures are compared as a reader
// compares them: in grey, at about the resolution of a printed cell, in whichever turn or
// mirror image makes them most alike. Their distance is the grey difference as a share of the
// ink the two put on the paper: 0 for the same picture, 1 for two that share no ink.
//
// The threshold comes from a pair people do confuse: on copied sheets the game's green cross
// picture was taken for its grey plus sign, a turned cross with the same dark outline and
// light inside (distance about 0.50). Every operator sign on paper must lie well clear of that
// against every letter picture, and the game's own operator pictures must not.
//
// Among the letter pictures (and among the signs) the measure is blunter: two round pictures
// share their disc, and a face against a shining ball differs by marks a reader sees at once
// but that are a small share of the ink (0.36, told apart at a glance at 300 dpi in grey).
// Those pairs must keep at least LeastWithinGroup, so a picture that loses its marks in grey
// (or two pictures that differ only by colour, which scores near 0) fails.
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

// A printed cell is 35 board pixels at about a quarter millimetre each: 48 pixels is about
// 150 dots per inch, what a copier keeps of it.
constexpr int Size = 48;
// Operator signs against letters: this much farther than the confused pair.
constexpr double Margin = 1.25;
constexpr double LeastWithinGroup = 0.30;

enum class Source { Master, PlainSign };

struct Picture {
    int holder;
    Source source;
};

using test::Grey;
using test::inkDifference;

// The picture in grey, turned by `degrees` (and mirrored) about its centre. It is drawn at
// 80 % of the box so that no turn cuts a corner off.
Grey greyPicture(const PictureMasters& masters, Picture picture, int degrees, bool mirrored)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(Size / 2.0, Size / 2.0);
        painter.rotate(degrees);
        if (mirrored)
            painter.scale(-1, 1);
        const double scale = 0.8 * Size / PictureBox;
        painter.scale(scale, scale);
        const QRectF box(-PictureBox / 2.0, -PictureBox / 2.0, PictureBox, PictureBox);
        if (picture.source == Source::PlainSign)
            drawPlainSign(painter, picture.holder, box);
        else
            drawPaperLetter(painter, masters, picture.holder, box);
    }
    Grey grey;
    grey.reserve(Size * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            grey.push_back(qGray(image.pixel(x, y)));
    return grey;
}

// The smallest difference over every turn in 5-degree steps, mirrored or not.
double distance(const PictureMasters& masters, Picture a, Picture b)
{
    const Grey upright = greyPicture(masters, a, 0, false);
    double least = 1;
    for (const bool mirrored : {false, true})
        for (int degrees = 0; degrees < 360; degrees += 5)
            least = std::min(least, inkDifference(upright, greyPicture(masters, b, degrees, mirrored)));
    return least;
}

const char* const Names[PictureHolderCount] = {"Ring", "Kreuz", "Stern", "Sonne", "Gesicht", "Pfeil", "Herz",
                                               "Mond", "Kugel", "Dreieck", "+", "-", "·", "=", ":"};

const Picture GameCross{1, Source::Master};
const Picture GamePlus{PlusHolder, Source::Master};

} // namespace

class TestPaperGreyscale : public QObject {
    Q_OBJECT

private:
    PictureMasters masters_;
    double confused_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(masters_.missing().isEmpty());
        confused_ = distance(masters_, GameCross, GamePlus);
        qInfo("the confused pair (cross picture, grey plus picture): %.2f", confused_);
    }

    // The measure itself: it must call the confused pair close, and a picture far from a
    // sign of another shape, or no threshold drawn from it means anything.
    void confusedPairIsClose()
    {
        QVERIFY2(confused_ < 0.6, qPrintable(QString::number(confused_)));
        QVERIFY(distance(masters_, GameCross, {TimesHolder, Source::PlainSign}) > Margin * confused_);
        // The game's own operator pictures on paper would fail the sign test below.
        QVERIFY(distance(masters_, GamePlus, GameCross) < Margin * confused_);
    }

    void signStandsApartFromEveryLetter_data()
    {
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("letter");
        for (int sign = PlusHolder; sign <= DivisionHolder; ++sign)
            for (int letter = 0; letter < LetterCount; ++letter)
                QTest::addRow("%s / %s", Names[sign], Names[letter]) << sign << letter;
    }
    void signStandsApartFromEveryLetter()
    {
        QFETCH(int, sign);
        QFETCH(int, letter);
        const double d = distance(masters_, {sign, Source::PlainSign}, {letter, Source::Master});
        QVERIFY2(d >= Margin * confused_, qPrintable(QStringLiteral("%1 < %2").arg(d).arg(Margin * confused_)));
    }

    // Letters among letters, signs among signs.
    void picturesOfOneKindStayApart_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("source");
        for (int a = 0; a < LetterCount; ++a)
            for (int b = a + 1; b < LetterCount; ++b)
                QTest::addRow("%s / %s", Names[a], Names[b]) << a << b << int(Source::Master);
        for (int a = PlusHolder; a <= DivisionHolder; ++a)
            for (int b = a + 1; b <= DivisionHolder; ++b)
                QTest::addRow("%s / %s", Names[a], Names[b]) << a << b << int(Source::PlainSign);
    }
    void picturesOfOneKindStayApart()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, source);
        const auto kind = static_cast<Source>(source);
        const double d = distance(masters_, {first, kind}, {second, kind});
        QVERIFY2(d >= LeastWithinGroup, qPrintable(QString::number(d)));
    }
};

QTEST_MAIN(TestPaperGreyscale)
#include "test_paper_greyscale.moc"
