// The Tipp's choice and stages on catalogue puzzle 1 (AB · BC = DEF, GCC : BC = E,
// GDE − CF = GBF; columns AB + GCC = GDE, BC + BC = CF, DEF : E = GBF; solution A=3 B=2 C=4
// D=7 E=6 F=8 G=1; H, I, J unused). Equations are bits: rows 0, 2, 3 are 1, 2, 4, columns
// 0, 2, 3 are 8, 16, 32. Every expected line is worked out by hand beside its row.
#include "engine/seeded_random.h"
#include "game/game.h"
#include "tests/support/puzzle_cells.h"
#include "tests/support/tipp_player.h"

#include <QTest>


using namespace zb;
using namespace zb::test;

namespace {

QStringList textOf(const std::vector<ExplanationLine>& lines)
{
    QStringList text;
    for (const ExplanationLine& line : lines)
        text << QString::fromStdString(lineText(line));
    return text;
}

// The lines of a stage, as the player's check reads them.
bool leaks(const QStringList& lines, const std::string& guess, unsigned given)
{
    std::vector<ExplanationLine> told;
    for (const QString& line : lines)
        told.push_back({0, {{line.toStdString(), -1}}});
    return zb::test::leaks(told, guess, given);
}

} // namespace

class TippChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<bool>("digitsShown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("equations");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("lastOfSecond");

        const int next = static_cast<int>(TippKind::NextDigit), mistakes = static_cast<int>(TippKind::Mistakes);
        // Blank: C · E ends on C with C ≠ 0 (it leads CF) leaves E odd or 6; E − F ends on F
        // makes E = 2 · F in its units, even: E = 6. Both rows 2 and 3 are needed.
        QTest::newRow("blank") << "::::::::::" << true << next << (2 | 4)
                               << QStringList{"Als Nächstes lässt sich die Ziffer von E finden.",
                                              "Schau dir die Einerstelle von GDE − CF = GBF an."}
                               << "Stelle E auf 6.";
        // A, C, G set: 4 · E ends on 4 leaves 1 or 6, and G has the 1. Row 2 alone.
        QTest::newRow("digits shown") << "3:4:::1:::" << true << next << 2
                                      << QStringList{"Als Nächstes lässt sich die Ziffer von E finden.",
                                                     "Schau dir die Einerstelle von 144 : B4 = E an."}
                                      << "Stelle E auf 6.";
        // The same board with pictures only: the thought writes pictures too.
        QTest::newRow("pictures shown") << "3:4:::1:::" << false << next << 2
                                        << QStringList{"Als Nächstes lässt sich die Ziffer von E finden.",
                                                       "Schau dir die Einerstelle von GCC : BC = E an."}
                                        << "Stelle E auf 6.";
        // H is unused; B, C, D share the 2, right only for B. No equation is complete.
        QTest::newRow("mistakes at once")
            << "3222::15::" << true << mistakes << 0
            << QStringList{"H kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben.",
                           "B, C und D haben alle die 2, aber verschiedene Bilder sind verschiedene Ziffern; falsch "
                           "ist sie bei C und D."}
            << "";
        // Every equation complete; only the first column, 12 + 733 = 745, holds.
        QTest::newRow("false equations")
            << "1234567:::" << true << mistakes << (1 | 2 | 4 | 16 | 32)
            << QStringList{"12 · 23 = 456 stimmt nicht: 12 · 23 ergibt 276, nicht 456.",
                           "733 : 23 = 5 stimmt nicht: 733 : 23 ergibt 31 Rest 20, nicht 5.",
                           "745 − 36 = 726 stimmt nicht: 745 − 36 ergibt 709, nicht 726.",
                           "23 + 23 = 36 stimmt nicht: 23 + 23 ergibt 46, nicht 36.",
                           "456 : 5 = 726 stimmt nicht: 456 : 5 ergibt 91 Rest 1, nicht 726."}
            << "";
        // D = 5 shows in no complete equation, but 32 · 20 ... 32 · 29 is 640 ... 928, never 5EF.
        QTest::newRow("hidden wrong digit")
            << "32:5::::::" << true << mistakes << 1
            << QStringList{"32 · 2C = 5EF kann mit D = 5 und deinen richtigen Ziffern nicht stimmen, welche Ziffern "
                           "die übrigen Bilder auch haben."}
            << "";
        QTest::newRow("solved") << "3247681:::" << true << static_cast<int>(TippKind::Solved) << 0
                                << QStringList{"Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen."} << "";
    }

    void choice()
    {
        QFETCH(QString, guess);
        QFETCH(bool, digitsShown);
        QFETCH(int, kind);
        QFETCH(int, equations);
        QFETCH(QStringList, first);
        QFETCH(QString, lastOfSecond);
        const TippAdvice advice = tippFor(Puzzle1, Puzzle1Key, guess.toStdString(), digitsShown);
        QCOMPARE(static_cast<int>(advice.kind), kind);
        QCOMPARE(static_cast<int>(advice.equations), equations);
        QCOMPARE(textOf(advice.first), first);
        QCOMPARE(advice.second.empty() ? QString() : textOf(advice.second).last(), lastOfSecond);
        QVERIFY(!leaks(textOf(advice.first), guess.toStdString(), 0));
        QVERIFY(!leaks(textOf(advice.second), guess.toStdString(), advice.letters));
    }

    // First F2 1 minute, the second 1 more, then nothing on the same board; a changed digit
    // starts afresh; mistakes are one stage; a solved board is free.
    void stagesAndCosts()
    {
        SeededRandom random(1);
        const GameClock::time_point now{};
        Game game(random, [&now] { return now; });
        game.takeBoard(Puzzle1);
        game.setSolutionKey(Puzzle1Key);
        game.startClockNow();
        struct Press {
            const char* guess;
            int stage;
            int minutes;
        };
        const Press presses[] = {{"::::::::::", 1, 1}, {"::::::::::", 2, 1}, {"::::::::::", 2, 0},
                                 {"::::6:::::", 1, 1}, {"::::6:::::", 2, 1}, {"::::5:::::", 1, 1},
                                 {"::::5:::::", 1, 0}, {"3247681:::", 1, 0}, {"3247681:::", 1, 0}};
        std::chrono::minutes total{0};
        for (const Press& press : presses) {
            const TippShown shown = game.tipp(press.guess, true);
            QCOMPARE(shown.stage, press.stage);
            QCOMPARE(shown.cost.count(), press.minutes);
            total += shown.cost;
            QCOMPARE(std::chrono::duration_cast<std::chrono::minutes>(now - game.state().startTime), total);
        }
    }
};

QTEST_APPLESS_MAIN(TippChoiceTest)
#include "test_tipp_choice.moc"
