// New puzzles from the game's generator, reproducible: a seed and a count give the same
// puzzles every time, and each is named after the seed and its place ("Startwert 7, Nr. 2").
#pragma once

#include "model/puzzle_file.h"

#include <cstdint>
#include <vector>

namespace zb::cli {

inline constexpr int MaxGeneratedCount = 1000;

std::vector<PuzzleRecord> generatePuzzles(std::uint64_t seed, int count);

// A seed for a run without --seed; it is printed with the puzzles, so they can be made again.
std::uint64_t freshSeed();

} // namespace zb::cli
