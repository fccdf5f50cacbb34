// Hostile input, as a careful user or an attacker gives it: every input bounded in memory,
// every echoed value harmless to the terminal, closed standard descriptors and sockets named
// for what they are, one rule for the sign of every number.
#include "cli_run.h"
#include "model/puzzle_file.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace cli_test;

namespace {

// A + A = B twice: four solutions, so check calls it faulty.
const QByteArray Doubling = "[Verdoppeln\nA\n+\nA\nB\n*\n*\n*\n1\n*\n1\n1\nA\n+\nA\nB\n";

void limitData(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_DATA, &limit);
}

// The fifteen cells of each record of a generated file, as one text each.
QList<QByteArray> cellsOfEach(const QByteArray& file)
{
    QList<QByteArray> all;
    const auto content = zb::readPuzzleFile(file.toStdString());
    for (const auto& record : content.records) {
        QByteArray cells;
        for (const auto& cell : record.cells)
            cells += QByteArray::fromStdString(cell) + '\n';
        all << cells;
    }
    return all;
}

} // namespace

class CliBoundsTest : public QObject {
    Q_OBJECT

private slots:
    // More puzzles than a worksheet takes are refused before anything is drawn, like a long
    // --catalogue list.
    void printTakesAtMostAThousandPuzzles()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("viele.txt");
        writeFile(file, SmallRecord.repeated(1001));
        const Run run = runCli({"print", file, "--output", dir.filePath("blatt.pdf")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.err),
                 "zahlenbild-cli: " + file + ": zu viele Aufgaben für ein Arbeitsblatt (höchstens 1000)\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"viele.txt"}));
    }

    // Memory that runs out ends the command with a German message and status 1, never an
    // abort: here every allocation of 300 kB or more fails, and the 604,800 solutions of
    // seven free letters, eight bytes each, need one.
    void runningOutOfMemoryIsAMessage()
    {
#ifdef ZB_SANITIZED
        QSKIP("the sanitizers bring their own operator new");
#endif
        RunSetup setup;
        setup.environment << QStringLiteral("LD_PRELOAD=" ZB_FAILING_NEW_PATH) << QStringLiteral("ZB_FAIL_NEW_FROM=300000");
        setup.standardOutputFile = QStringLiteral("/dev/null");
        const Run run = runCli({"solve", "-"}, "[Sieben\nABCDEFG\n*\n0\n0\n*\n+\n+\n0\n*\nAB\n0\n0\n*\nAB\n0\n", setup);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("zahlenbild-cli: nicht genug Speicher\n"));
    }

    // An input of nearly 16 MiB in half a million puzzles, and a reader that takes two lines
    // and goes: the command works one puzzle at a time in a fraction of the memory all the
    // puzzles would need, and stops soon after the reader is gone.
    void streamsAndStopsWhenTheReaderIsGone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("explain") << QStringLiteral("explain") << QByteArray("Aufgabe 1:");
        QTest::newRow("check") << QStringLiteral("check") << QByteArray("Aufgabe 1: Buchstaben A");
    }

    void streamsAndStopsWhenTheReaderIsGone()
    {
#ifdef ZB_SANITIZED
        QSKIP("the sanitizers' shadow memory counts against the data limit");
#endif
        QFETCH(QString, command);
        QFETCH(QByteArray, firstLine);
        QTemporaryDir dir;
        const QString file = dir.filePath("viele.txt");
        writeFile(file, manyRecords(InputLimit - 2 * SmallRecord.size()));
        RunSetup setup;
        setup.inChild = [] {
            limitData(120'000'000);
            std::signal(SIGPIPE, SIG_IGN);
        };
        setup.shellCommand = QStringLiteral("{ \"$0\" %1 \"$1\"; echo \"Status $?\" >&2; } | head -n 2").arg(command);
        const Run run = runCli({file}, {}, setup);
        QVERIFY2(run.out.startsWith(firstLine), run.out.constData());
        QCOMPARE(run.out.count('\n'), 2);
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("zahlenbild-cli: die Standardausgabe konnte nicht geschrieben werden "
                                "(der Empfänger liest nicht mehr)\nStatus 1\n"));
    }

    // A faulty puzzle decides the status even when a sound one follows.
    void aFaultBeforeASoundPuzzleFailsTheCheck()
    {
        const Run run = runCli({"check", "-"}, Doubling + Record1);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.count('\n'), 2);
        QVERIFY(run.out.endsWith(", in Ordnung\n"));
    }

    // Exactly 16 MiB is still a puzzle file (one record and empty lines to the end); a byte
    // more is not.
    void inputOfExactlyTheLimitIsRead_data()
    {
        QTest::addColumn<bool>("standardInput");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("file at the limit") << false << InputLimit << 0;
        QTest::newRow("standard input at the limit") << true << InputLimit << 0;
        QTest::newRow("file a byte more") << false << InputLimit + 1 << 2;
        QTest::newRow("standard input a byte more") << true << InputLimit + 1 << 2;
    }

    void inputOfExactlyTheLimitIsRead()
    {
        QFETCH(bool, standardInput);
        QFETCH(qsizetype, size);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString file = dir.filePath("gross.txt");
        const QByteArray text = Record1 + QByteArray(size - Record1.size(), '\n');
        if (!standardInput)
            writeFile(file, text);
        const Run run = runCli({"check", standardInput ? QStringLiteral("-") : file}, standardInput ? text : QByteArray());
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0)
            QVERIFY(run.out.startsWith("1: Buchstaben ABCDEFG"));
        else
            QVERIFY(run.err.contains("zu groß für eine Rätseldatei (höchstens 16 MiB)"));
    }

    // Values on the command line come back in messages with every control byte escaped, as
    // file names do: an escape sequence never reaches the terminal.
    void echoedValuesAreEscaped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        const QString title = QStringLiteral("\x1b]0;t\a");
        const QString shown = QStringLiteral("\\x1b]0;t\\x07");
        QTest::newRow("level") << QStringList{"generate", "--difficulty", title} << "\"" + shown + "\" ist keine Stufe";
        QTest::newRow("count") << QStringList{"generate", "--count", title} << "nicht \"" + shown + "\"";
        QTest::newRow("seed") << QStringList{"generate", "--seed", title} << "nicht \"" + shown + "\"";
        QTest::newRow("dpi") << QStringList{"print", "--catalogue", "1", "--dpi", title, "--output", "x.png"}
                             << "\"" + shown + "\": --dpi braucht";
        QTest::newRow("catalogue") << QStringList{"check", "--catalogue", title} << "\"" + shown + "\" ist keine Nummer";
        QTest::newRow("catalogue range") << QStringList{"check", "--catalogue", "1-" + title} << "\"1-" + shown + "\" ist kein Bereich";
        QTest::newRow("argument") << QStringList{"generate", title} << "unerwartetes Argument \"" + shown + "\"";
        QTest::newRow("command") << QStringList{title} << "unbekannter Befehl \"" + shown + "\"";
        // Separators break the message's line, format characters hide in it.
        QTest::newRow("line separator") << QStringList{"generate", "a\u2028b"}
                                        << "unerwartetes Argument \"a\\xe2\\x80\\xa8b\"";
        QTest::newRow("zero-width space") << QStringList{"check", "--catalogue", "1\u200B"}
                                          << "\"1\\xe2\\x80\\x8b\" ist keine Nummer";
        QTest::newRow("tag character") << QStringList{"generate", "a\U000E0041"}
                                       << "unerwartetes Argument \"a\\xf3\\xa0\\x81\\x81\"";
    }

    void echoedValuesAreEscaped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(shown), run.err.constData());
        QVERIFY(!run.err.contains('\x1b'));
        QVERIFY(!run.err.contains('\a'));
        QVERIFY(!run.err.contains("\u2028"));
    }

    // After "--" every argument is a file, in every command: a file called -h is read, not
    // the help shown. generate reads no file, so there it is an unexpected argument.
    void doubleDashEndsTheOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("check -h") << QStringList{"check", "--", "-h"} << 0 << QByteArray("1: Buchstaben ABCDEFG");
        QTest::newRow("check --version") << QStringList{"check", "--", "--version"} << 0 << QByteArray("1: Buchstaben");
        QTest::newRow("solve --help") << QStringList{"solve", "--", "--help"} << 0 << QByteArray("Lösung 1: A=3 B=2");
        QTest::newRow("explain -h") << QStringList{"explain", "--", "-h"} << 0 << QByteArray("Lösung: A=3");
        QTest::newRow("print -h") << QStringList{"print", "--output", "x.pdf", "--", "-h"} << 0
                                  << QByteArray("geschrieben: x.pdf (1 Seite)\n");
        QTest::newRow("generate --help") << QStringList{"generate", "--", "--help"} << 2 << QByteArray();
    }

    void doubleDashEndsTheOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QTemporaryDir dir;
        for (const char* name : {"-h", "--help", "--version"})
            writeFile(dir.filePath(QString::fromLatin1(name)), Record1);
        RunSetup setup;
        setup.workingDirectory = dir.path();
        const Run run = runCli(arguments, {}, setup);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), run.out.constData());
        if (exitCode == 2)
            QVERIFY2(run.err.contains("unerwartetes Argument \"--help\""), run.err.constData());
    }

    // Started with standard input or output closed, the messages name that, not whatever
    // the program opened next.
    void closedStandardDescriptorsAreNamed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("input") << QStringList{"check", "-"} << 0 << 2
                               << "zahlenbild-cli: die Standardeingabe: Lesefehler: die Datei ist nicht geöffnet\n";
        QTest::newRow("output") << QStringList{"generate", "--seed", "1"} << 1 << 1
                                << "zahlenbild-cli: die Standardausgabe konnte nicht geschrieben werden "
                                   "(die Datei ist nicht geöffnet)\n";
    }

    void closedStandardDescriptorsAreNamed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, closed);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        RunSetup setup;
        setup.inChild = [closed] { ::close(closed); };
        const Run run = runCli(arguments, {}, setup);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(run.err), message);
    }

    void aSocketIsNamed()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("sock"));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const Run run = runCli({"check", dir.filePath("sock")});
        ::close(fd);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.err),
                 "zahlenbild-cli: " + dir.filePath("sock") + ": das ist ein Socket, keine Datei\n");
    }

    // Every number option takes plain decimal digits and nothing around them: no sign, neither
    // - nor +, no blank, tab, line end or other space.
    void numbersTakeNoSign_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("dpi") << QStringList{"print", "--catalogue", "1", "--dpi", "+300", "--output", "x.png"}
                             << "\"+300\": --dpi braucht eine ganze Zahl von 30 bis 600";
        QTest::newRow("count") << QStringList{"generate", "--count", "+5"}
                               << "--count braucht eine ganze Zahl von 1 bis 1000, nicht \"+5\"";
        QTest::newRow("seed") << QStringList{"generate", "--seed", "+5"}
                              << "--seed braucht eine ganze Zahl von 0 bis 18446744073709551615, nicht \"+5\"";
        QTest::newRow("generate") << QStringList{"print", "--generate", "+2", "--output", "x.pdf"}
                                  << "--generate braucht eine ganze Zahl von 1 bis 1000, nicht \"+2\"";
        QTest::newRow("catalogue") << QStringList{"check", "--catalogue", "+2"} << "\"+2\" ist keine Nummer";
        QTest::newRow("count between a tab and a return") << QStringList{"generate", "--count", "\t5\r"}
                                                          << "--count braucht eine ganze Zahl von 1 bis 1000, nicht \"\\x095\\x0d\"";
        QTest::newRow("dpi between line ends") << QStringList{"print", "--catalogue", "1", "--dpi", "\n300\n", "--output", "x.png"}
                                               << "\"\\x0a300\\x0a\": --dpi braucht eine ganze Zahl von 30 bis 600";
        QTest::newRow("seed after a blank") << QStringList{"generate", "--seed", " 7"}
                                            << "--seed braucht eine ganze Zahl von 0 bis 18446744073709551615, nicht \" 7\"";
        QTest::newRow("per-page before an em space") << QStringList{"print", "--catalogue", "1", "--per-page", "2\u2003", "--output", "x.pdf"}
                                                     << "\"2\u2003\": --per-page braucht eine ganze Zahl von 1 bis 6";
        QTest::newRow("catalogue item before a tab") << QStringList{"check", "--catalogue", "1,2\t"} << "\"2\\x09\" ist keine Nummer";
        QTest::newRow("negative dpi") << QStringList{"print", "--catalogue", "1", "--dpi", "-300", "--output", "x.png"}
                                      << "\"-300\": --dpi braucht eine ganze Zahl von 30 bis 600";
    }

    void numbersTakeNoSign()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        RunSetup setup;
        setup.workingDirectory = dir.path();
        const Run run = runCli(arguments, {}, setup);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(namesIn(dir.path()), QList<QByteArray>());
    }

    // One output never holds the same puzzle twice; the first puzzle of a seed stays the one
    // it always was.
    void generateNeverRepeatsAPuzzle_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("count");
        // Seed 37 draws its 262nd puzzle again as its 332nd.
        QTest::newRow("any level") << QStringList{"--seed", "37"} << 332;
        // Seed 1 finds its 343rd puzzle of level mittel again as its 793rd.
        QTest::newRow("one level") << QStringList{"--seed", "1", "--difficulty", "mittel"} << 793;
    }

    void generateNeverRepeatsAPuzzle()
    {
        QFETCH(QStringList, options);
        QFETCH(int, count);
        const Run run = runCli(QStringList{"generate", "--count", QString::number(count)} + options);
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> all = cellsOfEach(run.out);
        QCOMPARE(all.size(), count);
        QCOMPARE(QSet<QByteArray>(all.begin(), all.end()).size(), count);
        const Run first = runCli(QStringList{"generate", "--count", "1"} + options);
        QCOMPARE(cellsOfEach(first.out).value(0), all.front());
    }
};

QTEST_GUILESS_MAIN(CliBoundsTest)
#include "test_cli_bounds.moc"
