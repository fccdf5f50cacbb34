// The levels as people reason: a puzzle's level is the lowest whose rules solve it without a
// case split, and the rules of the level below do not. The expected levels are worked out by
// hand from the equations (the reasoning is written beside each row).
#include "engine/reasoning/difficulty.h"
#include "engine/generation/leveled_generation.h"
#include "engine/search/listing_run.h"
#include "model/keys.h"
#include "reasoning_checks.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

Candidates everyDigit(const ReasoningPuzzle& puzzle)
{
    Candidates all{};
    for (int l = 0; l < LetterCount; ++l)
        if (puzzle.lettersInUse & (1u << l))
            all[static_cast<std::size_t>(l)] = AllDigits;
    return all;
}

// The rules up to `highest`, without a case split, from every digit for every letter: true when
// they leave one digit for each letter and the equations hold.
bool solvesWithRulesUpTo(const CellTexts& cells, Difficulty highest)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    Candidates c = everyDigit(*puzzle);
    while (const auto finding = nextFinding(*puzzle, c, highest)) {
        if (finding->contradiction)
            return false;
        c = finding->after;
    }
    for (int l = 0; l < LetterCount; ++l)
        if ((puzzle->lettersInUse & (1u << l)) && digitCount(c[static_cast<std::size_t>(l)]) != 1)
            return false;
    return allEquationsHoldFor(*puzzle, c);
}

void addLevelColumns()
{
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<int>("level");
}

void checkLevel(const CellTexts& cells, Difficulty level)
{
    const DifficultyRating rating = ratePuzzle(cells);
    QVERIFY(rating.rated());
    QCOMPARE(QString::fromLatin1(difficultyName(rating.level)), QString::fromLatin1(difficultyName(level)));
    if (level != Difficulty::Knifflig)
        QVERIFY2(solvesWithRulesUpTo(cells, level), "the rules of the level do not solve it");
    if (level != Difficulty::Leicht)
        QVERIFY2(!solvesWithRulesUpTo(cells, Difficulty(int(level) - 1)), "the level below solves it");
}

} // namespace

class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    // Catalogue puzzles whose level was worked out by hand.
    void catalogueLevels_data()
    {
        addLevelColumns();
        // 2: AB + CB = DB gives B = 0 at the units; CB - E = E reads E + E = C0, so E is 0 or 5,
        // E = 5 and then C = 1 by size; DB × E = CEB reads D0 × 5 = 150, D = 3; AB + CB = DB
        // reads A0 + 10 = 30, A = 2. One equation at a time: leicht.
        QTest::newRow("Beispiel 2") << shippedRecord(2).cells << int(Difficulty::Leicht);
        // 4: one-digit sums. A + B = C and the others make every letter at least 1; E + G = AB
        // is at most 17, so A = 1. Then no single equation fixes anything more; A + B = C
        // (B + 1 = C) in C + F = 10 + B gives F = 9, and A + D = E (D + 1 = E) in D + E = 9
        // gives 2 · E = 10, E = 5. The rest follows one equation at a time: schwer.
        QTest::newRow("Beispiel 4") << shippedRecord(4).cells << int(Difficulty::Schwer);
        // 7: one-digit words. A × A = B: A is 2 or 3, B 4 or 9; C × D = E and A × D = G leave
        // E and G in {6, 8}; B - E = H needs B = 9, so A = 3, D = 2 (A × D at most 9), G = 6,
        // E = 8, C = 4, F = 7, H = 1, each from one equation: leicht.
        QTest::newRow("Beispiel 7") << shippedRecord(7).cells << int(Difficulty::Leicht);
        // 18: D + EG = ED gives G = 0 at the units; B + D = EG is at most 18, E = 1; A : B = B
        // gives B in {2, 3}, so D = 10 - B in {7, 8}; A - C = D needs A = 9, C = 2 (not 1 = E),
        // D = 7, B = 3, and C × D = EF gives F = 4: leicht.
        QTest::newRow("Beispiel 18") << shippedRecord(18).cells << int(Difficulty::Leicht);
        // 22: ABC + AFB = FFC gives B = 0 at the units. F = 2 · A needs its hundreds with the
        // carry from the tens (B + F ends in F, no carry): column arithmetic through three
        // places. Then AFB + AG = ADG gives D = 3 · A in the tens, and ABC - DB = EFC has
        // F + D = 10 in the tens, so F = 4, D = 6, A = 2; the product gives C = 5 (C × G ends in
        // C with G not 1) and G = 7 by size: mittel.
        QTest::newRow("Beispiel 22") << shippedRecord(22).cells << int(Difficulty::Mittel);
    }

    void catalogueLevels()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, level);
        checkLevel(cells, Difficulty(level));
    }

    // Small puzzles, one for each kind of deduction, solved at their level and not below.
    void levelBoundaries_data()
    {
        addLevelColumns();
        // Einerstelle: A + 5 ends in 8, so A = 3.
        QTest::newRow("Einerstelle") << oneEquation("A", "+", "5", "8") << int(Difficulty::Leicht);
        // Längen: 9 · A is at least 80, so A = 9 (9 · 8 = 72); the units of 81 give B = 1.
        QTest::newRow("Längen") << oneEquation("A", "*", "9", "8B") << int(Difficulty::Leicht);
        // Spalten through every place: see Beispiel 22.
        QTest::newRow("Spalten, Hunderter") << shippedRecord(22).cells << int(Difficulty::Mittel);
        // Einsetzen: see Beispiel 4.
        QTest::newRow("Einsetzen") << shippedRecord(4).cells << int(Difficulty::Schwer);
    }

    void levelBoundaries()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, level);
        checkLevel(cells, Difficulty(level));
    }

    // Beispiel 4: D + 1 = E put into D + E = 9 gives 2 · E = 10 and E = 5; before it
    // B + 1 = C in C + F = B + 10 gives F = 9.
    void substitutionInBeispiel4()
    {
        const ReasoningResult result = reasonAbout(shippedRecord(4).cells);
        std::vector<const ReasoningStep*> substitutions;
        for (const ReasoningStep& step : result.steps)
            if (step.rule == ReasoningRule::Einsetzen)
                substitutions.push_back(&step);
        QCOMPARE(substitutions.size(), std::size_t{2});
        const ReasoningStep& f = *substitutions[0];
        QCOMPARE(f.after[5], DigitSet(1u << 9));
        QCOMPARE(f.detail.eliminated, (std::vector<int>{1, 2})); // B and C drop out
        const ReasoningStep& e = *substitutions[1];
        QCOMPARE(e.after[4], DigitSet(1u << 5));
        QVERIFY(e.detail.result.has_value());
        const LinearRelation& twoE = *e.detail.result;
        QCOMPARE(twoE.left.size(), std::size_t{1});
        QCOMPARE(twoE.left[0].coefficient, 2);
        QCOMPARE(twoE.left[0].letter, 4);
        QVERIFY(twoE.right.empty());
        QCOMPARE(twoE.leftConstant, std::int64_t{0});
        QCOMPARE(twoE.rightConstant, std::int64_t{10});
        QCOMPARE(e.detail.used.size(), std::size_t{2});
        // D + E = F with F = 9 put in: D + E = 9, from the second row.
        QCOMPARE(e.detail.used[0].equation + e.detail.used[1].equation, 1 + 3);
    }

    // Every step of the generated puzzles of each level follows from its equations, and the
    // path ends where the solution is: its last step leaves the solution's digits alone.
    void generatedLevelsAreSound_data()
    {
        QTest::addColumn<int>("level");
        for (const Difficulty level : AllDifficulties)
            QTest::newRow(difficultyName(level)) << int(level);
    }

    void generatedLevelsAreSound()
    {
        QFETCH(int, level);
        for (const LeveledPuzzle& made : generateAtLevel(11, Difficulty(level), 4, 4000, 1)) {
            const std::vector<std::string> solutions = solutionKeys(made.puzzle.cells);
            QCOMPARE(solutions, std::vector<std::string>{made.puzzle.key});
            const ReasoningResult result = reasonAbout(made.puzzle.cells);
            const std::string fault = unsoundStep(result, solutions);
            QVERIFY2(fault.empty(), fault.c_str());
            const ReasoningStep& last = result.steps.back();
            QVERIFY(!last.contradiction);
            QCOMPARE(keyOfCandidates(*reasoningPuzzleOf(made.puzzle.cells), last.after), made.puzzle.key);
        }
    }

    // Size steps on one equation that each take away one digit are one step.
    void sizeStepsMerged()
    {
        bool someMerged = false;
        for (int n = 1; n <= 32; ++n) {
            const ReasoningResult result = reasonAbout(shippedRecord(n).cells);
            for (std::size_t k = 0; k + 1 < result.steps.size(); ++k) {
                const ReasoningStep& a = result.steps[k];
                const ReasoningStep& b = result.steps[k + 1];
                someMerged = someMerged || a.detail.merged > 1;
                const auto removed = [](const ReasoningStep& step) {
                    int digits = 0;
                    for (std::size_t l = 0; l < step.before.size(); ++l)
                        digits += digitCount(step.before[l]) - digitCount(step.after[l]);
                    return digits;
                };
                const bool mergeable = a.rule == ReasoningRule::Groessen && b.rule == a.rule && a.equation == b.equation
                                       && a.depth == b.depth && removed(a) == a.detail.merged && removed(b) == 1
                                       && !b.contradiction;
                QVERIFY2(!mergeable, qPrintable(QStringLiteral("Beispiel %1, step %2").arg(n).arg(k)));
            }
        }
        QVERIFY(someMerged);
    }
};

QTEST_GUILESS_MAIN(LevelsTest)
#include "test_levels.moc"
