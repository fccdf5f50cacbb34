// The generator with scripted draws (the worked puzzles of both families, the transposition,
// an odd excess, the draw counter's limits, puzzles with a second solution) and with the
// seeded random source over many seeds.
#include "engine/generation/generator.h"
#include "engine/seeded_random.h"
#include "engine/search/listing_run.h"
#include "model/equations.h"
#include "model/keys.h"
#include "tests/support/board_records.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

constexpr double Below = 0.2;   // a real below both thresholds
constexpr double NotBelow = 0.5; // a real at 0.5: no transformation, mixed family

Script additive(int a, int b, int c, int d)
{
    return {RealDraw{Below}, IntDraw{1000, a}, IntDraw{1000, b}, IntDraw{1000, c}, IntDraw{1000, d}};
}

// x = 123, dividend 4567 (y = 37, m = 4551), factor 8888 (z = 240, n = 8880): s = 3966.
const Script MixedAttempt = {IntDraw{390, 23}, IntDraw{5000, 3567}, IntDraw{5000, 3888}};

Script transformations(double rowExchange, double transposition, double reversal)
{
    return {RealDraw{rowExchange}, RealDraw{transposition}, RealDraw{reversal}};
}

const Script MixedPlain = Script{RealDraw{NotBelow}} + MixedAttempt + transformations(NotBelow, NotBelow, NotBelow);
const CellTexts MixedPlainCells = {"ABBC", ":", "CDE", "EF", "+", "+", "*", "DDDE", "-", "CGHE", "DAI",
                                   "JFFA", "+", "DCIJ", "HHHI"};

} // namespace

Q_DECLARE_METATYPE(Script)

class GeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void construction_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("unique");

        QTest::newRow("additive, all ten digits")
            << additive(113, 446, 779, 0)
            << CellTexts{"ABC", "+", "DEF", "EGH", "+", "+", "+", "GIH", "+", "AJ", "GHH", "HAB", "+", "DFF", "ACGI"}
            << "1234567980" << true;
        QTest::newRow("additive, largest numbers")
            << additive(999, 999, 999, 999)
            << CellTexts{"ABBC", "+", "ABBC", "DBAE", "+", "+", "+", "ABBC", "+", "ABBC", "DBAE", "DBAE", "+", "DBAE", "FBGH"}
            << "10928436::" << true;
        QTest::newRow("additive, smallest numbers, 2048 solves it too")
            << additive(0, 0, 0, 0)
            << CellTexts{"AB", "+", "AB", "CB", "+", "+", "+", "AB", "+", "AB", "CB", "CB", "+", "CB", "DB"}
            << "1024::::::" << false;
        QTest::newRow("additive, three letters, 248 solves it too")
            << additive(1, 1, 1, 1)
            << CellTexts{"AA", "+", "AA", "BB", "+", "+", "+", "AA", "+", "AA", "BB", "BB", "+", "BB", "CC"}
            << "124:::::::" << false;
        // The worked draws in all eight arrangements. Each is the same six equations read
        // another way, so each has the one solution of the plain layout. With m, x, y, z, h, n
        // = 4551, 123, 37, 240, 1983, 8880 (z + h = 2223, m + h + z = 6774, x + h = 2106):
        struct Arrangement {
            const char* name;
            double rowExchange, transposition, reversal;
            CellTexts cells;
            const char* key;
        };
        const Arrangement arrangements[] = {
            // 4551 : 123 = 37 | + + * | 2223 - 1983 = 240 | 6774 + 2106 = 8880
            {"mixed, no transformation", NotBelow, NotBelow, NotBelow,
             {"ABBC", ":", "CDE", "EF", "+", "+", "*", "DDDE", "-", "CGHE", "DAI", "JFFA", "+", "DCIJ", "HHHI"},
             "4512379806"},
            // 8880 : 240 = 37 | - + * | 2106 - 1983 = 123 | 6774 - 2223 = 4551
            {"mixed, reversal", NotBelow, NotBelow, Below,
             {"AAAB", ":", "CDB", "EF", "-", "+", "*", "CGBH", "-", "GIAE", "GCE", "HFFD", "-", "CCCE", "DJJG"},
             "8024371695"},
            // 4551 + 2223 = 6774 | : - + | 123 + 1983 = 2106 | 37 * 240 = 8880
            {"mixed, transposition", NotBelow, Below, NotBelow,
             {"ABBC", "+", "DDDE", "FGGA", ":", "-", "+", "CDE", "+", "CHIE", "DCJF", "EG", "*", "DAJ", "IIIJ"},
             "4512367980"},
            // 8880 - 2106 = 6774 | : - - | 240 + 1983 = 2223 | 37 * 123 = 4551
            {"mixed, transposition and reversal", NotBelow, Below, Below,
             {"AAAB", "-", "CDBE", "EFFG", ":", "-", "-", "CGB", "+", "DHAI", "CCCI", "IF", "*", "DCI", "GJJD"},
             "8021674935"},
            // 2223 - 1983 = 240 | + + * | 4551 : 123 = 37 | 6774 + 2106 = 8880
            {"mixed, row exchange", Below, NotBelow, NotBelow,
             {"AAAB", "-", "CDEB", "AFG", "+", "+", "*", "FHHC", ":", "CAB", "BI", "JIIF", "+", "ACGJ", "EEEG"},
             "2319840576"},
            // 8880 : 37 = 240 | - * + | 2106 - 123 = 1983 | 6774 - 4551 = 2223
            {"mixed, row exchange and reversal", Below, NotBelow, Below,
             {"AAAB", ":", "CD", "EFB", "-", "*", "+", "EGBH", "-", "GEC", "GIAC", "HDDF", "-", "FJJG", "EEEC"},
             "8037241695"},
            // 2223 + 4551 = 6774 | - : + | 1983 + 123 = 2106 | 240 * 37 = 8880
            {"mixed, row exchange and transposition", Below, Below, NotBelow,
             {"AAAB", "+", "CDDE", "FGGC", "-", ":", "+", "EHIB", "+", "EAB", "AEJF", "ACJ", "*", "BG", "IIIJ"},
             "2345167980"},
            // 8880 - 2106 = 6774 | : - - | 37 * 123 = 4551 | 240 + 1983 = 2223
            {"mixed, all three transformations", Below, Below, Below,
             {"AAAB", "-", "CDBE", "EFFG", ":", "-", "-", "HF", "*", "DCH", "GIID", "CGB", "+", "DJAH", "CCCH"},
             "8021674359"},
        };
        for (const Arrangement& a : arrangements)
            QTest::newRow(a.name) << Script{RealDraw{NotBelow}} + MixedAttempt
                                         + transformations(a.rowExchange, a.transposition, a.reversal)
                                  << a.cells << a.key << true;
        // x = 124, dividend 4567 (y = 36, m = 4464), factor 8676 (z = 241): s = 3847 is odd,
        // so the whole attempt goes, and the next one draws x and y again.
        QTest::newRow("mixed, an odd excess is thrown away")
            << Script{RealDraw{NotBelow}, IntDraw{390, 24}, IntDraw{5000, 3567}, IntDraw{5000, 3676}} + MixedAttempt
                   + transformations(NotBelow, NotBelow, NotBelow)
            << MixedPlainCells << "4512379806" << true;
        // x = 109, dividend 5995 (y = 55, m = 5995); factor 5000 (z = 90, n = 4950) never
        // clears n - m > 2000, so the second loop runs until the counter is above 200. That
        // attempt can never be accepted: the counter starts again from 0.
        QTest::newRow("mixed, the draw counter reaches 200")
            << Script{RealDraw{NotBelow}, IntDraw{390, 9}, IntDraw{5000, 4995}} + repeated(IntDraw{5000, 0}, 200)
                   + MixedAttempt + transformations(NotBelow, NotBelow, NotBelow)
            << MixedPlainCells << "4512379806" << true;
    }

    void construction()
    {
        QFETCH(Script, script);
        QFETCH(CellTexts, cells);
        QFETCH(QString, key);
        QFETCH(bool, unique);
        ScriptedRandom random(script);
        const GeneratedPuzzle puzzle = constructPuzzle(random);
        QVERIFY2(random.usedExactly(), random.faults().c_str());
        QCOMPARE(puzzle.cells, cells);
        QCOMPARE(QString::fromStdString(puzzle.key), key);
        QVERIFY(allEquationsHold(Board::fromRecord(puzzle.cells), puzzle.key));
        QCOMPARE(countSolutions(puzzle.cells, 2) == 1, unique);
        const auto keys = solutionKeys(puzzle.cells);
        QVERIFY(std::find(keys.begin(), keys.end(), puzzle.key) != keys.end());
    }

    // x = 109, dividend 5995 (y = 55, m = 5995, the first loop passes at once); each factor
    // draw 0 gives z = 90, n = 4950, so n - m > 2000 fails; then 3888 gives z = 161,
    // n = 8855 and s = 2590, even. After 197 failing draws the counter stands at 199 and the
    // attempt is accepted (h = 1295): 5995 : 109 = 55, 1456 - 1295 = 161, 7451 + 1404 = 8855.
    // After 198 it stands at 200: the attempt is dropped and the next one is the worked one.
    void drawCounterBoundary_data()
    {
        QTest::addColumn<int>("failingFactors");
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("key");
        QTest::newRow("counter at 199 is accepted")
            << 197
            << CellTexts{"ABBA", ":", "CDB", "AA", "+", "+", "*", "CEAF", "-", "CGBA", "CFC", "HEAC", "+", "CEDE", "IIAA"}
            << "591046278:";
        QTest::newRow("counter at 200 is dropped") << 198 << MixedPlainCells << "4512379806";
    }

    void drawCounterBoundary()
    {
        QFETCH(int, failingFactors);
        QFETCH(CellTexts, cells);
        QFETCH(QString, key);
        Script script = Script{RealDraw{NotBelow}, IntDraw{390, 9}, IntDraw{5000, 4995}}
            + repeated(IntDraw{5000, 0}, failingFactors) + Script{IntDraw{5000, 3888}};
        if (failingFactors >= 198)
            script = script + MixedAttempt;
        ScriptedRandom random(script + transformations(NotBelow, NotBelow, NotBelow));
        const GeneratedPuzzle puzzle = constructPuzzle(random);
        QVERIFY2(random.usedExactly(), random.faults().c_str());
        QCOMPARE(puzzle.cells, cells);
        QCOMPARE(QString::fromStdString(puzzle.key), key);
    }

    // The full generator keeps a puzzle with one solution as it is and throws one with a
    // second solution away, drawing again from the choice of family.
    void generatorRejectsSecondSolutions()
    {
        ScriptedRandom unique(MixedPlain);
        QCOMPARE(generatePuzzle(unique).cells, MixedPlainCells);
        QVERIFY2(unique.usedExactly(), unique.faults().c_str());

        ScriptedRandom twice(additive(0, 0, 0, 0) + additive(1, 1, 1, 1) + MixedPlain);
        const GeneratedPuzzle puzzle = generatePuzzle(twice);
        QVERIFY2(twice.usedExactly(), twice.faults().c_str());
        QCOMPARE(puzzle.cells, MixedPlainCells);
        QCOMPARE(puzzle.key, std::string("4512379806"));
    }

    // After 101 failing passes the first loop stops on the counter (x = 489, y = 2, m = 978);
    // the attempt is still accepted: factor 5002 gives z = 2501, s = 1034.
    void attemptAcceptedAfterTheFirstLoopsLimit()
    {
        Script script{RealDraw{NotBelow}};
        for (int pass = 0; pass < 101; ++pass)
            script = script + Script{IntDraw{390, 389}, IntDraw{5000, 0}};
        ScriptedRandom random(script + Script{IntDraw{5000, 2}} + transformations(NotBelow, NotBelow, NotBelow));
        const GeneratedPuzzle puzzle = constructPuzzle(random);
        QVERIFY2(random.usedExactly(), random.faults().c_str());
        // m, x, y, z + h, h, z, m + h + z, x + h, n = 978, 489, 2, 3018, 517, 2501, 3996, 1006, 5002
        const Board board = Board::fromRecord(puzzle.cells);
        const std::array<std::int64_t, 9> expected = {978, 489, 2, 3018, 517, 2501, 3996, 1006, 5002};
        for (std::size_t i = 0; i < WordCells.size(); ++i)
            QCOMPARE(wordValue(board.cell(WordCells[i]), puzzle.key), std::optional<std::int64_t>(expected[i]));
        QVERIFY(allEquationsHold(board, puzzle.key));
    }

    void manySeeds()
    {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            SeededRandom random(seed);
            const GeneratedPuzzle puzzle = generatePuzzle(random);
            const Board board = Board::fromRecord(puzzle.cells);
            const QByteArray where = "seed " + QByteArray::number(qulonglong(seed));
            QVERIFY2(allEquationsHold(board, puzzle.key), where);
            char nextLetter = 'A';
            for (const CellPos p : WordCells) {
                const std::string& word = board.cell(p);
                const auto value = wordValue(word, puzzle.key);
                QVERIFY2(value && *value > 0 && *value < 10000, where);
                QVERIFY2(digitOf(puzzle.key, letterIndexOf(word.front())) != 0, where);
                for (const char c : word) {
                    QVERIFY2(c >= 'A' && c <= nextLetter, where);
                    if (c == nextLetter)
                        ++nextLetter;
                }
            }
            QCOMPARE(puzzle.key.find(':'), nextLetter == 'K' ? std::string::npos : std::size_t(nextLetter - 'A'));
            for (const CellPos p : OperatorCells)
                QVERIFY2(board.cell(p).size() == 1 && operatorCodeOf(board.cell(p)) != OperatorCode::None, where);
            QVERIFY2(solutionKeys(puzzle.cells) == std::vector<std::string>{puzzle.key}, where);
        }
    }

    // The mapping of the Mersenne Twister's output is our own, so a seed gives this puzzle
    // with every standard library.
    void seedsAreReproducible()
    {
        SeededRandom one(1);
        const GeneratedPuzzle first = generatePuzzle(one);
        QCOMPARE(first.cells, (CellTexts{"ABC", "+", "DAE", "FAFC", "+", "+", "+", "CGH", "+", "IDA", "HGE",
                                         "BCJ", "+", "FIIA", "CEHC"}));
        QCOMPARE(first.key, std::string("4729015638"));

        // Later puzzles from one source go on from where the one before stopped drawing.
        SeededRandom fortyTwo(42);
        generatePuzzle(fortyTwo);
        generatePuzzle(fortyTwo);
        const GeneratedPuzzle third = generatePuzzle(fortyTwo);
        QCOMPARE(third.cells, (CellTexts{"ABCD", "-", "ECCF", "FBCA", ":", "-", "-", "BBG", "+", "EHIC", "DEHF",
                                         "DD", "*", "EIG", "BDED"}));
        QCOMPARE(third.key, std::string("739215684:"));
    }
};

QTEST_APPLESS_MAIN(GeneratorTest)
#include "test_generator.moc"
