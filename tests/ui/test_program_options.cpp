// The game's two options, run as a player would from a terminal: --help and --version answer
// without a display and end; anything else is a mistake that ends with exit code 2.
#include <QProcess>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No display at all: the answers must not need one.
Run runGame(const QStringList& arguments, bool withScreen = false, const QString& standardOutput = {})
{
    QProcess process;
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (withScreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZB_GAME_PATH), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionAnswerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("--help") << "--help" << QByteArray("Aufruf: zahlenbild [Option]");
        QTest::newRow("-h") << "-h" << QByteArray("Aufruf: zahlenbild [Option]");
        QTest::newRow("--version") << "--version" << QByteArray("zahlenbild " ZB_VERSION);
        QTest::newRow("-v") << "-v" << QByteArray("zahlenbild " ZB_VERSION);
    }

    void helpAndVersionAnswerWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, firstLine);
        const Run run = runGame({option});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.split('\n').value(0), firstLine);
        QCOMPARE(run.err, QByteArray());
    }

    void helpNamesBothOptionsAndTheRules()
    {
        const Run run = runGame({QStringLiteral("--help")});
        QVERIFY(run.out.contains("--help"));
        QVERIFY(run.out.contains("--version"));
        QVERIFY(run.out.contains("F1"));
    }

    void mistakesEndWithExitCode2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("withScreen");
        QTest::newRow("unknown long option") << QStringList{"--frob"} << QByteArray("zahlenbild: unbekannte Option „--frob“") << false;
        QTest::newRow("help with a value") << QStringList{"--help=3"} << QByteArray("zahlenbild: unbekannte Option „--help=3“") << false;
        // Single-dash words go to the window platform first (-platform, -style ...).
        QTest::newRow("unknown short option") << QStringList{"-x"} << QByteArray("zahlenbild: unbekannte Option „-x“") << true;
        QTest::newRow("an argument") << QStringList{"puzzle.txt"} << QByteArray("zahlenbild: unerwartetes Argument „puzzle.txt“") << true;
        // The options are read before a display is opened: without one, the same answers.
        QTest::newRow("unknown short option, no display") << QStringList{"-x"} << QByteArray("zahlenbild: unbekannte Option „-x“") << false;
        QTest::newRow("an argument, no display") << QStringList{"extra"} << QByteArray("zahlenbild: unerwartetes Argument „extra“") << false;
        QTest::newRow("an escape sequence") << QStringList{"\x1b]0;t\a"} << QByteArray("zahlenbild: unerwartetes Argument „\\x1b]0;t\\x07“") << false;
        // After "--" everything is an argument, and the game takes none: refused before any display.
        QTest::newRow("an option after --") << QStringList{"--", "--bogus"} << QByteArray("zahlenbild: unerwartetes Argument „--bogus“") << false;
        QTest::newRow("help after --") << QStringList{"--", "-h"} << QByteArray("zahlenbild: unerwartetes Argument „-h“") << false;
        QTest::newRow("the faulty option named") << QStringList{"--version", "--help=x"} << QByteArray("zahlenbild: unbekannte Option „--help=x“") << false;
        QTest::newRow("a line separator") << QStringList{QString::fromUtf8("a\u2028b")} << QByteArray("zahlenbild: unerwartetes Argument „a\\xe2\\x80\\xa8b“") << false;
        QTest::newRow("a zero-width space") << QStringList{QString::fromUtf8("a\u200Bb")} << QByteArray("zahlenbild: unerwartetes Argument „a\\xe2\\x80\\x8bb“") << false;
        QTest::newRow("a platform option without its value") << QStringList{"-platform"} << QByteArray("zahlenbild: nach „-platform“ fehlt ein Wert") << false;
    }

    void mistakesEndWithExitCode2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QFETCH(bool, withScreen);
        const Run run = runGame(arguments, withScreen);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(message + "\nMehr dazu: zahlenbild --help\n"), run.err.constData());
    }

    // A byte that is no UTF-8 is named as the byte it is, not as a replacement character. The
    // shell passes the raw byte, which a QString argument cannot carry.
    void aByteThatIsNoUtf8IsShownAsItsByte()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'a\\377b')\""),
                                                  QStringLiteral(ZB_GAME_PATH)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("zahlenbild: unerwartetes Argument „a\\xffb“\nMehr dazu: zahlenbild --help\n"));
    }

    // A help or version that cannot be written is a failure, said in German.
    void aFullOutputFails_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("--version") << "--version";
    }

    void aFullOutputFails()
    {
        QFETCH(QString, option);
        const Run run = runGame({option}, false, QStringLiteral("/dev/full"));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("zahlenbild: die Standardausgabe konnte nicht geschrieben werden\n"));
    }
};

QTEST_GUILESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
