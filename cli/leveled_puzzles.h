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
#include <vector>

namespace zb::cli {

QCommandLineOption difficultyOption();

// The level named by the option's value; nothing (and the message) when it names none.
std::optional<Level> parseDifficulty(const QString& value, QString& error);

struct LeveledRecords {
    std::vector<PuzzleRecord> records;
    QString error; // set when fewer puzzles of the level were found than asked for
};

// `found`, when given, hears now and then how many puzzles of the level are found so far.
LeveledRecords generateLeveledPuzzles(std::uint64_t seed, int count, Level level,
                                      const std::function<void(std::size_t found)>& found = {});

// "Stufe leicht (10)"; empty when the puzzle is not rated (no or several solutions).
std::string levelText(const CellTexts& cells);

} // namespace zb::cli
