// zahlenbild-cli tipp on catalogue puzzle 1 (AB · BC = DEF, GCC : BC = E, GDE − CF = GBF;
// A=3 B=2 C=4 D=7 E=6 F=8 G=1): both stages with their cost, mistakes, a solved board, and a
// key that is not ten characters. Expected texts worked out by hand.
#include "cli_run.h"

#include <QTest>

using namespace cli_test;

class CliTippTest : public QObject {
    Q_OBJECT

private slots:
    void tipp_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        // 4 · E ends on 4: E is 1 or 6, and G has the 1.
        QTest::newRow("next digit") << "3:4:::1:::" << 0
                                    << "Stufe 1 (1 Minute):\n"
                                       "  Als Nächstes lässt sich die Ziffer von E finden.\n"
                                       "  Schau dir die Einerstelle von 144 : B4 = E an.\n"
                                       "Stufe 2 (1 Minute):\n"
                                       "  Einerstelle von 144 : B4 = E (das heißt B4 · E = 144): 4 · E endet auf 4, "
                                       "also E = 6 (1 ist schon vergeben).\n"
                                       "  Stelle E auf 6.\n";
        QTest::newRow("mistakes") << "3:4:::1::2" << 0
                                  << "Tipp (1 Minute):\n"
                                     "  J kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben.\n";
        QTest::newRow("solved") << "3247681:::" << 0
                                << "Tipp (kostet nichts):\n  Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen.\n";
        QTest::newRow("nine characters") << "3:4:::1::" << 2 << "";
        QTest::newRow("a letter") << "3:4:::1::A" << 2 << "";
    }

    void tipp()
    {
        QFETCH(QString, digits);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        const Run run = runCli({QStringLiteral("tipp"), QStringLiteral("--catalogue"), QStringLiteral("1"),
                                QStringLiteral("--digits"), digits});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(run.out), out);
        if (exitCode == 2)
            QVERIFY(run.err.contains("--digits braucht zehn Zeichen"));
    }

    void helpNamesTheCommandAndItsCost()
    {
        QVERIFY(runCli({QStringLiteral("--help")}).out.contains("tipp      den Tipp des Spiels (F2)"));
        QVERIFY(runCli({QStringLiteral("tipp"), QStringLiteral("--help")}).out.contains("kostet jede Stufe 1 Minute"));
    }
};

QTEST_GUILESS_MAIN(CliTippTest)
#include "test_cli_tipp.moc"
