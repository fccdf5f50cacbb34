// The worksheet as printers and viewers show it: the SVG page equal to the PDF page in any
// viewer's fonts and within three times its size, the level word in the SVG's searchable
// text, and the working squares on a printer with black only.
#include "sheet_readback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace sheet_readback;

class TestWorksheetPrint : public SheetTest {
    Q_OBJECT

private slots:
    // The working squares on a printer with black only: the page at 300 dpi in grey, each
    // pixel black where the grey is darker than the 8 x 8 ordered dither's threshold. Down the
    // field (the page's lowest fifth at one puzzle a page) the square's vertical lines, 5 mm
    // apart, keep ink on at least 40 % of their length, like a dashed line.
    void workingSquaresSurviveABlackOnlyPrinter()
    {
        const QString png = print({"--catalogue", "1", "--per-page", "1", "--dpi", "300"}, QStringLiteral("rechnen.png"));
        QVERIFY(!png.isEmpty());
        const QImage page = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        static const int bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
        const int top = page.height() * 4 / 5, bottom = page.height() * 9 / 10;
        int lines = 0;
        for (int x = page.width() / 10; x < page.width() * 9 / 10; ++x) {
            int ink = 0;
            for (int y = top; y < bottom; ++y) {
                // A line 0.15 mm wide covers two pixel columns: either counts.
                const bool black = qGray(page.pixel(x, y)) < (bayer[y % 8][x % 8] + 0.5) * 4
                    || qGray(page.pixel(x + 1, y)) < (bayer[y % 8][(x + 1) % 8] + 0.5) * 4;
                ink += black;
            }
            if (ink >= (bottom - top) * 2 / 5) {
                ++lines;
                x += 10; // the next line is 59 pixels on
            }
        }
        QVERIFY2(lines >= 25, qPrintable(QString::number(lines)));
    }

    // A puzzle's pictures are all one size: those above its boxes as large as those on its
    // board, at any --per-page, for a wide puzzle (numbers of four digits). On an SVG page
    // each picture is placed with its scale; below the head every placed picture (and sign)
    // has the same but for the candidate table's ten (one column of ten), which have one
    // size of their own.
    void picturesOfAPuzzleAreOneSize_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("6") << 6;
    }
    void picturesOfAPuzzleAreOneSize()
    {
        QFETCH(int, perPage);
        const QString svg = print({"--generate", "1", "--seed", "2024", "--difficulty", "mittel", "--per-page",
                                   QString::number(perPage)}, QStringLiteral("gross.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegularExpression placed(QStringLiteral("<use xlink:href=\"#p\\d+\" transform=\"matrix\\(([\\d.]+) [^ ]+ [^ ]+ [^ ]+ ([\\d.]+) ([\\d.]+)\\)\""));
        QList<double> scales;
        QMap<QString, QList<double>> byColumn; // the table's ten stand in one column, no other ten do
        for (auto it = placed.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(3).toDouble() > 500) { // below the head and its legend
                scales << match.captured(1).toDouble();
                byColumn[match.captured(2)] << match.captured(1).toDouble();
            }
        }
        QVERIFY(scales.size() > 30);
        QList<double> table;
        for (const QList<double>& column : byColumn)
            if (column.size() == 10)
                table = column;
        QCOMPARE(table.size(), 10);
        for (const double scale : table)
            scales.removeOne(scale);
        for (const QList<double>* group : {&table, &scales}) {
            const auto [least, most] = std::minmax_element(group->begin(), group->end());
            QVERIFY2(*most - *least < 0.01, qPrintable(QStringLiteral("%1 ... %2").arg(*least).arg(*most)));
        }
    }

    // The level as a word; its number only with --score.
    void levelIsAWordAndTheScoreOnRequest()
    {
        const QString plain = print({"--catalogue", "1"}, QStringLiteral("stufe.svg"));
        const QString scored = print({"--catalogue", "1", "--score"}, QStringLiteral("punkte.svg"));
        QFile plainFile(plain), scoredFile(scored);
        QVERIFY(plainFile.open(QIODevice::ReadOnly) && scoredFile.open(QIODevice::ReadOnly));
        const QString plainText = QString::fromUtf8(plainFile.readAll());
        const QString scoredText = QString::fromUtf8(scoredFile.readAll());
        const QRegularExpression word(QStringLiteral(">Stufe (leicht|mittel|schwer|knifflig)<"));
        const QRegularExpression score(QStringLiteral(">Stufe (leicht|mittel|schwer|knifflig) \\(\\d+\\)<"));
        QVERIFY(plainText.contains(word));
        QVERIFY(!plainText.contains(score));
        QVERIFY(scoredText.contains(score));
    }

    // SVG and PDF show the same sheet: the SVG page as QtSvg draws it and the PDF page as
    // poppler draws it, both at 100 dots per inch, differ only in the edges of letters and
    // lines (anti-aliasing, hinting), not in anything placed differently. The SVG is drawn
    // once as written and once with every font it might name swapped for a serif face, as a
    // reader without the sheet's font would see it: its text is outlines, so both match.
    void svgAndPdfShowTheSameSheet_data()
    {
        QTest::addColumn<QString>("substitute");
        QTest::newRow("as written") << QString();
        QTest::newRow("another font") << QStringLiteral("DejaVu Serif");
    }
    void svgAndPdfShowTheSameSheet()
    {
        QFETCH(QString, substitute);
        const QString pdf = print({"--catalogue", "1-3", "--solutions", "--score"}, QStringLiteral("gleich.pdf"));
        const QString svg = print({"--catalogue", "1-3", "--solutions", "--score"}, QStringLiteral("gleich.svg"));
        QVERIFY(!pdf.isEmpty() && !svg.isEmpty());
        for (int page : {1, 3}) {
            QProcess raster;
            const QString stem = dir_.filePath(QStringLiteral("pdf-%1").arg(page));
            raster.start(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-png", "-singlefile", "-f", QString::number(page),
                                                       "-l", QString::number(page), pdf, stem});
            QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
            const QImage fromPdf = QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
            QFile file(dir_.filePath(QStringLiteral("gleich-%1.svg").arg(page)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString content = QString::fromUtf8(file.readAll());
            if (!substitute.isEmpty())
                content.replace(QRegularExpression(QStringLiteral("font-family=\"[^\"]*\"")),
                                QStringLiteral("font-family=\"%1\"").arg(substitute));
            QImage fromSvg(fromPdf.size(), QImage::Format_Grayscale8);
            fromSvg.fill(Qt::white);
            {
                QSvgRenderer renderer(content.toUtf8());
                QVERIFY(renderer.isValid());
                QPainter painter(&fromSvg);
                painter.setRenderHint(QPainter::Antialiasing);
                renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(fromSvg.size())));
            }
            // A pixel "differs" when it is ink in one picture and the other has no ink within
            // a pixel of it: edges shifted by rounding do not count, a word or picture moved,
            // missing or set in another face does.
            const auto inkNear = [](const QImage& image, int x, int y) {
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        darkest = std::min(darkest, qGray(image.pixel(x + dx, y + dy)));
                return darkest < 160;
            };
            int inked = 0, differing = 0;
            for (int y = 1; y + 1 < fromPdf.height(); ++y)
                for (int x = 1; x + 1 < fromPdf.width(); ++x) {
                    const bool pdfInk = qGray(fromPdf.pixel(x, y)) < 96, svgInk = qGray(fromSvg.pixel(x, y)) < 96;
                    inked += pdfInk;
                    differing += (pdfInk && !inkNear(fromSvg, x, y)) || (svgInk && !inkNear(fromPdf, x, y));
                }
            QVERIFY(inked > 10000);
            QVERIFY2(differing < inked / 100, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
        }
    }

    // A class set's SVG pages (with the solution paths, where most of the text is) stay
    // within three times the PDF, and the SVG text stays searchable.
    void svgStaysSmall()
    {
        const QStringList set{"--generate", "4", "--seed", "2024", "--difficulty", "mittel", "--per-page", "2", "--explain"};
        const QString pdf = print(set, QStringLiteral("klein.pdf"));
        const QString svg = print(set, QStringLiteral("klein.svg"));
        QVERIFY(!pdf.isEmpty() && !svg.isEmpty());
        qint64 svgBytes = 0;
        for (const QFileInfo& page : QDir(dir_.path()).entryInfoList({QStringLiteral("klein-*.svg")}))
            svgBytes += page.size();
        const qint64 pdfBytes = QFileInfo(pdf).size();
        QVERIFY2(svgBytes > 0 && svgBytes <= 3 * pdfBytes, qPrintable(QStringLiteral("%1 / %2").arg(svgBytes).arg(pdfBytes)));
        QFile first(dir_.filePath(QStringLiteral("klein-1.svg")));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(first.readAll()).contains(QRegularExpression(QStringLiteral("<title>Startwert 2024, mittel, Nr\\. \\d</title>"))));
    }
};

QTEST_MAIN(TestWorksheetPrint)
#include "test_worksheet_print.moc"
