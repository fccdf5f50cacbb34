// zahlenbild-cli explain: the solution path of each puzzle in German, one line a step.
#include "command_parser.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "puzzle_choice.h"

#include "engine/reasoning/reasoning_text.h"

namespace zb::cli {

int runExplain(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("explain"), QStringLiteral("(DATEI | - | --catalogue N)"),
        QStringLiteral("Schreibt den Lösungsweg jeder Aufgabe, eine Zeile je Schritt: die Regel, die "
                       "Gleichung in Buchstaben und was folgt (\"C = 1\", \"E ≠ 0, 5\"). "
                       "Fallunterscheidungen sind eingerückt; die letzte Zeile nennt die Lösung als "
                       "Schlüssel. Bei mehreren Aufgaben steht vor jedem Weg ihr Name.\n"
                       "Exit-Status 0, wenn jede Aufgabe genau eine Lösung hat; sonst 1."));
    addPuzzleChoice(parser, false);
    const PuzzleChoice choice = parseAndChoosePuzzles(parser, arguments, false);
    if (choice.exitStatus)
        return *choice.exitStatus;

    // Names head the paths only when there are several, so the puzzles are counted first.
    const std::vector<PuzzleRecord> records = choice.all();
    bool allUnique = true;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const PuzzleRecord& record = records[k];
        if (records.size() > 1)
            writeOut((k > 0 ? "\n" : "") + record.name + ":\n");
        // Puzzle files hold only readable words and operators, so the puzzle always reads.
        const auto puzzle = reasoningPuzzleOf(record.cells);
        if (!puzzle) {
            allUnique = false;
            writeOut(std::string("die Aufgabe ist nicht lesbar\n"));
            continue;
        }
        const ReasoningResult result = reasonAbout(*puzzle);
        allUnique = allUnique && result.outcome == ReasoningOutcome::Unique;
        for (const std::string& line : explanationLines(*puzzle, result))
            writeOut(line + "\n");
    }
    if (!finishOutput())
        return ExitFailed;
    return allUnique ? ExitOk : ExitFailed;
}

} // namespace zb::cli
