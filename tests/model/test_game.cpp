// The rules of a game in progress, without a window: the clock and its penalties, the
// congratulation once per run of the clock, the hint's choice and what it sets, the solver
// runs' token and the board a transfer makes. Each table drives a Game on a fake time line
// with scripted random draws; the expected values are worked out by hand in the rows.
#include "engine/reasoning/difficulty.h"
#include "engine/seeded_random.h"
#include "game/game.h"
#include "model/equations.h"
#include "tests/support/puzzle_cells.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace zb;
using namespace zb::test;

namespace {

// The catalogue's puzzle 1 under the key "3247681:::": H, I and J do not occur.
const std::string Solved = Puzzle1Key;
// Every letter right, but a digit on the symbol of H, which does not occur.
const std::string DigitOnAbsentH = "32476815::";
const std::string OneWrong = "3247680:::";

// A game on a time line the test moves by hand, started at 10:00:00 of that line.
struct FakeGame {
    explicit FakeGame(Script draws = {})
        : random(std::move(draws))
        , game(random, [this] { return now; })
    {
        game.startClockNow();
        game.setSolutionKey(Solved);
    }
    const GameClock::time_point start = GameClock::time_point{} + 10h;
    GameClock::time_point now = start;
    ScriptedRandom random;
    Game game;
};

// "+M:SS" moves the time line on; other steps are named by the rows' tables.
bool advance(FakeGame& g, const QString& step)
{
    if (!step.startsWith(u'+'))
        return false;
    const QStringList parts = step.mid(1).split(u':');
    g.now += std::chrono::minutes(parts.at(0).toInt()) + std::chrono::seconds(parts.at(1).toInt());
    return true;
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void clockAndPenalties_data();
    void clockAndPenalties();
    void clockTakenUpAgain_data();
    void clockTakenUpAgain();
    void congratulatesOncePerClockRun_data();
    void congratulatesOncePerClockRun();
    void hintSetsTheSelectorOfTheLettersPicture_data();
    void hintSetsTheSelectorOfTheLettersPicture();
    void solverRunsAndTheirToken_data();
    void solverRunsAndTheirToken();
    void escStopsARunOrClosesTheWindow();
    void aTransferTakesTheCellsAndShufflesThePictures();
    void whatATippBoxAsks();
    void aSeedNamesItsPuzzle();
};

// Steps: h = a hint, s = a solver run (started and ended), n = "Neue Aufgabe",
// c = a catalogue load, +M:SS = time passes. The clock text is read at the end.
void GameTest::clockAndPenalties_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("clock");
    QTest::newRow("at the start") << "" << "00:00";
    QTest::newRow("seconds go by") << "+0:42" << "00:42";
    // Started 10:00:00, two hints, at 10:05:30: 5:30 + 2 × 2:00.
    QTest::newRow("two hints, then five and a half minutes") << "h h +5:30" << "09:30";
    QTest::newRow("a solver run costs ten minutes") << "s +0:05" << "10:05";
    QTest::newRow("a hint and a run") << "h s +1:00" << "13:00";
    QTest::newRow("past an hour the minutes go on") << "s s s s s s +1:05" << "61:05";
    // 3:00 and 12 penalty minutes are gone: the new puzzle's clock starts at its click.
    QTest::newRow("a new puzzle starts at zero") << "h s +3:00 n +0:07" << "00:07";
    QTest::newRow("penalties after a new puzzle count") << "+75:00 n h +0:01" << "02:01";
    // 1:00 + 0:30 + the hint's 2:00 before the load.
    QTest::newRow("a catalogue load keeps the start") << "h +1:00 c +0:30" << "03:30";
}

void GameTest::clockAndPenalties()
{
    QFETCH(QString, steps);
    QFETCH(QString, clock);
    FakeGame g;
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (advance(g, step))
            continue;
        if (step == u"h") {
            // The guess is the solution: the hint reveals nothing and draws nothing, but costs.
            QVERIFY(!g.game.hint(Solved));
        } else if (step == u"s") {
            g.game.startSolverRun();
            g.game.endSolverRun();
        } else if (step == u"n") {
            QCOMPARE(g.game.startNewPuzzle(), g.now); // the start seeds the generator
        } else if (step == u"c") {
            g.game.startCatalogueLoad();
            g.game.finishCatalogueLoad(Solved);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(QString::fromStdString(g.game.clockText()), clock);
    QVERIFY(g.random.usedExactly());
}

// The time on the clock for a game taken up again: "rM:SS" resumes it at that time, S solves
// the puzzle (the clock stops), h a hint, n "Neue Aufgabe", "+M:SS" time passing.
void GameTest::clockTakenUpAgain_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("seconds");
    QTest::newRow("shows the time kept") << "+3:00 r7:30" << 450;
    QTest::newRow("and counts on") << "r7:30 +0:10" << 460;
    QTest::newRow("penalties before are in the time kept") << "h r7:30" << 450;
    QTest::newRow("penalties after count") << "r7:30 h" << 570;
    QTest::newRow("a stopped clock keeps the time it stopped at") << "+0:20 S +5:00" << 20;
    QTest::newRow("past an hour, stopped") << "r61:05 S +1:00" << 3665;
    QTest::newRow("a new puzzle runs it from zero") << "r7:30 S n +0:03" << 3;
}

void GameTest::clockTakenUpAgain()
{
    QFETCH(QString, steps);
    QFETCH(int, seconds);
    FakeGame g;
    for (const QString& step : steps.split(u' ')) {
        if (advance(g, step))
            continue;
        if (step.startsWith(u'r')) {
            const QStringList parts = step.mid(1).split(u':');
            g.game.resumeClock(std::chrono::minutes(parts.at(0).toInt()) + std::chrono::seconds(parts.at(1).toInt()));
        } else if (step == u"S") {
            QVERIFY(g.game.congratulates(Solved));
        } else if (step == u"h") {
            QVERIFY(!g.game.hint(Solved));
        } else if (step == u"n") {
            g.game.startNewPuzzle();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(std::chrono::duration_cast<std::chrono::seconds>(g.game.clockElapsed()).count(), seconds);
}

// Guesses: S = the solution, W = one letter wrong, H = every letter right but a digit on the
// symbol of the absent H. Other steps: c = a catalogue load, n = "Neue Aufgabe", h = a hint,
// s = a solver run. `answers` has one character per guess: 1 congratulated, 0 not.
void GameTest::congratulatesOncePerClockRun_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("clockRunsAtTheEnd");
    QTest::newRow("the solution congratulates") << "S" << "1" << false;
    QTest::newRow("a wrong letter does not") << "W" << "0" << true;
    QTest::newRow("a digit on an absent letter's symbol is no solution") << "H" << "0" << true;
    QTest::newRow("once per run of the clock") << "S W S" << "100" << false;
    QTest::newRow("a catalogue load runs the clock again") << "S c S" << "11" << false;
    QTest::newRow("a new puzzle runs the clock again") << "S n W S" << "101" << false;
    QTest::newRow("a hint's penalty does not") << "S h S" << "10" << false;
    QTest::newRow("a solver run's penalty does not") << "S s S" << "10" << false;
    QTest::newRow("a load with the clock running changes nothing") << "W c S S" << "010" << false;
}

void GameTest::congratulatesOncePerClockRun()
{
    QFETCH(QString, steps);
    QFETCH(QString, answers);
    QFETCH(bool, clockRunsAtTheEnd);
    FakeGame g;
    QString given;
    for (const QString& step : steps.split(u' ')) {
        if (step == u"S" || step == u"W" || step == u"H") {
            const std::string guess = step == u"S" ? Solved : step == u"W" ? OneWrong : DigitOnAbsentH;
            const bool congratulated = g.game.congratulates(guess);
            given += congratulated ? u'1' : u'0';
            if (congratulated)
                QVERIFY(!g.game.clockRunning()); // stopped before the box opens
        } else if (step == u"c") {
            g.game.startCatalogueLoad();
            g.game.finishCatalogueLoad(Solved);
        } else if (step == u"n") {
            g.game.startNewPuzzle();
            g.game.setSolutionKey(Solved);
        } else if (step == u"h") {
            g.game.chargeHint();
        } else if (step == u"s") {
            g.game.startSolverRun();
            g.game.endSolverRun();
        }
    }
    QCOMPARE(given, answers);
    QCOMPARE(g.game.clockRunning(), clockRunsAtTheEnd);
}

// The symbol order {1, 2, 3, 4, 5, 6, 7, 0, 8, 9}: letter A has picture 1 and selector 2, …,
// G picture 7 and selector 8, H picture 0 and selector 1, I selector 9, J selector 10.
// `draws` are the positions drawn below 10 (or, for a reset, the one draw below the count of
// absent letters carrying a digit).
void GameTest::hintSetsTheSelectorOfTheLettersPicture_data()
{
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("drawBound");
    QTest::addColumn<int>("selector"); // 0: nothing set
    QTest::addColumn<int>("value");
    QTest::newRow("D, drawn first, gets its 7 on selector 5")
        << "::::::::::" << QList<int>{3} << 10 << 5 << 7;
    QTest::newRow("A gets its 3 on selector 2") << "::::::::::" << QList<int>{0} << 10 << 2 << 3;
    QTest::newRow("G gets its 1 on selector 8") << "::::::::::" << QList<int>{6} << 10 << 8 << 1;
    // H and J do not occur, C is right already: drawn and passed over.
    QTest::newRow("absent and right letters are passed over")
        << "::4:::::::" << QList<int>{7, 9, 2, 1} << 10 << 3 << 2;
    QTest::newRow("a wrong digit is corrected") << "3247680:::" << QList<int>{6} << 10 << 8 << 1;
    // Only the digit on H is in the way: H's selector 1 goes back to "A".
    QTest::newRow("only an absent letter is wrong: its digit goes")
        << DigitOnAbsentH.c_str() << QList<int>{0} << 1 << 1 << UnsetDigit;
    // Digits on H and J: the draw below 2 picks the second of them, J, selector 10.
    QTest::newRow("the second of two absent letters with digits")
        << "32476815:9" << QList<int>{1} << 2 << 10 << UnsetDigit;
    QTest::newRow("solved: nothing is drawn or set") << Solved.c_str() << QList<int>{} << 10 << 0 << 0;
}

void GameTest::hintSetsTheSelectorOfTheLettersPicture()
{
    QFETCH(QString, guess);
    QFETCH(QList<int>, draws);
    QFETCH(int, drawBound);
    QFETCH(int, selector);
    QFETCH(int, value);
    Script script;
    for (const int draw : draws)
        script.push_back(IntDraw{drawBound, draw});
    FakeGame g(script);
    g.game.state().symbolOrder = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9};

    const std::optional<HintEffect> effect = g.game.hint(guess.toStdString());

    QCOMPARE(effect.has_value(), selector != 0);
    if (effect) {
        QCOMPARE(effect->selector, selector);
        QCOMPARE(effect->value, value);
    }
    QVERIFY2(g.random.usedExactly(), g.random.faults().c_str());
    // Every hint costs two minutes, whatever it shows.
    QCOMPARE(g.game.state().startTime, g.start - 2min);
}

// Steps: E = Enter (stops the innermost run when one is active, else starts a run),
// X = the innermost run returns, n = "Neue Aufgabe", c = a catalogue load. `runs` has two
// characters for each run started, in order: c / o (current / stale, that is from an older
// puzzle) and g / s (goes on / stops at its next dispatch point). Every run then offers its
// number as the key; `key` is the key that stays ("-" when none was taken).
void GameTest::solverRunsAndTheirToken_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("penaltyMinutes");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter starts a run") << "E" << 10 << true << "cg" << "0";
    QTest::newRow("a run ends") << "E X" << 10 << false << "cs" << "0";
    QTest::newRow("Enter during a run stops it, free") << "E E" << 10 << false << "cs" << "0";
    // The outer run is held inside the dispatch while the nested one runs ...
    QTest::newRow("a further Enter starts a nested run") << "E E E" << 20 << true << "cgcg" << "1";
    // ... and once the nested run returns, the outer one stops at its next dispatch point.
    QTest::newRow("after the nested run the outer one stops") << "E E E X" << 20 << false << "cscs" << "1";
    QTest::newRow("a new puzzle stops the run and makes it stale") << "E n" << 0 << false << "os" << "-";
    QTest::newRow("so does a catalogue load") << "E c" << 10 << false << "os" << "-";
    // The old run stays stopped although a run is active again, and writes nothing.
    QTest::newRow("a run on the new puzzle leaves the old one stale")
        << "E n E" << 10 << true << "oscg" << "1";
    QTest::newRow("a new puzzle with no run active costs nothing") << "n" << 0 << false << "" << "-";
}

void GameTest::solverRunsAndTheirToken()
{
    QFETCH(QString, steps);
    QFETCH(int, penaltyMinutes);
    QFETCH(bool, running);
    QFETCH(QString, runs);
    QFETCH(QString, key);
    FakeGame g;
    g.game.setSolutionKey("-");
    std::vector<SolverRun> started;
    for (const QString& step : steps.split(u' ')) {
        if (step == u"E") {
            if (!g.game.stopSolverRun())
                started.push_back(g.game.startSolverRun());
        } else if (step == u"X") {
            g.game.endSolverRun();
        } else if (step == u"n") {
            g.game.startNewPuzzle(); // the clock starts afresh at now, without the penalties
        } else if (step == u"c") {
            g.game.startCatalogueLoad();
        }
    }
    QString seen;
    for (const SolverRun run : started) {
        seen += g.game.solverRunCurrent(run) ? u'c' : u'o';
        seen += g.game.solverRunShouldStop(run) ? u's' : u'g';
    }
    QCOMPARE(seen, runs);
    QCOMPARE(g.game.solverRunning(), running);
    for (std::size_t i = 0; i < started.size(); ++i)
        g.game.takeSolverKey(started[i], std::to_string(i));
    QCOMPARE(QString::fromStdString(g.game.solutionKey()), key);
    QCOMPARE(g.game.state().startTime, g.start - std::chrono::minutes(penaltyMinutes));
}

// Esc asks a running solver to stop and keeps the window; with no run it closes the window.
void GameTest::escStopsARunOrClosesTheWindow()
{
    FakeGame g;
    QVERIFY(!g.game.stopSolverRun()); // nothing to stop: the window closes
    const SolverRun run = g.game.startSolverRun();
    QVERIFY(g.game.stopSolverRun()); // the stop request
    QVERIFY(g.game.solverRunShouldStop(run));
    QVERIFY(!g.game.stopSolverRun()); // asked once; a second Esc closes
    QCOMPARE(g.game.state().startTime, g.start - 10min); // the stops are free
}

// Puzzle 1's words give the widths 3 (AB, GCC, GDE), 2 (BC, BC, CF) and 3 (DEF, E, GBF). The
// pictures: ten exchanges of drawn positions, (0 1), (2 2) and eight times (3 4), leave A and
// B exchanged.
void GameTest::aTransferTakesTheCellsAndShufflesThePictures()
{
    Script script{IntDraw{10, 0}, IntDraw{10, 1}, IntDraw{10, 2}, IntDraw{10, 2}};
    for (int i = 0; i < 8; ++i)
        script = script + Script{IntDraw{10, 3}, IntDraw{10, 4}};
    FakeGame g(script);
    g.game.takeBoard(Puzzle1);
    QVERIFY2(g.random.usedExactly(), g.random.faults().c_str());
    QCOMPARE(g.game.state().columnWidths, (ColumnWidths{3, 2, 3}));
    QCOMPARE(g.game.board().cell({0, 3}), std::string("DEF"));
    QCOMPARE(g.game.board().cell({3, 2}), std::string("CF"));
    QVERIFY(g.game.board().cell({1, 1}).empty());
    QCOMPARE(g.game.symbolOrder(), (SymbolOrder{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A transfer leaves the key and the clock alone.
    QCOMPARE(g.game.solutionKey(), Solved);
    QCOMPARE(g.game.state().startTime, g.start);
    QVERIFY(g.game.clockRunning());
}

// A "Tipp" box reads the puzzle, the key and the pictures, asks whether the player's digits
// solve it, and charges two minutes without drawing anything.
void GameTest::whatATippBoxAsks()
{
    FakeGame g;
    g.game.state().symbolOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    // Selector k + 1 stands beside picture k; letter A has picture 9, so selector 10, and so on.
    const std::array<int, LetterCount> selectors{UnsetDigit, UnsetDigit, UnsetDigit, 1, 8, 6, 7, 4, 2, 3};
    QCOMPARE(g.game.guessOf(selectors), Solved);
    QVERIFY(g.game.solvedBy(g.game.guessOf(selectors)));
    std::array<int, LetterCount> withH = selectors;
    withH[2] = 5; // picture 2 is H's
    QCOMPARE(g.game.guessOf(withH), std::string("32476815::"));
    QVERIFY(!g.game.solvedBy(g.game.guessOf(withH)));
    g.game.chargeHint();
    g.game.chargeHint();
    g.now += 30s;
    QCOMPARE(QString::fromStdString(g.game.clockText()), QStringLiteral("04:30"));
    QVERIFY(g.random.usedExactly());
    QVERIFY(g.game.clockRunning()); // a penalty neither stops nor congratulates
}

// A link's seed: the clock starts afresh and runs, a running solver stops, the key is the
// puzzle's own (its digits make every equation hold), and the same seed gives the same puzzle
// in another game. A level gives a puzzle of that level; none is made when the seed's
// candidates would have to run out, which no test can wait for, so only the found case here.
void GameTest::aSeedNamesItsPuzzle()
{
    for (const std::optional<Level> level : {std::optional<Level>(), std::optional(Level::Mittel)}) {
        SeededRandom random;
        GameClock::time_point now = GameClock::time_point{} + 10h;
        Game game(random, [&] { return now; });
        game.startClockNow();
        const SolverRun run = game.startSolverRun();
        now += 3min;
        const std::optional<GeneratedPuzzle> puzzle = game.newPuzzleFromSeed(4711, level);
        QVERIFY(puzzle);
        QCOMPARE(QString::fromStdString(game.clockText()), QStringLiteral("00:00"));
        QVERIFY(game.clockRunning());
        QVERIFY(game.solverRunShouldStop(run));
        QCOMPARE(game.solutionKey(), puzzle->key);
        QCOMPARE(game.puzzleSeed(), std::uint64_t(4711));
        for (const Equation& equation : AllEquations)
            QVERIFY(equationHolds(Board::fromRecord(puzzle->cells), equation, puzzle->key));
        if (level)
            QCOMPARE(ratePuzzle(puzzle->cells).level, *level);

        SeededRandom otherRandom(99);
        Game other(otherRandom);
        QCOMPARE(other.newPuzzleFromSeed(4711, level)->cells, puzzle->cells);
    }
}

QTEST_APPLESS_MAIN(GameTest)
#include "test_game.moc"
