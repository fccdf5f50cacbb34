// How fast the engines are: the solver on each catalogue puzzle, against the literal
// enumeration it must agree with call for call, and the generator with its uniqueness check.
//
//   scripts/bench      (builds the release preset and prints the ratios of one run)
#include "engine/generation/generator.h"
#include "engine/seeded_random.h"
#include "engine/search/listing_run.h"
#include "tests/support/literal_solver.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/quiet_host.h"

#include <benchmark/benchmark.h>

namespace {

using zb::test::QuietHost;

zb::CellTexts cataloguePuzzle(int n)
{
    return zb::catalogueRecord(zb::test::shippedCatalogue(), n).value.cells;
}

void BM_Solve(benchmark::State& state)
{
    QuietHost host(cataloguePuzzle(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        zb::ListAllSolutions(host);
        benchmark::DoNotOptimize(host.lines());
    }
}
BENCHMARK(BM_Solve)->DenseRange(1, 32)->Unit(benchmark::kMicrosecond);

void BM_SolveLiteral(benchmark::State& state)
{
    QuietHost host(cataloguePuzzle(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        zb::test::literalListAllSolutions(host);
        benchmark::DoNotOptimize(host.lines());
    }
}
BENCHMARK(BM_SolveLiteral)->DenseRange(1, 32)->Unit(benchmark::kMillisecond);

void BM_Generate(benchmark::State& state)
{
    zb::SeededRandom random(1);
    for (auto _ : state) {
        const zb::GeneratedPuzzle puzzle = zb::generatePuzzle(random);
        benchmark::DoNotOptimize(puzzle.key.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
