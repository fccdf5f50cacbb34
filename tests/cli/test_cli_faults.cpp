// Faults and stops while a print writes, each with the user's folder compared byte for byte
// before and after: a write that fails at the n-th call, a file saved at a page name while
// the print runs, the limits of memory and file size, stop signals while the print waits, a
// killed run's leftovers, names with "%1" in them and pages that cannot be read.
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cli_test;

namespace {

// Every name in a folder with what it holds: the user's files as they are.
using Folder = QMap<QByteArray, QByteArray>;

Folder folderOf(const QTemporaryDir& dir)
{
    Folder files;
    for (const QByteArray& name : namesIn(dir.path())) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        struct stat status {};
        // A FIFO is never opened: it would wait for a writer.
        ::lstat(QFile::encodeName(path).constData(), &status);
        files[name] = S_ISREG(status.st_mode) ? fileContent(path) : QByteArray("(keine Datei)");
    }
    return files;
}

RunSetup inFolder(const QTemporaryDir& dir, const QStringList& environment = {})
{
    RunSetup setup;
    setup.workingDirectory = dir.path();
    setup.environment = environment;
    // A sanitized build wants its runtime first; the preloaded faults go first.
    setup.environment << QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0");
    return setup;
}

Run print(const QStringList& arguments, const RunSetup& setup)
{
    return runCli(QStringList{"print"} + arguments, {}, setup);
}

bool printed(const QTemporaryDir& dir, const QString& catalogue, const QString& output)
{
    return print({"--catalogue", catalogue, "--output", output}, inFolder(dir)).exitCode == 0;
}

void limit(int resource, rlim_t bytes)
{
    const rlimit value{bytes, bytes};
    setrlimit(resource, &value);
}

} // namespace

class CliFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // A write that fails at the n-th call into the print's temporary files (the first, or the
    // last that finishes a PDF): nothing replaces the old worksheet, the failure is named in
    // German, and the run fails.
    void aFailedWriteReplacesNothing_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("failingWrite");
        QTest::addColumn<QString>("named");
        QTest::newRow("pdf, first write") << "blatt.pdf" << 1 << "blatt.pdf";
        QTest::newRow("pdf, the write that ends it") << "blatt.pdf" << 2 << "blatt.pdf";
        QTest::newRow("svg, second page") << "blatt.svg" << 2 << "blatt-2.svg";
        QTest::newRow("png, third page") << "blatt.png" << 3 << "blatt-3.png";
    }

    void aFailedWriteReplacesNothing()
    {
        QFETCH(QString, output);
        QFETCH(int, failingWrite);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1-6", output));
        const Folder before = folderOf(dir);
        const Run run = print({"--catalogue", "all", "--letters", "--output", output},
                              inFolder(dir, {"LD_PRELOAD=" ZB_FAILING_WRITE_PATH, "ZB_FAIL_WRITE_IN=" + dir.path(),
                                             QStringLiteral("ZB_FAIL_WRITE_AT=%1").arg(failingWrite)}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 "zahlenbild-cli: " + named + ": kann nicht geschrieben werden (kein Platz mehr auf dem Datenträger)\n");
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(folderOf(dir), before);
    }

    // A file saved at a page name between the check and the placing, as another program does
    // during a long print: it stays as saved, the run fails, and every other page is as it
    // was. A free name, the print's own old page replaced, and the same without the atomic
    // renames of the file system.
    void aFileSavedMeanwhileIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("a free page name") << "1-9" << "blatt-3.svg" << QStringList();
        QTest::newRow("an old page of the output") << "1-6" << "blatt-2.svg" << QStringList();
        QTest::newRow("a free name, plain renames") << "1-9" << "blatt-3.svg" << QStringList{"ZAHLENBILD_TEST_PLAIN_RENAME=1"};
        QTest::newRow("an old page, plain renames") << "1-6" << "blatt-2.svg" << QStringList{"ZAHLENBILD_TEST_PLAIN_RENAME=1"};
        QTest::newRow("the pdf") << "1" << "blatt.pdf" << QStringList();
    }

    void aFileSavedMeanwhileIsNeverOverwritten()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, page);
        QFETCH(QStringList, environment);
        QTemporaryDir dir;
        const QString output = page.endsWith(".pdf") ? QStringLiteral("blatt.pdf") : QStringLiteral("blatt.svg");
        QVERIFY(printed(dir, "1-6", output));
        Folder expected = folderOf(dir);
        expected[page.toUtf8()] = "gerade gespeichert";
        const Run run = print({"--catalogue", catalogue, "--output", output},
                              inFolder(dir, QStringList{"LD_PRELOAD=" ZB_FAILING_RENAME_PATH,
                                                        "ZB_APPEAR_BEFORE_RENAME_TO=" + page} + environment));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), "zahlenbild-cli: " + page
                     + ": die Datei wurde während des Drucks angelegt oder ausgetauscht und bleibt, wie sie ist; nichts "
                       "geschrieben\n");
        QCOMPARE(folderOf(dir), expected);
    }

    // "blatt-1.svg" is page 1 of "blatt.svg": while one print holds the lock, a print to the
    // other name waits, refuses and changes nothing.
    void overlappingOutputsExcludeEachOther()
    {
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1-6", "blatt.svg"));
        const Folder before = folderOf(dir);
        const QString lockName = dir.filePath(".blatt.svg.zahlenbild-cli-sperre");
        writeFile(lockName, "zahlenbild-cli: ein Druck schreibt in diese Ausgabe\n");
        const int held = ::open(QFile::encodeName(lockName).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const Run run = print({"--catalogue", "7", "--output", "blatt-1.svg"}, inFolder(dir));
        ::close(held);
        QFile::remove(lockName);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("zahlenbild-cli: blatt-1.svg: ein anderer Druck schreibt gerade in diese Ausgabe; "
                                     "bitte warten, bis er fertig ist\n"));
        QCOMPARE(folderOf(dir), before);
    }

    // A stop signal while the print waits for its input (a FIFO nobody writes to, standard
    // input left open) ends it at once by that signal, with nothing left: no lock, no
    // temporary file, the old worksheet as it was.
    void aStopIsHeardWhileWaitingForInput_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<int>("signal");
        QTest::newRow("a FIFO, SIGTERM") << true << SIGTERM;
        QTest::newRow("a FIFO, SIGHUP") << true << SIGHUP;
        QTest::newRow("standard input, SIGINT") << false << SIGINT;
    }

    void aStopIsHeardWhileWaitingForInput()
    {
        QFETCH(bool, fifo);
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1", "blatt.pdf"));
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("aufgaben")).constData(), 0644), 0);
        const Folder before = folderOf(dir);
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(ZB_CLI_PATH), {"print", fifo ? "aufgaben" : "-", "--output", "blatt.pdf"});
        QVERIFY(process.waitForStarted());
        // The lock is taken before the input is read: once it is there, the print waits.
        const QString lock = dir.filePath(".blatt.pdf.zahlenbild-cli-sperre");
        for (int k = 0; k < 6000 && !QFile::exists(lock); ++k)
            QTest::qWait(10);
        QVERIFY(QFile::exists(lock));
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(10000));
        // Ended by the signal, which a shell shows as 128 + N.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(folderOf(dir), before);
    }

    // While another print holds the lock, a stop signal ends the wait at once (here the
    // signal comes as the wait begins), by the signal; the other print's lock stays.
    void aStopIsHeardWhileWaitingForTheLock()
    {
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1", "blatt.pdf"));
        const QString lockName = dir.filePath(".blatt.pdf.zahlenbild-cli-sperre");
        writeFile(lockName, "zahlenbild-cli: ein Druck schreibt in diese Ausgabe\n");
        const Folder before = folderOf(dir);
        const int held = ::open(QFile::encodeName(lockName).constData(), O_RDONLY);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        RunSetup setup = inFolder(dir, {"ZAHLENBILD_TEST_STOP_AT=waiting:15"});
        setup.shellCommand = QStringLiteral("\"$0\" \"$@\"; echo \"Status $?\" >&2");
        const Run run = print({"--catalogue", "2", "--output", "blatt.pdf"}, setup);
        ::close(held);
        QVERIFY2(run.err.endsWith("Status 143\n"), run.err.constData());
        QCOMPARE(folderOf(dir), before);
    }

    // What stands at the lock's name and is no lock is refused at once with its reason, and
    // stays: a FIFO is never opened for long, a symbolic link never followed.
    void aLockNameInTheWayIsRefused_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("message");
        QTest::newRow("fifo") << true
                              << "blatt.pdf: die Datei .blatt.pdf.zahlenbild-cli-sperre ist im Weg; sie gehört nicht zu diesem Programm";
        QTest::newRow("symbolic link") << false
                                       << "blatt.pdf: die Sperrdatei .blatt.pdf.zahlenbild-cli-sperre ist eine symbolische "
                                          "Verknüpfung; ihr wird nicht gefolgt";
    }

    void aLockNameInTheWayIsRefused()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QByteArray lock = QFile::encodeName(dir.filePath(".blatt.pdf.zahlenbild-cli-sperre"));
        writeFile(dir.filePath("ziel"), "fremd");
        QCOMPARE(fifo ? ::mkfifo(lock.constData(), 0644) : ::symlink("ziel", lock.constData()), 0);
        const Run run = print({"--catalogue", "1", "--output", "blatt.pdf"}, inFolder(dir));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{".blatt.pdf.zahlenbild-cli-sperre", "ziel"}));
        QCOMPARE(fileContent(dir.filePath("ziel")), QByteArray("fremd"));
    }

    // Memory that runs out, inside the drawing or the libraries, ends the print with one
    // German line and status 1, and with its temporary file and its lock gone; a PNG page
    // too large for the memory is named as such, without Qt's English warnings.
    void memoryRunningOutEndsCleanly_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("pdf with paths") << "blatt.pdf" << QStringList{"--catalogue", "all", "--explain"} << 110
                                        << "zahlenbild-cli: nicht genug Speicher\n";
        QTest::newRow("png of 600 dpi") << "blatt.png" << QStringList{"--catalogue", "1", "--dpi", "600"} << 190
                                        << "zahlenbild-cli: blatt.png: kann nicht geschrieben werden (nicht genug Speicher)\n";
    }

    void memoryRunningOutEndsCleanly()
    {
#ifdef ZB_SANITIZED
        QSKIP("the sanitizers' shadow memory needs more address space than the limit leaves");
#endif
        QFETCH(QString, output);
        QFETCH(QStringList, options);
        QFETCH(int, megabytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1", output));
        const Folder before = folderOf(dir);
        RunSetup setup = inFolder(dir);
        setup.inChild = [megabytes] { limit(RLIMIT_AS, rlim_t(megabytes) * 1000 * 1000); };
        const Run run = print(options + QStringList{"--output", output}, setup);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), message);
        QCOMPARE(folderOf(dir), before);
    }

    // Under a file-size limit the write that goes past it fails (SIGXFSZ does not end the
    // program): the old worksheet stays, and the reason is said.
    void aFileSizeLimitIsAFailedWrite()
    {
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1", "blatt.pdf"));
        const Folder before = folderOf(dir);
        RunSetup setup = inFolder(dir);
        setup.inChild = [] { limit(RLIMIT_FSIZE, 100 * 1024); };
        const Run run = print({"--catalogue", "all", "--explain", "--output", "blatt.pdf"}, setup);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("zahlenbild-cli: blatt.pdf: kann nicht geschrieben werden (die Datei wird zu groß)\n"));
        QCOMPARE(folderOf(dir), before);
    }

    // A print killed on the way (SIGKILL, which nothing can catch) leaves temporary files and
    // its lock; the next print of the same output removes those that carry its mark and
    // leaves every other hidden file: the user's, another output's temporary file, and one
    // named after a page of this output but holding another page.
    void aKilledRunsLeftoversAreCleared()
    {
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1-12", "blatt.svg"));
        QVERIFY(printed(dir, "1", "andere.svg"));
        const RunSetup killed = inFolder(dir, {"ZAHLENBILD_TEST_STOP_AT=drawing:9"});
        QCOMPARE(print({"--catalogue", "13-24", "--output", "blatt.svg"}, killed).exitCode, -1);
        const QList<QByteArray> leftovers = namesIn(dir.path());
        QVERIFY2(leftovers.size() > 6, leftovers.join(' ').constData()); // a temporary file and the lock
        writeFile(dir.filePath(".blatt-1.svg.Notiz1"), "eigene Notizen");
        writeFile(dir.filePath(".andere.svg.abcdef"), fileContent(dir.filePath("andere.svg")));
        writeFile(dir.filePath(".blatt-4.svg.ghijkl"), fileContent(dir.filePath("blatt-3.svg")));
        QVERIFY(printed(dir, "13-24", "blatt.svg"));
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{".andere.svg.abcdef", ".blatt-1.svg.Notiz1", ".blatt-4.svg.ghijkl",
                                                         "andere.svg", "blatt-1.svg", "blatt-2.svg", "blatt-3.svg",
                                                         "blatt-4.svg"}));
        QVERIFY(fileContent(dir.filePath("blatt-1.svg")).contains("Beispiel 13<"));
    }

    // "%1" and "%2D" in an output name are part of the name: the pages, their removal and
    // every message name exactly the files written.
    void namesAreTakenLiterally_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("stem");
        QTest::newRow("%1") << "b%1.svg" << "b%1";
        QTest::newRow("%2D") << "Klasse%2D.svg" << "Klasse%2D";
    }

    void namesAreTakenLiterally()
    {
        QFETCH(QString, output);
        QFETCH(QString, stem);
        QTemporaryDir dir;
        const Run pages = print({"--catalogue", "1-4", "--output", output}, inFolder(dir));
        QCOMPARE(pages.exitCode, 0);
        QCOMPARE(QString::fromUtf8(pages.out), "geschrieben: " + stem + "-1.svg, " + stem + "-2.svg (2 Seiten)\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{(stem + "-1.svg").toUtf8(), (stem + "-2.svg").toUtf8()}));
        const Run one = print({"--catalogue", "1", "--output", output}, inFolder(dir));
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(QString::fromUtf8(one.err), "zahlenbild-cli: " + stem + "-1.svg: alte Seite entfernt\nzahlenbild-cli: " + stem
                     + "-2.svg: alte Seite entfernt\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{output.toUtf8()}));
        const Run refused = runCli({"print", "--catalogue", "1", "--dpi", "%3", "--output", output});
        QVERIFY2(refused.err.contains("\"%3\": --dpi braucht eine ganze Zahl von 30 bis 600"), refused.err.constData());
    }

    // An own page that cannot be read is refused with the real reason, and nothing changes.
    void anUnreadablePageIsNamedWithItsReason_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("permission") << EACCES << "keine Berechtigung";
        QTest::newRow("no descriptor left") << EMFILE << "zu viele offene Dateien";
    }

    void anUnreadablePageIsNamedWithItsReason()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(printed(dir, "1-6", "blatt.svg"));
        const Folder before = folderOf(dir);
        const Run run = print({"--catalogue", "7-12", "--output", "blatt.svg"},
                              inFolder(dir, {"LD_PRELOAD=" ZB_FAILING_WRITE_PATH, "ZB_FAIL_OPEN_OF=blatt-2.svg",
                                             QStringLiteral("ZB_FAIL_OPEN_ERROR=%1").arg(error)}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err), "zahlenbild-cli: blatt-2.svg: die Datei gibt es schon, und sie kann nicht gelesen "
                                             "werden (" + reason + "); nichts geschrieben\n");
        QCOMPARE(folderOf(dir), before);
    }
};

QTEST_GUILESS_MAIN(CliFaultsTest)
#include "test_cli_faults.moc"
