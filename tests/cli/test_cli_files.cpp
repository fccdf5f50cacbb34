// The built zahlenbild-cli, run as a user runs it, on its input and output: mistakes refused
// with nothing written, reads that fail, the input size limit and the memory reading takes,
// output streamed as it is found, file names as bytes, write errors, printing without a
// display, and SVG pages put in place together.
#include "cli_run.h"
#include "model/puzzle_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace cli_test;

namespace {

// The rows of a test that reads its puzzles from standard input and from a file.
void addInputSources()
{
    QTest::addColumn<bool>("standardInput");
    QTest::newRow("standard input") << true;
    QTest::newRow("file") << false;
}

// Every equation holds for any digits of A ... G: 0 times anything, 0 plus anything.
const QByteArray SevenFreeLetters = "[Sieben\nABCDEFG\n*\n0\n0\n*\n+\n+\n0\n*\nAB\n0\n0\n*\nAB\n0\n";

} // namespace

class CliInputOutputTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("UTF-16 input") << QStringList{"check", "-"} << QByteArray("\xFF\xFE[\0" "1\0\n\0", 8) << 2
                                      << "zahlenbild-cli: die Standardeingabe: UTF-16 wird nicht gelesen, nur UTF-8\n";
        QTest::newRow("UTF-16 file in print") << QStringList{"print", "-", "--output", out} << QByteArray("[\0" "1\0\n\0", 6) << 2
                                              << "zahlenbild-cli: die Standardeingabe: UTF-16 wird nicht gelesen, nur UTF-8\n";
        QTest::newRow("jobs without a level") << QStringList{"generate", "--jobs", "2"} << QByteArray() << 2
                                              << "--jobs gilt nur zusammen mit --difficulty";
        QTest::newRow("no jobs") << QStringList{"generate", "--difficulty", "leicht", "--jobs", "0"} << QByteArray() << 2
                                 << "--jobs braucht eine ganze Zahl von 1 bis 256, nicht \"0\"";
        // A byte of the file that is no UTF-8 is shown escaped, as in a file name.
        QByteArray invalidByte = Record1;
        invalidByte.replace("\nDEF\n", "\nD\xFF" "F\n");
        QTest::newRow("byte 0xFF in a cell") << QStringList{"check", "-"} << invalidByte << 2
            << "-:5: das Wort \"D\\xffF\" enthält das Byte 0xFF (kein UTF-8); erlaubt sind A bis J und 0 bis 9\n";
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
        // A file is read whole before any answer; from a pipe the first puzzle was answered
        // as it arrived, and the status still tells the failure.
        QCOMPARE(run.out, standardInput ? QByteArray("1: Buchstaben ABCDEFG, Gleichungen stimmen, keine führende Null, "
                                                     "1 Lösung, Stufe leicht (10), in Ordnung\n")
                                        : QByteArray());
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
        // From a pipe the puzzles before the limit were answered as they arrived.
        QCOMPARE(run.out.startsWith("Aufgabe 1: "), standardInput);
        QVERIFY(!run.out.contains("\"x\""));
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

    // From a pipe, check and explain answer each puzzle as soon as it is read: the first
    // answer comes while the writer still holds the input open, before the second puzzle.
    void arrivingPuzzlesAreAnsweredAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("firstAnswer");
        QTest::newRow("check") << "check" << QByteArray("1: Buchstaben ABCDEFG, Gleichungen stimmen");
        QTest::newRow("explain") << "explain" << QByteArray("1:\nEinerstelle");
    }

    void arrivingPuzzlesAreAnsweredAtOnce()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, firstAnswer);
        QProcess process;
        process.start(QStringLiteral(ZB_CLI_PATH), {command, "-"});
        QVERIFY(process.waitForStarted());
        process.write(Record1);
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        QVERIFY2(out.startsWith(firstAnswer), out.constData());
        process.write(Record1);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        out += process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(out.count(firstAnswer), 2);
    }

    // generate writes each puzzle the moment it is found: the first whole record is there
    // while the search goes on, and a stop keeps every record written before it, whole.
    void generateWritesEachPuzzleAtOnce()
    {
        QProcess process;
        process.start(QStringLiteral(ZB_CLI_PATH), {"generate", "--seed", "4", "--count", "1000", "--difficulty", "leicht",
                                                    "--jobs", "2"});
        QVERIFY(process.waitForStarted());
        QByteArray out;
        while (out.count('\n') < 17 && process.waitForReadyRead(60000))
            out += process.readAllStandardOutput();
        QCOMPARE(process.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        out += process.readAllStandardOutput();
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QVERIFY(out.startsWith("[Startwert 4, leicht, Nr. 1\n"));
        QCOMPARE(out.count('\n') % 17, 0);
        const auto content = zb::readPuzzleFile(out.toStdString());
        QVERIFY(content.ok());
        QVERIFY(!content.records.empty() && content.records.size() < 1000);
    }

    // The number of threads changes nothing but the time: one thread, three, or as many as
    // the cores the process may use (here one, set by its affinity) give the same puzzles.
    void generateGivesTheSamePuzzlesOnAnyNumberOfCores()
    {
        const QStringList arguments{"generate", "--seed", "5", "--count", "4", "--difficulty", "mittel"};
        const Run one = runCli(arguments + QStringList{"--jobs", "1"});
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.out.count("[Startwert 5, mittel, Nr. "), 4);
        QCOMPARE(runCli(arguments + QStringList{"--jobs", "3"}).out, one.out);
        RunSetup oneCore;
        oneCore.inChild = [] {
            cpu_set_t cores;
            CPU_ZERO(&cores);
            CPU_SET(0, &cores);
            sched_setaffinity(0, sizeof cores, &cores);
        };
        QCOMPARE(runCli(arguments, {}, oneCore).out, one.out);
    }

    // Long work shows a line of progress on standard error when it is a terminal, cleared at
    // the end; standard output is the same as without it. (The delay of about a second is
    // set to nothing here, so the line shows at once.)
    void progressOnlyOnATerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("check") << QStringList{"check", "--catalogue", "1-4"} << QByteArray("von 4 Aufgaben geprüft");
        QTest::newRow("explain") << QStringList{"explain", "--catalogue", "1,2"} << QByteArray("von 2 Aufgaben erklärt");
        QTest::newRow("generate") << QStringList{"generate", "--seed", "3", "--count", "5"} << QByteArray("von 5 Aufgaben erzeugt");
        QTest::newRow("print") << QStringList{"print", "--catalogue", "1-4", "--output", "OUT/blatt.pdf"}
                               << QByteArray("von 2 Seiten gezeichnet");
        // With paths a puzzle takes two steps to prepare; the line still counts puzzles.
        QTest::newRow("print with paths") << QStringList{"print", "--catalogue", "1-4", "--explain", "--output", "OUT/blatt.pdf"}
                                          << QByteArray(" von 4 Aufgaben vorbereitet");
    }

    void progressOnlyOnATerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        arguments.replaceInStrings(QStringLiteral("OUT"), dir.path());
        int terminal = -1;
        int errorSide = -1;
        QCOMPARE(::openpty(&terminal, &errorSide, nullptr, nullptr, nullptr), 0);
        RunSetup setup;
        setup.environment << QStringLiteral("ZAHLENBILD_PROGRESS_AFTER_MS=0");
        setup.inChild = [errorSide] { ::dup2(errorSide, STDERR_FILENO); };
        const Run shown = runCli(arguments, {}, setup);
        ::close(errorSide);
        QByteArray screen;
        char buffer[4096];
        for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
            screen.append(buffer, n);
        ::close(terminal);
        QCOMPARE(shown.exitCode, 0);
        QVERIFY2(screen.startsWith("\rzahlenbild-cli: "), screen.constData());
        QVERIFY2(screen.contains(line), screen.constData());
        QVERIFY2(screen.endsWith("\r\x1b[K"), screen.constData());

        // Not a terminal: nothing but what the command says anyway.
        setup.inChild = {};
        const Run piped = runCli(arguments, {}, setup);
        QCOMPARE(piped.exitCode, 0);
        QVERIFY(!piped.err.contains('\r'));
        QCOMPARE(piped.out, shown.out);
    }

    // Four puzzles make two pages. Pages of earlier runs of the same output go; the new pages
    // arrive together or not at all.
    void svgPagesArePutInPlaceTogether()
    {
        QTemporaryDir dir;
        const QStringList print{"print", "--catalogue", "1-4", "--output", dir.filePath("neu.svg")};
        // Pages this tool wrote before: four pages, and a single page of another output moved
        // to the plain name, which is no page of this output and stays.
        QCOMPARE(runCli({"print", "--catalogue", "1-12", "--output", dir.filePath("neu.svg")}).exitCode, 0);
        QCOMPARE(runCli({"print", "--catalogue", "1", "--output", dir.filePath("einzeln.svg")}).exitCode, 0);
        QVERIFY(QFile::rename(dir.filePath("einzeln.svg"), dir.filePath("neu.svg")));
        QCOMPARE(runCli(print).exitCode, 0);
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"neu-1.svg", "neu-2.svg", "neu.svg"}));
        QVERIFY(fileContent(dir.filePath("neu-2.svg")).contains("Beispiel 4<"));
        QVERIFY(QFile::remove(dir.filePath("neu.svg")));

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
};

QTEST_GUILESS_MAIN(CliInputOutputTest)
#include "test_cli_files.moc"
