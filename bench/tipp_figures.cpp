// The Tipp's figures, one run: a player who presses only F2 from a blank board over the 32
// catalogue puzzles and 300 generated ones (presses a puzzle, Tipps that named a mistake), the
// penalty against a player who presses only "Hilfe geben", and the time of one Tipp.
#include "engine/generation/generator.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/tipp_player.h"

#include <algorithm>
#include <cstdio>

using namespace zb;

namespace {

// "Hilfe geben" until solved: its penalty in minutes.
long hintOnlyPenalty(const CellTexts& cells, const std::string& key)
{
    // The clock stands still, so the difference between now and the start time at the end comes
    // from the hints alone and not from time spent playing.
    SeededRandom random(1);
    const GameClock::time_point now{};
    Game game(random, [&now] { return now; });
    game.takeBoard(cells);
    game.setSolutionKey(key);
    game.startClockNow();
    std::array<int, LetterCount> values{};
    values.fill(UnsetDigit);
    // Each hint is written into values, from which the next guess is made. Selectors count from 1,
    // so selector 3 fills values[2]. A press without a hint changes nothing, and the limit of 40
    // ends the loop if the key is never reached.
    for (int press = 0; press < 40 && game.guessOf(values) != key; ++press)
        if (const auto effect = game.hint(game.guessOf(values)))
            values[static_cast<std::size_t>(effect->selector - 1)] = effect->value;
    return std::chrono::duration_cast<std::chrono::minutes>(now - game.state().startTime).count();
}

// Works on its own copy, so sorting leaves the caller's order alone. An even count gives the upper
// of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main()
{
    std::vector<std::pair<CellTexts, std::string>> puzzles;
    const VectorCatalogueLines catalogue = test::shippedCatalogue();
    for (int n = 1; n <= 32; ++n) {
        const CatalogueRecord record = catalogueRecord(catalogue, n).value;
        puzzles.emplace_back(record.cells, record.key);
    }
    // Same seed and count as in bench/tipp_box_figures.cpp, so both programs describe the same
    // puzzles.
    SeededRandom random(20261218);
    for (int k = 0; k < 300; ++k) {
        const GeneratedPuzzle puzzle = generatePuzzle(random);
        puzzles.emplace_back(puzzle.cells, puzzle.key);
    }
    std::vector<double> presses, times;
    int unsolved = 0, mistakes = 0, dearer = 0, leaks = 0;
    long tippMinutes = 0, hintMinutes = 0;
    for (const auto& [cells, key] : puzzles) {
        const test::TippPlayerRun run = test::playByTipps(cells, key);
        // Times are pooled over all presses, while presses gets one entry per puzzle; their
        // medians therefore weigh puzzles differently.
        times.insert(times.end(), run.pressSeconds.begin(), run.pressSeconds.end());
        presses.push_back(run.presses);
        unsolved += run.solved ? 0 : 1;
        mistakes += run.mistakeTipps;
        leaks += run.leaks;
        const long hint = hintOnlyPenalty(cells, key);
        // Equal penalties do not count as dearer.
        dearer += run.penalty.count() > hint ? 1 : 0;
        tippMinutes += run.penalty.count();
        hintMinutes += hint;
        // The address tells the 32nd puzzle, index 31. At that moment presses holds the
        // catalogue's puzzles alone, so this line must run before a generated one is added.
        if (puzzles.size() == 32 + 300 && &cells == &puzzles[31].first)
            std::printf("catalogue: median %.0f presses, most %.0f\n", median(presses),
                        *std::max_element(presses.begin(), presses.end()));
    }
    std::printf("all %zu puzzles: presses median %.0f, most %.0f; unsolved %d; Tipps naming a mistake (guesses) %d\n",
                puzzles.size(), median(presses), *std::max_element(presses.begin(), presses.end()), unsolved, mistakes);
    std::printf("Tipps telling a digit not set but the one given: %d\n", leaks);
    std::printf("penalty: F2 only %ld min, Hilfe geben only %ld min; F2 dearer on %d puzzles\n", tippMinutes, hintMinutes,
                dearer);
    // The times are in seconds; the factor 1e3 turns them into milliseconds.
    std::printf("one Tipp (each F2 of the player): median %.2f ms, slowest %.2f ms\n", median(times) * 1e3,
                *std::max_element(times.begin(), times.end()) * 1e3);
}
