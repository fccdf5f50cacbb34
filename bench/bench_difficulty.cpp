// How fast puzzles are rated and generated to a level, and how the levels are shared among
// the generator's puzzles:
//
//   BM_Rate                 rated puzzles a second on one core (generated puzzles, seed 1)
//   BM_RateCatalogue        the same over the 32 catalogue puzzles
//   BM_LevelShares          the shares of the four levels among 10,000 generated puzzles,
//                           seeds 1 ... 10 with 1,000 each (as `generate --seed S --count 1000`)
//   BM_GenerateAtLevel/L    puzzles a second that `generate --difficulty` delivers, every core
#include "engine/reasoning/difficulty.h"
#include "engine/generation/leveled_generation.h"
#include "engine/seeded_random.h"
#include "tests/support/catalogue_file.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<zb::CellTexts> generatedPuzzles(std::uint64_t seed, int count)
{
    zb::SeededRandom random(seed);
    std::vector<zb::CellTexts> puzzles;
    for (int k = 0; k < count; ++k)
        puzzles.push_back(zb::generatePuzzle(random).cells);
    return puzzles;
}

void rateAll(benchmark::State& state, const std::vector<zb::CellTexts>& puzzles)
{
    for (auto _ : state)
        for (const zb::CellTexts& cells : puzzles)
            benchmark::DoNotOptimize(zb::ratePuzzle(cells).score);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}

void BM_Rate(benchmark::State& state)
{
    rateAll(state, generatedPuzzles(1, 1000));
}
BENCHMARK(BM_Rate)->Unit(benchmark::kMillisecond);

void BM_RateCatalogue(benchmark::State& state)
{
    std::vector<zb::CellTexts> puzzles;
    for (int n = 1; n <= 32; ++n)
        puzzles.push_back(zb::test::shippedRecord(n).cells);
    rateAll(state, puzzles);
}
BENCHMARK(BM_RateCatalogue)->Unit(benchmark::kMillisecond);

void BM_LevelShares(benchmark::State& state)
{
    std::array<double, zb::AllLevels.size()> counts{};
    double all = 0;
    for (auto _ : state) {
        counts = {};
        for (std::uint64_t seed = 1; seed <= 10; ++seed)
            for (const zb::CellTexts& cells : generatedPuzzles(seed, 1000)) {
                const zb::LevelRating rating = zb::ratePuzzle(cells);
                if (rating.rated())
                    counts[static_cast<std::size_t>(rating.level)] += 1;
            }
        all = 0;
        for (const double n : counts)
            all += n;
    }
    for (const zb::Level level : zb::AllLevels)
        state.counters[zb::levelName(level)] = counts[static_cast<std::size_t>(level)] / all;
    state.counters["rated"] = all;
}
BENCHMARK(BM_LevelShares)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GenerateAtLevel(benchmark::State& state)
{
    const auto level = static_cast<zb::Level>(state.range(0));
    std::uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(zb::generateAtLevel(seed++, level, 20, 40000).size());
    state.SetItemsProcessed(state.iterations() * 20);
    state.SetLabel(zb::levelName(level));
}
BENCHMARK(BM_GenerateAtLevel)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
