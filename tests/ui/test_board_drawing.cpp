// The board as the player sees it: the real window, offscreen, judged by the pixels of PB1;
// the pictures' GIFs against their masters; and the worksheet's board against the window's.
#include "open_window.h"

#include "sheet/worksheet.h"
#include "model/board_layout.h"
#include "model/column_widths.h"
#include "render/paper_pictures.h"
#include "render/picture_masters.h"

#include <QCheckBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <array>
#include <memory>

using namespace zb;

namespace {

// Catalogue puzzle 1, the one the window opens with; 'A' is drawn in the cell at (263, 60).
constexpr QPoint CellOfA{263, 60};

const QColor White(Qt::white);

QImage grabBoard(OpenWindow& form)
{
    return form.PB1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture as the board shows it: on white, at its offset within a cell.
QImage pictureInCell(const QPixmap& picture)
{
    QImage cell(CellPitch, CellPitch, QImage::Format_RGB32);
    cell.fill(White);
    QPainter painter(&cell);
    painter.drawPixmap(pictureOffset(picture.width()), pictureOffset(picture.height()), picture);
    return cell;
}

QImage cellAt(const QImage& board, QPoint corner)
{
    return board.copy(QRect(corner, QSize(CellPitch, CellPitch)));
}

bool isWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != White)
                return false;
    return true;
}

// Bounding box of the pixels that are not white.
QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != White)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool isDark(QColor c)
{
    return c.red() < 64 && c.green() < 64 && c.blue() < 64;
}

// The largest difference of any colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                std::abs(p.blue() - q.blue())});
        }
    return largest;
}

// The GIF the game loads for a picture holder, as the resources carry it.
QPixmap gifOf(int holder)
{
    return QPixmap::fromImage(QImage(pictureResource(holder, "gif")));
}

// A digit written in the board font, 24 pixels bold, whose text box is centred on the cell's
// centre point. Worked out by hand for the face that stands in for Verdana here (DejaVu Sans
// Bold at 24 pixels: ascent 22, descent 6, so the box is 28 pixels high): the box's top lies
// 14 above the centre and its baseline 8 below; a digit stands 17.5 pixels (0.73 of the size)
// on the baseline, so its ink takes rows centre - 10 ... centre + 7, and its ink is centred
// across the centre within a pixel.
void verifyDigitCentredOn(const QImage& board, QPoint centre)
{
    const QPoint corner = centre - QPoint(CellCentre, CellCentre);
    const QRect ink = inkOf(cellAt(board, corner)).translated(corner);
    const QString where = QStringLiteral("ink %1 ... %2 across, %3 ... %4 down")
                              .arg(ink.left()).arg(ink.right()).arg(ink.top()).arg(ink.bottom());
    QVERIFY2(std::abs(ink.left() + ink.right() + 1 - 2 * centre.x()) <= 2, qPrintable(where));
    QVERIFY2(std::abs(ink.top() - (centre.y() - 10)) <= 1, qPrintable(where));
    QVERIFY2(std::abs(ink.bottom() - (centre.y() + 7)) <= 1, qPrintable(where));
    QVERIFY2(ink.width() >= 10 && ink.width() <= 17, qPrintable(where));
    // Written in the text colour, black: strokes of solid dark pixels.
    int dark = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            dark += isDark(board.pixelColor(x, y)) ? 1 : 0;
    QVERIFY2(dark >= 40, qPrintable(QString::number(dark)));
}

} // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<OpenWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The pictures arrive with the activation; load them whether or not it came.
        form_->FormActivate();
        QCOMPARE(form_->PB1->size(), QSize(886, 336));
    }

    void cleanup() { form_.reset(); }

    // Two pixels thick, from 217 to 669 at 222, nothing else between the second number row
    // (ending at 168 + 35) and the results (starting at 240).
    void ruleOfPuzzle1()
    {
        const QImage board = grabBoard(*form_);
        QVERIFY(isDark(board.pixelColor(218, 222)));
        QVERIFY(isDark(board.pixelColor(443, 222)));
        QVERIFY(isDark(board.pixelColor(668, 222)));
        QCOMPARE(board.pixelColor(215, 222), White);
        QCOMPARE(board.pixelColor(671, 222), White);
        for (const int x : {218, 443, 668}) {
            int thickness = 0;
            for (int y = 204; y < 240; ++y)
                thickness += isDark(board.pixelColor(x, y)) ? 1 : 0;
            QCOMPARE(thickness, RulePenWidth);
        }
    }

    // A box narrower and lower than the board cuts it at the edges: 427 - 432 halves to -2,
    // 211 - 216 likewise, so the rule (from -12 to 440 at 160) crosses the whole box.
    void narrowBoxCutsTheBoard()
    {
        form_->CB1->setChecked(false);
        form_->PB1->resize(427, 211);
        const QImage board = grabBoard(*form_);
        QCOMPARE(board.size(), QSize(427, 211));
        QVERIFY(isDark(board.pixelColor(0, 160)));
        QVERIFY(isDark(board.pixelColor(426, 160)));
        const QPixmap a = form_->findChild<QLabel*>(
            QStringLiteral("I%1").arg(form_->gameState().symbolOrder[0]))->pixmap();
        // 'A' at (34, -2) loses its top two rows.
        QCOMPARE(board.copy(34, 0, CellPitch, CellPitch - 2),
                 pictureInCell(a).copy(0, 2, CellPitch, CellPitch - 2));
        // The empty box draws nothing and does not fail.
        form_->PB1->resize(0, 0);
        form_->PB1Paint();
        QVERIFY(form_->PB1->grab().isNull());
    }

    // The same board as the layout gives it: at scale 1 every cell of puzzle 1 holds its
    // picture's GIF, exactly.
    void everyCellOfPuzzle1ShowsItsGif()
    {
        form_->CB1->setChecked(false);
        const QImage board = grabBoard(*form_);
        const GameState& state = form_->gameState();
        const BoardLayout layout = layoutBoard(state.board, state.columnWidths, 886, 336);
        QCOMPARE(layout.items.size(), std::size_t(30));
        for (const BoardItem& item : layout.items) {
            const int holder = pictureHolderFor(item.character, state.symbolOrder);
            QCOMPARE(cellAt(board, {item.x, item.y}), pictureInCell(gifOf(holder)));
        }
    }

    // The GIFs are their masters rendered at their own size on white: colours within the
    // few steps that a palette of at most 256 colours and the exactly white background cost.
    void gifsAreTheirMasters_data()
    {
        QTest::addColumn<int>("holder");
        for (int holder = 0; holder < PictureHolderCount; ++holder)
            QTest::newRow(PictureNames.at(static_cast<std::size_t>(holder))) << holder;
    }
    void gifsAreTheirMasters()
    {
        QFETCH(int, holder);
        const QImage gif = QImage(pictureResource(holder, "gif")).convertToFormat(QImage::Format_RGB32);
        QSvgRenderer master(pictureResource(holder, "svg"));
        QVERIFY(master.isValid());
        QCOMPARE(gif.size(), holder == 6 ? QSize(33, 31) : QSize(35, 35));
        QCOMPARE(master.defaultSize(), gif.size());
        QVERIFY(largestDifference(gif, renderMaster(master, gif.size())) <= 6);
        // A white background: the corners are exactly white.
        for (const QPoint corner : {QPoint(0, 0), QPoint(gif.width() - 1, gif.height() - 1)})
            QCOMPARE(gif.pixelColor(corner), White);
    }

    // Window and worksheet draw the board with one painter: the worksheet's board at the
    // window's scale lies on the window's board, its vector pictures within the GIFs'
    // colour steps, its rule exactly.
    void worksheetDrawsTheWindowsBoard()
    {
        form_->gameState().symbolOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        form_->CB1->setChecked(false);
        form_->PB1Paint();
        const QImage window = grabBoard(*form_);

        PuzzleRecord puzzle;
        puzzle.name = "Beispiel 1";
        puzzle.cells = {"AB", "*", "BC", "DEF", "+", "+", ":", "GCC", ":", "BC", "E",
                        "GDE", "-", "CF", "GBF"};
        const PictureMasters masters;
        const cli::Worksheet sheet({puzzle}, {}, masters);
        QImage paper(886, 336, QImage::Format_RGB32);
        paper.fill(White);
        {
            QPainter painter(&paper);
            painter.setRenderHint(QPainter::Antialiasing);
            // n = 12 cells and the rule's 10 pixels at either end: 452 x 216 from (217, 60).
            QCOMPARE(sheet.paintBoard(painter, puzzle, QRectF(217, 60, 452, 216), MasterPictures(masters)), 216.0);
        }
        QVERIFY(largestDifference(paper, window) <= 6);
        QCOMPARE(paper.copy(0, 218, 886, 8), window.copy(0, 218, 886, 8));
    }

    void letterShowsPictureOrDigit_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("selectorValue");
        QTest::addColumn<bool>("digitShown");
        QTest::newRow("ticked, digit 3") << true << 3 << true;
        QTest::newRow("ticked, digit 0") << true << 0 << true;
        QTest::newRow("ticked, unset") << true << UnsetDigit << false;
        QTest::newRow("unticked, digit 3") << false << 3 << false;
        QTest::newRow("unticked, unset") << false << UnsetDigit << false;
    }
    void letterShowsPictureOrDigit()
    {
        QFETCH(bool, ticked);
        QFETCH(int, selectorValue);
        QFETCH(bool, digitShown);

        // 'A' is symbol 4: picture I4, selector Lx5.
        form_->gameState().symbolOrder = {4, 0, 1, 2, 3, 5, 6, 7, 8, 9};
        form_->CB1->setChecked(ticked);
        form_->Lx5->setValue(selectorValue);
        const QImage cell = cellAt(grabBoard(*form_), CellOfA);

        if (digitShown) {
            // 'A' at (263, 60): its digit's text centred on (281, 78).
            verifyDigitCentredOn(grabBoard(*form_), {281, 78});
            QVERIFY(cell != pictureInCell(form_->I4->pixmap()));
        } else {
            QCOMPARE(cell, pictureInCell(form_->I4->pixmap()));
        }
    }

    // Nothing checks that chosen digits differ: two letters with the same digit both show it.
    void twoLettersWithTheSameDigit()
    {
        form_->gameState().symbolOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        form_->CB1->setChecked(true);
        form_->Lx1->setValue(5); // 'A'
        form_->Lx2->setValue(5); // 'B', drawn at (299, 60) right of 'A'
        const QImage board = grabBoard(*form_);
        verifyDigitCentredOn(board, {281, 78});
        verifyDigitCentredOn(board, {317, 78});
        QCOMPARE(cellAt(board, {299, 60}), cellAt(board, CellOfA));
    }

    // The heart is smaller than its box: 1 pixel right and 2 down.
    void heartIsOffsetInItsBox()
    {
        form_->gameState().symbolOrder = {6, 0, 1, 2, 3, 4, 5, 7, 8, 9};
        form_->CB1->setChecked(false);
        const QPixmap heart = form_->I6->pixmap();
        QCOMPARE(heart.size(), QSize(33, 31));
        const QImage board = grabBoard(*form_);

        QImage heartOnWhite(heart.size(), QImage::Format_RGB32);
        heartOnWhite.fill(White);
        QPainter(&heartOnWhite).drawPixmap(0, 0, heart);
        QCOMPARE(board.copy(QRect(CellOfA + QPoint(1, 2), heart.size())), heartOnWhite);
        QVERIFY(board.copy(QRect(CellOfA, heart.size())) != heartOnWhite);
    }

    // Lower case, capitals after 'J', digits and ':' are no letters: the division picture,
    // in words as in operator cells. An empty operator cell draws nothing.
    void charactersThatAreNoLettersDrawTheDivisionPicture()
    {
        const CellTexts texts = {"a:", "j", "K", "AB", "", "+", "-", "Z9", "*", "C", "D",
                                 "E", "-", "F", "G"};
        GameState& state = form_->gameState();
        state.board = Board::fromRecord(texts);
        state.columnWidths = columnWidthsOf(texts);
        form_->CB1->setChecked(false);
        const QImage board = grabBoard(*form_);

        const QImage division = pictureInCell(form_->I14->pixmap());
        const BoardLayout layout = layoutBoard(state.board, state.columnWidths, 886, 336);
        int divisions = 0;
        for (const BoardItem& item : layout.items) {
            if (pictureHolderFor(item.character, state.symbolOrder) != DivisionHolder)
                continue;
            QCOMPARE(cellAt(board, {item.x, item.y}), division);
            ++divisions;
        }
        QCOMPARE(divisions, 6); // 'a', ':', 'j', 'K', 'Z', '9'

        // The empty column operator (1,0) would stand over word column 0 at y0 + 54.
        const int x0 = halfOf(886 - CellPitch * (2 + 2 + 1 + 4));
        QVERIFY(isWhite(cellAt(board, {x0 + CellCentre * 2 - CellCentre, 60 + 54})));
    }

    // Ticking or unticking "Ziffern zeigen" draws at once, without waiting for the event
    // loop: the screen shows the change as soon as the click is over.
    void clickingZiffernZeigenRedraws()
    {
        form_->gameState().symbolOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        form_->Lx1->setValue(7);
        QVERIFY(form_->CB1->isChecked());
        QTest::mouseClick(form_->CB1, Qt::LeftButton, {}, QPoint(5, form_->CB1->height() / 2));
        QVERIFY(!form_->CB1->isChecked());
        QImage presented = boardOnScreen(*form_);
        QCOMPARE(cellAt(presented, CellOfA), pictureInCell(form_->I0->pixmap()));

        QTest::mouseClick(form_->CB1, Qt::LeftButton, {}, QPoint(5, form_->CB1->height() / 2));
        QVERIFY(form_->CB1->isChecked());
        presented = boardOnScreen(*form_);
        verifyDigitCentredOn(presented, {281, 78});
    }

    // The transfer draws the new puzzle itself: one word "A" in every word cell.
    void transferDrawsTheNewBoard()
    {
        const GameState& state = form_->gameState();
        const std::array<QLineEdit*, RecordCellCount> fields = {
            form_->E4, form_->E5, form_->E6, form_->E7, form_->E8, form_->E9, form_->E10,
            form_->E11, form_->E12, form_->E13, form_->E14, form_->E15, form_->E16, form_->E17,
            form_->E18};
        const CellTexts texts = {"A", "+", "A", "A", "+", "+", "+", "A", "+", "A", "A",
                                 "A", "+", "A", "A"};
        for (std::size_t k = 0; k < fields.size(); ++k)
            fields[k]->setText(QString::fromLatin1(texts[k].c_str()));
        form_->uebertragen();

        const QImage presented = boardOnScreen(*form_);
        // n = 7: x0 = 317, word columns at 317, 425 and 533; the rule from 307 to 579.
        const std::array<QLabel*, LetterCount> symbols = {form_->I0, form_->I1, form_->I2,
            form_->I3, form_->I4, form_->I5, form_->I6, form_->I7, form_->I8, form_->I9};
        const QImage letterA =
            pictureInCell(symbols[static_cast<std::size_t>(state.symbolOrder[0])]->pixmap());
        for (const int x : {317, 425, 533})
            for (const int y : {60, 168, 240})
                QCOMPARE(cellAt(presented, {x, y}), letterA);
        QVERIFY(isDark(presented.pixelColor(308, 222)));
        QVERIFY(isDark(presented.pixelColor(578, 222)));
        QCOMPARE(presented.pixelColor(305, 222), White);
        QCOMPARE(presented.pixelColor(581, 222), White);
        // Puzzle 1's wider board is gone.
        QCOMPARE(presented.pixelColor(218, 222), White);
    }

private:
    std::unique_ptr<OpenWindow> form_;
};

QTEST_MAIN(BoardDrawingTest)
#include "test_board_drawing.moc"
