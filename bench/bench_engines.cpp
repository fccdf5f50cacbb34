// How fast the engines are: the solver on each catalogue puzzle, against the literal
// enumeration it must agree with call for call, and the generator with its uniqueness check.
//
//   scripts/bench      (builds the release preset and prints the ratios of one run)
#include "engine/generation/generator.h"
#include "engine/seeded_random.h"
#include "engine/search/listing_run.h"
#include "tests/support/literal_solver.h"
#include "tests/support/catalogue_file.h"

#include <benchmark/benchmark.h>

namespace {

// A host that costs next to nothing, so the runs measure the solvers.
class QuietHost final : public zb::SolverHost {
public:
    explicit QuietHost(zb::CellTexts cells) : cells_(std::move(cells)) {}
    std::string cellField(int k) const override { return cells_[static_cast<std::size_t>(k - 1)]; }
    void clearListing() override { lines_ = 0; }
    void appendListingLine(const std::string& line) override { lines_ += line.size() > 0 ? 1 : 0; }
    void setEndCaption(const std::string&) override {}
    void setSolutionKey(const std::string& key) override { key_ = key; }
    void dispatchPendingEvents() override {}
    bool solverIdle() const override { return false; }
    int lines() const { return lines_; }

private:
    zb::CellTexts cells_;
    std::string key_;
    int lines_ = 0;
};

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
