// The pages a print writes, as the user finds them in the folder: all new or all as they were,
// old pages removed only when this tool wrote them, long names that still fit.
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace cli_test;

namespace {

// The first rename onto `target` fails, as on a full or faulty disk.
RunSetup failingRenameTo(const QString& target)
{
    RunSetup setup;
    setup.environment << QStringLiteral("LD_PRELOAD=" ZB_FAILING_RENAME_PATH)
                      << QStringLiteral("ZB_FAIL_RENAME_TO=") + target
                      << QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0");
    return setup;
}

// Every file in a folder: its name and what it holds.
using Files = QList<QPair<QString, QString>>;

// A foreign SVG that quotes this tool's marks, old and new, but not where a mark stands.
const QString LookAlikeSvg = QStringLiteral(
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n"
    "<!-- Arbeitsblatt von zahlenbild-cli: Ausgabe blatt.svg, Datei blatt%2D2.svg -->\n"
    "<!-- Arbeitsblatt von zahlenbild-cli -->\n<text>Arbeitsblatt von zahlenbild-cli</text></svg>\n");
// The start of a PNG whose Software text begins with this tool's name.
const QString LookAlikePng = QStringLiteral("\x89PNG\r\n\x1a\ntEXtSoftware zahlenbild-client 0.9");

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

RunSetup inFolder(const QTemporaryDir& dir)
{
    RunSetup setup;
    setup.workingDirectory = dir.path();
    return setup;
}

// One step of a folder's history: "print LIST OUTPUT", "file NAME CONTENT", "move FROM TO",
// "copy FROM TO", "remove NAME", "folder NAME", "link NAME TARGET" (a symbolic link).
// Contents are Latin-1, so the look-alike PNG keeps its bytes.
bool prepare(const QTemporaryDir& dir, const QString& step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("print"))
        return runCli({"print", "--catalogue", words[1], "--output", words[2]}, {}, inFolder(dir)).exitCode == 0;
    if (words[0] == QLatin1String("file")) {
        writeFile(dir.filePath(words[1]), step.section(QLatin1Char(' '), 2).toLatin1());
        return true;
    }
    if (words[0] == QLatin1String("move"))
        return QFile::rename(dir.filePath(words[1]), dir.filePath(words[2]));
    if (words[0] == QLatin1String("copy"))
        return QFile::copy(dir.filePath(words[1]), dir.filePath(words[2]));
    if (words[0] == QLatin1String("folder"))
        return QDir(dir.path()).mkdir(words[1]);
    if (words[0] == QLatin1String("link"))
        return QFile::link(words[2], dir.filePath(words[1]));
    return words[0] == QLatin1String("remove") && QFile::remove(dir.filePath(words[1]));
}

// "folder": a folder; "@N [OUTPUT PAGE]": an SVG page of OUTPUT (the print's own unless named) at PAGE showing
// catalogue puzzle N first, its mark on the line after the declaration; "png": a PNG page;
// anything else: exactly these bytes.
bool holds(const QString& path, const QString& expected, const QString& output)
{
    if (expected == QLatin1String("folder"))
        return QFileInfo(path).isDir();
    const QByteArray content = fileContent(path);
    if (expected == QLatin1String("png"))
        return content.startsWith("\x89PNG\r\n\x1a\n") && content.contains("zTXtArbeitsblatt");
    if (!expected.startsWith(QLatin1Char('@')))
        return content == expected.toLatin1();
    const QStringList words = expected.split(QLatin1Char(' '));
    const QString page = words.value(2, QFileInfo(path).fileName());
    const QByteArray mark = "<!-- Arbeitsblatt von zahlenbild-cli: Ausgabe " + words.value(1, output).toUtf8().replace("-", "%2D")
        + ", Datei " + page.toUtf8().replace("-", "%2D") + " -->";
    const QList<QByteArray> lines = content.split('\n');
    return lines.value(1) == mark && content.contains("Beispiel " + words[0].mid(1).toUtf8() + "<")
        && !content.contains("Beispiel " + QByteArray::number(words[0].mid(1).toInt() - 1) + "<");
}

// The formats written a file per page.
void addPageFormats()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("png") << QStringLiteral("png");
    QTest::newRow("svg") << QStringLiteral("svg");
}

} // namespace

class CliPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Two pages of an earlier worksheet, then three new ones of which one cannot be put in
    // place: the two old pages are there as they were, and no third page or temporary file.
    void aFailedPrintChangesNoPage_data()
    {
        QTest::addColumn<int>("failingPage");
        for (int page = 1; page <= 3; ++page)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page))) << page;
    }

    void aFailedPrintChangesNoPage()
    {
        QFETCH(int, failingPage);
        QTemporaryDir dir;
        const QString output = dir.filePath("blatt.svg");
        QCOMPARE(runCli({"print", "--catalogue", "1-6", "--output", output}).exitCode, 0);
        const QByteArray old1 = fileContent(dir.filePath("blatt-1.svg"));
        const QByteArray old2 = fileContent(dir.filePath("blatt-2.svg"));
        QVERIFY(old1.contains("Beispiel 1<"));

        const QString failing = dir.filePath(QStringLiteral("blatt-%1.svg").arg(failingPage));
        const Run run = runCli({"print", "--catalogue", "7-15", "--output", output}, {}, failingRenameTo(failing));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.err),
                 "zahlenbild-cli: " + failing + ": kann nicht geschrieben werden (Ein-/Ausgabefehler)\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"blatt-1.svg", "blatt-2.svg"}));
        QCOMPARE(fileContent(dir.filePath("blatt-1.svg")), old1);
        QCOMPARE(fileContent(dir.filePath("blatt-2.svg")), old2);
    }

    // Files that only share the worksheet's name pattern are the user's: holiday photos stay.
    void filesItDidNotWriteStay_data()
    {
        addPageFormats();
    }

    void filesItDidNotWriteStay()
    {
        QFETCH(QString, ending);
        QTemporaryDir dir;
        const QString photo1 = dir.filePath("urlaub-1." + ending);
        const QString photo2 = dir.filePath("urlaub-2." + ending);
        writeFile(photo1, "Foto vom Strand");
        writeFile(photo2, "Foto vom Berg");
        const Run run = runCli({"print", "--catalogue", "1", "--output", dir.filePath("urlaub." + ending)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(fileContent(photo1), QByteArray("Foto vom Strand"));
        QCOMPARE(fileContent(photo2), QByteArray("Foto vom Berg"));
        QCOMPARE(namesIn(dir.path()).size(), 3);

        // Several pages: a single page of the same name that is not a worksheet stays too.
        const QString single = dir.filePath("reise." + ending);
        writeFile(single, "Foto vom Hafen");
        QCOMPARE(runCli({"print", "--catalogue", "1-4", "--output", single}).exitCode, 0);
        QCOMPARE(fileContent(single), QByteArray("Foto vom Hafen"));
    }

    // Every file in the folder after a print, for the situations a shared folder holds: the
    // pages of other outputs, files of other programs at page names, look-alike marks, runs
    // that shrink or grow, gaps in the numbering, a stale page that cannot go, renames without flags.
    // Each row: what is there before, the print, its exit status, a piece of its messages,
    // and every file afterwards (exact content for a foreign file, "@N" for this tool's page
    // showing catalogue puzzle N, "png" for a PNG page of its output).
    void everyFileIsRightAfterAPrint_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("print");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Files>("after");
        const QStringList none;
        QTest::newRow("other outputs' pages stay")
            << QStringList{"print 1-3 uebung-1.svg", "print 4-6 uebung-2.svg"} << QStringList{"10-12", "uebung.svg"} << none << 0
            << "" << Files{{"uebung-1.svg", "@1 uebung-1.svg"}, {"uebung-2.svg", "@4 uebung-2.svg"}, {"uebung.svg", "@10"}};
        QTest::newRow("a foreign file at a page name is refused")
            << QStringList{"file foto-2.svg x"} << QStringList{"1-6", "foto.svg"} << none << 1
            << "foto-2.svg: die Datei gibt es schon, und sie ist keine Seite dieses Arbeitsblatts; nichts geschrieben"
            << Files{{"foto-2.svg", "x"}};
        QTest::newRow("a foreign file at the output is refused")
            << QStringList{"file blatt.pdf altes Blatt"} << QStringList{"1", "blatt.pdf"} << none << 1
            << "blatt.pdf: die Datei gibt es schon" << Files{{"blatt.pdf", "altes Blatt"}};
        QTest::newRow("the user's own page in the middle is refused")
            << QStringList{"print 1-9 blatt.svg", "file blatt-2.svg eigene Notizen"} << QStringList{"1-4", "blatt.svg"} << none << 1
            << "blatt-2.svg: die Datei gibt es schon"
            << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "eigene Notizen"}, {"blatt-3.svg", "@7"}};
        QTest::newRow("a mark quoted elsewhere in an SVG")
            << QStringList{"print 1-3 blatt.svg", "file blatt-2.svg " + LookAlikeSvg} << QStringList{"1", "blatt.svg"} << none << 0
            << "" << Files{{"blatt-2.svg", LookAlikeSvg}, {"blatt.svg", "@1"}};
        QTest::newRow("a PNG of a program with a similar name")
            << QStringList{"file blatt-2.png " + LookAlikePng} << QStringList{"1", "blatt.png"} << none << 0
            << "" << Files{{"blatt-2.png", LookAlikePng}, {"blatt.png", "png"}};
        QTest::newRow("an own page moved to another output's name")
            << QStringList{"print 1 einzeln.svg", "move einzeln.svg blatt-3.svg"} << QStringList{"1", "blatt.svg"} << none << 0
            << "" << Files{{"blatt-3.svg", "@1 einzeln.svg einzeln.svg"}, {"blatt.svg", "@1"}};
        // A page of this output in a folder below, linked from a page name: the link is never
        // followed, so it is neither taken as the page nor removed as a stale one.
        QTest::newRow("a link at a page name is refused")
            << QStringList{"folder unten", "print 1 unten/blatt.svg", "link blatt.svg unten/blatt.svg"}
            << QStringList{"2", "blatt.svg"} << none << 1
            << "blatt.svg: das ist eine symbolische Verknüpfung; ihr wird nicht gefolgt, nichts geschrieben"
            << Files{{"blatt.svg", "@1"}, {"unten", "folder"}};
        QTest::newRow("a link at a stale page's name stays")
            << QStringList{"folder unten", "print 1-9 unten/blatt.svg", "link blatt-3.svg unten/blatt-3.svg"}
            << QStringList{"1", "blatt.svg"} << none << 0 << ""
            << Files{{"blatt-3.svg", "@7"}, {"blatt.svg", "@1"}, {"unten", "folder"}};
        // The mark names the page's own file: a copy of page 3 at another page's name is not
        // that page, neither to replace nor to remove.
        QTest::newRow("a copy of another page at a page name is refused")
            << QStringList{"print 1-9 blatt.svg", "remove blatt-2.svg", "copy blatt-3.svg blatt-2.svg"}
            << QStringList{"1-6", "blatt.svg"} << none << 1 << "blatt-2.svg: die Datei gibt es schon, und sie ist keine Seite"
            << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "@7 blatt.svg blatt-3.svg"}, {"blatt-3.svg", "@7"}};
        QTest::newRow("a copy of another page past the end stays")
            << QStringList{"print 1-9 blatt.svg", "copy blatt-3.svg blatt-5.svg"} << QStringList{"1", "blatt.svg"} << none << 0
            << "blatt-3.svg: alte Seite entfernt"
            << Files{{"blatt-5.svg", "@7 blatt.svg blatt-3.svg"}, {"blatt.svg", "@1"}};
        QTest::newRow("fewer pages: the last one goes")
            << QStringList{"print 1-9 blatt.svg"} << QStringList{"1-4", "blatt.svg"} << none << 0
            << "blatt-3.svg: alte Seite entfernt" << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "@4"}};
        QTest::newRow("more pages: the single page goes")
            << QStringList{"print 1 blatt.svg"} << QStringList{"1-4", "blatt.svg"} << none << 0
            << "blatt.svg: alte Seite entfernt" << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "@4"}};
        QTest::newRow("pages after a gap go too")
            << QStringList{"print 1-12 blatt.svg", "remove blatt-2.svg"} << QStringList{"1", "blatt.svg"} << none << 0
            << "blatt-4.svg: alte Seite entfernt" << Files{{"blatt.svg", "@1"}};
        QTest::newRow("a stale page that cannot go: all as it was")
            << QStringList{"print 1-9 blatt.svg"} << QStringList{"1", "blatt.svg"} << QStringList{"ZB_FAIL_RENAME_FROM=blatt-2.svg"}
            << 1 << "blatt-2.svg: die alte Seite kann nicht entfernt werden (Ein-/Ausgabefehler); nichts geschrieben"
            << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "@4"}, {"blatt-3.svg", "@7"}};
        QTest::newRow("plain renames: replaced")
            << QStringList{"print 1-6 blatt.svg"} << QStringList{"7-12", "blatt.svg"} << QStringList{"ZAHLENBILD_TEST_PLAIN_RENAME=1"}
            << 0 << "" << Files{{"blatt-1.svg", "@7"}, {"blatt-2.svg", "@10"}};
        QTest::newRow("plain renames, a page cannot be placed: all as it was")
            << QStringList{"print 1-9 blatt.svg"} << QStringList{"10-15", "blatt.svg"}
            << QStringList{"ZAHLENBILD_TEST_PLAIN_RENAME=1", "ZB_FAIL_RENAME_TO=blatt-2.svg"} << 1
            << "blatt-2.svg: kann nicht geschrieben werden (Ein-/Ausgabefehler)"
            << Files{{"blatt-1.svg", "@1"}, {"blatt-2.svg", "@4"}, {"blatt-3.svg", "@7"}};
    }

    void everyFileIsRightAfterAPrint()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, print);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(Files, after);
        QTemporaryDir dir;
        for (const QString& step : before)
            QVERIFY2(prepare(dir, step), qPrintable(step));
        RunSetup setup = inFolder(dir);
        setup.environment << QStringLiteral("LD_PRELOAD=" ZB_FAILING_RENAME_PATH)
                          << QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0") << environment;
        const Run run = runCli({"print", "--catalogue", print[0], "--output", print[1]}, {}, setup);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QList<QByteArray> names;
        for (const auto& [name, content] : after)
            names << name.toUtf8();
        std::sort(names.begin(), names.end());
        QCOMPARE(namesIn(dir.path()), names);
        for (const auto& [name, content] : after)
            QVERIFY2(holds(dir.filePath(name), content, print[1]), qPrintable(name + ": " + content));
    }

    // A print holds its output: while another holds it, a print waits a moment, refuses and
    // changes nothing; a lock left by a print that was killed is taken over and removed.
    void aHeldOutputIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY(prepare(dir, QStringLiteral("print 1-3 blatt.svg")));
        const QByteArray before = fileContent(dir.filePath("blatt.svg"));
        const QString lockName = QStringLiteral(".blatt.svg.zahlenbild-cli-sperre");
        writeFile(dir.filePath(lockName), "zahlenbild-cli: ein Druck schreibt in diese Ausgabe\n");
        const int held = ::open(QFile::encodeName(dir.filePath(lockName)).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const Run refused = runCli({"print", "--catalogue", "4-6", "--output", "blatt.svg"}, {}, inFolder(dir));
        ::close(held);
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.err, QByteArray("zahlenbild-cli: blatt.svg: ein anderer Druck schreibt gerade in diese Ausgabe; "
                                         "bitte warten, bis er fertig ist\n"));
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{lockName.toUtf8(), "blatt.svg"}));
        QCOMPARE(fileContent(dir.filePath("blatt.svg")), before);

        const Run afterKill = runCli({"print", "--catalogue", "4-6", "--output", "blatt.svg"}, {}, inFolder(dir));
        QCOMPARE(afterKill.exitCode, 0);
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"blatt.svg"}));
        QVERIFY(holds(dir.filePath("blatt.svg"), QStringLiteral("@4"), QStringLiteral("blatt.svg")));

        // A file of that name that is no lock is someone else's: it stays, and nothing is printed.
        writeFile(dir.filePath(lockName), "Notizen");
        const Run inTheWay = runCli({"print", "--catalogue", "7", "--output", "blatt.svg"}, {}, inFolder(dir));
        QCOMPARE(inTheWay.exitCode, 1);
        QVERIFY2(inTheWay.err.contains("ist im Weg; sie gehört nicht zu diesem Programm"), inTheWay.err.constData());
        QCOMPARE(fileContent(dir.filePath(lockName)), QByteArray("Notizen"));
        QVERIFY(holds(dir.filePath("blatt.svg"), QStringLiteral("@4"), QStringLiteral("blatt.svg")));
    }

    // Two prints into one output at once: one after the other or one refused, never pages of
    // both, and nothing else left in the folder.
    void twoPrintsAtOnceNeverMix()
    {
        QTemporaryDir dir;
        QProcess first;
        QProcess second;
        for (QProcess* process : {&first, &second}) {
            process->setWorkingDirectory(dir.path());
            process->setProcessEnvironment(withoutDisplay());
        }
        first.start(QStringLiteral(ZB_CLI_PATH), {"print", "--catalogue", "1-12", "--output", "blatt.svg"});
        second.start(QStringLiteral(ZB_CLI_PATH), {"print", "--catalogue", "13-24", "--output", "blatt.svg"});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        const QByteArray refusal = "ein anderer Druck schreibt gerade in diese Ausgabe";
        for (QProcess* process : {&first, &second})
            QVERIFY(process->exitCode() == 0 || (process->exitCode() == 1 && process->readAllStandardError().contains(refusal)));
        QVERIFY(first.exitCode() == 0 || second.exitCode() == 0);
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"blatt-1.svg", "blatt-2.svg", "blatt-3.svg", "blatt-4.svg"}));
        const int start = fileContent(dir.filePath("blatt-1.svg")).contains("Beispiel 1<") ? 1 : 13;
        for (int page = 0; page < 4; ++page)
            QVERIFY(holds(dir.filePath(QStringLiteral("blatt-%1.svg").arg(page + 1)), QStringLiteral("@%1").arg(start + 3 * page),
                          QStringLiteral("blatt.svg")));
    }

    // SIGINT, SIGTERM or SIGHUP at each phase of a print: before the pages are put in place
    // everything stays as it was; once they are being put in place, all of them arrive. Either
    // way no temporary file, kept old page or lock is left, and the program ends by the signal.
    void aStopLeavesAllOldOrAllNew_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("stopAt");
        QTest::addColumn<bool>("allNew");
        QTest::newRow("drawing, SIGINT") << "svg" << "drawing:2" << false;
        QTest::newRow("drawing a PDF, SIGTERM") << "pdf" << "drawing:15" << false;
        QTest::newRow("keeping the old pages, SIGHUP") << "png" << "keeping:1" << true;
        QTest::newRow("placing the new pages, SIGTERM") << "svg" << "placing:15" << true;
        QTest::newRow("placing a PDF, SIGINT") << "pdf" << "placing:2" << true;
    }

    void aStopLeavesAllOldOrAllNew()
    {
        QFETCH(QString, ending);
        QFETCH(QString, stopAt);
        QFETCH(bool, allNew);
        QTemporaryDir dir;
        QVERIFY(prepare(dir, "print 1-6 blatt." + ending));
        QMap<QByteArray, QByteArray> before;
        for (const QByteArray& name : namesIn(dir.path()))
            before[name] = fileContent(dir.filePath(QString::fromUtf8(name)));
        RunSetup setup = inFolder(dir);
        setup.environment << "ZAHLENBILD_TEST_STOP_AT=" + stopAt;
        const Run run = runCli({"print", "--catalogue", "7-15", "--output", "blatt." + ending}, {}, setup);
        QCOMPARE(run.exitCode, -1); // ended by the signal
        if (!allNew) {
            QCOMPARE(namesIn(dir.path()), before.keys());
            for (auto file = before.cbegin(); file != before.cend(); ++file)
                QCOMPARE(fileContent(dir.filePath(QString::fromUtf8(file.key()))), file.value());
            return;
        }
        const QList<QByteArray> names = ending == QLatin1String("pdf")
            ? QList<QByteArray>{"blatt.pdf"}
            : QList<QByteArray>{"blatt-1." + ending.toUtf8(), "blatt-2." + ending.toUtf8(), "blatt-3." + ending.toUtf8()};
        QCOMPARE(namesIn(dir.path()), names);
        for (const QByteArray& name : names)
            QVERIFY(fileContent(dir.filePath(QString::fromUtf8(name))) != before.value(name));
        if (ending == QLatin1String("svg"))
            QVERIFY(holds(dir.filePath("blatt-3.svg"), QStringLiteral("@13"), QStringLiteral("blatt.svg")));
    }

    // A name as long as a folder entry may be (255 bytes) is written: the temporary file
    // beside it must fit too.
    void longestNamesAreWritten_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("pdf, 255 bytes") << QStringLiteral("pdf") << QStringLiteral("1");
        QTest::newRow("svg pages, 255 bytes with the page number") << QStringLiteral("svg") << QStringLiteral("1-4");
    }

    void longestNamesAreWritten()
    {
        QFETCH(QString, ending);
        QFETCH(QString, catalogue);
        QTemporaryDir dir;
        const bool pages = catalogue != QLatin1String("1");
        const QString stem(pages ? 249 : 251, QLatin1Char('n'));
        const Run run = runCli({"print", "--catalogue", catalogue, "--output", dir.filePath(stem + "." + ending)});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> names = namesIn(dir.path());
        QCOMPARE(names.size(), pages ? 2 : 1);
        QCOMPARE(names.front().size(), 255);
    }
};

QTEST_GUILESS_MAIN(CliPagesTest)
#include "test_cli_pages.moc"
