// The fast solver against the literal enumeration, call for call, on every catalogue puzzle
// (ten letters included) and on thousands of generated ones. Compiled optimised and run
// under the label "long", which the sanitizer run leaves out.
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

namespace {

bool sameCalls(const CellTexts& cells, LiteralTests tests, int idleAtDispatch = 0)
{
    RecordingHost production(cells, idleAtDispatch);
    ListAllSolutions(production);
    RecordingHost literal(cells, idleAtDispatch);
    literalListAllSolutions(literal, tests);
    return production.log() == literal.log();
}

QByteArray describe(const CellTexts& cells)
{
    QByteArray text;
    for (const auto& cell : cells)
        text += QByteArray::fromStdString(cell) + ' ';
    return text;
}

} // namespace

class SolverLongTest : public QObject {
    Q_OBJECT

private slots:
    // The literal enumeration in its plainest form, every test in the innermost body.
    void catalogueAgainstLiteral()
    {
        const auto catalogue = shippedCatalogue();
        for (int n = 1; n <= 32; ++n) {
            const CellTexts cells = catalogueRecord(catalogue, n).value.cells;
            QVERIFY2(sameCalls(cells, LiteralTests::InnermostBody), QByteArray::number(n));
            QVERIFY2(sameCalls(cells, LiteralTests::Hoisted), QByteArray::number(n));
        }
    }

    // A stop in the middle of a ten-letter run.
    void tenLettersStoppedAgainstLiteral()
    {
        const CellTexts cells = catalogueRecord(shippedCatalogue(), 9).value.cells;
        QCOMPARE(lettersInUse(cells), 10);
        for (const int k : {1, 37, 90})
            QVERIFY2(sameCalls(cells, LiteralTests::Hoisted, k), QByteArray::number(k));
    }

    // Constructed puzzles, a second solution allowed, as the generator builds them.
    void generatedAgainstLiteral()
    {
        SeededRandom random(20261215);
        int several = 0;
        for (int i = 0; i < 2000; ++i) {
            const GeneratedPuzzle puzzle = constructPuzzle(random);
            QVERIFY2(sameCalls(puzzle.cells, LiteralTests::Hoisted), describe(puzzle.cells));
            several += countSolutions(puzzle.cells, 2) > 1;
        }
        QVERIFY(several > 0);
    }
};

QTEST_APPLESS_MAIN(SolverLongTest)
#include "test_solver_long.moc"
