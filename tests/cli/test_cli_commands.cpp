// The built zahlenbild-cli, run as a user runs it: output, exit status and files of each command.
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

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// How a run differs from a plain one: more environment ("NAME=value"), something done in the
// child before the tool starts, standard output into a file.
struct RunSetup {
    QStringList environment;
    std::function<void()> inChild;
    QString standardOutputFile;
    // A shell command run instead of the tool itself, with the tool as $0: for arguments
    // that are bytes rather than text.
    QString shellCommand;
    QString workingDirectory;
};

// The input size limit of the tool, 16 MiB, the same for files and standard input.
constexpr qsizetype InputLimit = 16 * 1024 * 1024;
// The smallest record: fifteen one-character lines.
const QByteArray SmallRecord = "A\n+\nA\nA\n+\n+\n+\nA\n+\nA\nA\nA\n+\nA\nA\n";

// Small records, repeated to at least `size` bytes.
QByteArray manyRecords(qsizetype size)
{
    QByteArray text;
    text.reserve(size + SmallRecord.size());
    while (text.size() < size)
        text += SmallRecord;
    return text;
}

// The rows of a test that reads its puzzles from standard input and from a file.
void addInputSources()
{
    QTest::addColumn<bool>("standardInput");
    QTest::newRow("standard input") << true;
    QTest::newRow("file") << false;
}

// Runs the tool without any display, so printing must manage on its own.
Run runCli(const QStringList& arguments, const QByteArray& input = {}, const RunSetup& setup = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    for (const QString& variable : setup.environment)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    if (!setup.workingDirectory.isEmpty())
        process.setWorkingDirectory(setup.workingDirectory);
    if (setup.shellCommand.isEmpty())
        process.start(QStringLiteral(ZB_CLI_PATH), arguments);
    else
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), setup.shellCommand, QStringLiteral(ZB_CLI_PATH)});
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The names in a folder as bytes, hidden ones too.
QList<QByteArray> namesIn(const QString& folder)
{
    QList<QByteArray> names;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (entries == nullptr)
        return names;
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

const QByteArray Record1 = "[1\nAB\n*\nBC\nDEF\n+\n+\n:\nGCC\n:\nBC\nE\nGDE\n-\nCF\nGBF\n3247681:::\n";
// A + A = B twice, and the other equations true for any digits: four solutions (B = 2A, A 1...4).
const QByteArray Doubling = "[Verdoppeln\nA\n+\nA\nB\n*\n*\n*\n1\n*\n1\n1\nA\n+\nA\nB\n";
// Every equation holds for any digits of A ... G: 0 times anything, 0 plus anything.
const QByteArray SevenFreeLetters = "[Sieben\nABCDEFG\n*\n0\n0\n*\n+\n+\n0\n*\nAB\n0\n0\n*\nAB\n0\n";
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
                                "1 Lösung, Stufe leicht (20), in Ordnung"));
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
               "1 Lösung (3247681:::, nicht der Schlüssel), Stufe leicht (20), fehlerhaft";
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

    // The units of AB × BC = DEF: B = 0 or 1 would repeat a digit in F, and F = 5 or 9 needs
    // a factor with the same units digit. The units of BC × E = GCC: C × E ends on C only for
    // E = 1, 3, 6, 7 or 9 once C is neither 0 nor 1.
    void explainCataloguePuzzle1()
    {
        const Run run = runCli({"explain", "--catalogue", "1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.at(0), QStringLiteral("Einerstelle: B × C endet auf F, also B, C ≠ 0, 1; F ≠ 5, 9."));
        QCOMPARE(lines.at(1), QStringLiteral("GCC : BC = E heißt BC × E = GCC. Einerstelle: C × E endet auf C, also E ≠ 0, 2, 4, 5, 8."));
        QCOMPARE(lines.back(), QStringLiteral("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1"));
        QCOMPARE(run.err, QByteArray());
    }

    void explainSeveralSolutions()
    {
        const Run run = runCli({"explain", "-"}, Doubling);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.endsWith("keine eindeutige L\xc3\xb6sung: A=1 B=2 und A=2 B=4 l\xc3\xb6sen die Aufgabe\n"),
                 run.out.constData());
    }

    // The compact form for authors: the rule, the equation, what follows, the key.
    void explainShort()
    {
        const Run run = runCli({"explain", "--short", "--catalogue", "1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.front(), QStringLiteral("Einerstelle: AB × BC = DEF ⇒ B, C ≠ 0, 1; F ≠ 5, 9"));
        QCOMPARE(lines.back(), QStringLiteral("Lösung: 3247681:::"));
    }

    // A + A = B: the split on A reaches A=1 B=2 and then A=2 B=4; every branch in full marks
    // each solution where it is reached.
    void explainAllBranches()
    {
        const Run run = runCli({"explain", "--all-branches", "-"}, Doubling);
        QCOMPARE(run.exitCode, 1);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.contains("  Das ist eine Lösung: A=1 B=2\n  Annahme: A = 2.\n"), qPrintable(out));
        QVERIFY2(out.contains("  Das ist eine Lösung: A=2 B=4\nkeine eindeutige"), qPrintable(out));
    }

    // Several puzzles: each path headed by its name, one blank line between them.
    void explainSeveralPuzzles()
    {
        const Run run = runCli({"explain", "--catalogue", "1-2"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Beispiel 1:\nEinerstelle: B × C endet auf F"));
        QVERIFY(run.out.contains("Lösung: A=3 B=2 C=4 D=7 E=6 F=8 G=1\n\nBeispiel 2:\n"));
        QCOMPARE(run.out.count("\n\n"), 1);
    }

    // The help names every rule with a line it writes.
    void explainHelpLegend()
    {
        const Run run = runCli({"explain", "--help"});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        for (const char* example : {"Vergeben: E = 6, also A, B, C, D, G ≠ 6.", "Einerstelle: C − B endet auf C, also B = 0; C ≠ 0.",
                                    "Fallunterscheidung: A ist 0, 2 oder 7.", "GCC : BC = E heißt BC × E = GCC",
                                    "D + E = 9 in 1 + D = E eingesetzt: 2 · E = 10, also E = 5."})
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
        QVERIFY(sheet.contains("Stufe mittel ("));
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
        QVERIFY(page1.contains(QStringLiteral("Startwert 11, Nr. 1<")));
        QVERIFY(page2.contains(QStringLiteral("Startwert 11, Nr. 4<")));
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

        // An existing worksheet is replaced by the new one as a whole.
        const QString pdf = dir.filePath("blatt.pdf");
        writeFile(pdf, "altes Blatt");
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

    void mistakesAreRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QByteArray badOperator = Record1;
        badOperator.replace("*\n", "x\n");
        const QString out = QStringLiteral("OUT/blatt.pdf");
        QTest::newRow("malformed file in solve")
            << QStringList{"solve", "-"} << badOperator << 2
            << "-:3: \"x\" ist kein Rechenzeichen; erlaubt sind +, -, * und :\n";
        QTest::newRow("malformed file in check")
            << QStringList{"check", "-"} << badOperator << 2 << "-:3: \"x\" ist kein Rechenzeichen";
        QTest::newRow("malformed file in print")
            << QStringList{"print", "-", "--output", out} << badOperator << 2 << "-:3: \"x\"";
        QTest::newRow("empty input") << QStringList{"solve", "-"} << QByteArray() << 2
                                     << "-:1: die Datei enthält keine Aufgabe\n";
        QTest::newRow("missing file") << QStringList{"check", "OUT/fehlt.txt"} << QByteArray() << 2
                                      << "fehlt.txt: die Datei gibt es nicht";
        QTest::newRow("catalogue number too large") << QStringList{"solve", "--catalogue", "33"} << QByteArray()
                                                    << 2 << "Beispiel 33 gibt es nicht (1 bis 32)";
        QTest::newRow("reversed range") << QStringList{"print", "--catalogue", "8-1", "--output", out}
                                        << QByteArray() << 2 << "ist der Anfang größer als das Ende";
        QTest::newRow("no puzzles chosen") << QStringList{"check"} << QByteArray() << 2 << "welche Aufgaben?";
        QTest::newRow("unknown level") << QStringList{"generate", "--difficulty", "mittelschwer"} << QByteArray() << 2
                                       << "\"mittelschwer\" ist keine Stufe";
        QTest::newRow("level without generating")
            << QStringList{"print", "--catalogue", "1", "--difficulty", "leicht", "--output", "OUT/a.pdf"} << QByteArray()
            << 2 << "--difficulty gilt nur zusammen mit --generate";
        QTest::newRow("two sources") << QStringList{"solve", "-", "--catalogue", "1"} << QByteArray() << 2
                                     << "bitte nur eines angeben";
        QTest::newRow("unknown option") << QStringList{"solve", "--schnell", "-"} << QByteArray() << 2
                                        << "unbekannte Option '--schnell'";
        QTest::newRow("unknown command") << QStringList{"loese"} << QByteArray() << 2 << "unbekannter Befehl \"loese\"";
        QTest::newRow("no output") << QStringList{"print", "--catalogue", "1"} << QByteArray() << 2 << "--output";
        QTest::newRow("unknown output format")
            << QStringList{"print", "--catalogue", "1", "--output", "OUT/blatt.doc"} << QByteArray() << 2
            << "die Ausgabe muss auf .pdf, .svg oder .png enden";
        QTest::newRow("seed without generate")
            << QStringList{"print", "--catalogue", "1", "--seed", "3", "--output", out} << QByteArray() << 2
            << "--seed gilt nur zusammen mit --generate";
        QTest::newRow("count out of range") << QStringList{"generate", "--count", "1001"} << QByteArray() << 2
                                            << "--count braucht eine ganze Zahl von 1 bis 1000";
        QTest::newRow("dpi not a number")
            << QStringList{"print", "--catalogue", "1", "--dpi", "fein", "--output", "OUT/s.png"} << QByteArray() << 2
            << "\"fein\": --dpi braucht eine ganze Zahl von 30 bis 600";
        QTest::newRow("dpi too large")
            << QStringList{"print", "--catalogue", "1", "--dpi", "601", "--output", "OUT/s.png"} << QByteArray() << 2
            << "--dpi braucht eine ganze Zahl von 30 bis 600";
        QTest::newRow("output folder missing")
            << QStringList{"print", "--catalogue", "1", "--output", "OUT/fehlt/blatt.pdf"} << QByteArray() << 1
            << "/fehlt/blatt.pdf: kann nicht geschrieben werden (den Ordner gibt es nicht)\n";
        QTest::newRow("input path through a file")
            << QStringList{"check", "/dev/null/aufgaben.txt"} << QByteArray() << 2
            << "zahlenbild-cli: /dev/null/aufgaben.txt: ein Teil des Pfads ist kein Verzeichnis\n";
        QTest::newRow("repeated option") << QStringList{"generate", "--seed", "1", "--seed", "2"} << QByteArray() << 2
                                         << "generate: --seed ist mehrfach angegeben; jede Option gilt nur einmal\n";
        QTest::newRow("repeated switch, once with a value") << QStringList{"solve", "--listing", "--catalogue=1", "--listing", "--catalogue", "2"}
            << QByteArray() << 2 << "solve: --listing, --catalogue sind mehrfach angegeben";
        QTest::newRow("huge catalogue list") << QStringList{"solve", "--catalogue", QString("1-32,").repeated(31) + "1-9"}
                                             << QByteArray() << 2 << "--catalogue: zu viele Aufgaben (höchstens 1000)\n";
        QTest::newRow("unknown short option") << QStringList{"solve", "-x", "-"} << QByteArray() << 2
                                              << "solve: unbekannte Option '-x'\n";
        QTest::newRow("several unknown options") << QStringList{"check", "-x", "--schnell=1", "--seed", "-"} << QByteArray() << 2
                                                 << "check: unbekannte Optionen: '-x', '--schnell', '--seed'\n";
        QByteArray shortKey = Record1;
        shortKey.replace("3247681:::", "3247681::");
        QTest::newRow("key one character short") << QStringList{"check", "-"} << shortKey << 2
            << "-:17: Schlüssel \"3247681::\": ein Schlüssel hat genau 10 Zeichen, nicht 9\n";
        QByteArray longKey = Record1;
        longKey.replace("3247681:::", "32476810:::");
        QTest::newRow("key one character long") << QStringList{"check", "-"} << longKey << 2
            << "-:17: Schlüssel \"32476810:::\": ein Schlüssel hat genau 10 Zeichen, nicht 11\n";
    }

    void mistakesAreRefusedAndNothingIsWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        arguments.replaceInStrings(QStringLiteral("OUT"), dir.path());
        const Run run = runCli(arguments, input);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A read that fails after the first record: the second is never seen, and the tool must
    // not check the first alone and call it a success.
    void aFailedReadIsAnErrorNotTheEnd_data()
    {
        addInputSources();
    }

    void aFailedReadIsAnErrorNotTheEnd()
    {
        QFETCH(bool, standardInput);
        QTemporaryDir dir;
        const QString file = dir.filePath("aufgaben.txt");
        writeFile(file, Record1 + Record1);
        RunSetup setup;
        setup.environment << QStringLiteral("LD_PRELOAD=" ZB_FAILING_READ_PATH)
                          << (QStringLiteral("ZB_FAIL_READ_OF=") + (standardInput ? QStringLiteral("-") : file))
                          << QStringLiteral("ZB_FAIL_READ_AFTER=%1").arg(Record1.size())
                          // A sanitized build wants its runtime first; the preloaded read goes first.
                          << QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0");
        const Run run = runCli({"check", standardInput ? QStringLiteral("-") : file},
                               standardInput ? Record1 + Record1 : QByteArray(), setup);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString shown = standardInput ? QStringLiteral("die Standardeingabe") : file;
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("zahlenbild-cli: %1: Lesefehler: Ein-/Ausgabefehler\n").arg(shown));
    }

    // Records up to past the limit, then a faulty line: the size is refused before the fault
    // is ever reached, from a file as from standard input.
    void inputsStopAtTheSameSize_data()
    {
        addInputSources();
    }

    void inputsStopAtTheSameSize()
    {
        QFETCH(bool, standardInput);
        QTemporaryDir dir;
        const QString file = dir.filePath("gross.txt");
        const QByteArray text = manyRecords(InputLimit) + "x\n";
        if (!standardInput)
            writeFile(file, text);
        const Run run = runCli({"check", standardInput ? QStringLiteral("-") : file}, standardInput ? text : QByteArray());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString shown = standardInput ? QStringLiteral("die Standardeingabe") : file;
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("zahlenbild-cli: %1: zu groß für eine Rätseldatei (höchstens 16 MiB)\n").arg(shown));
    }

    // Reading an input just below the limit needs memory near its size: the data segment is
    // capped at 160 MB, about ten times the input, and the whole input is still read to its
    // faulty last line.
    void readingMemoryStaysNearTheInputSize()
    {
#ifdef ZB_SANITIZED
        QSKIP("the sanitizers' shadow memory counts against the data limit");
#endif
        const QByteArray text = manyRecords(InputLimit - 2 * SmallRecord.size()) + "x\n";
        RunSetup setup;
        setup.inChild = [] {
            const rlimit limit{160'000'000, 160'000'000};
            setrlimit(RLIMIT_DATA, &limit);
        };
        const Run run = runCli({"solve", "-"}, text, setup);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("-:" + QByteArray::number(text.count('\n')) + ": "), run.err.constData());
    }

    // Free letters: every solution is written as it is made, so the text (tens of MB here)
    // never piles up; the search keeps eight bytes a solution, and 30 MB of data segment are
    // plenty.
    void solveStreamsItsOutput_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("puzzle");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("end");
        // 10 * 9 * 8 * 7 * 6 * 5 solutions, seven lines each and the count line; the last
        // solution gives the letters the largest digits.
        QByteArray six = SevenFreeLetters;
        six.replace("[Sieben\nABCDEFG\n", "[Sechs\nABCDEF\n");
        QTest::newRow("equations") << QString() << six << 7 * 151200 + 1
            << QStringLiteral("  Lösung 151200: A=9 B=8 C=7 D=6 E=5 F=4\n    987654 × 0 = 0\n    0 × 98 = 0\n"
                              "    0 × 98 = 0\n    987654 × 0 = 0\n    0 + 98 = 98\n    0 + 0 = 0\n");
        // 604,800 solutions, a line each, with the header, the end line and the key.
        QTest::newRow("listing") << QStringLiteral("--listing") << SevenFreeLetters << 604800 + 3
            << QStringLiteral("9\t8\t7\t6\t5\t4\t3\t\nkeine weiteren Lösungen\nkey=9876543:::\n");
    }

    void solveStreamsItsOutput()
    {
#ifdef ZB_SANITIZED
        QSKIP("the sanitizers' shadow memory counts against the data limit");
#endif
        QFETCH(QString, mode);
        QFETCH(QByteArray, puzzle);
        QFETCH(int, lines);
        QFETCH(QString, end);
        QTemporaryDir dir;
        const QString out = dir.filePath("loesungen.txt");
        RunSetup setup;
        setup.standardOutputFile = out;
        setup.inChild = [] {
            const rlimit limit{30'000'000, 30'000'000};
            setrlimit(RLIMIT_DATA, &limit);
        };
        QStringList arguments{"solve", "-"};
        if (!mode.isEmpty())
            arguments.insert(1, mode);
        const Run run = runCli(arguments, puzzle, setup);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QByteArray written = fileContent(out);
        QCOMPARE(written.count('\n'), lines);
        QVERIFY2(written.endsWith(end.toUtf8()), written.right(200).constData());
    }

    // File names are bytes: a name that is not UTF-8 is read and written exactly as given.
    void fileNamesAreBytes()
    {
        QTemporaryDir dir;
        const QByteArray puzzles = QFile::encodeName(dir.path()) + "/a\xff.txt";
        const int fd = ::open(puzzles.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, Record1.constData(), std::size_t(Record1.size())), ssize_t(Record1.size()));
        ::close(fd);
        RunSetup setup;
        setup.workingDirectory = dir.path();
        setup.shellCommand = QStringLiteral("exec \"$0\" check \"$(printf 'a\\377.txt')\"");
        const Run check = runCli({}, {}, setup);
        QCOMPARE(check.exitCode, 0);
        QVERIFY2(check.out.startsWith("1: Buchstaben ABCDEFG"), check.err.constData());

        setup.shellCommand = QStringLiteral("exec \"$0\" print --catalogue 1 --output \"$(printf 'o\\377.pdf')\"");
        const Run print = runCli({}, {}, setup);
        QCOMPARE(print.exitCode, 0);
        QCOMPARE(print.out, QByteArray("geschrieben: o\\xff.pdf (1 Seite)\n"));
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"a\xff.txt", "o\xff.pdf"}));
    }

    // Standard output full: a command whose work is its output fails, once; print has done
    // its work when the worksheet is written, and only reports the lost confirmation.
    void outputErrorsAreReportedOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("note");
        QTest::newRow("help") << QStringList{"solve", "--help"} << 1 << QString();
        QTest::newRow("version") << QStringList{"check", "--version"} << 1 << QString();
        QTest::newRow("generate") << QStringList{"generate", "--seed", "1"} << 1 << QString();
        QTest::newRow("print") << QStringList{"print", "--catalogue", "1", "--output", "OUT/blatt.pdf"} << 0
                               << QStringLiteral("; das Arbeitsblatt ist geschrieben");
    }

    void outputErrorsAreReportedOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, note);
        QTemporaryDir dir;
        arguments.replaceInStrings(QStringLiteral("OUT"), dir.path());
        RunSetup setup;
        setup.standardOutputFile = QStringLiteral("/dev/full");
        const Run run = runCli(arguments, {}, setup);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(run.err),
                 "zahlenbild-cli: die Standardausgabe konnte nicht geschrieben werden "
                 "(kein Platz mehr auf dem Datenträger)" + note + "\n");
        if (exitCode == 0)
            QVERIFY(fileContent(dir.filePath("blatt.pdf")).startsWith("%PDF"));
    }

    // Whatever platform the environment names, printing never needs a display.
    void printNeedsNoDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("xcb") << QStringLiteral("xcb");
        QTest::newRow("wayland") << QStringLiteral("wayland");
        QTest::newRow("unknown") << QStringLiteral("keine");
    }

    void printNeedsNoDisplay()
    {
        QFETCH(QString, platform);
        QTemporaryDir dir;
        RunSetup setup;
        setup.environment << "QT_QPA_PLATFORM=" + platform;
        const Run run = runCli({"print", "--catalogue", "1", "--output", dir.filePath("blatt.svg")}, {}, setup);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(fileContent(dir.filePath("blatt.svg")).contains("Beispiel 1<"));
    }

    // Four puzzles make two pages. Pages of earlier runs under the same name go; the new
    // pages arrive together or not at all.
    void svgPagesArePutInPlaceTogether()
    {
        QTemporaryDir dir;
        const QStringList print{"print", "--catalogue", "1-4", "--output", dir.filePath("neu.svg")};
        for (const char* old : {"neu.svg", "neu-1.svg", "neu-2.svg", "neu-3.svg", "neu-4.svg"})
            writeFile(dir.filePath(old), "alte Seite");
        QCOMPARE(runCli(print).exitCode, 0);
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"neu-1.svg", "neu-2.svg"}));
        QVERIFY(fileContent(dir.filePath("neu-2.svg")).contains("Beispiel 4<"));

        // One page: the numbered pages go.
        QCOMPARE(runCli({"print", "--catalogue", "1", "--output", dir.filePath("neu.svg")}).exitCode, 0);
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"neu.svg"}));

        // A folder in the way of the second page: not even the first is written, and no
        // temporary file is left.
        QVERIFY(QDir(dir.path()).mkdir("neu-2.svg"));
        const Run blocked = runCli(print);
        QCOMPARE(blocked.exitCode, 1);
        QCOMPARE(QString::fromUtf8(blocked.err), "zahlenbild-cli: " + dir.filePath("neu-2.svg")
                     + ": kann nicht geschrieben werden (das ist ein Verzeichnis, keine Datei)\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"neu-2.svg", "neu.svg"}));
        QVERIFY(fileContent(dir.filePath("neu.svg")).contains("Beispiel 1<"));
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
