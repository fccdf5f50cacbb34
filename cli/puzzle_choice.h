// The puzzles a command works on, chosen on its command line: a file, "-" for standard input,
// --catalogue LIST, or (for print) --generate K with an optional --seed.
#pragma once

#include "command_parser.h"
#include "input_text.h"
#include "model/puzzle_file.h"
#include "puzzle_stream.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace zb::cli {

// The chosen puzzles: a list (catalogue, generated), the text of a file, whose records are
// read one at a time as they are used, so a long file never sits in memory as records, or a
// pipe or terminal, whose records are used as they arrive (once only).
class PuzzleChoice {
public:
    PuzzleChoice() = default;
    explicit PuzzleChoice(int exitStatus) : exitStatus(exitStatus) {}
    explicit PuzzleChoice(std::vector<PuzzleRecord> records) : records_(std::move(records)) {}
    explicit PuzzleChoice(InputText input) : input_(std::move(input)), fromInput_(true) {}
    explicit PuzzleChoice(std::shared_ptr<PuzzleStream> stream) : stream_(std::move(stream)) {}

    // Each puzzle in order, named; stops early when `use` returns false.
    void forEach(const std::function<bool(const PuzzleRecord&)>& use) const;
    // The same, telling each time whether there are several puzzles: the next one is read
    // before a puzzle is handed on, so no more than two are held at any time. Arriving
    // puzzles are handed on at once, each as one of several, since more may follow.
    void forEachTellingSeveral(const std::function<bool(const PuzzleRecord&, bool several)>& use) const;
    std::vector<PuzzleRecord> all() const;
    // Whether there are no more than `most` puzzles; counts no further than one past it.
    bool holdsAtMost(std::size_t most) const;

    std::optional<int> exitStatus; // set when the command must end now (a mistake was reported)
    // How many puzzles there are; 0 for arriving ones, which are not known before they come.
    std::size_t knownCount() const;
    bool arriving() const { return stream_ != nullptr; }
    // Whether arriving input broke off with a fault (reported) after the puzzles before it.
    bool inputFailed() const { return stream_ && !stream_->error().isEmpty(); }

private:
    std::shared_ptr<PuzzleStream> stream_;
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

// The value of a number option (--count, --generate, --seed) in first ... last; nothing, the
// mistake reported and `status` set, when it is none.
std::optional<std::uint64_t> numberOption(const CommandParser& parser, const QString& name, std::uint64_t first,
                                          std::uint64_t last, int& status);
// The --seed given, or a fresh one when there is none.
std::optional<std::uint64_t> chosenSeed(const CommandParser& parser, int& status);

// Adds the file argument and --catalogue (and --generate, --seed, --difficulty when generating
// is offered).
void addPuzzleChoice(CommandParser& parser, bool offerGenerate);

// `most` bounds the puzzles of a file too (the command holds them all at once), with a message.
// `arriving`: a pipe or terminal is read as the puzzles arrive.
PuzzleChoice choosePuzzles(const CommandParser& parser, bool offerGenerate,
                           std::size_t most = std::numeric_limits<std::size_t>::max(), bool arriving = false);

// What a command reads besides its options.
enum class CommandInput {
    Nothing,         // any argument is a mistake
    Puzzles,         // DATEI, - or --catalogue LISTE
    ArrivingPuzzles, // the same, a pipe or terminal read as the puzzles arrive
};

// The start every command but print shares: the puzzle choice offered (for Puzzles), the
// command line read (help, version and mistakes answered there), the puzzles chosen; then
// `work` does the command's own part. Returns the exit status of whichever ended the command.
int runCommand(CommandParser& parser, const QStringList& arguments, CommandInput input,
               const std::function<int(const PuzzleChoice&)>& work);

} // namespace zb::cli
