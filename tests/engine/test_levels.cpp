// The levels as people reason: a puzzle's level is the hardest step its person's path needs;
// the path with the rules up to that level finds every digit, the rules of the level below
// leave some digit unfound. The expected levels are worked out by hand from the equations (the
// reasoning is written beside each row).
#include "engine/reasoning/difficulty.h"
#include "engine/reasoning/person_path.h"
#include "engine/generation/leveled_generation.h"
#include "engine/search/listing_run.h"
#include "model/keys.h"
#include "reasoning_checks.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

// The person's path with the rules up to `highest`: true when it finds every digit.
bool solvesWithRulesUpTo(const CellTexts& cells, Level highest)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    const std::vector<std::string> keys = solutionKeys(cells);
    const PathOptions options{highest, keepsLeadingNonZero(*puzzle, keys.front()), false};
    return personPath(*puzzle, keys.front(), noDigits(), options).complete;
}

void addLevelColumns()
{
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<int>("level");
}

void checkLevel(const CellTexts& cells, Level level)
{
    const LevelRating rating = ratePuzzle(cells);
    QVERIFY(rating.rated());
    QCOMPARE(QString::fromLatin1(levelName(rating.level)), QString::fromLatin1(levelName(level)));
    QVERIFY2(solvesWithRulesUpTo(cells, level), "the rules of the level do not solve it");
    if (level != Level::Leicht)
        QVERIFY2(!solvesWithRulesUpTo(cells, Level(int(level) - 1)), "the level below solves it");
}

} // namespace

class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    // Catalogue puzzles whose level was worked out by hand.
    void catalogueLevels_data()
    {
        addLevelColumns();
        // 1: units of BC · E = GCC leave E odd or 6 (C · E ends on C), of GDE − CF = GBF E even:
        // E = 6. DEF : 6 = GBF is at most 969 : 6, so G = 1; F from 6 − F ending on F (3 or 8) and
        // C + C ending on F (even): F = 8; C · 6 ends on C (2 or 4), C + C on 8: C = 4; B + 4 ends
        // on 6: B = 2; then 1D6 = 128 + 48 and A2 = 176 − 144 are worked out. One equation at a
        // time: leicht.
        QTest::newRow("Beispiel 1") << shippedRecord(1).cells << int(Level::Leicht);
        // 4: AB = E + G is at most 18, so A = 1. Then the one-digit equations each still allow five
        // ways or more (B + 1 = C, 1 + D = E, D + E = 9, B + E = G), the two-digit ones have no
        // open column: nothing in one equation or one column fixes a digit. 1 + B = C with
        // C + F = 1B gives F = 9, 1 + D = E with D + E = 9 gives 2 · D = 8: schwer.
        QTest::newRow("Beispiel 4") << shippedRecord(4).cells << int(Level::Schwer);
        // 6: B − B ends on E: E = 0; A0 = C + F at most 18: A = 1; D + D = F goes only as 2 + 2,
        // 3 + 3 or 4 + 4; C · D = 1B makes B even or 7, B + 1 = D then B = 2, D = 3, F = 6, C = 4.
        // Leicht.
        QTest::newRow("Beispiel 6") << shippedRecord(6).cells << int(Level::Leicht);
        // 28: B − C ends on B: C = 0; DBEB = HBB + IB0 at most 1989: D = 1; the tens of 1BB + EFG =
        // AB0 read B + F + carry ending on B, so F = 9 (with carry 1; F = 0 is taken): mittel.
        // Without columns, nothing fixes F, B or E: each of the sums is open at its units.
        QTest::newRow("Beispiel 28") << shippedRecord(28).cells << int(Level::Mittel);
    }

    void catalogueLevels()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, level);
        checkLevel(cells, Level(level));
    }

    // Small puzzles, one for each kind of deduction, solved at their level and not below.
    void levelBoundaries_data()
    {
        addLevelColumns();
        // Ausrechnen: A + 5 = 8, so A = 3.
        QTest::newRow("Ausrechnen") << oneEquation("A", "+", "5", "8") << int(Level::Leicht);
        // Vergeben: row 0 reads 5 − A = 3, column 0 5 · B = 1C, the rest B · 0 = 0 and the like. So
        // A = 2; 1C = 5 · B leaves B 2 or 3, and 2 is A's: B = 3, C = 5.
        QTest::newRow("Vergeben")
            << cellsOf({"5", "-", "A", "3", "*", "*", "*", "B", "*", "0", "0", "1C", "*", "0", "0"})
            << int(Level::Leicht);
        // Größen: 9 · A is at least 80, so A = 9 (9 · 8 = 72); then 9 · 9 = 81 gives B = 1.
        QTest::newRow("Größen") << oneEquation("A", "*", "9", "8B") << int(Level::Leicht);
        // Zusammenlegen on two letters: row 0 reads A + B = 9, column 0 A − B = 1; every other
        // equation is B · 0 = 0, 1 · 0 = 0 or 9 · 0 = 0. Each sum alone allows eight ways; A + B = 9
        // with A − B = 1 gives 2 · A = 10, A = 5.
        QTest::newRow("Zusammenlegen, zwei Buchstaben")
            << cellsOf({"A", "+", "B", "9", "-", "*", "*", "B", "*", "0", "0", "1", "*", "0", "0"})
            << int(Level::Schwer);
        // Letzte zwei Stellen: AB · AB = CAB has the one solution 25 · 25 = 625 (01 would need C = 0
        // = A, 76² has four places). The units leave B in {0, 1, 5, 6}, and no bound fixes A while
        // A may be 9 (a square is at most 999, so AB at most 99 : 10); the last two places leave AB
        // 01, 25 or 76, so A is 2 or 7; then AB is at most 976 : 25, A = 2: mittel.
        QTest::newRow("Letzte zwei Stellen") << oneEquation("AB", "*", "AB", "CAB") << int(Level::Mittel);
    }

    void levelBoundaries()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, level);
        checkLevel(cells, Level(level));
    }

    // Every step of the generated puzzles of each level follows from its equations, and the
    // path ends where the solution is: its last step leaves the solution's digits alone.
    void generatedLevelsAreSound_data()
    {
        QTest::addColumn<int>("level");
        for (const Level level : AllLevels)
            QTest::newRow(levelName(level)) << int(level);
    }

    void generatedLevelsAreSound()
    {
        QFETCH(int, level);
        const auto made = generateAtLevel(11, Level(level), 3, 20000, 1);
        QCOMPARE(made.size(), std::size_t{3});
        for (const LeveledPuzzle& puzzle : made) {
            QCOMPARE(solutionKeys(puzzle.puzzle.cells), std::vector<std::string>{puzzle.puzzle.key});
            QVERIFY(solvesWithRulesUpTo(puzzle.puzzle.cells, Level(level)));
            if (level != int(Level::Leicht))
                QVERIFY(!solvesWithRulesUpTo(puzzle.puzzle.cells, Level(level - 1)));
        }
    }
};

QTEST_GUILESS_MAIN(LevelsTest)
#include "test_levels.moc"
