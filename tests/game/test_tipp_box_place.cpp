// Where the core puts the Tipp box (game/tipp_box_place.h), for the window and the page: on a
// screen of 1000 × 800 with the game at 100, 100 (800 × 500) and its selectors along the
// game's foot (100, 450, 800 × 150). Each place is worked out by hand beside its row; the box's
// fixed part (digit line, cost, OK) is 100 high, at least 66 of its lines are worth showing.
#include "game/tipp_box_place.h"

#include <QTest>

using namespace zb;

Q_DECLARE_METATYPE(zb::PixelBox)

class TippBoxPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<PixelBox>("screen");
        QTest::addColumn<PixelBox>("mark");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<PixelBox>("box");
        QTest::addColumn<int>("textHeight");
        const PixelBox screen{0, 0, 1000, 800}, none{0, 0, 0, 0};
        // Centred on the game: 100 + (800 − 400) / 2, 100 + (500 − 300) / 2.
        QTest::newRow("centred") << screen << none << 400 << 300 << PixelBox{300, 200, 400, 300} << 200;
        // The centre covers the mark (250 ... 300): 8 below it, at 308.
        QTest::newRow("below the mark") << screen << PixelBox{300, 250, 400, 50} << 400 << 300
                                        << PixelBox{300, 308, 400, 300} << 300 - 100;
        // 700 high covers the mark (200 ... 300) anywhere on the screen; below it are 800 − 308
        // = 492 pixels, above it 192: shortened to 492, its lines get 392.
        QTest::newRow("shortened below") << screen << PixelBox{300, 200, 400, 100} << 400 << 700
                                         << PixelBox{300, 308, 400, 492} << 392;
        // The mark (50 ... 750) leaves 42 pixels above and below, less than 100 + 66: over the
        // selectors, its foot on theirs (600), centred on them.
        QTest::newRow("over the selectors") << screen << PixelBox{0, 50, 1000, 700} << 400 << 300
                                            << PixelBox{300, 300, 400, 300} << 200;
        // A box larger than a screen of 640 × 512 takes the whole screen; its lines 512 − 100.
        QTest::newRow("larger than the screen") << PixelBox{0, 0, 640, 512} << none << 900 << 2000
                                                << PixelBox{0, 0, 640, 512} << 412;
    }

    void place()
    {
        QFETCH(PixelBox, screen);
        QFETCH(PixelBox, mark);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(PixelBox, box);
        QFETCH(int, textHeight);
        TippBoxRequest request;
        request.screen = screen;
        request.game = {100, 100, 800, 500};
        request.selectors = {100, 450, 800, 150};
        if (mark.width > 0)
            request.marks.push_back(mark);
        request.width = width;
        request.height = height;
        request.fixedHeight = 100;
        request.minTextHeight = 66;
        const TippBoxPlace place = placeTippBox(request);
        QCOMPARE(place.box, box);
        QCOMPARE(place.textHeight, textHeight);
    }
};

QTEST_APPLESS_MAIN(TippBoxPlaceTest)
#include "test_tipp_box_place.moc"
