// The printed worksheet as a teacher gets it, read back from the files `print` writes: pupil
// pages and solution pages numbered apart, the head line and legend, the refusal of a wrong
// --per-page, solution boards that carry the key's digits, solution paths that end in the
// solution, every puzzle named in full, the solutions apart and each kept with its path.
// Texts come from poppler's pdftotext.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "sheet_readback.h"

using namespace sheet_readback;

class TestWorksheet : public SheetTest {
    Q_OBJECT

private slots:
    // Three puzzles a page, eight solution boards a page, counted by hand: a pupil's copy
    // ends on "Seite P von P", the solutions count on their own and start on an odd page,
    // after a page "Lösungen folgen" when the pupil pages are odd.
    void pagesAreNumberedApart_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pupilPages");
        QTest::addColumn<int>("turnPages");
        QTest::addColumn<int>("solutionPages");
        QTest::newRow("1") << "1" << QStringList{} << 1 << 0 << 0;
        QTest::newRow("1 with solutions") << "1" << QStringList{"--solutions"} << 1 << 1 << 1;
        QTest::newRow("3") << "1-3" << QStringList{} << 1 << 0 << 0;
        QTest::newRow("3 with solutions") << "1-3" << QStringList{"--solutions"} << 1 << 1 << 1;
        QTest::newRow("4") << "1-4" << QStringList{} << 2 << 0 << 0;
        QTest::newRow("4 with solutions") << "1-4" << QStringList{"--solutions"} << 2 << 0 << 1;
        QTest::newRow("7") << "1-7" << QStringList{} << 3 << 0 << 0;
        QTest::newRow("7 with solutions") << "1-7" << QStringList{"--solutions"} << 3 << 1 << 1;
        QTest::newRow("9, six a page") << "1-9" << QStringList{"--solutions", "--per-page", "6"} << 2 << 0 << 2;
        QTest::newRow("4, one a page") << "1-4" << QStringList{"--per-page", "1"} << 4 << 0 << 0;
        QTest::newRow("5, two a page") << "1-5" << QStringList{"--solutions", "--per-page", "2"} << 3 << 1 << 1;
    }
    void pagesAreNumberedApart()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, options);
        QFETCH(int, pupilPages);
        QFETCH(int, turnPages);
        QFETCH(int, solutionPages);
        const QString pdf = print(QStringList{"--catalogue", catalogue} + options);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPageCount(pdf), pupilPages + turnPages + solutionPages);
        for (int page = 1; page <= pupilPages; ++page) {
            const QString text = pdfPageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pupilPages)), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Lösungen")));
        }
        if (turnPages > 0)
            QCOMPARE(pdfPageText(pdf, pupilPages + 1).simplified(), QStringLiteral("Lösungen folgen"));
        for (int page = 1; page <= solutionPages; ++page) {
            const QString text = pdfPageText(pdf, pupilPages + turnPages + page);
            QVERIFY2(text.contains(QStringLiteral("Lösungen, Seite %1 von %2").arg(page).arg(solutionPages)),
                     qPrintable(text));
        }
        if (solutionPages > 0)
            QVERIFY((pupilPages + turnPages + 1) % 2 == 1);
    }

    // The solutions apart: --solutions-to writes the pupil pages and the solutions into two
    // files, --solutions-only the solutions alone; "geschrieben:" says which is which, and
    // in one file where the solutions start. Catalogue 1-4 at three a page: 2 pupil pages,
    // 1 solution page.
    void solutionsApart()
    {
        const QString pupils = dir_.filePath(QStringLiteral("schueler.pdf"));
        const QString key = dir_.filePath(QStringLiteral("loesungen.pdf"));
        const Run apart = runCli({"print", "--catalogue", "1-5", "--per-page", "2", "--solutions-to", key, "--output", pupils});
        QCOMPARE(apart.exitCode, 0);
        QCOMPARE(apart.out, QStringLiteral("geschrieben: %1 (3 Seiten)\ngeschrieben: %2 (1 Seite, nur Lösungen)\n").arg(pupils, key));
        QCOMPARE(pdfPageCount(pupils), 3);
        for (int page = 1; page <= 3; ++page)
            QVERIFY(!pdfPageText(pupils, page).contains(QStringLiteral("Lösung")));
        QCOMPARE(pdfPageCount(key), 1);
        QVERIFY(pdfPageText(key, 1).contains(QStringLiteral("Lösungen, Seite 1 von 1")));

        const QString only = dir_.filePath(QStringLiteral("nur.pdf"));
        const Run alone = runCli({"print", "--catalogue", "1-5", "--solutions-only", "--output", only});
        QCOMPARE(alone.exitCode, 0);
        QCOMPARE(alone.out, QStringLiteral("geschrieben: %1 (1 Seite, nur Lösungen)\n").arg(only));
        QCOMPARE(pdfPageCount(only), 1);
        QVERIFY(pdfPageText(only, 1).contains(QStringLiteral("Lösungen, Seite 1 von 1")));

        const QString together = dir_.filePath(QStringLiteral("alles.pdf"));
        const Run one = runCli({"print", "--catalogue", "1-5", "--per-page", "2", "--solutions", "--output", together});
        QCOMPARE(one.out, QStringLiteral("geschrieben: %1 (5 Seiten, Lösungen ab Seite 5)\n").arg(together));

        const Run same = runCli({"print", "--catalogue", "1", "--solutions-to", pupils, "--output", pupils});
        QCOMPARE(same.exitCode, 2);
        QVERIFY2(same.err.contains(QStringLiteral("die Lösungen brauchen eine andere Datei als die Blätter")), qPrintable(same.err));
        const Run both = runCli({"print", "--catalogue", "1", "--solutions-to", key, "--solutions-only", "--output", pupils});
        QCOMPARE(both.exitCode, 2);
        QVERIFY(both.err.contains(QStringLiteral("--solutions-to und --solutions-only schließen einander aus")));
        const Run ending = runCli({"print", "--catalogue", "1", "--solutions-to", dir_.filePath("l.txt"), "--output", pupils});
        QCOMPARE(ending.exitCode, 2);
        QVERIFY(ending.err.contains(QStringLiteral("l.txt\": die Ausgabe muss auf .pdf, .svg oder .png enden")));
        QVERIFY(!QFile::exists(dir_.filePath("l.txt")));
    }

    // Every puzzle is named in full on the pupil pages and in the solutions at every
    // --per-page: the generated names ("Startwert 2024, mittel, Nr. 7") either whole, or
    // their common part once in the head and "Nr. 7" at the puzzle; a long name of its own
    // wraps. Never an ellipsis.
    void everyPuzzleIsNamedInFull_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("ownNames");
        for (int perPage = 1; perPage <= 6; ++perPage) {
            QTest::addRow("generated, %d a page", perPage) << perPage << false;
            QTest::addRow("long names, %d a page", perPage) << perPage << true;
        }
    }
    void everyPuzzleIsNamedInFull()
    {
        QFETCH(int, perPage);
        QFETCH(bool, ownNames);
        constexpr int Count = 7;
        const Run generated = runCli({"generate", "--seed", "2024", "--count", QString::number(Count), "--difficulty", "mittel"});
        QCOMPARE(generated.exitCode, 0);
        QStringList records = generated.out.split('\n');
        QStringList names;
        for (QString& line : records)
            if (line.startsWith('[')) {
                const auto k = names.size() + 1;
                line = ownNames ? QStringLiteral("[Wochenplan der Klasse 5b, Montag nach den Ferien: Aufgabe %1 für alle").arg(k)
                                : line;
                names << line.mid(1);
            }
        QCOMPARE(names.size(), Count);
        const QString file = dir_.filePath(QStringLiteral("namen.txt"));
        QFile records_(file);
        QVERIFY(records_.open(QIODevice::WriteOnly));
        records_.write(records.join('\n').toUtf8());
        records_.close();
        const QString pdf = print({file, "--per-page", QString::number(perPage), "--solutions"});
        QVERIFY(!pdf.isEmpty());
        const int pupilPages = (Count + perPage - 1) / perPage;
        QString solutions;
        for (int page = pupilPages + 1; page <= pdfPageCount(pdf); ++page)
            solutions += pdfPageText(pdf, page, TextOrder::Drawn);
        for (int k = 0; k < Count; ++k) {
            const QString pupilPage = pdfPageText(pdf, k / perPage + 1, TextOrder::Drawn);
            for (const QString& page : {pupilPage, solutions}) {
                QVERIFY(!page.contains(QChar(0x2026)));
                // Whole (wrapped or not), or split at one of its separators into a part the
                // head says once and the rest on a line of its own.
                bool named = withoutSpaces(page).contains(withoutSpaces(names[k]));
                for (const QString& separator : {QStringLiteral(", "), QStringLiteral(": ")})
                    for (auto cut = names[k].indexOf(separator); cut > 0; cut = names[k].indexOf(separator, cut + 1)) {
                        const QRegularExpression rest(QStringLiteral("(?m)^") + QRegularExpression::escape(names[k].mid(cut + 2))
                                                      + QStringLiteral("(\\s|$)"));
                        named = named || (page.contains(QStringLiteral("Alle Aufgaben dieses Blatts: %1.").arg(names[k].left(cut)))
                                          && page.contains(rest));
                    }
                QVERIFY2(named, qPrintable(names[k]));
            }
        }
    }

    // A solution keeps its path with it: on every page each solution's board is followed by
    // its whole path down to "Lösung:" (no mittel path is longer than a page).
    void aSolutionKeepsItsPath()
    {
        const QString pdf = print({"--generate", "8", "--seed", "2024", "--difficulty", "mittel", "--per-page", "2", "--explain"});
        QVERIFY(!pdf.isEmpty());
        const int pages = pdfPageCount(pdf);
        QVERIFY(pages > 6);
        int solved = 0;
        for (int page = 5; page <= pages; ++page) {
            const QString text = pdfPageText(pdf, page, TextOrder::Drawn);
            QVERIFY2(!text.contains(QStringLiteral("Fortsetzung")), qPrintable(QString::number(page)));
            const auto boards = text.count(QRegularExpression(QStringLiteral("Startwert 2024, mittel, Nr\\. \\d")));
            QCOMPARE(text.count(QStringLiteral("Lösung:")), boards);
            solved += static_cast<int>(boards);
        }
        QCOMPARE(solved, 8);
    }

    // A path longer than a page (knifflig puzzles, whose tries make long paths) starts under its solution with at least four of its lines
    // and goes on under its name: on the page before each "(Fortsetzung)" stands the
    // puzzle's board (its digits), its key row ("= 7 ...") and then its first path lines.
    void aLongPathStartsUnderItsSolution()
    {
        const QString pdf = print({"--generate", "12", "--seed", "6", "--difficulty", "knifflig", "--explain"});
        QVERIFY(!pdf.isEmpty());
        const QRegularExpression continued(QStringLiteral("(?m)^(Startwert 6, knifflig, Nr\\. \\d+) \\(Fortsetzung\\)$"));
        int checked = 0;
        for (int page = 6; page <= pdfPageCount(pdf); ++page) {
            const auto match = continued.match(pdfPageText(pdf, page, TextOrder::Drawn));
            if (!match.hasMatch())
                continue;
            const QString before = pdfPageText(pdf, page - 1, TextOrder::Drawn);
            if (before.contains(match.captured(0)))
                continue; // the middle of a path longer than two pages
            QStringList lines = before.mid(before.lastIndexOf(QRegularExpression(QStringLiteral("(?m)^") + QRegularExpression::escape(match.captured(1)) + QStringLiteral("$"))))
                                    .split('\n', Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(match.captured(1)));
            lines.removeFirst(); // the name
            const auto pathLines = std::count_if(lines.begin(), lines.end(), [](const QString& line) {
                return !line.trimmed().startsWith('=') && !line.contains(QRegularExpression(QStringLiteral("^[\\d\\s]+$")));
            });
            QVERIFY2(pathLines >= 4, qPrintable(QStringLiteral("%1: %2").arg(match.captured(1)).arg(pathLines)));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Four a page leave no large blank: each puzzle has its squares to work in below it.
    void fourAPageLeaveRoomToWork()
    {
        const QString pdf = print({"--catalogue", "1-4", "--per-page", "4"});
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPageText(pdf, 1).count(QStringLiteral("Platz zum Rechnen")), 4);
    }

    // Every pupil page carries the line for name, class and date and the legend with the
    // game's rules in full, with pictures or with --letters. The solution pages do not ask for a name; --no-header leaves the line out,
    // not the legend.
    void headLineAndLegend_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("legend");
        const QStringList rules{"Alle sechs Rechnungen, drei waagerecht und drei senkrecht, müssen stimmen.",
                                "Das Zeichen heißt mal, das Zeichen heißt geteilt.",
                                "Die Stufe sagt, wie schwer eine Aufgabe ist: leicht, mittel, schwer oder knifflig."};
        QTest::newRow("pictures") << QStringList{}
                                  << rules + QStringList{"Jedes Bild steht für eine Ziffer von 0 bis 9.",
                                                         "Gleiches Bild, gleiche Ziffer; verschiedene Bilder, verschiedene Ziffern.",
                                                         "Schreibe in jedes Kästchen die Ziffer des Bildes darüber."};
        QTest::newRow("letters") << QStringList{"--letters"}
                                 << rules + QStringList{"Jeder Buchstabe steht für eine Ziffer von 0 bis 9.",
                                                        "Gleicher Buchstabe, gleiche Ziffer; verschiedene Buchstaben, verschiedene Ziffern.",
                                                        "Schreibe in jedes Kästchen die Ziffer des Buchstabens darüber."};
    }
    void headLineAndLegend()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, legend);
        const QString pdf = print(QStringList{"--catalogue", "1-4", "--solutions"} + options);
        const QString bare = print(QStringList{"--catalogue", "1-4", "--no-header"} + options, QStringLiteral("ohne.pdf"));
        QVERIFY(!pdf.isEmpty() && !bare.isEmpty());
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdfPageText(pdf, page);
            for (const char* field : {"Name:", "Klasse:", "Datum:"})
                QVERIFY2(text.contains(QLatin1String(field)), field);
            for (const QString& sentence : legend)
                QVERIFY2(withoutSpaces(text).contains(withoutSpaces(sentence)), qPrintable(sentence));
            const QString without = pdfPageText(bare, page);
            QVERIFY(!without.contains(QStringLiteral("Name:")) && !without.contains(QStringLiteral("Klasse:")));
            QVERIFY(withoutSpaces(without).contains(withoutSpaces(legend.first())));
        }
        QVERIFY(!pdfPageText(pdf, 3).contains(QStringLiteral("Name:")));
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
        const QString text = pdfPageText(pdf, 3);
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
        const QString text = pdfPageText(output, 3); // after the page "Lösungen folgen"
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
        QCOMPARE(pdfPageCount(pdf), 3);
        const QString text = pathText(pdfPageText(pdf, 3, TextOrder::Drawn));
        QVERIFY2(text.endsWith(solution), qPrintable(text.right(80)));
    }

    // Over several pages each path is exactly what `explain` writes for its puzzle, line by
    // line, and ends in its solution.
    void pathsRunOnOverPages()
    {
        const QString pdf = print({"--catalogue", "1-7", "--explain", "--letters"});
        QVERIFY(!pdf.isEmpty());
        const int pages = pdfPageCount(pdf);
        QVERIFY(pages > 4);
        QString solutions;
        for (int page = 5; page <= pages; ++page)
            solutions += pdfPageText(pdf, page, TextOrder::Drawn);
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

};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
