// The printed worksheet as a teacher gets it, read back from the files `print` writes: pupil
// pages and solution pages numbered apart, the head line and legend, the refusal of a wrong
// --per-page, solution boards that carry the key's digits, solution paths that end in the
// solution, and SVG text that any viewer lines up. Texts come from poppler's pdftotext.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runCli(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZB_CLI_PATH), arguments);
    if (!process.waitForFinished(300000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

enum class TextOrder { Layout, Drawn };

// One page's text (1-based), ligatures written out ("ﬀ" as "ff"): as pdftotext reads the
// page's layout, or in the order it was drawn (a path line after its board's key row, where
// the layout reading may pull key entries in between lines).
QString pdfPageText(const QString& pdf, int page, TextOrder order = TextOrder::Layout)
{
    QStringList arguments{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                          pdf, QStringLiteral("-")};
    if (order == TextOrder::Drawn)
        arguments.prepend(QStringLiteral("-raw"));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext, poppler-utils from scripts/deps, does not run)");
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

int pdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A solution page's text without its head's page number, which pdftotext may put anywhere.
QString pathText(QString page)
{
    return withoutSpaces(page.remove(QRegularExpression(QStringLiteral("Lösungen, Seite \\d+ von \\d+"))));
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString print(const QStringList& options, const QString& name = QStringLiteral("blatt.pdf"))
    {
        const QString output = dir_.filePath(name);
        const Run run = runCli(QStringList{QStringLiteral("print")} + options + QStringList{QStringLiteral("--output"), output});
        return run.exitCode == 0 ? output : QString();
    }

private slots:
    // Three puzzles a page, eight solution boards a page, counted by hand: a pupil's copy
    // ends on "Seite P von P", the solutions count on their own.
    void pagesAreNumberedApart_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pupilPages");
        QTest::addColumn<int>("solutionPages");
        QTest::newRow("1") << "1" << QStringList{} << 1 << 0;
        QTest::newRow("1 with solutions") << "1" << QStringList{"--solutions"} << 1 << 1;
        QTest::newRow("3") << "1-3" << QStringList{} << 1 << 0;
        QTest::newRow("3 with solutions") << "1-3" << QStringList{"--solutions"} << 1 << 1;
        QTest::newRow("4") << "1-4" << QStringList{} << 2 << 0;
        QTest::newRow("4 with solutions") << "1-4" << QStringList{"--solutions"} << 2 << 1;
        QTest::newRow("7") << "1-7" << QStringList{} << 3 << 0;
        QTest::newRow("7 with solutions") << "1-7" << QStringList{"--solutions"} << 3 << 1;
        QTest::newRow("9, six a page") << "1-9" << QStringList{"--solutions", "--per-page", "6"} << 2 << 2;
        QTest::newRow("4, one a page") << "1-4" << QStringList{"--per-page", "1"} << 4 << 0;
        QTest::newRow("5, two a page") << "1-5" << QStringList{"--solutions", "--per-page", "2"} << 3 << 1;
    }
    void pagesAreNumberedApart()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, options);
        QFETCH(int, pupilPages);
        QFETCH(int, solutionPages);
        const QString pdf = print(QStringList{"--catalogue", catalogue} + options);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPageCount(pdf), pupilPages + solutionPages);
        for (int page = 1; page <= pupilPages; ++page) {
            const QString text = pdfPageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pupilPages)), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Lösungen")));
        }
        for (int page = 1; page <= solutionPages; ++page) {
            const QString text = pdfPageText(pdf, pupilPages + page);
            QVERIFY2(text.contains(QStringLiteral("Lösungen, Seite %1 von %2").arg(page).arg(solutionPages)),
                     qPrintable(text));
        }
    }

    // Every pupil page carries the line for name, class and date and the legend; the
    // solution pages do not ask for a name; --no-header leaves the line out, not the legend.
    void headLineAndLegend()
    {
        const QString pdf = print({"--catalogue", "1-4", "--solutions"});
        const QString bare = print({"--catalogue", "1-4", "--no-header"}, QStringLiteral("ohne.pdf"));
        QVERIFY(!pdf.isEmpty() && !bare.isEmpty());
        const QStringList legend{"Gleiches Bild, gleiche Ziffer; verschiedene Bilder, verschiedene Ziffern.",
                                 "heißt mal,", "heißt geteilt.", "Schreibe in jedes Kästchen die Ziffer des Bildes darüber.",
                                 "Die Stufe sagt, wie schwer eine Aufgabe ist"};
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdfPageText(pdf, page);
            for (const char* field : {"Name:", "Klasse:", "Datum:"})
                QVERIFY2(text.contains(QLatin1String(field)), field);
            for (const QString& line : legend)
                QVERIFY2(text.contains(line), qPrintable(line));
            const QString without = pdfPageText(bare, page);
            QVERIFY(!without.contains(QStringLiteral("Name:")) && !without.contains(QStringLiteral("Klasse:")));
            QVERIFY(without.contains(legend.first()));
        }
        QVERIFY(!pdfPageText(pdf, 3).contains(QStringLiteral("Name:")));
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

    void perPageBoundsAreRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("0") << "0";
        QTest::newRow("7") << "7";
        QTest::newRow("-1") << "-1";
        QTest::newRow("word") << "drei";
        QTest::newRow("empty") << "";
        QTest::newRow("fraction") << "2.5";
    }
    void perPageBoundsAreRefused()
    {
        QFETCH(QString, value);
        const QString output = dir_.filePath(QStringLiteral("nie.pdf"));
        const Run run = runCli({"print", "--catalogue", "1", "--per-page", value, "--output", output});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("\"%1\": --per-page braucht eine ganze Zahl von 1 bis 6").arg(value)),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(output));
    }

    // Catalogue puzzle 1 with its key 3247681 (A=3 B=2 C=4 D=7 E=6 F=8 G=1), worked by hand:
    // AB · BC = DEF is 32 · 24 = 768, GCC : BC = E is 144 : 24 = 6, GDE − CF = GBF is
    // 176 − 48 = 128; then the key row A ... G. The board's digits stand as text, the signs
    // are drawn, so the page's digits after the name are exactly these.
    void solutionBoardCarriesTheKeysDigits()
    {
        const QString pdf = print({"--catalogue", "1", "--solutions"});
        QVERIFY(!pdf.isEmpty());
        const QString text = pdfPageText(pdf, 2);
        const auto name = text.indexOf(QStringLiteral("Beispiel 1"));
        QVERIFY(name >= 0);
        QCOMPARE(digitsOf(text.mid(name + 10)), QStringLiteral("3224768") + "144246" + "17648128" + "3247681");
    }

    // A solution page draws only what `check` finds in order: a wrong key or a puzzle without
    // exactly one solution gets check's faults in place of a board, and a note on stderr.
    void faultyPuzzlesGetNoSolution_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("note");
        const QByteArray cells = "AB\n*\nBC\nDEF\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCF\nGBF\n";
        // 3247691 gives F = 9: 176 - 49 = 127 is not GBF = 129.
        QTest::newRow("wrong key") << "[Falsch\n" + cells + "3247691:::\n"
                                   << "fehlerhaft: Gleichungen stimmen nicht, die Lösung ist 3247681:::, nicht der Schlüssel";
        // A + A = B twice, the rest true for any digits: B = 2A for A = 1 ... 4, the key among them.
        const QByteArray doubling = "A\n+\nA\nB\n*\n*\n*\n1\n*\n1\n1\nA\n+\nA\nB\n";
        QTest::newRow("four solutions with a key") << "[Falsch\n" + doubling + "12::::::::\n" << "fehlerhaft: 4 Lösungen";
        QTest::newRow("four solutions, no key") << "[Falsch\n" + doubling << "fehlerhaft: kein Schlüssel, 4 Lösungen";
    }

    void faultyPuzzlesGetNoSolution()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, note);
        const QString puzzles = dir_.filePath(QStringLiteral("falsch.txt"));
        QFile out(puzzles);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const QString output = dir_.filePath(QStringLiteral("falsch.pdf"));
        const Run run = runCli({QStringLiteral("print"), puzzles, QStringLiteral("--solutions"), QStringLiteral("--output"), output});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QStringLiteral("zahlenbild-cli: Falsch: %1; auf der Lösungsseite steht keine Lösung\n").arg(note));
        const QString text = pdfPageText(output, 2);
        const auto name = text.indexOf(QStringLiteral("Falsch"));
        QVERIFY(name >= 0);
        QCOMPARE(pathText(text.mid(name + 6)), withoutSpaces(note));
    }

    // The path closes with the solution, in the letters' order; with pictures the letters are
    // drawn, so only "=3" and so on are text.
    void pathEndsInTheSolution_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("solution");
        QTest::newRow("letters") << QStringList{"--letters"} << "Lösung:A=3B=2C=4D=7E=6F=8G=1";
        QTest::newRow("pictures") << QStringList{} << "Lösung:=3=2=4=7=6=8=1";
    }
    void pathEndsInTheSolution()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, solution);
        const QString pdf = print(QStringList{"--catalogue", "1", "--explain"} + options);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPageCount(pdf), 2);
        const QString text = pathText(pdfPageText(pdf, 2, TextOrder::Drawn));
        QVERIFY2(text.endsWith(solution), qPrintable(text.right(80)));
    }

    // Over several pages each path is exactly what `explain` writes for its puzzle, line by
    // line, and ends in its solution; a path cut by a page goes on under its name.
    void pathsRunOnOverPages()
    {
        const QString pdf = print({"--catalogue", "1-7", "--explain", "--letters"});
        QVERIFY(!pdf.isEmpty());
        const int pages = pdfPageCount(pdf);
        QVERIFY(pages > 4);
        QString solutions;
        for (int page = 4; page <= pages; ++page)
            solutions += pdfPageText(pdf, page, TextOrder::Drawn);
        QVERIFY(solutions.contains(QRegularExpression(QStringLiteral("Beispiel \\d \\(Fortsetzung\\)"))));
        // What stands between two pieces of a path: a page's head and the name it goes on under.
        for (const char* between : {"Zahlenbild – Lösungen", "Lösungen, Seite \\d von \\d",
                                    "Jede Rechnung mit den Ziffern der Lösung; darunter jeder Buchstabe mit seiner Ziffer\\.",
                                    "Nach jeder Lösung der Lösungsweg, ein Schritt je Zeile\\.", "Beispiel \\d \\(Fortsetzung\\)"})
            solutions.remove(QRegularExpression(QString::fromUtf8(between)));
        solutions = withoutSpaces(solutions);
        for (int k = 1; k <= 7; ++k) {
            const Run explained = runCli({"explain", "--catalogue", QString::number(k)});
            QCOMPARE(explained.exitCode, 0);
            const QString path = withoutSpaces(explained.out);
            QVERIFY(path.contains(QStringLiteral("Lösung:")));
            QVERIFY2(solutions.contains(path), qPrintable(QStringLiteral("Beispiel %1").arg(k)));
        }
        QVERIFY(pathText(pdfPageText(pdf, pages, TextOrder::Drawn)).contains(QRegularExpression(QStringLiteral("Lösung:(?:[A-J]=\\d)+$"))));
    }

    // SVG pages name fonts as a list that ends in a generic family, and right-aligned text
    // stands at the right margin (150 + 1800 tenths of a millimetre) with the end anchor.
    void svgTextIsPortable()
    {
        const QString svg = print({"--catalogue", "1"}, QStringLiteral("seite.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const auto families = QRegularExpression(QStringLiteral("font-family=\"([^\"]*)\"")).globalMatch(text);
        int named = 0;
        for (auto it = families; it.hasNext(); ++named) {
            const QString family = it.next().captured(1);
            QVERIFY2(family.endsWith(QStringLiteral(", sans-serif")), qPrintable(family));
        }
        QVERIFY(named > 0);
        const QRegularExpression pageNumber(QStringLiteral("<text [^>]*text-anchor=\"end\"[^>]* x=\"1950\"[^>]*\\s*>Seite 1 von 1<"));
        QVERIFY(text.contains(pageNumber));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("text-anchor=\"end\"[^>]*\\s*>Stufe \\w+<"))));
    }

    // SVG and PDF show the same sheet: the SVG page as QtSvg draws it and the PDF page as
    // poppler draws it, both at 100 dots per inch, differ only in the edges of letters and
    // lines (anti-aliasing, hinting), not in anything placed differently.
    void svgAndPdfShowTheSameSheet()
    {
        const QString pdf = print({"--catalogue", "1-3", "--solutions", "--score"}, QStringLiteral("gleich.pdf"));
        const QString svg = print({"--catalogue", "1-3", "--solutions", "--score"}, QStringLiteral("gleich.svg"));
        QVERIFY(!pdf.isEmpty() && !svg.isEmpty());
        for (int page = 1; page <= 2; ++page) {
            QProcess raster;
            const QString stem = dir_.filePath(QStringLiteral("pdf-%1").arg(page));
            raster.start(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-png", "-singlefile", "-f", QString::number(page),
                                                       "-l", QString::number(page), pdf, stem});
            QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
            const QImage fromPdf = QImage(stem + ".png").convertToFormat(QImage::Format_Grayscale8);
            QImage fromSvg(fromPdf.size(), QImage::Format_Grayscale8);
            fromSvg.fill(Qt::white);
            {
                QSvgRenderer renderer(dir_.filePath(QStringLiteral("gleich-%1.svg").arg(page)));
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
};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
