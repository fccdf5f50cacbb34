// The Tipp's choice and stages on catalogue puzzle 1 (AB · BC = DEF, GCC : BC = E,
// GDE − CF = GBF; columns AB + GCC = GDE, BC + BC = CF, DEF : E = GBF; solution A=3 B=2 C=4
// D=7 E=6 F=8 G=1; H, I, J unused). Equations are bits: rows 0, 2, 3 are 1, 2, 4, columns
// 0, 2, 3 are 8, 16, 32. Every expected line is worked out by hand beside its row.
#include "engine/seeded_random.h"
#include "game/game.h"
#include "tests/support/puzzle_cells.h"
#include "tests/support/tipp_player.h"
#include "tests/support/line_texts.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>


using namespace zb;
using namespace zb::test;

namespace {

// The lines of a stage, as the player's check reads them.
bool leaks(const QStringList& lines, const std::string& guess, unsigned given)
{
    std::vector<ExplanationLine> told;
    for (const QString& line : lines)
        told.push_back({0, {{line.toStdString(), -1}}});
    return zb::test::leaks(told, guess, given);
}

// Whether every number in the lines stands on the board as the player's digits write it: a
// run of digits no word shows ("ergibt 768") would tell a digit the player has not set.
bool numbersFromTheBoard(const QStringList& lines, const std::string& guess)
{
    QStringList words;
    for (const std::string& cell : Puzzle1) {
        QString word = QString::fromStdString(cell);
        for (int l = 0; l < 10; ++l)
            if (guess[static_cast<std::size_t>(l)] != ':')
                word.replace(QChar('A' + l), QChar(guess[static_cast<std::size_t>(l)]));
        words << word;
    }
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (const QString& line : lines)
        for (auto it = number.globalMatch(line); it.hasNext();) {
            const QString run = it.next().captured();
            if (std::none_of(words.begin(), words.end(), [&](const QString& w) { return w.contains(run); }))
                return false;
        }
    return true;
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
        // Every equation complete; only the first column, 12 + 733 = 745, holds. B = 2 is the one
        // right digit. A = 1: with B = 2 alone, 12 · 29 = 348 and 12 + 733 = 745 can hold, so no
        // equation refutes it. C = 3: A2 · 23 is 046, 276, 966 (A = 0, 1, 4), each with a digit
        // twice. D = 4: A2 · 2C is never 4EF (12 · 2C ≤ 348, 32 · 2C ≥ 640). E = 5 and F = 6
        // likewise never stand in A2 · 2C; G = 7: 7CC : 2C is at least 700 : 29 > 9.
        QTest::newRow("false equations")
            << "1234567:::" << true << mistakes << (1 | 2 | 4 | 16 | 32)
            << QStringList{"12 · 23 = 456 stimmt nicht.",
                           "733 : 23 = 5 stimmt nicht.",
                           "745 − 36 = 726 stimmt nicht.",
                           "23 + 23 = 36 stimmt nicht.",
                           "456 : 5 = 726 stimmt nicht.",
                           "A = 1 ist falsch: mit deinen richtigen Ziffern geht keine Lösung auf, auch wenn das noch "
                           "keine Rechnung zeigt.",
                           "C = 3 ist falsch: mit deinen richtigen Ziffern kann A2 · 23 = DEF nicht stimmen.",
                           "D = 4 ist falsch: mit deinen richtigen Ziffern kann A2 · 2C = 4EF nicht stimmen.",
                           "E = 5 ist falsch: mit deinen richtigen Ziffern kann A2 · 2C = D5F nicht stimmen.",
                           "F = 6 ist falsch: mit deinen richtigen Ziffern kann A2 · 2C = DE6 nicht stimmen.",
                           "G = 7 ist falsch: mit deinen richtigen Ziffern kann 7CC : 2C = E nicht stimmen."}
            << "";
        // One wrong digit, F = 9, among six right: the four equations with F are false, and
        // none gives its true result (32 · 24 is 768: that would tell F = 8).
        QTest::newRow("one wrong, equations complete")
            << "3247691:::" << true << mistakes << (1 | 4 | 16 | 32)
            << QStringList{"32 · 24 = 769 stimmt nicht.", "176 − 49 = 129 stimmt nicht.", "24 + 24 = 49 stimmt nicht.",
                           "769 : 6 = 129 stimmt nicht.",
                           "F = 9 ist falsch: mit deinen richtigen Ziffern kann 32 · 24 = 769 nicht stimmen."}
            << "";
        // D = 5 shows in no complete equation, but 32 · 20 ... 32 · 29 is 640 ... 928, never 5EF.
        QTest::newRow("one wrong, hidden")
            << "32:5::::::" << true << mistakes << 1
            << QStringList{"D = 5 ist falsch: mit deinen richtigen Ziffern kann 32 · 2C = 5EF nicht stimmen."}
            << "";
        // Two wrong, A and B right: D = 5 as above; G = 9: 9CC : 2C is at least 900 : 29 > 9.
        QTest::newRow("two wrong")
            << "32:5::9:::" << true << mistakes << (1 | 2)
            << QStringList{"D = 5 ist falsch: mit deinen richtigen Ziffern kann 32 · 2C = 5EF nicht stimmen.",
                           "G = 9 ist falsch: mit deinen richtigen Ziffern kann 9CC : 2C = E nicht stimmen."}
            << "";
        // Three wrong: the same two and J, which no word holds.
        QTest::newRow("three wrong")
            << "32:5::9::4" << true << mistakes << (1 | 2)
            << QStringList{"J kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben.",
                           "D = 5 ist falsch: mit deinen richtigen Ziffern kann 32 · 2C = 5EF nicht stimmen.",
                           "G = 9 ist falsch: mit deinen richtigen Ziffern kann 9CC : 2C = E nicht stimmen."}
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
        QVERIFY(!leaks(textOf(advice.first), guess.toStdString(), 0));
        QVERIFY(numbersFromTheBoard(textOf(advice.first), guess.toStdString()));
        QCOMPARE(static_cast<int>(advice.kind), kind);
        QCOMPARE(static_cast<int>(advice.equations), equations);
        QCOMPARE(textOf(advice.first), first);
        QCOMPARE(advice.second.empty() ? QString() : textOf(advice.second).last(), lastOfSecond);
        QVERIFY(!leaks(textOf(advice.second), guess.toStdString(), advice.letters));
    }

    // First F2 1 minute, the second 1 more, then nothing on the same board; a changed digit
    // starts afresh; mistakes are one stage; a solved board is free. Going back to a board
    // shown before repeats its stages for nothing; a new board of the puzzle costs again.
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
            bool newBoard = false; // the puzzle is put on the board again first
        };
        const Press presses[] = {{"::::::::::", 1, 1}, {"::::::::::", 2, 1}, {"::::::::::", 2, 0},
                                 {"::::6:::::", 1, 1}, {"::::6:::::", 2, 1}, {"::::5:::::", 1, 1},
                                 {"::::5:::::", 1, 0}, {"3247681:::", 1, 0}, {"3247681:::", 1, 0},
                                 {"::::::::::", 2, 0}, {"::::6:::::", 2, 0}, {"::::5:::::", 1, 0},
                                 {"::::6:::::", 1, 1, true}, {"::::::::::", 1, 1}};
        std::chrono::minutes total{0};
        for (const Press& press : presses) {
            if (press.newBoard)
                game.takeBoard(Puzzle1);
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
