// zahlenbild-cli explain: the solution path of each puzzle in German, one line a step.
#include "command_parser.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "puzzle_choice.h"

#include "engine/reasoning/reasoning_text.h"

namespace zb::cli {

namespace {
int explainEach(const PuzzleChoice& choice);
} // namespace

int runExplain(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("explain"), QStringLiteral("(DATEI | - | --catalogue N)"),
        QStringLiteral("Schreibt den Lösungsweg jeder Aufgabe, eine Zeile je Schritt: die Regel, die "
                       "Gleichung in Buchstaben und was folgt (\"C = 1\", \"E ≠ 0, 5\"). "
                       "Fallunterscheidungen sind eingerückt; die letzte Zeile nennt die Lösung als "
                       "Schlüssel. Bei mehreren Aufgaben steht vor jedem Weg ihr Name.\n"
                       "Exit-Status 0, wenn jede Aufgabe genau eine Lösung hat; sonst 1."));
    return runCommand(parser, arguments, CommandInput::Puzzles, explainEach);
}

namespace {

// One puzzle at a time, so a long file never sits in memory as records, and the work stops as
// soon as the output is lost.
int explainEach(const PuzzleChoice& choice)
{
    // Names head the paths only when there are several.
    bool allUnique = true;
    std::size_t k = 0;
    choice.forEachTellingSeveral([&](const PuzzleRecord& record, bool several) {
        if (several)
            writeOut((k++ > 0 ? "\n" : "") + record.name + ":\n");
        // Puzzle files hold only readable words and operators, so the puzzle always reads.
        const auto puzzle = reasoningPuzzleOf(record.cells);
        if (!puzzle) {
            allUnique = false;
            writeOut(std::string("die Aufgabe ist nicht lesbar\n"));
            return !outputFailed();
        }
        const ReasoningResult result = reasonAbout(*puzzle);
        allUnique = allUnique && result.outcome == ReasoningOutcome::Unique;
        for (const std::string& line : explanationLines(*puzzle, result))
            writeOut(line + "\n");
        return !outputFailed();
    });
    if (!finishOutput())
        return ExitFailed;
    return allUnique ? ExitOk : ExitFailed;
}

} // namespace

} // namespace zb::cli
