// New puzzles from the game's generator, reproducible: a seed and a count give the same
// puzzles every time, and each is named after the seed and its place ("Startwert 7, Nr. 2").
#pragma once

#include "model/puzzle_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zb::cli {

inline constexpr int MaxGeneratedCount = 1000;

// No puzzle comes twice: a repeat of one made before is skipped and the next one drawn, so
// the first puzzle of a seed is always the same. Each is handed to `made` as soon as it is
// drawn, in order.
void generatePuzzles(std::uint64_t seed, int count, const std::function<void(PuzzleRecord&& record)>& made);

// The fifteen cells as one text, a line each: two puzzles are the same when these are.
std::string cellsText(const CellTexts& cells);

// A seed for a run without --seed; it is printed with the puzzles, so they can be made again.
std::uint64_t freshSeed();

} // namespace zb::cli
