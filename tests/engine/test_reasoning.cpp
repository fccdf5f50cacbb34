// The reasoning solver: sound against the exhaustive solver on the catalogue, on constructed
// puzzles (some with several solutions) and on puzzles without a solution, and each named rule
// at work on a small puzzle.
#include "engine/generation/generator.h"
#include "engine/generation/leveled_generation.h"
#include "engine/reasoning/trace/reasoning_solver.h"
#include "engine/seeded_random.h"
#include "engine/search/listing_run.h"
#include "reasoning_checks.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

// "A:12 C:0" sets the candidates of A and C; letters not named keep what they have.
Candidates withCandidates(Candidates c, const QString& settings)
{
    for (const QString& item : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        DigitSet set = 0;
        for (const QChar digit : item.mid(2))
            set = static_cast<DigitSet>(set | (1u << digit.digitValue()));
        c[static_cast<std::size_t>(item.at(0).toLatin1() - 'A')] = set;
    }
    return c;
}

void checkAgainstExhaustive(const CellTexts& cells)
{
    const std::vector<std::string> solutions = solutionKeys(cells);
    const ReasoningResult result = reasonAbout(cells);
    const std::string fault = unsoundStep(result, solutions);
    QVERIFY2(fault.empty(), fault.c_str());
    if (solutions.empty()) {
        QCOMPARE(result.outcome, ReasoningOutcome::None);
        QVERIFY(result.solutions.empty());
    } else if (solutions.size() == 1) {
        QCOMPARE(result.outcome, ReasoningOutcome::Unique);
        QCOMPARE(result.solutions, solutions);
    } else {
        QCOMPARE(result.outcome, ReasoningOutcome::Several);
        QCOMPARE(result.solutions.size(), std::size_t{2});
        QVERIFY(result.solutions[0] != result.solutions[1]);
        for (const std::string& key : result.solutions)
            QVERIFY(std::find(solutions.begin(), solutions.end(), key) != solutions.end());
    }
}

} // namespace

class ReasoningTest : public QObject {
    Q_OBJECT

private slots:
    void cataloguePuzzle_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 32; ++n)
            QTest::addRow("Beispiel %d", n) << n;
    }

    // Each catalogue puzzle is solved by sound steps to the key it comes with.
    void cataloguePuzzle()
    {
        QFETCH(int, number);
        const CatalogueRecord record = shippedRecord(number);
        const ReasoningResult result = reasonAbout(record.cells);
        QCOMPARE(result.outcome, ReasoningOutcome::Unique);
        QCOMPARE(result.solutions, std::vector<std::string>{record.key});
        checkAgainstExhaustive(record.cells);
    }

    // Constructions without the uniqueness check: now and then a puzzle has a second solution.
    void constructedPuzzles()
    {
        int several = 0;
        for (std::uint64_t seed = 1; seed <= 250; ++seed) { // seeds 162 and 204 give two solutions
            SeededRandom random(seed);
            const CellTexts cells = constructPuzzle(random).cells;
            checkAgainstExhaustive(cells);
            several += solutionKeys(cells).size() > 1 ? 1 : 0;
        }
        QVERIFY(several > 0);
    }

    // Another operator in row 0 of each catalogue puzzle: mostly no solution, the rules must
    // still never drop a digit of one that exists.
    void catalogueWithOtherOperators()
    {
        for (int n = 1; n <= 32; ++n)
            for (const char* op : {"+", "-", "*", ":"}) {
                CellTexts cells = shippedRecord(n).cells;
                if (cells[1] == op)
                    continue;
                cells[1] = op;
                checkAgainstExhaustive(cells);
            }
    }

    // Catalogue puzzle 1 with H for C: the key keeps ':' where C would stand.
    void lettersWithAGap()
    {
        CellTexts cells = shippedRecord(1).cells;
        for (std::string& text : cells)
            std::replace(text.begin(), text.end(), 'C', 'H');
        const ReasoningResult result = reasonAbout(cells);
        QCOMPARE(result.outcome, ReasoningOutcome::Unique);
        QCOMPARE(result.solutions, std::vector<std::string>{"32:76814::"});
        checkAgainstExhaustive(cells);
    }

    // A + A = B has four solutions; the search stops at the second.
    void severalSolutionsAreNotOneSolution()
    {
        const ReasoningResult result = reasonAbout(oneEquation("A", "+", "A", "B"));
        QCOMPARE(result.outcome, ReasoningOutcome::Several);
        QCOMPARE(result.solutions, (std::vector<std::string>{"12::::::::", "24::::::::"}));
        QCOMPARE(result.splits, 1);
    }

    // A path that grows beyond its limit ends there, and what it found so far is still sound.
    void stepLimit()
    {
        const CatalogueRecord record = shippedRecord(4); // needs a case split
        const ReasoningResult result = reasonAbout(record.cells, 20);
        QCOMPARE(result.outcome, ReasoningOutcome::TooLong);
        QVERIFY(result.steps.size() <= 21);
        const std::string fault = unsoundStep(result, {record.key});
        QVERIFY2(fault.empty(), fault.c_str());
        QCOMPARE(reasonAbout(record.cells, 200).outcome, ReasoningOutcome::Unique);
    }

    // The hardest generated puzzles, with their case splits, against the exhaustive solver.
    void schwerPuzzles()
    {
        for (const LeveledPuzzle& made : generateAtLevel(3, Level::Schwer, 6, 2000, 1))
            checkAgainstExhaustive(made.puzzle.cells);
    }

    void unreadablePuzzle()
    {
        QCOMPARE(reasonAbout(oneEquation("A", "/", "B", "C")).outcome, ReasoningOutcome::Unreadable);
        QCOMPARE(reasonAbout(oneEquation("A", "+", "b", "C")).outcome, ReasoningOutcome::Unreadable);
        QCOMPARE(reasonAbout(oneEquation("ABCDEFGHI", "+", "B", "C")).outcome, ReasoningOutcome::Unreadable);
    }

    void eachRule_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("equation");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("contradiction");
        const CellTexts nine = shippedRecord(9).cells; // ten letters
        // C is 1, so no other letter is.
        QTest::newRow("Vergeben") << nine << "C:1" << int(ReasoningRule::Vergeben) << -1
                                  << "A:023456789 B:023456789 D:023456789 E:023456789 F:023456789 "
                                     "G:023456789 H:023456789 I:023456789 J:023456789" << false;
        // Only D can still be 7, and with ten letters every digit is used.
        QTest::newRow("Nur hier") << nine << "A:01234 B:01234 C:01234 D:0789 E:01234 F:5689 G:5689 H:5689 I:5689 J:5689"
                                  << int(ReasoningRule::NurHier) << -1 << "D:7" << false;
        // B + B ends in A: A is even, and B = 0 would make A = 0 as well.
        QTest::newRow("Einerstelle") << oneEquation("AB", "+", "B", "CA") << "" << int(ReasoningRule::Einerstelle) << 0
                                     << "A:02468 B:123456789" << false;
        // A product of two one-digit numbers ending in 0 ... a units digit 5 needs a 5.
        QTest::newRow("Einerstelle, Produkt") << oneEquation("A", "*", "B", "C5") << "" << int(ReasoningRule::Einerstelle) << 0
                                              << "A:13579 B:13579" << false;
        // Two one-digit numbers add up to 18 at most: the tens digit is 0 or 1.
        QTest::newRow("Längen") << oneEquation("A", "+", "B", "CD") << "A:123456789 B:123456789"
                                << int(ReasoningRule::Laengen) << 0 << "C:01" << false;
        // A divisor is never 0.
        QTest::newRow("Längen, Teiler") << oneEquation("A0", ":", "B", "C0") << "" << int(ReasoningRule::Laengen) << 0
                                        << "B:123456789" << false;
        // AB >= 31 and CD >= 51 give EF >= 82, and EF <= 99 leaves AB <= 48 and CD <= 68.
        QTest::newRow("Größen") << oneEquation("AB", "+", "CD", "EF") << "A:3456789 B:123456789 C:56789 D:123456789"
                                << int(ReasoningRule::Groessen) << 0 << "A:34 C:56 E:89" << false;
        // A0 * B0 is at most 30 * 20 = 600, not 2000 or more.
        QTest::newRow("Größen, Widerspruch") << oneEquation("A0", "*", "B0", "CDE0") << "A:123 B:12 C:2345"
                                             << int(ReasoningRule::Groessen) << 0 << "" << true;
        // A and B share 1 and 2, so C is neither.
        QTest::newRow("Paar") << oneEquation("ABC", "*", "1", "ABC") << "A:12 B:12" << int(ReasoningRule::Paar) << -1
                              << "C:03456789" << false;
        // AB + BA = CC: the tens carry nothing, so C = A + B of two different digits, at least 3.
        QTest::newRow("Spalten") << oneEquation("AB", "+", "BA", "CC") << "A:12345678 B:12345678 C:23456789"
                                 << int(ReasoningRule::Spalten) << 0 << "C:3456789" << false;
    }

    // Each rule, where the simpler ones find nothing, takes away exactly the digits it should.
    void eachRule()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QString, start);
        QFETCH(int, rule);
        QFETCH(int, equation);
        QFETCH(QString, after);
        QFETCH(bool, contradiction);
        const auto puzzle = reasoningPuzzleOf(cells);
        QVERIFY(puzzle.has_value());
        Candidates all{};
        for (int l = 0; l < LetterCount; ++l)
            if (puzzle->lettersInUse & (1u << l))
                all[static_cast<std::size_t>(l)] = AllDigits;
        const Candidates before = withCandidates(all, start);
        const auto finding = nextFinding(*puzzle, before);
        QVERIFY(finding.has_value());
        QCOMPARE(int(finding->rule), rule);
        QCOMPARE(finding->equation, equation);
        QCOMPARE(finding->contradiction, contradiction);
        if (!contradiction)
            QCOMPARE(finding->after, withCandidates(before, after));
    }
};

QTEST_GUILESS_MAIN(ReasoningTest)
#include "test_reasoning.moc"
