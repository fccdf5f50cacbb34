// The puzzles a command works on, chosen on its command line: a file, "-" for standard input,
// --catalogue LIST, or (for print) --generate K with an optional --seed.
#pragma once

#include "command_parser.h"
#include "input_text.h"
#include "model/puzzle_file.h"

#include <functional>
#include <optional>
#include <vector>

namespace zb::cli {

// The chosen puzzles: a list (catalogue, generated) or the text of a file, whose records are
// read one at a time as they are used, so a long file never sits in memory as records.
class PuzzleChoice {
public:
    PuzzleChoice() = default;
    explicit PuzzleChoice(int exitStatus) : exitStatus(exitStatus) {}
    explicit PuzzleChoice(std::vector<PuzzleRecord> records) : records_(std::move(records)) {}
    explicit PuzzleChoice(InputText input) : input_(std::move(input)), fromInput_(true) {}

    // Each puzzle in order, named; stops early when `use` returns false.
    void forEach(const std::function<bool(const PuzzleRecord&)>& use) const;
    std::vector<PuzzleRecord> all() const;

    std::optional<int> exitStatus; // set when the command must end now (a mistake was reported)

private:
    std::vector<PuzzleRecord> records_;
    InputText input_;
    bool fromInput_ = false;
};

// As many puzzles as --generate makes at most: a longer --catalogue list is refused.
inline constexpr std::size_t MaxChosenPuzzles = 1000;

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
