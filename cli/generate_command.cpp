// zahlenbild-cli generate: new puzzles as complete records (header, fifteen cells, key).
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"
#include "number_list.h"
#include "puzzle_choice.h"
#include "terminal/progress.h"

namespace zb::cli {

namespace {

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

    Progress progress(QStringLiteral("Aufgaben erzeugt"), static_cast<std::size_t>(count));
    const auto advance = [&progress](std::size_t made) { progress.advance(made); };
    if (parser.isSet(QStringLiteral("difficulty"))) {
        QString error;
        const auto level = parseDifficulty(parser.value(QStringLiteral("difficulty")), error);
        if (!level)
            return parser.usageError(error);
        const LeveledRecords made = generateLeveledPuzzles(*seed, count, *level, advance);
        progress.hide();
        for (const PuzzleRecord& record : made.records)
            writeOut(formatPuzzleRecord(record));
        if (!made.error.isEmpty())
            reportError(made.error);
        return finishOutput() && made.error.isEmpty() ? ExitOk : ExitFailed;
    }

    const std::vector<PuzzleRecord> made = generatePuzzles(*seed, count, advance);
    progress.hide();
    for (const PuzzleRecord& record : made)
        writeOut(formatPuzzleRecord(record));
    return finishOutput() ? ExitOk : ExitFailed;
}

} // namespace

int runGenerate(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("generate"), QStringLiteral("[--seed N] [--count K] [--difficulty STUFE]"),
        QStringLiteral("Erzeugt neue Aufgaben wie das Spiel, jede mit genau einer Lösung, als "
                       "vollständige Einträge im Format des Katalogs. Die Kopfzeile nennt Startwert "
                       "und Nummer; derselbe Startwert gibt dieselben Aufgaben.\n"
                       "Mit --difficulty nur Aufgaben dieser Stufe, auf allen Prozessorkernen gesucht; "
                       "der Startwert gibt dieselben Aufgaben, wie viele Kerne es auch sind."));
    parser.addOption(seedOption());
    parser.addOption(countOption());
    parser.addOption(difficultyOption());
    return runCommand(parser, arguments, CommandInput::Nothing, [&parser](const PuzzleChoice&) {
        return generateChosen(parser);
    });
}

} // namespace zb::cli
