// Level on the command line: the --difficulty option, new puzzles of one level (named
// "Startwert 7, schwer, Nr. 2"), and the level a puzzle is shown with.
#pragma once

#include "engine/generation/leveled_generation.h"
#include "engine/reasoning/difficulty.h"
#include "model/puzzle_file.h"

#include <QCommandLineOption>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace zb::cli {

QCommandLineOption difficultyOption();

// The level named by the option's value; nothing (and the message) when it names none.
std::optional<Level> parseDifficulty(const QString& value, QString& error);

// The cores this process may run on (its affinity mask, as taskset or a container sets it),
// at least 1: as many threads search for puzzles of a level unless --jobs says otherwise.
unsigned usableCores();

QCommandLineOption jobsOption();
inline constexpr int MaxJobs = 256;

// The first `count` distinct puzzles of the level, each handed to `found` as soon as it is
// known, in order (the same puzzles for any number of threads). Returns the message when
// fewer were found than asked for, empty otherwise.
QString generateLeveledPuzzles(std::uint64_t seed, int count, Level level, unsigned threads,
                               const std::function<void(PuzzleRecord&& record)>& found);

// "Stufe leicht (10)"; empty when the puzzle is not rated (no or several solutions).
std::string levelText(const CellTexts& cells);

} // namespace zb::cli
