// The levels as people reason: a puzzle's level is the hardest step its person's path needs;
// the path with the rules up to that level finds every digit, the rules of the level below
// leave some digit unfound. The expected levels are worked out by hand from the equations (the
// reasoning is written beside each row).
#include "engine/reasoning/difficulty.h"
#include "engine/reasoning/path/path_rules.h"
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

void checkLevel(const CellTexts& cells, Level level);

void pin(int number, Level level)
{
    QTest::addRow("Beispiel %d", number) << shippedRecord(number).cells << int(level);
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
    // ===== PIN: the levels of the 32 catalogue puzzles under the rules as they stand =====
    // Each value is read from the puzzle's path (`zahlenbild-cli explain --catalogue N`): the
    // path finds first what the lowest level finds, so a placement of level L means the rules
    // below L found no digit at that point. A puzzle is leicht when every digit comes from one
    // equation at a time with lists of at most five digits. When the rules change, re-read the
    // paths and re-pin here; a change of the table of passes shows as a change of this table.
    void catalogueLevels_data()
    {
        addLevelColumns();
        // 1: units of BC · E = GCC leave E odd or 6 (C · E ends on C), of GDE − CF = GBF E even:
        // E = 6. DEF : 6 = GBF is at most 969 : 6, so G = 1; F from 6 − F ending on F (3 or 8) and
        // C + C ending on F (even): F = 8; C · 6 ends on C (2 or 4), C + C on 8: C = 4; B + 4 ends
        // on 6: B = 2; then 1D6 = 128 + 48 and A2 = 176 − 144 are worked out. One equation at a
        // time: leicht.
        pin(1, Level::Leicht);
        // 2: B + B ends on B, so B = 0; each further digit from one equation: leicht.
        pin(2, Level::Leicht);
        // 3: the path opens with the tens of BHE + BBG = HBC: H + B + carry ends on B, so the
        // carry is 1 and H = 9. Nothing of one equation fixed a digit before: mittel.
        pin(3, Level::Mittel);
        // 4: AB = E + G is at most 18, so A = 1. Then the one-digit equations each still allow five
        // ways or more (B + 1 = C, 1 + D = E, D + E = 9, B + E = G), the two-digit ones have no
        // open column: nothing in one equation or one column fixes a digit. 1 + B = C with
        // C + F = 1B gives F = 9, 1 + D = E with D + E = 9 gives 2 · D = 8: schwer.
        pin(4, Level::Schwer);
        // 5: the second digit, C = 2, needs the last two places of C · D = 1B: mittel.
        pin(5, Level::Mittel);
        // 6: B − B ends on E: E = 0; A0 = C + F at most 18: A = 1; D + D = F goes only as 2 + 2,
        // 3 + 3 or 4 + 4; C · D = 1B makes B even or 7, B + 1 = D then B = 2, D = 3, F = 6, C = 4.
        // Leicht.
        pin(6, Level::Leicht);
        // 7: A · A = B goes only as 2 · 2 = 4 or 3 · 3 = 9; each digit from one equation: leicht.
        pin(7, Level::Leicht);
        // 8: C − B ends on C, so B = 0; each further digit from one equation: leicht.
        pin(8, Level::Leicht);
        // 9: after J = 0 (B − B ends on J), the bounds and hundreds columns leave lists of seven
        // and eight digits before H = 9, the second digit: mittel.
        pin(9, Level::Mittel);
        // 10: the tens of GIEA + HJB = AAEF (E + J + carry ends on E) leave J 0 or 9 before the
        // units of CAC · GB = IHIJ give J = 0: the first digit needs a column, mittel.
        pin(10, Level::Mittel);
        // 11: A = 9, the second digit, from the tens of BCAH + EACG = JCC0 (A + C + carry ends on
        // C): mittel.
        pin(11, Level::Mittel);
        // 12: A = 9, the second digit, from the tens of EFCE + GEAF = ABC0: mittel.
        pin(12, Level::Mittel);
        // 13: D = 1, the second digit, from the last two places of A0B · DD = AABB: mittel.
        pin(13, Level::Mittel);
        // 14: E = 1, the second digit, from the last two places of EE · G0D = GGDD: mittel.
        pin(14, Level::Mittel);
        // 15: the units of DC · ED = ABBC leave D 1, 3, 6, 7 or 9; each digit from one equation:
        // leicht.
        pin(15, Level::Leicht);
        // 16: B = 9, the second digit, from the tens of AABC + DCFG = JEF0: mittel.
        pin(16, Level::Mittel);
        // 17: H = 1, the second digit, from the last two places of HG · CH = DIG (H 1, 6 or 7):
        // mittel.
        pin(17, Level::Mittel);
        // 18: D + G ends on D, so G = 0; each further digit from one equation: leicht.
        pin(18, Level::Leicht);
        // 19: C + J ends on J, so C = 0; each further digit from one equation: leicht.
        pin(19, Level::Leicht);
        // 20: after B = 0 (B + E ends on E) and D = 9 (the tens of CDE + GFH = JFI), the tens of
        // C9E + GFH = JFI (9 + F + carry ends on F) take a carry, so E + H reaches 10; with the
        // bounds and the units of F9E − G9H that leaves I 1, 2 or 3, and no rule finds a digit:
        // I is tried, 1 (1 + F ends on 0 needs F = 9, D's) and 2 (then F = 8, G = 1, and 1 + H +
        // carry = 8 leaves H no digit) end in a contradiction: knifflig.
        pin(20, Level::Knifflig);
        // 21: the first digit, A = 5, comes only after lists of seven and eight digits from the
        // bounds (G 2 ... 9, F 1 ... 7, A 3 ... 9), every rule leicht: long lists count as mittel.
        pin(21, Level::Mittel);
        // 22: the hundreds of AF0 + AG = ADG, A + carry = A, take no carry; so F + A stays under 10
        // in the tens, D is 6 to 9, and D + F + carry ends on 0 in the tens of D0 + EFC = A0C: D = 6.
        // Every digit from one equation's columns, no two equations combined: mittel.
        pin(22, Level::Mittel);
        // 23: the first digit, D = 5, comes only after lists of seven to nine digits (D 1 ... 9,
        // C 2 ... 8, F 1 ... 7, H 2 ... 9), every rule leicht: long lists count as mittel.
        pin(23, Level::Mittel);
        // 24: C = 1, the third digit, comes only after the bounds' lists of seven digits (D and
        // C 1 ... 7, A 2 ... 7 or 9), every rule leicht: long lists count as mittel.
        pin(24, Level::Mittel);
        // 25: D = 0, the third digit, from the hundreds of 1CF + 9IJ = 1D99: mittel.
        pin(25, Level::Mittel);
        // 26: F · F ends on C leaves C 1, 4, 6 or 9; each digit from one equation: leicht.
        pin(26, Level::Leicht);
        // 27: A + F ends on A, so F = 0; each further digit from one equation: leicht.
        pin(27, Level::Leicht);
        // 28: B − C ends on B: C = 0; DBEB = HBB + IB0 at most 1989: D = 1; the tens of 1BB + EFG =
        // AB0 read B + F + carry ending on B, so F = 9 (with carry 1; F = 0 is taken): mittel.
        // Without columns, nothing fixes F, B or E: each of the sums is open at its units.
        pin(28, Level::Mittel);
        // 29: B = 2, the fourth digit, from the tens of 115 + B05 = CB0 (5 + 5 = 10 carries 1):
        // mittel.
        pin(29, Level::Mittel);
        // 30: A = 1, the second digit, from FF00 = II0 · AH at most 7700 with II0 at least 440,
        // which rests on the columns of H0DD + AHAC = FF00 and ACDD + CCI = AHAC (F at most 7, I
        // 4 or 5): mittel.
        pin(30, Level::Mittel);
        // 31: H − J ends on H, so J = 0; each further digit from one equation: leicht.
        pin(31, Level::Leicht);
        // 32: F = 2, the seventh digit, from the hundreds of 7C0 + 4BC = 1F4C: mittel.
        pin(32, Level::Mittel);
    }
    // ===== end of the pin =====

    void catalogueLevels()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, level);
        checkLevel(cells, Level(level));
    }

    // Catalogue 23's first digit is found with leicht rules alone, but only by noting lists of
    // seven to nine digits (its path above): that placement counts as mittel, and the rules of
    // leicht with the few digits a person notes find nothing from the start.
    void longListsCountAsMittel()
    {
        const CatalogueRecord record = shippedRecord(23);
        const auto puzzle = reasoningPuzzleOf(record.cells);
        const PathOptions options{Level::Knifflig, true, false};
        const auto first = nextPlacement(*puzzle, record.key, noDigits(), options);
        QVERIFY(first);
        QCOMPARE(first->letters, 1u << 3); // D
        QCOMPARE(int(first->level), int(Level::Mittel));
        QCOMPARE(int(pathRuleRow(first->rule).level), int(Level::Leicht));
        QVERIFY(!nextPlacement(*puzzle, record.key, noDigits(), {Level::Leicht, true, false}));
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
        // Spalte: BB + AB = CAA is at most 99 + 99 = 198, so C = 1. Within the equation, the units
        // leave A even (B + B ends on A) and the bounds B at least 3 (BB at least 122 − 89): no
        // digit. The tens read B + A + carry ending on A, so B + carry ends on 0: B = 9 with the
        // carry 1 (B = 0 would begin BB). Then 9 + 9 = 18 gives A = 8: 99 + 89 = 188. Mittel.
        QTest::newRow("Spalte") << oneEquation("BB", "+", "AB", "CAA") << int(Level::Mittel);
        // Probieren: CB + DD = BBC is at most 198, so B = 1; the units leave C = D + 1, the tens
        // C + D + carry ending on 1, and no rule of the path keeps the relation C = D + 1 from
        // one place to the next: each of C and D keeps six digits or more. Trying C, each wrong
        // digit leaves DD = 11C − C1 without two equal digits (82, 73, 64, 46, 37, 28); C = 6
        // gives DD = 55: 61 + 55 = 116. Knifflig, until a rule keeps relations.
        QTest::newRow("Probieren") << oneEquation("CB", "+", "DD", "BBC") << int(Level::Knifflig);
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
