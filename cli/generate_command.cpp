// zahlenbild-cli generate: new puzzles as complete records (header, fifteen cells, key).
#include "command_parser.h"
#include "commands.h"
#include "exit_status.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"
#include "number_list.h"
#include "puzzle_choice.h"
#include "terminal/console.h"
#include "terminal/progress.h"

namespace zb::cli {

namespace {

// Reads the options one after the other and returns at the first mistake, before any puzzle is
// written; then makes the puzzles and turns the outcome into the exit status.
int generateChosen(const CommandParser& parser)
{
    int status = ExitUsage;
    int count = 1;
    if (parser.isSet(QStringLiteral("count"))) {
        const auto given = numberOption(parser, QStringLiteral("count"), 1, MaxGeneratedCount, status);
        if (!given)
            return status;
        count = static_cast<int>(*given);
    }
    const auto seed = chosenSeed(parser, status);
    if (!seed)
        return status;
    // The default when --jobs is not given; it matters only for the search by difficulty, as
    // generatePuzzles takes no thread count.
    unsigned threads = usableCores();
    if (parser.isSet(QStringLiteral("jobs"))) {
        const auto jobs = numberOption(parser, QStringLiteral("jobs"), 1, MaxJobs, status);
        if (!jobs)
            return status;
        // Refused rather than ignored, since without --difficulty the number would have no effect.
        // The value itself is checked first, so a bad number is the mistake reported.
        if (!parser.isSet(QStringLiteral("difficulty")))
            return parser.usageError(QStringLiteral("--jobs gilt nur zusammen mit --difficulty"));
        threads = static_cast<unsigned>(*jobs);
    }

    // Each puzzle is written the moment it is known, in order, so a stop keeps every one
    // made before it, and a reader sees them come.
    Progress progress(QStringLiteral("Aufgaben erzeugt"), static_cast<std::size_t>(count));
    std::size_t made = 0;
    // Both generators hand their puzzles to this one function. The flush comes before the count
    // goes up, so progress never counts a record still waiting in the buffer.
    const auto write = [&](PuzzleRecord&& record) {
        progress.beforeOutput();
        writeOut(formatPuzzleRecord(record));
        flushOut();
        progress.advance(++made);
    };
    // Stays empty when all puzzles were made; otherwise it holds the message saying the search by
    // difficulty fell short. generatePuzzles has no such outcome, as it goes on until the count is
    // reached.
    QString shortOf;
    if (parser.isSet(QStringLiteral("difficulty"))) {
        QString error;
        const auto level = parseDifficulty(parser.value(QStringLiteral("difficulty")), error);
        if (!level)
            return parser.usageError(error);
        shortOf = generateLeveledPuzzles(*seed, count, *level, threads, write);
    } else {
        generatePuzzles(*seed, count, write);
    }
    progress.hide();
    if (!shortOf.isEmpty())
        reportError(shortOf);
    // finishOutput stands first so that it runs even when puzzles are lacking; a lost output is
    // then reported as well. Records already written stay written, though the status is
    // ExitFailed.
    return finishOutput() && shortOf.isEmpty() ? ExitOk : ExitFailed;
}

} // namespace

int runGenerate(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("generate"), QStringLiteral("[--seed N] [--count K] [--difficulty STUFE [--jobs N]]"),
        QStringLiteral("Erzeugt neue Aufgaben wie das Spiel, jede mit genau einer Lösung, als "
                       "vollständige Einträge im Format des Katalogs, jede geschrieben, sobald sie gefunden ist. "
                       "Die Kopfzeile nennt Startwert und Nummer; derselbe Startwert gibt dieselben Aufgaben.\n"
                       "Mit --difficulty nur Aufgaben dieser Stufe, auf allen Prozessorkernen gesucht, auf denen das "
                       "Programm laufen darf (oder --jobs N); der Startwert gibt dieselben Aufgaben, wie viele Kerne "
                       "es auch sind."));
    parser.addOption(seedOption());
    parser.addOption(countOption());
    parser.addOption(difficultyOption());
    parser.addOption(jobsOption());
    // The command reads no puzzles, so the choice handed in goes unused. The parser is captured by
    // reference and outlives the call.
    return runCommand(parser, arguments, CommandInput::Nothing, [&parser](const PuzzleChoice&) {
        return generateChosen(parser);
    });
}

} // namespace zb::cli
