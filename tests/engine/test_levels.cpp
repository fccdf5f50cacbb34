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
        // 1: units: 2 · C ends in F, 2 · F in E, C · E in C give E = 6, F = 8, C = 4, B = 2; sizes: BC × E
        // = GCC G = 1, E × GBF = DEF D = 7, A = 3.
        QTest::newRow("Beispiel 1") << shippedRecord(1).cells << int(Difficulty::Leicht);
        // 2: AB + CB = DB gives B = 0 at the units; CB - E = E reads E + E = C0, so E is 0 or 5,
        // E = 5 and then C = 1 by size; DB × E = CEB reads D0 × 5 = 150, D = 3; AB + CB = DB
        // reads A0 + 10 = 30, A = 2. One equation at a time: leicht.
        QTest::newRow("Beispiel 2") << shippedRecord(2).cells << int(Difficulty::Leicht);
        // 3: no units digit is fixed; BHE + BBG = HBC through all places is 200 · B + E + G = 90 · H + C,
        // only B = 4, H = 9; then AHG + BE = HBC gives A = 8.
        QTest::newRow("Beispiel 3") << shippedRecord(3).cells << int(Difficulty::Mittel);
        // 4: one-digit sums. A + B = C and the others make every letter at least 1; E + G = AB
        // is at most 17, so A = 1. Then no single equation fixes anything more; A + B = C
        // (B + 1 = C) in C + F = 10 + B gives F = 9, and A + D = E (D + 1 = E) in D + E = 9
        // gives 2 · E = 10, E = 5. The rest follows one equation at a time: schwer.
        QTest::newRow("Beispiel 4") << shippedRecord(4).cells << int(Difficulty::Schwer);
        // 5: lengths A = 1; G × H = 1G by units and sizes leaves H in {3, 6, 7}, C = H − 1; D + F = 1G ≥ 12
        // makes D ≥ 4, so C × D = 1B ≤ 19 gives C = 2, H = 3, G = 5.
        QTest::newRow("Beispiel 5") << shippedRecord(5).cells << int(Difficulty::Leicht);
        // 6: AE + B = AB gives E = 0, C × A = C then A = 1; D + D = F, B + 1 = D, F + C ends in 0 and C × D
        // ends in B leave C = 4, D = 3, B = 2, F = 6.
        QTest::newRow("Beispiel 6") << shippedRecord(6).cells << int(Difficulty::Leicht);
        // 7: one-digit words. A × A = B: A is 2 or 3, B 4 or 9; C × D = E and A × D = G leave
        // E and G in {6, 8}; B - E = H needs B = 9, so A = 3, D = 2 (A × D at most 9), G = 6,
        // E = 8, C = 4, F = 7, H = 1, each from one equation: leicht.
        QTest::newRow("Beispiel 7") << shippedRecord(7).cells << int(Difficulty::Leicht);
        // 8: B = 0 at the units, A = 1 by length; the sizes of EA × C = ABC, EA × F = GF and EC + GF = DD
        // close in on E = 2, C = 5, F = 3, G = 6, D = 8.
        QTest::newRow("Beispiel 8") << shippedRecord(8).cells << int(Difficulty::Leicht);
        // 9: J = 0, and no other units or size step fixes a letter; GCE + EAC = HJH through all places has
        // no carry from the units, so C = G + 1 and A = 9 − G; ABC + ADB = GCE gives G = 2 · A + carry: A =
        // 3, G = 6 (Spalten).
        QTest::newRow("Beispiel 9") << shippedRecord(9).cells << int(Difficulty::Mittel);
        // 10: units B in {5, 6}; sizes of the sums (FGEH ≥ 6011 as F ≥ 6, IHIJ ≥ 7127) and of CAC × GB
        // leave A ≤ 3, G ≤ 3, I in {7, 8, 9}, 0 possible for J alone (Nur hier): J = 0; then 1 only for G,
        // 9 only for I, sizes A = 2, H = 3, and units and Nur hier the rest.
        QTest::newRow("Beispiel 10") << shippedRecord(10).cells << int(Difficulty::Leicht);
        // 11: F = 0; BCAH + EACG = JCCF: H + G = 10 carries, the tens A + C + 1 end in C, so A = 9 (no
        // single units or size step fixes a letter).
        QTest::newRow("Beispiel 11") << shippedRecord(11).cells << int(Difficulty::Mittel);
        // 12: D = 0; EFCE + GEAF = ABCD: E + F = 10 carries, tens C + A + 1 end in C (A = 9), hundreds F +
        // E + 1 = 11 (B = 1).
        QTest::newRow("Beispiel 12") << shippedRecord(12).cells << int(Difficulty::Mittel);
        // 13: C = 0; the last two places of ACB × DD = AABB make 11 · B · (D − 1) a multiple of 100, so D =
        // 1; of DD × EAA, A = 5.
        QTest::newRow("Beispiel 13") << shippedRecord(13).cells << int(Difficulty::Mittel);
        // 14: I = 0; units leave E in {1, 6}; the last two places of EE × GID = GGDD make D · (E − 1) a
        // multiple of 100, so E = 1.
        QTest::newRow("Beispiel 14") << shippedRecord(14).cells << int(Difficulty::Mittel);
        // 15: units: 2 · F ends in C (FFFF + GCCF = ABBC) and C × E in D, so C and D are even; C × D ends
        // in C (ABBC : DC = ED) then gives D = 6; further units C = 2, F = 1, E = 8, H = 9, A = 5; sizes B
        // = 3, G = 4, I = 7.
        QTest::newRow("Beispiel 15") << shippedRecord(15).cells << int(Difficulty::Leicht);
        // 16: I = 0; AABC + DCFG = JEFI: C + G = 10 carries, tens B + F + 1 end in F, B = 9; DE + DCHI =
        // DCEE has E = D + H, so E = 6.
        QTest::newRow("Beispiel 16") << shippedRecord(16).cells << int(Difficulty::Mittel);
        // 17: units B = 0, A + C = 10, H in {1, 6}, sizes C ≤ 6, D in 2 ... 8, and then no single units or
        // size step narrows; ABC − DE = FEG in its tens: 0 − D − borrow ends in E (D + E + borrow = 10), so
        // E ≠ 8, 9, and the units give H = 1, G = 9; sizes of 19 × CH = DIG then C = 3 (Spalten).
        QTest::newRow("Beispiel 17") << shippedRecord(17).cells << int(Difficulty::Mittel);
        // 18: D + EG = ED gives G = 0 at the units; B + D = EG is at most 18, E = 1; A : B = B
        // gives B in {2, 3}, so D = 10 - B in {7, 8}; A - C = D needs A = 9, C = 2 (not 1 = E),
        // D = 7, B = 3, and C × D = EF gives F = 4: leicht.
        QTest::newRow("Beispiel 18") << shippedRecord(18).cells << int(Difficulty::Leicht);
        // 19: C = 0; GD × AI = HFC ends in 0 and HE × AI = JJJ rules out I = 5, so D = 5; units chains H
        // odd, E = 10 − H, J = H + 5; sizes F ≤ 7, GD × AI ≤ 370 gives AI ≤ 24, so HE × AI = JJJ ≥ 666
        // needs HE ≥ 24: H = 3, E = 7, J = 8, AI = 24.
        QTest::newRow("Beispiel 19") << shippedRecord(19).cells << int(Difficulty::Leicht);
        // 20: B = 0; CDE + GFH = JFI: the tens D + F + carry end in F, so D = 9; IB + JFI = HBI gives I + F
        // = 10 and H = J + 1; sizes and units leave digits 1, 4, 5, 6 one letter each (Nur hier): C = 1, J
        // = 4, H = 5, A = 6.
        QTest::newRow("Beispiel 20") << shippedRecord(20).cells << int(Difficulty::Mittel);
        // 21: sizes: GHA × GEI ≥ 100 · G · 100 · G has five places only for G ≤ 3, and CCC + CHB = GEI
        // needs G ≥ 2 · C, so C = 1; units: B − 1 ends in E, 1 + B in I, A × I in A, so I = 9, B = 8,
        // E = 7, A = 5; then D = 4 (ABB − CCC = DEE), G = 2, H = 6 (CCC + CHB = GEI), F = 3.
        QTest::newRow("Beispiel 21") << shippedRecord(21).cells << int(Difficulty::Leicht);
        // 22: ABC + AFB = FFC gives B = 0 at the units. F = 2 · A needs its hundreds with the
        // carry from the tens (B + F ends in F, no carry): column arithmetic through three
        // places. Then AFB + AG = ADG gives D = 3 · A in the tens, and ABC - DB = EFC has
        // F + D = 10 in the tens, so F = 4, D = 6, A = 2; the product gives C = 5 (C × G ends in
        // C with G not 1) and G = 7 by size: mittel.
        QTest::newRow("Beispiel 22") << shippedRecord(22).cells << int(Difficulty::Mittel);
        // 23: sizes: HGED = EED × CE ≥ 112 × 21, so H ≥ 2; units: D × H and D × E end in D, B − D in D,
        // D + F in E, D − F in H leave D = 5, B = 0, E in {1, 3}, F in {6, 8}; sizes of FD + EF = CE ≤ 83
        // then give C = 8, E = 1, F = 6, units H = 9, sizes A = 2, G = 3.
        QTest::newRow("Beispiel 23") << shippedRecord(23).cells << int(Difficulty::Leicht);
        // 24: F = 0, H + C = 10, C × H ends in H so C is 1 or 6; ABC + DGG = BEH makes B ≥ 2, so BEH × CC =
        // JCAH has CC ≤ 45: C = 1.
        QTest::newRow("Beispiel 24") << shippedRecord(24).cells << int(Difficulty::Leicht);
        // 25: A = 1; EBA + ACF = AAGB ≥ 1100 gives E = 9, ACF + EIJ = ADEE ≤ 1176 D = 0; units chains C = F
        // − 1, B = F + 1 … give F = 6.
        QTest::newRow("Beispiel 25") << shippedRecord(25).cells << int(Difficulty::Leicht);
        // 26: F × F = EC: units and length leave F in {4, 7, 8, 9}; BCD × G = BBEA by sizes needs B ≤ 4
        // and G ≥ 6; F × G = BC ≤ 49 then leaves F = 4, so E = 1, C = 6, G = 9, B = 3; sizes D = 8, A = 2.
        QTest::newRow("Beispiel 26") << shippedRecord(26).cells << int(Difficulty::Leicht);
        // 27: F = 0; ABA + CDA = EHE ends 2 · A in E and ABA : CD = CE ends D × E in A, so A, E, I are
        // even; the units leave D = 8, then A = 2, E = 4, I = 6; sizes C = 1, B = 5, G = 9, H = 3.
        QTest::newRow("Beispiel 27") << shippedRecord(27).cells << int(Difficulty::Leicht);
        // 28: C = 0, D = 1 by length; EFG + BBB = IBC tens F + B + 1 end in B, F = 9; ABC + ABB = DBEB
        // hundreds and A = E + B leave A = 6.
        QTest::newRow("Beispiel 28") << shippedRecord(28).cells << int(Difficulty::Mittel);
        // 29: G = 0, E = 5, D = 1, sizes leave two ways for B, C, A, F; DDE + BGE = CBG: tens 1 + 0 + carry
        // 1 give B = 2.
        QTest::newRow("Beispiel 29") << shippedRecord(29).cells << int(Difficulty::Mittel);
        // 30: G = 0; HGDD + AHAC = FFGG through four places: D + C = 10, D + A = 9 with carries, thousands
        // H + A = H + 1, so A = 1.
        QTest::newRow("Beispiel 30") << shippedRecord(30).cells << int(Difficulty::Mittel);
        // 31: J = 0; units make D even, C = 10 − D, and C, F not 0, 1, 5; CEC × CF ≤ 9999 then leaves C = 2
        // (Größen), so D = 8, F = 9, A = 6, H = 4; sizes E = 3, B = 7, G = 1.
        QTest::newRow("Beispiel 31") << shippedRecord(31).cells << int(Difficulty::Leicht);
        // 32: D = 0, E = 1 by length, G × C ends in 0 so G = 5; sizes: J is 6 or 7, 15 × ABC = JDFD gives A
        // = 4, IEF × 15 = ABCD I = 3, then the rest.
        QTest::newRow("Beispiel 32") << shippedRecord(32).cells << int(Difficulty::Leicht);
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
        // Vergeben: row 0 reads 5 − A = 3, column 0 5 × B = 1C, the rest B × 0 = 0 and the like. So A = 2;
        // 5 × B has two places for B in {2, 3} only (10 and 15, C in {0, 5}), and no rule on that
        // equation sees A: only A = 2 taken from B leaves B = 3, C = 5.
        QTest::newRow("Vergeben")
            << cellsOf({"5", "-", "A", "3", "*", "*", "*", "B", "*", "0", "0", "1C", "*", "0", "0"})
            << int(Difficulty::Leicht);
        // Nur hier: row 0 reads B + 3456789C = DEFGHIJ3, column 0 B − 1 = A, the rest C × 0 = 0 and the
        // like, so all ten letters are in use. The sum is 34567890 + B + C, at most 34567907 and
        // ending in 3: either B + C = 3 with DEFGHIJ = 3456789, or B + C = 13 with DEFGHIJ = 3456790,
        // where B and C would be two of 1, 2, 8. So D ... J are 3 ... 9, B and C are 1 and 2, and B = 2
        // would make A = 1 = C: the one solution is A = 0, B = 1, C = 2. Sizes, units and Vergeben
        // fix D ... J and leave B, C in {1, 2}, A in {0, 1}, and every rule on one equation stops
        // there; only A can still take the 0, so A = 0, B = 1, C = 2.
        QTest::newRow("Nur hier")
            << cellsOf({"B", "+", "3456789C", "DEFGHIJ3", "-", "*", "*", "1", "*", "0", "0", "A", "*", "0", "0"})
            << int(Difficulty::Leicht);
        // Längen: 9 · A is at least 80, so A = 9 (9 · 8 = 72); the units of 81 give B = 1.
        QTest::newRow("Längen") << oneEquation("A", "*", "9", "8B") << int(Difficulty::Leicht);
        // Größen: A × A = 4B. Lengths give A ≥ 5 (4B is at least 40), the units A ∈ {7, 8, 9}
        // (A × A ends in B, another digit); only the sizes of the candidates, 41 ... 49 : 7, give
        // A ≤ 7, so A = 7 and B = 9.
        QTest::newRow("Größen") << oneEquation("A", "*", "A", "4B") << int(Difficulty::Leicht);
        // Spalten through every place: see Beispiel 22.
        QTest::newRow("Spalten, Hunderter") << shippedRecord(22).cells << int(Difficulty::Mittel);
        // Spalten on a product, last two places: AB × AB = 6AB has the one solution 25 × 25 = 625
        // (26² = 676). Units leave B in {0, 1, 5, 6}, sizes A in 1 ... 6 (a square is never compared
        // with itself); AB × AB ending in AB leaves AB in {01, 25, 76}, so A = 2, B = 5.
        QTest::newRow("Spalten, Produkt") << oneEquation("AB", "*", "AB", "6AB") << int(Difficulty::Mittel);
        // Paar: row 0 reads B × C = 2, column 0 B − 1 = A, the rest C × 0 = 0, 1 × 0 = 0 and the like.
        // The one solution: B × C = 2 takes {B, C} = {1, 2}, and B = 2 would make A = 1 = C, so B = 1,
        // A = 0, C = 2. The sizes give B, C in {1, 2}, B − 1 = A then A in {0, 1}, and there the
        // leicht rules stop (every pair of digits still fits its equation). B and C hold the pair
        // 1, 2, so A = 0, then B = 1 and C = 2.
        QTest::newRow("Paar")
            << cellsOf({"B", "*", "C", "2", "-", "*", "*", "1", "*", "0", "0", "A", "*", "0", "0"})
            << int(Difficulty::Mittel);
        // Einsetzen: see Beispiel 4.
        QTest::newRow("Einsetzen") << shippedRecord(4).cells << int(Difficulty::Schwer);
        // Einsetzen on two letters: row 0 reads A + B = 9, column 0 A − B = 1; every other equation is
        // B × 0 = 0, 1 × 0 = 0 or 9 × 0 = 0. One at a time the two sums leave A in 1 ... 9, B in 0 ... 8
        // (each B has its A in both), at every place; A − B = 1 put into A + B = 9 gives 2 · B = 8, B = 4.
        QTest::newRow("Einsetzen, zwei Buchstaben")
            << cellsOf({"A", "+", "B", "9", "-", "*", "*", "B", "*", "0", "0", "1", "*", "0", "0"})
            << int(Difficulty::Schwer);
        // knifflig: AB × AB = CAB has the one solution 25 × 25 = 625 (01 would need C = 0 = A, 76² has
        // four places). The units leave B in {0, 1, 5, 6}, the last two places AB in {01, 25, 76};
        // the sizes never compare a square with itself and a product with no known factor gives
        // no relation to substitute, so only a case split decides.
        QTest::newRow("knifflig") << oneEquation("AB", "*", "AB", "CAB") << int(Difficulty::Knifflig);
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
