// The solver through its host interface: the catalogue, the exact listing, the dispatch
// points and stop requests, and the fast solver against the literal enumeration, call for
// call, on puzzles small enough for every build (the ten-letter comparisons live in
// test_solver_long).
#include "engine/generation/generator.h"
#include "engine/seeded_random.h"
#include "engine/search/listing_run.h"
#include "tests/support/literal_solver.h"
#include "tests/support/recording_host.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

// A puzzle's fifteen fields go into a RecordingHost, a solver runs against it, and the checks then
// read back what the host recorded: the listing, the key, the dispatch count and the ordered log
// of calls. Some expectations are worked out by hand; others come from running
// literalListAllSolutions on a second, fresh host and demanding the same log entry by entry.
// solutionKeys and countSolutions take the cells without a host and cross-check the listing.
// CellTexts is registered as a metatype so that it can be a column of the data tables.
Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

// Every assignment of the letters is a solution: A, B and C each appear only where they
// cancel or beyond the eighth character.
const CellTexts ThreeFreeLetters = cellsOf({"AAAAAAAAB", "-", "AAAAAAAA", "", "-", "-", "+",
                                            "AAAAAAAACDEF", "-", "AAAAAAAA", "", "", "+", "", ""});

// One letter: A + 0 = A everywhere.
const CellTexts OneLetter = cellsOf({"A", "+", "", "A", "+", "+", "+", "", "+", "", "", "A", "+", "", "A"});

// No letter: 1 + 2 = 3, 3 + 4 = 7, 4 + 6 = 10 across; 1 + 3 = 4, 2 + 4 = 6, 3 + 7 = 10 down.
const CellTexts NoLetters = cellsOf({"1", "+", "2", "3", "+", "+", "+", "3", "+", "4", "7", "4", "+", "6", "10"});

// Catalogue puzzle 1 with 'C' written as 'H': the letters in use leave a gap.
CellTexts renamed(CellTexts cells, char from, char to)
{
    for (auto& text : cells)
        for (char& c : text)
            if (c == from)
                c = to;
    return cells;
}

CellTexts withCell(CellTexts cells, int recordPosition, const char* text)
{
    // Positions count from 1 in record order, so 13 is index 12, the operator of the third row. A
    // position outside the record makes at() throw instead of writing past the cells.
    cells.at(static_cast<std::size_t>(recordPosition - 1)) = text;
    return cells;
}

// Takes a temporary host, so the log is returned by value and outlives it.
std::vector<std::string> runProduction(RecordingHost&& host)
{
    ListAllSolutions(host);
    return host.log();
}

std::vector<std::string> runLiteral(RecordingHost&& host, LiteralTests tests = LiteralTests::InnermostBody)
{
    literalListAllSolutions(host, tests);
    return host.log();
}

// QCOMPARE and QFAIL return only from this helper: the test is marked as failed, but the calling
// test function goes on with its next statement.
void compareLogs(const std::vector<std::string>& production, const std::vector<std::string>& literal)
{
    // Equal lengths are established first, so the loop can index both logs with the same i.
    QCOMPARE(production.size(), literal.size());
    for (std::size_t i = 0; i < production.size(); ++i)
        if (production[i] != literal[i])
            QFAIL(qPrintable(QString("call %1: production \"%2\", literal \"%3\"")
                                 .arg(i)
                                 .arg(QString::fromStdString(production[i]), QString::fromStdString(literal[i]))));
}

} // namespace

// Qt Test calls a slot named X_data before X and then runs X once for each row. Column names and
// types in addColumn must match those in QFETCH, and a new test must be a private slot to be
// found.
class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void everyCataloguePuzzleHasExactlyItsKey()
    {
        const auto catalogue = shippedCatalogue();
        const int count = catalogueCount(catalogue).value;
        QCOMPARE(count, 32);
        for (int n = 1; n <= count; ++n) {
            const auto record = catalogueRecord(catalogue, n);
            QVERIFY(record.ok());
            const auto keys = solutionKeys(record.value.cells);
            // The size check returns from the test on failure, so front() below is not reached
            // with an empty list.
            QCOMPARE(keys.size(), std::size_t(1));
            QCOMPARE(keys.front(), record.value.key);
            QCOMPARE(countSolutions(record.value.cells, 5), 1);
        }
    }

    void puzzle1Listing()
    {
        RecordingHost host(Puzzle1);
        ListAllSolutions(host);
        const std::vector<std::string> expected = {"A\tB\tC\tD\tE\tF\tG\tH\tI\tJ",
                                                   "3\t2\t4\t7\t6\t8\t1\t",
                                                   "keine weiteren L\xc3\xb6sungen"};
        QCOMPARE(host.listing, expected);
        QCOMPARE(host.solutionKey, std::string("3247681:::"));
        QCOMPARE(host.endCaption, std::string("100 %"));
        // 90 is 10 × 9, the number of ways to give two letters different digits; the five further
        // letters add no dispatches.
        QCOMPARE(host.dispatches, 90);
        // Fields are read once each, operators first; the end caption comes before the end line.
        const auto& log = host.log();
        // The six operators take log entries 0 to 5 and the nine words entries 6 to 14, so the
        // clear at entry 15 is the first call after all fifteen reads.
        QCOMPARE(log.front(), std::string("read 2"));
        QCOMPARE(log[6], std::string("read 1"));
        QCOMPARE(log[15], std::string("clear"));
        QCOMPARE(log[log.size() - 2], std::string("caption 100 %"));
    }

    void listingWithGaps_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        // With C renamed to H the line must run as far as H and show ':' at C's place, so that
        // each column still stands under its letter. The key is padded with ':' to ten characters
        // as well.
        QTest::newRow("C missing") << renamed(Puzzle1, 'C', 'H')
                                   << QStringList{"3\t2\t:\t7\t6\t8\t1\t4\t"} << "32:76814::";
        QTest::newRow("A missing, I after H") << renamed(Puzzle1, 'A', 'I')
                                              << QStringList{":\t2\t4\t7\t6\t8\t1\t:\t3\t"} << ":247681:3:";
        // A puzzle without letters that holds has one solution, listed as an empty line, and its
        // key is ten colons.
        QTest::newRow("no letters") << NoLetters << QStringList{""} << "::::::::::";
    }

    void listingWithGaps()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        RecordingHost host(cells);
        ListAllSolutions(host);
        QStringList solutionLines;
        // Skips the header at the front and the end line at the back. Writing the bound as i + 1 <
        // size() avoids the unsigned wrap that size() - 1 would give on an empty listing.
        for (std::size_t i = 1; i + 1 < host.listing.size(); ++i)
            solutionLines << QString::fromStdString(host.listing[i]);
        QCOMPARE(solutionLines, lines);
        QCOMPARE(QString::fromStdString(host.solutionKey), key);
        QVERIFY(solutionKeys(cells) == std::vector<std::string>{key.toStdString()});
    }

    // The dispatch count depends on the letters in use, not on the solutions found: 1 with no
    // letter, 10 with one, 90 with three or seven.
    void dispatchPoints_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<int>("dispatches");
        QTest::addColumn<int>("solutions");
        QTest::newRow("no letters") << NoLetters << 1 << 1;
        QTest::newRow("one letter") << OneLetter << 10 << 10;
        QTest::newRow("one letter, it is J") << renamed(OneLetter, 'A', 'J') << 10 << 10;
        // 720 is 10 × 9 × 8, as every choice of different digits for A, B and C holds. D, E and F
        // stand at characters ten to twelve of their word and add no factor.
        QTest::newRow("three letters") << ThreeFreeLetters << 90 << 720;
        QTest::newRow("seven letters, first two are B and C") << renamed(Puzzle1, 'A', 'I') << 90 << 1;
    }

    void dispatchPoints()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, dispatches);
        QFETCH(int, solutions);
        RecordingHost host(cells);
        ListAllSolutions(host);
        QCOMPARE(host.dispatches, dispatches);
        // The two extra lines are the header and the end line.
        QCOMPARE(int(host.listing.size()), solutions + 2);
        QCOMPARE(int(solutionKeys(cells).size()), solutions);
    }

    void stopAtDispatch_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<int>("stopAt");
        // A stop must lie within the run, because the test expects exactly stopAt dispatches: up
        // to 90 for these three puzzles, up to 10 for one letter and 1 for none.
        for (const int k : {1, 2, 9, 10, 11, 45, 89, 90}) {
            QTest::addRow("three letters, stop at %d", k) << ThreeFreeLetters << k;
            QTest::addRow("puzzle 1, stop at %d", k) << Puzzle1 << k;
            QTest::addRow("gap, stop at %d", k) << renamed(Puzzle1, 'A', 'I') << k;
        }
        for (const int k : {1, 4, 10})
            QTest::addRow("one letter, stop at %d", k) << OneLetter << k;
        QTest::addRow("no letters, stop at 1") << NoLetters << 1;
    }

    // Enter or Esc at the k-th dispatch: both solvers make the same calls, and the run ends
    // right after that dispatch with the end caption and the end line.
    void stopAtDispatch()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, stopAt);
        RecordingHost production(cells, stopAt);
        ListAllSolutions(production);
        // The host gathers its log and counts its dispatches as it runs, so each solver needs its
        // own, with the same stop.
        RecordingHost literal(cells, stopAt);
        literalListAllSolutions(literal);
        compareLogs(production.log(), literal.log());
        QCOMPARE(production.dispatches, stopAt);
        const auto& log = production.log();
        // The last three calls must be the dispatch, the caption and the end line; anything listed
        // after the stop would push "idle" further from the end.
        QCOMPARE(log[log.size() - 3], std::string("idle"));
        QCOMPARE(log.back(), std::string("line ") + SolverEndLine);
    }

    // Enter, Enter in one dispatch: the run stops, a nested run lists the same puzzle in
    // full, and the outer run then ends with its own end line after the nested one's.
    void nestedRunInADispatch()
    {
        for (const int k : {1, 30, 90}) {
            RecordingHost production(Puzzle1, k);
            production.nestedRun = [](SolverHost& host) { ListAllSolutions(host); };
            ListAllSolutions(production);
            RecordingHost literal(Puzzle1, k);
            literal.nestedRun = [](SolverHost& host) { literalListAllSolutions(host); };
            literalListAllSolutions(literal);
            compareLogs(production.log(), literal.log());
            // Both runs count on the same host: k dispatches until the outer run stops, then the
            // full 90 of the nested one. For k = 30 that makes 120.
            QCOMPARE(production.dispatches, k + 90);
            const std::vector<std::string> tail(production.listing.end() - 2, production.listing.end());
            QCOMPARE(tail, (std::vector<std::string>{SolverEndLine, SolverEndLine}));
        }
    }

    void tenLetters()
    {
        const auto record = catalogueRecord(shippedCatalogue(), 9).value;
        QCOMPARE(lettersInUse(record.cells), 10);
        RecordingHost host(record.cells);
        ListAllSolutions(host);
        QCOMPARE(host.listing.size(), std::size_t(3));
        // Ten digits, each followed by a tab, make 20 characters.
        QCOMPARE(host.listing[1].size(), std::size_t(20));
        QCOMPARE(host.solutionKey, record.key);
        QVERIFY(host.solutionKey.find(':') == std::string::npos);
        QCOMPARE(host.dispatches, 90);
    }

    void productionMatchesLiteral_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<int>("solutions");
        const auto catalogue = shippedCatalogue();
        for (int n = 1; n <= 32; ++n) {
            const CellTexts cells = catalogueRecord(catalogue, n).value.cells;
            // Puzzles with nine or ten letters are left to the long test, since the literal
            // enumeration with its tests in the innermost body is slow on them.
            if (lettersInUse(cells) <= 8)
                QTest::addRow("catalogue %d", n) << cells << 1;
        }
        // 2 × AB ending on B forces B = 0, so C = 2A and D = 4A. That leaves A = 1 (10 + 10 = 20,
        // 20 + 20 = 40) and A = 2 (20 + 20 = 40, 40 + 40 = 80).
        QTest::newRow("two solutions") << cellsOf({"AB", "+", "AB", "CB", "+", "+", "+", "AB", "+", "AB",
                                                   "CB", "CB", "+", "CB", "DB"}) << 2;
        // B = A + 1, D = C + 1, E = C + 5.
        QTest::newRow("digit characters") << cellsOf({"A5", "+", "5", "B0", "+", "+", "+", "1", "+", "C", "D",
                                                      "A6", "+", "E", "BD"}) << 22;
        // '%' ends a value: A + C = D, A + E = F, C = 2E; B, G and H count but are free.
        QTest::newRow("percent ends a word") << cellsOf({"A%B", "+", "C", "D%%", "+", "*", "-", "E", "+", "%G",
                                                         "E", "F", "-", "%", "F%H"}) << 660;
        // '&' reads A's digit, '/' the fixed value 19 of J (not in use), 'a' adds 49, 'K' 27:
        // B = 8, C = A + 3.
        QTest::newRow("other non-letters") << cellsOf({"&B", "+", "a", "CK%A", "-", "-", "-", "B", "+", "/",
                                                       "K", "&0", "+", "30", "C0"}) << 6;
        QTest::newRow("eight, nine and twelve characters") << ThreeFreeLetters << 720;
        // A missing operator must make its equation fail, not drop it: Puzzle1's one solution
        // becomes none.
        QTest::newRow("empty operator") << withCell(Puzzle1, 13, "") << 0;
        QTest::newRow("unknown operator") << renamed(Puzzle1, '-', '/') << 0;
        // Only the first character of an operator counts, so this is still Puzzle1 with its one
        // solution.
        QTest::newRow("operator with more characters") << cellsOf({"AB", "*x", "BC", "DEF", "+-", "++", ":*",
                                                                   "GCC", ":", "BC", "E", "GDE", "--", "CF", "GBF"}) << 1;
        // An empty word reads as 0. All the other equations hold when A and B have any digits, so
        // the division by 0 alone must bring the count to none.
        QTest::newRow("division by zero") << cellsOf({"A", ":", "", "B", "+", "+", "+", "", "+", "", "",
                                                      "A", "+", "", "B"}) << 0;
        // The four are 6 : 2 = 3, 6 : 3 = 2, 8 : 2 = 4 and 8 : 4 = 2. Cases such as 7 : 2 leave a
        // rest, and 9 : 3 = 3 would need one digit for two letters.
        QTest::newRow("remainder") << cellsOf({"A", ":", "B", "C", "+", "+", "+", "", "+", "", "",
                                               "A", ":", "B", "C"}) << 4;
        QTest::newRow("no letters") << NoLetters << 1;
        // 65536 × 65536 is 2^32, which is 0 in 32 bits. The other five equations hold, so a cut
        // product would show up as a false solution.
        QTest::newRow("no letters, product wraps in 32 bits")
            << cellsOf({"65536", "*", "65536", "0", "-", "-", "+", "65536", "-", "65536", "0", "0", "+", "0", "0"}) << 0;
        QTest::newRow("product beyond 32 bits") << cellsOf({"A5536", "*", "A5536", "B", "-", "-", "+", "A5536", "-",
                                                            "A5536", "B", "B", "+", "B", "B"}) << 0;
        QTest::newRow("eight-letter products") << cellsOf({"ABCDEFGH", "*", "HGFEDCBA", "ABCD", "+", "-", ":",
                                                           "A", "*", "B", "C", "D", "-", "E", "F"}) << 0;
        // '$' adds 244 at its place, the most a character can: products near 7.35e18.
        QTest::newRow("largest values") << cellsOf({"$$$$$$$$A", "*", "$$$$$$$$", "B", "-", "-", "+", "$$$$$$$$", "-",
                                                    "$$$$$$$$", "B", "B", "+", "B", "B"}) << 0;
        // The difference of two equal words is 0, so B = 0 and A has nine digits left. Whatever
        // the high byte adds to the word cancels, but both solvers must read it alike.
        QTest::newRow("bytes above 127") << cellsOf({"A\xb6", "-", "A\xb6", "B", "+", "+", "+", "", "+", "", "",
                                                     "A\xb6", "-", "A\xb6", "B"}) << 9;
        QTest::newRow("gap") << renamed(Puzzle1, 'C', 'H') << 1;
        QTest::newRow("gap before the first letter") << renamed(Puzzle1, 'A', 'I') << 1;
        QTest::newRow("one letter") << OneLetter << 10;
        // All six equations read 0 + 0 = 0 and there are no letters, so the one empty assignment
        // counts as a solution.
        QTest::newRow("all empty") << cellsOf({"", "+", "", "", "+", "+", "+", "", "+", "", "", "", "+", "", ""}) << 1;
    }

    void productionMatchesLiteral()
    {
        QFETCH(CellTexts, cells);
        QFETCH(int, solutions);
        // The innermost-body run is the reference for all three comparisons, so it is computed
        // once.
        const auto literal = runLiteral(RecordingHost(cells));
        compareLogs(runProduction(RecordingHost(cells)), literal);
        QCOMPARE(int(solutionKeys(cells).size()), solutions);
        // The faster arrangements of the literal tests, which the long comparisons use.
        compareLogs(runLiteral(RecordingHost(cells), LiteralTests::EachLoop), literal);
        compareLogs(runLiteral(RecordingHost(cells), LiteralTests::Hoisted), literal);
    }

    // Constructed puzzles (a second solution allowed) against the literal enumeration with
    // its tests moved outward, which keeps ten-letter puzzles quick.
    void generatedMatchLiteral()
    {
        // The fixed seed gives the same 300 puzzles on each run, so a mismatch can be repeated.
        // One generator serves the whole loop; creating it inside would construct the same puzzle
        // each time.
        SeededRandom random(7);
        for (int i = 0; i < 300; ++i) {
            const CellTexts cells = constructPuzzle(random).cells;
            compareLogs(runProduction(RecordingHost(cells)), runLiteral(RecordingHost(cells), LiteralTests::Hoisted));
        }
    }

    // Matching logs and counts do not say which solutions are right, so these rows pin the keys
    // themselves and their ascending order.
    void exactArithmetic_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("a division with a remainder does not hold")
            << cellsOf({"A", ":", "B", "C", "+", "+", "+", "", "+", "", "", "A", ":", "B", "C"})
            << QStringList{"623:::::::", "632:::::::", "824:::::::", "842:::::::"};
        QTest::newRow("a product is not cut to 32 bits")
            << cellsOf({"A5536", "*", "A5536", "B", "-", "-", "+", "A5536", "-", "A5536", "B", "B", "+", "B", "B"})
            << QStringList{};
        QTest::newRow("two solutions, smaller first")
            << cellsOf({"AB", "+", "AB", "CB", "+", "+", "+", "AB", "+", "AB", "CB", "CB", "+", "CB", "DB"})
            << QStringList{"1024::::::", "2048::::::"};
    }

    void exactArithmetic()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QStringList, keys);
        QStringList found;
        for (const auto& key : solutionKeys(cells))
            found << QString::fromStdString(key);
        QCOMPARE(found, keys);
        RecordingHost host(cells);
        ListAllSolutions(host);
        // Each solution replaces the key before it, so the last one stays: 2048 in the row with
        // two. Without a solution the run must leave the host's key as it was, which reads
        // "unchanged".
        QCOMPARE(QString::fromStdString(host.solutionKey), keys.isEmpty() ? QString("unchanged") : keys.back());
    }
};

// The tests need no application object or event loop. The moc output is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_APPLESS_MAIN(SolverTest)
#include "test_solver.moc"
