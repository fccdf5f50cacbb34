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
        // Both wrong digits at once: A = 1 fits 14 · 45 = 630 and more, so only the lack of a
        // solution shows it; 5C + 5C is at least 100, never the two-digit CF.
        QTest::newRow("two mistakes") << "15::::::::" << 0
                                      << "Tipp (1 Minute):\n"
                                         "  A = 1 ist falsch: mit deinen richtigen Ziffern geht keine Lösung auf, auch "
                                         "wenn das noch keine Rechnung zeigt.\n"
                                         "  B = 5 ist falsch: mit deinen richtigen Ziffern kann 5C + 5C = CF nicht stimmen.\n";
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

    // The key line is checked as check does: the Tipp works from the one true solution.
    void theKeyLineIsChecked_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("out");
        // F = 9 in the key line: 32 · 24 = 769 is false, so the digits equal to it are wrong,
        // and the true result (768) is not told.
        QByteArray wrongKey = Record1;
        wrongKey.replace("3247681:::", "3247691:::");
        QTest::newRow("wrong key line")
            << wrongKey << "3247691:::"
            << "die Schlüsselzeile 3247691::: löst die Aufgabe nicht; der Tipp geht von ihrer einen Lösung aus\n"
               "Tipp (1 Minute):\n"
               "  32 · 24 = 769 stimmt nicht.\n"
               "  176 − 49 = 129 stimmt nicht.\n"
               "  24 + 24 = 49 stimmt nicht.\n"
               "  769 : 6 = 129 stimmt nicht.\n"
               "  F = 9 ist falsch: mit deinen richtigen Ziffern kann 32 · 24 = 769 nicht stimmen.\n";
        // 0 : 0 = 0 holds for no digits: nothing to be solved, without a key line.
        QTest::newRow("no solution") << QByteArray("0\n:\n0\n0\n+\n+\n+\n0\n+\n0\n0\n0\n+\n0\n0\n") << "::::::::::"
                                     << "die Aufgabe hat keine Lösung; ohne genau eine gibt es keinen Tipp\n";
    }

    void theKeyLineIsChecked()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, digits);
        QFETCH(QString, out);
        const Run run = runCli({QStringLiteral("tipp"), QStringLiteral("--digits"), digits, QStringLiteral("-")}, record);
        QCOMPARE(QString::fromUtf8(run.out), out);
        QCOMPARE(run.exitCode, 1);
    }

    // Catalogue 10 with all but E and I set: 2568 − 1IE2 = 626 gives 1IE2 = 1942, both digits
    // at once, said in the plural with "und".
    void severalDigitsAtOnce()
    {
        const Run run = runCli({QStringLiteral("tipp"), QStringLiteral("--catalogue"), QStringLiteral("10"),
                                QStringLiteral("--digits"), QStringLiteral("2568:713:0")});
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.startsWith("Stufe 1 (1 Minute):\n"
                                "  Als Nächstes lassen sich die Ziffern von E und I finden.\n"
                                "  In 2568 − 1IE2 = 626 kennst du zwei Zahlen: rechne die dritte aus.\n"),
                 qPrintable(out));
        QVERIFY2(out.endsWith("  Stelle E auf 4 und I auf 9.\n"), qPrintable(out));
    }

    void helpNamesTheCommandAndItsCost()
    {
        QVERIFY(runCli({QStringLiteral("--help")}).out.contains("tipp      den Tipp des Spiels (F2)"));
        QVERIFY(runCli({QStringLiteral("tipp"), QStringLiteral("--help")}).out.contains("kostet jede Stufe 1 Minute"));
    }
};

QTEST_GUILESS_MAIN(CliTippTest)
#include "test_cli_tipp.moc"
