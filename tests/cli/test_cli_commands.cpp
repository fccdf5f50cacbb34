// The built zahlenbild-cli, run as a user runs it: what solve, check, generate, explain and
// print write, their exit status and files, and help and version on every command.
#include "cli_run.h"
#include "model/puzzle_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace cli_test;

namespace {

// A + A = B twice, and the other equations true for any digits: four solutions (B = 2A, A 1...4).
const QByteArray Doubling = "[Verdoppeln\nA\n+\nA\nB\n*\n*\n*\n1\n*\n1\n1\nA\n+\nA\nB\n";
const QByteArray Record1Listing = "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\n3\t2\t4\t7\t6\t8\t1\t\n"
                                  "keine weiteren L\xc3\xb6sungen\nkey=3247681:::\n";

} // namespace

class CliCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void solveListingOfCataloguePuzzle1()
    {
        const Run run = runCli({"solve", "--listing", "--catalogue", "1"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, Record1Listing);
        QCOMPARE(run.err, QByteArray());
    }

    void solveListingFromStandardInputWithCrLf()
    {
        QByteArray crlf = Record1;
        crlf.replace("\n", "\r\n");
        const Run run = runCli({"solve", "--listing", "-"}, crlf);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, Record1Listing);
    }

    void solveListingKeyIsTheLastSolutionOrStaysAsItWas()
    {
        // Without a key line the run starts from ten ':' and ends on the last solution; a
        // puzzle without a solution keeps its key (here one with a gap: no F).
        const QByteArray unsolvable = "AB\n*\nBC\nDEG\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCG\nGBB\n32476:1:::\n";
        const Run both = runCli({"solve", "--listing", "-"}, Doubling + unsolvable);
        QCOMPARE(both.exitCode, 0);
        QCOMPARE(both.out, QByteArray("A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\n1\t2\t\n2\t4\t\n3\t6\t\n4\t8\t\n"
                                      "keine weiteren L\xc3\xb6sungen\nkey=48::::::::\n"
                                      "\n"
                                      "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\n"
                                      "keine weiteren L\xc3\xb6sungen\nkey=32476:1:::\n"));
    }

    void solveShowsEverySolutionAsEquations()
    {
        const Run run = runCli({"solve", "-"}, Doubling);
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.startsWith(QStringLiteral("Verdoppeln: 4 Lösungen\n  Lösung 1: A=1 B=2\n    1 + 1 = 2\n")),
                 qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("  Lösung 4: A=4 B=8\n    4 + 4 = 8\n    1 × 1 = 1\n")));
    }

    void checkTheWholeCatalogue()
    {
        const Run run = runCli({"check", "--catalogue", "all"});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 32);
        QCOMPARE(QString::fromUtf8(lines.front()),
                 QStringLiteral("Beispiel 1: Buchstaben ABCDEFG, Gleichungen stimmen, keine führende Null, "
                                "1 Lösung, Stufe leicht (10), in Ordnung"));
        for (const QByteArray& line : lines)
            QVERIFY2(line.endsWith(", in Ordnung"), line.constData());
    }

    void checkFindsFaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        QByteArray wrongKey = Record1;
        wrongKey.replace("3247681:::", "3247691:::");
        QTest::newRow("key does not solve the equations")
            << wrongKey
            << "1: Buchstaben ABCDEFG, Gleichungen stimmen nicht, keine führende Null, "
               "1 Lösung (3247681:::, nicht der Schlüssel), Stufe leicht (10), fehlerhaft";
        QTest::newRow("several solutions, no key")
            << Doubling << "Verdoppeln: Buchstaben AB, kein Schlüssel, 4 Lösungen, fehlerhaft";
        QByteArray leadingZero = Doubling;
        leadingZero.replace("Verdoppeln\nA\n", "Null\n0A\n").replace("1\nA\n+\nA\nB\n", "1\n0A\n+\nA\nB\n12::::::::\n");
        QTest::newRow("a word begins with 0")
            << leadingZero << "Null: Buchstaben AB, Gleichungen stimmen, führende Null in 0A, 4 Lösungen, fehlerhaft";
    }

    void checkFindsFaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        const Run run = runCli({"check", "-"}, file);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.out), line + "\n");
    }

    // The same fifteen cells twice: a note naming both, and the status of the check alone.
    void checkNotesDuplicates_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("notes");
        QByteArray renamed = Record1;
        renamed.replace("[1\n", "[Noch einmal\n");
        QTest::newRow("sound puzzles") << Record1 + renamed << 0
            << "Hinweis: Nr. 2 \"Noch einmal\" ist dieselbe Aufgabe wie Nr. 1 \"1\" (dieselben fünfzehn Felder)\n";
        QByteArray withoutKey = Record1;
        withoutKey.replace("3247681:::\n", "").replace("[1\n", "");
        QTest::newRow("a faulty puzzle between") << Record1 + Doubling + withoutKey + Doubling << 1
            << "Hinweis: Nr. 3 \"Aufgabe 3\" ist dieselbe Aufgabe wie Nr. 1 \"1\" (dieselben fünfzehn Felder)\n"
               "Hinweis: Nr. 4 \"Verdoppeln\" ist dieselbe Aufgabe wie Nr. 2 \"Verdoppeln\" (dieselben fünfzehn Felder)\n";
    }

    void checkNotesDuplicates()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, notes);
        const Run run = runCli({"check", "-"}, input);
        QCOMPARE(run.exitCode, exitCode);
        QString found;
        for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Hinweis: ")))
                found += line + "\n";
        QCOMPARE(found, notes);
        QCOMPARE(run.err, QByteArray());
    }

    void generateIsReproducibleAndSound()
    {
        const Run first = runCli({"generate", "--seed", "7", "--count", "3"});
        const Run second = runCli({"generate", "--seed", "7", "--count", "3"});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.out, second.out);
        QVERIFY(first.out != runCli({"generate", "--seed", "8", "--count", "3"}).out);

        const auto content = zb::readPuzzleFile(first.out.toStdString());
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records.size(), std::size_t(3));
        QCOMPARE(content.records[2].name, std::string("Startwert 7, Nr. 3"));
        for (const auto& record : content.records)
            QCOMPARE(record.key.size(), std::size_t(10));

        // Leading zeros change nothing.
        QCOMPARE(runCli({"generate", "--seed", "007", "--count", "00003"}).out, first.out);
        // The first puzzles of a longer run are the same puzzles.
        QVERIFY(runCli({"generate", "--seed", "7", "--count", "4"}).out.startsWith(first.out));
        const Run check = runCli({"check", "-"}, first.out);
        QCOMPARE(check.exitCode, 0);
    }

    // The units of BC · E = GCC: C · E ends on C only for E = 1, 3, 6, 7 or 9 (C begins CF, so it
    // is not 0; E = 5 would need C = 5 as well). The units of GDE − CF = GBF: E − F ends on F, so E
    // is twice F at the units, an even digit, and of the digits left for E only 6 is even: E = 6,
    // said with its reason. Ten steps, each in one equation: leicht (10).
    void explainCataloguePuzzle1()
    {
        const Run run = runCli({"explain", "--catalogue", "1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.at(0), QStringLiteral("Einerstelle von GCC : BC = E (das heißt BC · E = GCC): C · E endet auf C, also "
                                             "bleibt für E nur 1, 3, 6, 7 oder 9."));
        QCOMPARE(lines.at(1), QStringLiteral("Einerstelle von GDE − CF = GBF: E − F endet auf F, also E = 6 "
                                             "(vorher nur 1, 3, 6, 7 oder 9)."));
        QCOMPARE(lines.back(), QStringLiteral("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1"));
        QCOMPARE(lines.size(), 11);
        QCOMPARE(run.err, QByteArray());
    }

    void explainSeveralSolutions()
    {
        const Run run = runCli({"explain", "-"}, Doubling);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.endsWith("keine eindeutige L\xc3\xb6sung: A=1 B=2 und A=2 B=4 l\xc3\xb6sen die Aufgabe\n"),
                 run.out.constData());
    }

    // One line a digit: catalogue 1 finds E first, by its units (see explainCataloguePuzzle1),
    // and A last, worked out from A2 + 144 = 176.
    void explainShort()
    {
        const Run run = runCli({"explain", "--short", "--catalogue", "1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.front(), QStringLiteral("E = 6 (Einerstelle)"));
        QCOMPARE(lines.at(6), QStringLiteral("A = 3 (Ausrechnen)"));
        QCOMPARE(lines.back(), QStringLiteral("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1"));
        // --short comes first.
        QCOMPARE(runCli({"explain", "--all-branches", "--short", "--catalogue", "1"}).out, run.out);
    }

    // Catalogue 20 tries I: every branch adds the one of the right digit, 3, after 1 and 2.
    void explainAllBranches()
    {
        const Run run = runCli({"explain", "--all-branches", "--catalogue", "20"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("  Wäre I = 2:\n") && run.out.contains("  Wäre I = 3:\n"), run.out.constData());
        QVERIFY(!runCli({"explain", "--catalogue", "20"}).out.contains("  Wäre I = 3:\n"));
        QCOMPARE(runCli({"explain", "--all-branches", "-"}, Doubling).exitCode, 1);
    }

    // Several puzzles: each path headed by its name, one blank line between them.
    void explainSeveralPuzzles()
    {
        const Run run = runCli({"explain", "--catalogue", "1-2"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Beispiel 1:\nEinerstelle von GCC : BC = E (das heißt BC · E = GCC)"));
        QVERIFY(run.out.contains("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1\n\nBeispiel 2:\n"));
        QCOMPARE(run.out.count("\n\n"), 1);
    }

    // The help names every rule with a line it writes.
    void explainHelpLegend()
    {
        const Run run = runCli({"explain", "--help"});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        for (const char* example : {"Vergeben (leicht)", "Nur die 5 ist noch frei, also J = 5.", "Spalte (mittel)",
                                    "Aus 1 + B = C und C + F = 1B folgt F = 9.", "Probieren (knifflig)",
                                    "GCC : BC = E heißt BC · E = GCC", "Eine Zahl mit mehreren Stellen beginnt nicht mit 0",
                                    "zählen die Regeln der Stufe leicht für sie als mittel."})
            QVERIFY2(help.contains(QString::fromUtf8(example)), example);
        QVERIFY(help.contains("--all-branches"));
        QVERIFY(help.contains("--short"));
    }

    void generateToALevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::newRow("leicht") << "leicht";
        QTest::newRow("mittel") << "mittel";
        QTest::newRow("schwer") << "schwer";
    }

    // What generate makes for a level, check rates at that level; the seed makes it again.
    void generateToALevel()
    {
        QFETCH(QString, level);
        const Run run = runCli({"generate", "--seed", "11", "--count", "3", "--difficulty", level});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(runCli({"generate", "--seed", "11", "--count", "3", "--difficulty", level}).out, run.out);
        const auto content = zb::readPuzzleFile(run.out.toStdString());
        QVERIFY2(content.ok(), content.error.c_str());
        QCOMPARE(content.records.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(content.records[2].name), QStringLiteral("Startwert 11, %1, Nr. 3").arg(level));
        const Run check = runCli({"check", "-"}, run.out);
        QCOMPARE(check.exitCode, 0);
        const QStringList lines = QString::fromUtf8(check.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        for (const QString& line : lines)
            QVERIFY2(line.contains(QStringLiteral(", Stufe %1 (").arg(level)), qPrintable(line));
    }

    void printAtALevel()
    {
        QTemporaryDir dir;
        const QString svg = dir.filePath("blatt.svg");
        const Run run = runCli({"print", "--generate", "2", "--seed", "4", "--difficulty", "mittel", "--output", svg});
        QCOMPARE(run.exitCode, 0);
        const QByteArray sheet = fileContent(svg);
        QVERIFY(sheet.contains("Startwert 4, mittel, Nr. 2"));
        QVERIFY(sheet.contains("Stufe mittel<")); // the word alone; the score only with --score
    }

    void printWritesPdfAndSvgWithoutADisplay()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("blatt.pdf");
        const Run run = runCli({"print", "--catalogue", "1-4", "--solutions", "--output", pdf});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(fileContent(pdf).startsWith("%PDF"));
        QVERIFY(fileContent(pdf).size() > 10000);

        const QString svg = dir.filePath("blatt.svg");
        QCOMPARE(runCli({"print", "--catalogue", "1,7,25", "--output", svg}).exitCode, 0);
        const QString text = QString::fromUtf8(fileContent(svg));
        for (const char* name : {"Beispiel 1<", "Beispiel 7<", "Beispiel 25<"})
            QVERIFY2(text.contains(QLatin1String(name)), name);
    }

    // Pictures, operators and rule are vectors: the PDF holds no raster image at all (as
    // poppler's pdfimages lists them), the SVG pages no <image>.
    void printedPagesHoldNoRasterImages()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("blatt.pdf");
        QCOMPARE(runCli({"print", "--catalogue", "1-4", "--solutions", "--output", pdf}).exitCode, 0);
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(images.waitForFinished(60000), "pdfimages (poppler-utils, scripts/deps) does not run");
        QCOMPARE(images.exitCode(), 0);
        // Only the two heading lines of the list.
        const QList<QByteArray> lines = images.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).startsWith("----"));
        QVERIFY(!fileContent(pdf).contains("/Subtype /Image"));

        const QString svg = dir.filePath("blatt.svg");
        QCOMPARE(runCli({"print", "--catalogue", "1,8,25", "--output", svg}).exitCode, 0);
        const QByteArray text = fileContent(svg);
        QVERIFY(text.contains("<path"));
        QVERIFY(!text.contains("<image"));
    }

    void printSplitsSvgPagesIntoNumberedFiles()
    {
        QTemporaryDir dir;
        const Run run = runCli({"print", "--generate", "4", "--seed", "11", "--solutions", "--letters",
                                "--output", dir.filePath("neu.svg")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QFile::exists(dir.filePath("neu.svg")));
        const QString page1 = QString::fromUtf8(fileContent(dir.filePath("neu-1.svg")));
        const QString page2 = QString::fromUtf8(fileContent(dir.filePath("neu-2.svg")));
        const QString page3 = QString::fromUtf8(fileContent(dir.filePath("neu-3.svg")));
        // Three a page, easy to hard: the fourth on the second page, its generator's name in small print.
        QVERIFY(page1.contains(QStringLiteral("Aufgabe 1 (")) && !page1.contains(QStringLiteral("Aufgabe 4 (")));
        QVERIFY(page2.contains(QStringLiteral("Aufgabe 4 (")));
        QVERIFY(page2.contains(QRegularExpression(QStringLiteral("Startwert 11, Nr\\. [1-4]<"))));
        // The solutions page names every puzzle again.
        QVERIFY(page3.contains(QStringLiteral("Lösungen")));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(page3.contains(QStringLiteral("Startwert 11, Nr. %1<").arg(k)));
        QVERIFY(!QFile::exists(dir.filePath("neu-4.svg")));
    }

    void filesOnDiskAreNamedInMessagesAndReplacedWhole()
    {
        QTemporaryDir dir;
        const QString puzzles = dir.filePath("aufgaben.txt");
        QByteArray badKey = Record1;
        badKey.replace("3247681:::", "3247681::9");
        writeFile(puzzles, badKey);
        const Run refused = runCli({"check", puzzles});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(QString::fromUtf8(refused.err),
                 puzzles + ":17: Schlüssel \"3247681::9\": der Schlüssel gibt dem Buchstaben J eine Ziffer, "
                           "aber kein Wort enthält J\n");

        // A worksheet this tool wrote is replaced by the new one as a whole.
        const QString pdf = dir.filePath("blatt.pdf");
        QCOMPARE(runCli({"print", "--catalogue", "2", "--output", pdf}).exitCode, 0);
        writeFile(puzzles, Record1);
        const Run printed = runCli({"print", puzzles, "--output", pdf});
        QCOMPARE(printed.exitCode, 0);
        QCOMPARE(QString::fromUtf8(printed.out), "geschrieben: " + pdf + " (1 Seite)\n");
        QVERIFY(fileContent(pdf).startsWith("%PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void printOnePngPage()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("seite.png");
        QCOMPARE(runCli({"print", "--catalogue", "1", "--output", png}).exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1240, 1754)); // A4 at 150 dots per inch
        // Something is drawn where the first board stands, and the lower page stays white.
        int drawn = 0;
        for (int y = 250; y < 700; y += 3)
            for (int x = 0; x < image.width(); x += 3)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(drawn > 1000, qPrintable(QString::number(drawn)));
        for (int y = 1200; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }

    // --dpi sets the PNG pages' resolution: A4 is 210 x 297 mm, 2480 x 3508 dots at 300 dots
    // per inch, and the file says so (11811 dots a metre).
    void pngPagesTakeTheirResolution()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("seite.png");
        QCOMPARE(runCli({"print", "--catalogue", "1", "--dpi", "300", "--output", png}).exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(2480, 3508));
        QCOMPARE(image.dotsPerMeterX(), 11811);
    }

    void helpAndVersionOnEveryCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"solve", "check", "generate", "print", "explain"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void helpAndVersionOnEveryCommand()
    {
        QFETCH(QString, command);
        const Run help = runCli({command, "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Aufruf: zahlenbild-cli " + command.toUtf8() + " "));
        QVERIFY(help.out.contains("--version"));
        const Run version = runCli({command, "--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("zahlenbild-cli " ZB_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(CliCommandsTest)
#include "test_cli_commands.moc"
