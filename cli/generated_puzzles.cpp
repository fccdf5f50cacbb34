/*
 * Makes puzzles that repeat exactly from a seed, and picks a seed when one is needed. All puzzles
 * of a run come from a single random stream, so their order depends on the seed alone. Their
 * joined cell texts serve as the key for spotting repeats.
 */
#include "generated_puzzles.h"

#include "engine/generation/generator.h"
#include "engine/seeded_random.h"

#include <chrono>
#include <random>
#include <unordered_set>

namespace zb::cli {

void generatePuzzles(std::uint64_t seed, int count, const std::function<void(PuzzleRecord&& record)>& made)
{
    // One random stream for all: puzzle k is the k-th drawn from the seed.
    SeededRandom random(seed);
    std::unordered_set<std::string> seen;
    for (int k = 1; k <= count; ++k) {
        GeneratedPuzzle puzzle = generatePuzzle(random);
        if (!seen.insert(cellsText(puzzle.cells)).second) {
            // Cancels the loop's step, so a repeated puzzle uses up no number and exactly count
            // different ones are handed on.
            --k;
            continue;
        }
        PuzzleRecord record;
        record.name = "Startwert " + std::to_string(seed) + ", Nr. " + std::to_string(k);
        record.cells = std::move(puzzle.cells);
        record.key = std::move(puzzle.key);
        made(std::move(record));
    }
}

std::string cellsText(const CellTexts& cells)
{
    std::string text;
    // The line end keeps cell borders apart: "1", "23" and "12", "3" would otherwise give the same
    // text.
    for (const std::string& cell : cells)
        text += cell + '\n';
    return text;
}

std::uint64_t freshSeed()
{
    // Short enough to type again: below one billion.
    std::random_device device;
    // The clock is mixed in because a random_device may give the same numbers on every run.
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) ^ now) % 1000000000u;
}

} // namespace zb::cli
