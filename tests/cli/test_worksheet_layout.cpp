// The pupil page's layout as printed, measured on the rendered page: the longest names stay
// inside their boxes and the paper, the candidate table stands under every puzzle with its
// ten rows and ten columns and keeps on a copier (grey and dithered), and a class set comes
// out in versions, each ordered easy to hard with its own key.
#include "sheet_readback.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace sheet_readback;

namespace {

// Page units (tenths of a millimetre) in PDF points.
constexpr double PointsPerUnit = 72.0 / 254.0;
constexpr double Margin = 150 * PointsPerUnit;
constexpr double PageWidth = 2100 * PointsPerUnit;
constexpr double PageHeight = 2970 * PointsPerUnit;

struct Word {
    QRectF box; // in points
    QString text;
};

// Every word on a PDF page with its box, as poppler measures the glyphs.
std::vector<Word> pdfWords(const QString& pdf, int page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({QRectF(topLeft, bottomRight),
                         match.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")).normalized(QString::NormalizationForm_KC)});
    }
    return words;
}

// The page rendered in grey (at 300 dpi unless asked), as poppler draws it.
QImage greyPage(const QTemporaryDir& dir, const QString& pdf, int page, int dotsPerInch = 300)
{
    const QString stem = dir.filePath(QStringLiteral("grau-%1").arg(page));
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dotsPerInch), "-gray", "-png", "-singlefile", "-f",
                                              QString::number(page), "-l", QString::number(page), pdf, stem});
    raster.waitForFinished(120000);
    return QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The page as a copier with black dots only makes it: Floyd-Steinberg error diffusion.
QImage dithered(const QImage& grey)
{
    const int w = grey.width(), h = grey.height();
    std::vector<double> level(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            level[static_cast<std::size_t>(y) * w + x] = grey.constScanLine(y)[x];
    QImage out(w, h, QImage::Format_Grayscale8);
    const auto spread = [&](int x, int y, double error) {
        if (x >= 0 && x < w && y < h)
            level[static_cast<std::size_t>(y) * w + x] += error;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double old = level[static_cast<std::size_t>(y) * w + x];
            const int dot = old < 128 ? 0 : 255;
            out.scanLine(y)[x] = static_cast<uchar>(dot);
            const double error = old - dot;
            spread(x + 1, y, error * 7 / 16);
            spread(x - 1, y + 1, error * 3 / 16);
            spread(x, y + 1, error * 5 / 16);
            spread(x + 1, y + 1, error * 1 / 16);
        }
    return out;
}

bool ink(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x] < 128;
}

// The dark runs crossed going from `from` to `to` (one of x, y fixed), each at least 2 pixels
// apart from the next: the table lines met on the way.
int linesCrossed(const QImage& image, QPoint from, QPoint to)
{
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int lines = 0;
    int lastInk = -10;
    for (int i = 0; i <= steps; ++i) {
        const int x = from.x() + (to.x() - from.x()) * i / steps, y = from.y() + (to.y() - from.y()) * i / steps;
        // A line anti-aliased onto two pixel rows, or broken into dots by the dither: any ink
        // within a pixel across the way counts.
        bool dark = false;
        for (int d = -1; d <= 1; ++d)
            dark = dark || (from.x() == to.x() ? ink(image, x + d, y) : ink(image, x, y + d));
        if (dark) {
            if (i - lastInk > 2)
                ++lines;
            lastInk = i;
        }
    }
    return lines;
}

// The share of ink in a box of the image.
double inkShare(const QImage& image, const QRect& box)
{
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += ink(image, x, y);
    return static_cast<double>(dark) / (box.width() * box.height());
}

// The candidate tables' heads on a page: ten words "0" ... "9" side by side on one line.
std::vector<std::vector<Word>> tableHeads(const std::vector<Word>& words)
{
    std::vector<std::vector<Word>> heads;
    for (std::size_t i = 0; i + 9 < words.size(); ++i) {
        bool head = true;
        for (int d = 0; d < 10 && head; ++d) {
            const Word& word = words[i + static_cast<std::size_t>(d)];
            head = word.text == QString::number(d) && std::abs(word.box.top() - words[i].box.top()) < 0.5
                && (d == 0 || word.box.left() > words[i + static_cast<std::size_t>(d) - 1].box.right());
        }
        if (head) {
            heads.emplace_back(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(i) + 10);
            i += 9;
        }
    }
    return heads;
}

} // namespace

class TestWorksheetLayout : public SheetTest {
    Q_OBJECT

private slots:
    // The longest names a puzzle may have (80 characters): one word alone, words joined by
    // hyphens or dashes, and words with spaces, at every --per-page, with the solutions. On
    // each page every word, as poppler measures its glyphs, lies within the paper's margins,
    // overlaps no other word (never over the level, the small print or another name), and in
    // two columns keeps to its column below the head; each name stands on its pupil page whole.
    void longestNamesStayInsideTheirBoxes_data()
    {
        QTest::addColumn<int>("perPage");
        for (int perPage = 1; perPage <= 6; ++perPage)
            QTest::addRow("%d a page", perPage) << perPage;
    }
    void longestNamesStayInsideTheirBoxes()
    {
        QFETCH(int, perPage);
        // Each cut to the 80 characters a name may have.
        QStringList names;
        for (const QString& name :
             {QStringLiteral("Rechenwettbewerbsvorbereitungsaufgabenzusammenstellungsübersichtsblattentwurfsfassungsnummer"),
              QStringLiteral("Mathematik-Olympiade-Vorbereitung-Kreisentscheid-Landesrunde-Zusatzaufgabe-Nummer-drei"),
              QStringLiteral("Wochenplan der Klasse 5b am Montag nach den Herbstferien für alle, die früher fertig sind"),
              QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
              QStringLiteral("Übungsblatt–Wiederholung–Bruchrechnung–Kopfrechnen–Zahlenrätsel–Stunde–vier–und–fünf–sechs"),
              QStringLiteral("Knobelaufgabe für die Rechenkonferenz am Donnerstag im Lehrerzimmer, zweite Fassung, neu")})
            names << name.left(80);
        QString text;
        for (int k = 0; k < names.size(); ++k) {
            QCOMPARE(names[k].size(), 80);
            const Run record = runCli({"generate", "--seed", QString::number(k + 1), "--count", "1"});
            QCOMPARE(record.exitCode, 0);
            text += QLatin1Char('[') + names[k] + QLatin1Char('\n') + record.out.section('\n', 1);
        }
        const QString file = dir_.filePath(QStringLiteral("lang.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        const QString pdf = print({file, "--per-page", QString::number(perPage), "--solutions"});
        QVERIFY(!pdf.isEmpty());
        const int pupilPages = (static_cast<int>(names.size()) + perPage - 1) / perPage;
        for (int page = 1; page <= pdfPageCount(pdf); ++page) {
            const std::vector<Word> words = pdfWords(pdf, page);
            QString all;
            for (const Word& word : words)
                all += word.text;
            if (all == QStringLiteral("Lösungenfolgen"))
                continue;
            // The head ends with the legend: "... leicht, mittel, schwer oder knifflig." on a
            // pupil page, "... jeder Buchstabe mit seiner Ziffer." on a solution page.
            const bool pupil = page <= pupilPages;
            double headBottom = 0;
            for (const Word& word : words)
                if (word.text == (pupil ? QStringLiteral("knifflig.") : QStringLiteral("Ziffer.")))
                    headBottom = word.box.bottom();
            QVERIFY(headBottom > 0);
            // Two columns: pupils' at 4 ... 6 a page, 860 units each, 80 apart; solutions'
            // always, 870 each, 60 apart. At five a page the last puzzle has the page's width
            // on the last of three rows.
            const bool twoColumns = !pupil || perPage >= 4;
            const double leftRight = (pupil ? 150 + 860 : 150 + 870) * PointsPerUnit;
            const double rightLeft = (pupil ? 150 + 860 + 80 : 150 + 870 + 60) * PointsPerUnit;
            const double fullWidthTop = pupil && perPage == 5 ? headBottom + (2880 * PointsPerUnit - headBottom) * 2 / 3 - 10 : PageHeight;
            for (std::size_t i = 0; i < words.size(); ++i) {
                const QRectF& box = words[i].box;
                const QString where = QStringLiteral("Seite %1: \"%2\"").arg(page).arg(words[i].text);
                QVERIFY2(box.left() >= Margin - 0.5 && box.right() <= PageWidth - Margin + 0.5 && box.top() >= Margin / 2
                             && box.bottom() <= PageHeight - Margin / 2,
                         qPrintable(where));
                if (twoColumns && box.top() > headBottom && box.bottom() < fullWidthTop)
                    QVERIFY2(box.right() <= leftRight + 0.5 || box.left() >= rightLeft - 0.5, qPrintable(where));
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    const QRectF overlap = box.intersected(words[j].box);
                    QVERIFY2(overlap.width() < 0.3 || overlap.height() < 0.3,
                             qPrintable(where + QStringLiteral(" über \"%1\"").arg(words[j].text)));
                }
            }
            if (!pupil)
                continue;
            for (int k = (page - 1) * perPage; k < std::min<int>(page * perPage, names.size()); ++k)
                QVERIFY2(withoutSpaces(all).contains(withoutSpaces(names[k])), qPrintable(names[k]));
            // Nothing of a puzzle (its name, board, table, boxes) runs into the gap of 40 units
            // that ends its place: between two rows of puzzles the page stays blank. The content
            // starts 50 units under the legend's last line.
            const int rows = perPage <= 3 ? perPage : (perPage + 1) / 2;
            const double contentTop = headBottom / PointsPerUnit + 52.5;
            const double rowHeight = (2880 - contentTop) / rows;
            const QImage image = greyPage(dir_, pdf, page, 100);
            const double pixelsPerUnit = 100.0 / 254.0;
            for (int row = 1; row < rows; ++row) {
                const double gapTop = contentTop + row * rowHeight - 40;
                for (int y = int((gapTop + 8) * pixelsPerUnit); y <= int((gapTop + 32) * pixelsPerUnit); ++y)
                    for (int x = int(150 * pixelsPerUnit); x < int(1950 * pixelsPerUnit); ++x)
                        QVERIFY2(!ink(image, x, y), qPrintable(QStringLiteral("Seite %1: Tinte zwischen Zeile %2 und %3 bei %4, %5")
                                                                   .arg(page).arg(row).arg(row + 1).arg(x).arg(y)));
            }
        }
    }

    // Under every puzzle, at every --per-page, its candidate table: a head of the digits 0 ... 9
    // inside the paper, and below it ten rows. Rendered at 300 dpi, in grey and dithered to
    // black dots: going down its middle column a line under the head and under each of the
    // ten rows (11), going across a row from the column of 0 a line after each of the ten
    // digits' columns (10); each digit of the head and each picture heading a row keeps ink.
    void candidateTableUnderEveryPuzzle_data()
    {
        QTest::addColumn<int>("perPage");
        for (int perPage = 1; perPage <= 6; ++perPage)
            QTest::addRow("%d a page", perPage) << perPage;
    }
    void candidateTableUnderEveryPuzzle()
    {
        QFETCH(int, perPage);
        const QString pdf = print({"--catalogue", "1-6", "--per-page", QString::number(perPage)});
        QVERIFY(!pdf.isEmpty());
        const std::vector<std::vector<Word>> heads = tableHeads(pdfWords(pdf, 1));
        QCOMPARE(static_cast<int>(heads.size()), perPage);
        const QImage grey = greyPage(dir_, pdf, 1);
        QVERIFY(!grey.isNull());
        const QImage dots = dithered(grey);
        const double pixels = 300.0 / 72.0;
        for (const std::vector<Word>& head : heads) {
            const QRectF whole = head.front().box.united(head.back().box);
            QVERIFY(whole.left() >= Margin && whole.right() <= PageWidth - Margin);
            const double pitch = (head[9].box.center().x() - head[0].box.center().x()) / 9 * pixels;
            const QPointF zero = head[0].box.center() * pixels;
            const double middle = head[5].box.center().x() * pixels;
            QVERIFY((zero.y() + 10.5 * pitch) / pixels < 2880 * PointsPerUnit);
            for (const QImage* image : {&grey, &dots}) {
                const QString which = image == &grey ? QStringLiteral("grau") : QStringLiteral("gerastert");
                const int down = linesCrossed(*image, QPoint(int(middle), int(zero.y() + pitch / 4)),
                                              QPoint(int(middle), int(zero.y() + 10.75 * pitch)));
                const int across = linesCrossed(*image, QPoint(int(zero.x() + 0.25 * pitch), int(zero.y() + 5 * pitch)),
                                                QPoint(int(zero.x() + 9.75 * pitch), int(zero.y() + 5 * pitch)));
                QVERIFY2(down == 11 && across == 10, qPrintable(QStringLiteral("%1: %2 Zeilenlinien, %3 Spaltenlinien")
                                                                    .arg(which).arg(down).arg(across)));
                for (const Word& digit : head) {
                    const QRectF box(digit.box.topLeft() * pixels, digit.box.bottomRight() * pixels);
                    QVERIFY2(inkShare(*image, box.toRect()) > 0.08, qPrintable(which + QStringLiteral(" Ziffer ") + digit.text));
                }
                for (int row = 1; row <= 10; ++row) {
                    const QRect cell(int(zero.x() - 1.35 * pitch), int(zero.y() + (row - 0.35) * pitch), int(0.7 * pitch),
                                     int(0.7 * pitch));
                    QVERIFY2(inkShare(*image, cell) > 0.05, qPrintable(which + QStringLiteral(" Bild in Zeile %1").arg(row)));
                }
            }
        }
    }

    // A class set in one command: six puzzles leicht to schwer in two versions, the keys
    // apart. Each version's sheet is titled by its letter and lists "Aufgabe 1 (leicht)" ...
    // with levels never falling; the versions share no puzzle (the generator's names in small
    // print differ) and have the same levels; each key names the same puzzles in the same
    // order, and its key rows give the digits `generate` gives those puzzles.
    void classSetInVersions()
    {
        const QString key = dir_.filePath(QStringLiteral("loesung.pdf"));
        const Run run = runCli({"print", "--generate", "6", "--seed", "2024", "--difficulty", "leicht-schwer", "--versions", "2",
                                "--letters", "--solutions-to", key, "--output", dir_.filePath(QStringLiteral("satz.pdf"))});
        QCOMPARE(run.exitCode, 0);
        // The generator's own keys, by the name it gives each puzzle.
        QMap<QString, QString> keys;
        for (const char* level : {"leicht", "mittel", "schwer"}) {
            const Run made = runCli({"generate", "--seed", "2024", "--count", "4", "--difficulty", level});
            QCOMPARE(made.exitCode, 0);
            const QStringList lines = made.out.split('\n');
            for (int i = 0; i + 16 < lines.size(); ++i)
                if (lines[i].startsWith('['))
                    keys[lines[i].mid(1)] = lines[i + 16];
        }
        QCOMPARE(keys.size(), 12);
        const QRegularExpression entry(QStringLiteral("^Aufgabe (\\d) \\((leicht|mittel|schwer)\\)$"));
        const QRegularExpression small(QStringLiteral("^Startwert 2024, (leicht|mittel|schwer), Nr\\. \\d$"));
        QList<QStringList> levels;
        QSet<QString> seen;
        for (const QString& version : {QStringLiteral("A"), QStringLiteral("B")}) {
            const QString sheet = dir_.filePath(QStringLiteral("satz-%1.pdf").arg(version));
            const QString sheetKey = dir_.filePath(QStringLiteral("loesung-%1.pdf").arg(version));
            QString pupils, solutions;
            for (int page = 1; page <= pdfPageCount(sheet); ++page)
                pupils += pdfPageText(sheet, page, TextOrder::Drawn);
            for (int page = 1; page <= pdfPageCount(sheetKey); ++page)
                solutions += pdfPageText(sheetKey, page, TextOrder::Drawn);
            QVERIFY(pupils.contains(QStringLiteral("Zahlenbild – Arbeitsblatt %1").arg(version)));
            QVERIFY(solutions.contains(QStringLiteral("Zahlenbild – Lösungen %1").arg(version)));
            const auto namesIn = [&](const QString& text, QStringList& order, QStringList& generated) {
                for (const QString& raw : text.split('\n')) {
                    const QString line = raw.trimmed();
                    if (const auto match = entry.match(line); match.hasMatch()) {
                        QCOMPARE(match.captured(1).toInt(), order.size() + 1);
                        order << match.captured(2);
                    } else if (small.match(line).hasMatch()) {
                        generated << line;
                    }
                }
            };
            QStringList order, generated, keyOrder, keyGenerated;
            namesIn(pupils, order, generated);
            namesIn(solutions, keyOrder, keyGenerated);
            QCOMPARE(order, (QStringList{"leicht", "leicht", "mittel", "mittel", "schwer", "schwer"}));
            QCOMPARE(keyOrder, order);
            QCOMPARE(keyGenerated, generated);
            for (const QString& name : generated) {
                QVERIFY2(!seen.contains(name), qPrintable(name));
                seen << name;
            }
            levels << order;
            // Each block of the key: from the generator's name to the next; its "X = d".
            for (int k = 0; k < generated.size(); ++k) {
                const qsizetype from = solutions.indexOf(generated[k]);
                const qsizetype to = k + 1 < generated.size() ? solutions.indexOf(generated[k + 1]) : solutions.size();
                QVERIFY(from >= 0 && to > from);
                const QString block = withoutSpaces(solutions.mid(from + generated[k].size(), to - from - generated[k].size()));
                const QString digits = keys.value(generated[k]);
                QCOMPARE(digits.size(), 10);
                int entries = 0;
                for (auto it = QRegularExpression(QStringLiteral("([A-J])=(\\d)")).globalMatch(block); it.hasNext(); ++entries) {
                    const auto match = it.next();
                    QCOMPARE(match.captured(2), QString(digits[match.captured(1)[0].unicode() - 'A']));
                }
                QVERIFY2(entries >= 5, qPrintable(generated[k]));
            }
        }
        QCOMPARE(seen.size(), 12);
        QCOMPARE(levels[0], levels[1]);
    }

    // A level list that names no level, a range with three ends, versions without new puzzles
    // or too many: a clear message, usage status, no file.
    void classSetMistakesAreRefused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("no level") << QStringList{"--generate", "3", "--difficulty", "leicht,sehr"}
                                  << "--difficulty: \"sehr\" ist keine Stufe";
        QTest::newRow("open range") << QStringList{"--generate", "3", "--difficulty", "leicht-"}
                                    << "--difficulty: \"leicht-\" ist keine Stufe";
        QTest::newRow("three ends") << QStringList{"--generate", "3", "--difficulty", "leicht-mittel-schwer"}
                                    << "--difficulty: \"leicht-mittel-schwer\" ist kein Bereich";
        QTest::newRow("versions of a file") << QStringList{"--catalogue", "1-3", "--versions", "2"}
                                            << "--versions gilt nur zusammen mit --generate";
        QTest::newRow("too many versions") << QStringList{"--generate", "3", "--versions", "9"}
                                           << "\"9\": --versions braucht eine ganze Zahl von 1 bis 8";
    }
    void classSetMistakesAreRefused()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString output = dir_.filePath(QStringLiteral("nie.pdf"));
        const Run run = runCli(QStringList{"print"} + options + QStringList{"--output", output});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(QDir(dir_.path()).entryList(QDir::Files).filter(QStringLiteral("nie")).isEmpty());
    }
};

QTEST_MAIN(TestWorksheetLayout)
#include "test_worksheet_layout.moc"
