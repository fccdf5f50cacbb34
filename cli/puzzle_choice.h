// The puzzles a command works on, chosen on its command line: a file, "-" for standard input,
// --catalogue LIST, or (for print) --generate K with an optional --seed.
#pragma once

#include "command_parser.h"
#include "model/puzzle_file.h"

#include <optional>
#include <vector>

namespace zb::cli {

struct PuzzleChoice {
    std::vector<PuzzleRecord> records;
    std::optional<int> exitStatus; // set when the command must end now (a mistake was reported)
};

// The options a command offers for choosing its puzzles.
QCommandLineOption catalogueOption();
QCommandLineOption generateOption();
QCommandLineOption seedOption();
QCommandLineOption countOption();

// Adds the file argument and --catalogue (and --generate, --seed, --difficulty when generating
// is offered).
void addPuzzleChoice(CommandParser& parser, bool offerGenerate);

PuzzleChoice choosePuzzles(const CommandParser& parser, bool offerGenerate);

// Reads the command line, then chooses the puzzles; the exit status is set when the command
// ends here (help shown, or a mistake reported).
PuzzleChoice parseAndChoosePuzzles(CommandParser& parser, const QStringList& arguments, bool offerGenerate);

} // namespace zb::cli
