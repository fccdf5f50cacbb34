// The window on a screen scaled by 2, as most laptops are: the board and the ten pictures
// beside the digit selectors are drawn from the pictures' masters at the screen's pixels, in
// the same places and sizes as at scale 1.
#include "open_window.h"

#include "model/board_layout.h"
#include "render/picture_masters.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using namespace zb;

namespace {

constexpr int Scale = 2;

// A master rendered at twice its size, as it must stand on the board: on white, at twice its
// offset within its 72 x 72 pixel cell.
QImage masterInCell(int holder)
{
    QSvgRenderer master(pictureResource(holder, "svg"));
    const QSize size = master.defaultSize();
    QImage cell(CellPitch * Scale, CellPitch * Scale, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter(&cell).drawImage(pictureOffset(size.width()) * Scale, pictureOffset(size.height()) * Scale,
                              renderMaster(master, size * Scale));
    return cell;
}

// The GIF as a screen that only doubles its pixels would show it.
QImage doubledGif(int holder)
{
    const QImage gif = QImage(pictureResource(holder, "gif")).convertToFormat(QImage::Format_RGB32);
    return gif.scaled(gif.size() * Scale);
}

// What a widget shows, in screen pixels.
QImage screenPixels(QWidget* widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// How many 2 x 2 blocks of screen pixels are not one colour: none in a doubled picture.
int mixedBlocks(const QImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    return mixed;
}

} // namespace

class BoardSharpTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<OpenWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->FormActivate();
        QCOMPARE(form_->devicePixelRatioF(), qreal(Scale));
        QCOMPARE(form_->PB1->size(), QSize(886, 336));
    }

    void cleanup() { form_.reset(); }

    // Every picture of catalogue puzzle 1 is its master rendered at 70 pixels, with the detail
    // of twice the pixels, not the doubled GIF.
    void boardPicturesAreTheirMastersAtTheScreensPixels()
    {
        GameState& state = form_->gameState();
        state.symbolOrder = {6, 1, 2, 3, 4, 5, 0, 7, 8, 9}; // 'A' is the heart
        form_->CB1->setChecked(false);
        form_->PB1Paint();
        const QImage board = screenPixels(form_->PB1);
        QCOMPARE(board.size(), QSize(886, 336) * Scale);

        const BoardLayout layout = layoutBoard(state.board, state.columnWidths, 886, 336);
        for (const BoardItem& item : layout.items) {
            const int holder = pictureHolderFor(item.character, state.symbolOrder);
            const QImage cell = board.copy(item.x * Scale, item.y * Scale, CellPitch * Scale, CellPitch * Scale);
            QCOMPARE(cell, masterInCell(holder));
            const QImage box = cell.copy(0, 0, PictureBox * Scale, PictureBox * Scale);
            QVERIFY2(mixedBlocks(box) >= 20, qPrintable(QString::number(mixedBlocks(box))));
        }
        // 'A' at (263, 60): the heart, 1 and 2 pixels into its box, is no doubled GIF.
        const QImage heart = board.copy(QRect(QPoint(264, 62) * Scale, QSize(33, 31) * Scale));
        QVERIFY(heart != doubledGif(6));
        QCOMPARE(mixedBlocks(doubledGif(6)), 0);
    }

    // The ten pictures beside the selectors: the same places and sizes, drawn from the
    // masters, their white background showing the strip's light grey.
    void picturesBesideTheSelectorsAreSharpAndTransparent_data()
    {
        QTest::addColumn<int>("holder");
        for (int holder = 0; holder < LetterCount; ++holder)
            QTest::newRow(PictureNames.at(static_cast<std::size_t>(holder))) << holder;
    }
    void picturesBesideTheSelectorsAreSharpAndTransparent()
    {
        QFETCH(int, holder);
        QLabel* label = form_->pictureHolder(holder);
        const QSize size = holder == 6 ? QSize(33, 31) : QSize(35, 35);
        QCOMPARE(label->size(), size);
        const QImage shown = screenPixels(label);
        QCOMPARE(shown.size(), size * Scale);

        QSvgRenderer master(pictureResource(holder, "svg"));
        QImage expected = renderMaster(master, size * Scale);
        const QColor strip(240, 240, 240);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixelColor(x, y) == Qt::white)
                    expected.setPixelColor(x, y, strip);
        QCOMPARE(shown, expected);
        QCOMPARE(shown.pixelColor(0, shown.height() - 1), strip);
        QVERIFY(mixedBlocks(shown) >= 20);
    }

private:
    std::unique_ptr<OpenWindow> form_;
};

int main(int argc, char* argv[])
{
    // The whole window scaled by 2, as the system scales a fixed-size window.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QApplication application(argc, argv);
    BoardSharpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_sharp.moc"
