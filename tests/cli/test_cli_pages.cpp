// The pages a print writes, as the user finds them in the folder: all new or all as they were,
// old pages removed only when this tool wrote them, long names that still fit.
#include "cli_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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

    // Pages of an earlier, longer worksheet go, each named; a page the user has replaced with
    // a file of their own stays.
    void ownOldPagesGoAndAreNamed_data()
    {
        addPageFormats();
    }

    void ownOldPagesGoAndAreNamed()
    {
        QFETCH(QString, ending);
        QTemporaryDir dir;
        const QString output = dir.filePath("blatt." + ending);
        const auto page = [&](int n) { return dir.filePath(QStringLiteral("blatt-%1.%2").arg(n).arg(ending)); };
        QCOMPARE(runCli({"print", "--catalogue", "1-9", "--output", output}).exitCode, 0);
        writeFile(page(2), "eigene Notizen");
        const Run single = runCli({"print", "--catalogue", "1", "--output", output});
        QCOMPARE(single.exitCode, 0);
        QCOMPARE(QString::fromUtf8(single.err), "zahlenbild-cli: " + page(1) + ": alte Seite entfernt\n"
                                                "zahlenbild-cli: " + page(3) + ": alte Seite entfernt\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"blatt-2." + ending.toUtf8(), "blatt." + ending.toUtf8()}));
        QCOMPARE(fileContent(page(2)), QByteArray("eigene Notizen"));

        // Now several pages: the single page written before goes.
        const Run several = runCli({"print", "--catalogue", "1-4", "--output", output});
        QCOMPARE(several.exitCode, 0);
        QCOMPARE(QString::fromUtf8(several.err), "zahlenbild-cli: " + output + ": alte Seite entfernt\n");
        QCOMPARE(namesIn(dir.path()), (QList<QByteArray>{"blatt-1." + ending.toUtf8(), "blatt-2." + ending.toUtf8()}));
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
