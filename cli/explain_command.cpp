// zahlenbild-cli explain: the solution path of each puzzle in plain German, one line a step,
// written puzzle by puzzle as the puzzles are read.
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "puzzle_choice.h"
#include "terminal/progress.h"

#include <cstdio>

#include "engine/reasoning/explanation.h"
#include "engine/reasoning/person_path.h"


namespace zb::cli {

namespace {

bool writeExplanation(const PuzzleRecord& record, bool named, ExplanationOptions options)
{
    if (named)
        writeOut(record.name + ":\n");
    // Puzzle files hold only readable words and operators, so the puzzle always reads.
    const auto puzzle = reasoningPuzzleOf(record.cells);
    if (!puzzle) {
        writeOut(std::string("die Aufgabe ist nicht lesbar\n"));
        return false;
    }
    const ReasoningResult result = reasonAbout(*puzzle);
    std::string text;
    const bool trace = options.shortForm || options.allBranches;
    const auto lines = trace ? explainSolution(*puzzle, result, options) : explanationForPeople(*puzzle);
    for (const ExplanationLine& line : lines)
        text += lineText(line) + "\n";
    writeOut(text);
    return result.outcome == ReasoningOutcome::Unique;
}

int explainEach(const PuzzleChoice& choice, ExplanationOptions options);

} // namespace

int runExplain(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("explain"), QStringLiteral("[--short] [--all-branches] (DATEI | - | --catalogue LISTE)"),
        QStringLiteral("Schreibt den Lösungsweg jeder Aufgabe so, wie ein Mensch sie löst: Ziffer für Ziffer die, "
                       "die sich am einfachsten finden lässt, mit genau den Schritten, die sie braucht. Jeder Satz "
                       "nennt seine Rechnung, wie das Spielfeld sie zeigt, nutzt nur Ziffern, die schon gefunden "
                       "sind, und endet mit dem, was er findet. Die letzte Zeile nennt die Lösung (\"Lösung: A=3 "
                       "B=2 C=4\"). Bei mehreren Aufgaben steht vor jedem Weg ihr Name.\n"
                       "Exit-Status 0, wenn jede Aufgabe genau eine Lösung hat; sonst 1.\n\n")
            + QString::fromUtf8(pathLegend().c_str()));
    parser.addOption(QCommandLineOption(QStringLiteral("short"),
        QStringLiteral("Die knappe Spur für Autoren: jeder Schritt des Lösers, der Ziffern streicht, mit Regel, "
                       "Gleichung und was folgt (\"Einerstelle: AB × BC = DEF ⇒ B, C ≠ 0, 1\"), jeder Zweig, die "
                       "Lösung als Schlüssel.")));
    parser.addOption(QCommandLineOption(QStringLiteral("all-branches"),
        QStringLiteral("Die ganze Spur des Lösers in Sätzen, jeden Zweig einer Fallunterscheidung ganz, auch nach "
                       "der Lösung.")));
    return runCommand(parser, arguments, CommandInput::ArrivingPuzzles, [&parser](const PuzzleChoice& choice) {
        const ExplanationOptions options{parser.isSet(QStringLiteral("all-branches")),
                                         parser.isSet(QStringLiteral("short"))};
        return explainEach(choice, options);
    });
}

namespace {

// One puzzle at a time, so a long file never sits in memory as records, and the work stops as
// soon as the output is lost. Names head the paths only when there are several.
int explainEach(const PuzzleChoice& choice, ExplanationOptions options)
{
    bool allUnique = true;
    std::size_t k = 0;
    Progress progress(QStringLiteral("Aufgaben erklärt"), choice.knownCount());
    choice.forEachTellingSeveral([&](const PuzzleRecord& record, bool several) {
        progress.beforeOutput();
        if (several && k > 0)
            writeOut(std::string("\n"));
        allUnique = writeExplanation(record, several, options) && allUnique;
        // A puzzle from a pipe is answered at once, not when the output's buffer is full.
        if (choice.arriving())
            std::fflush(stdout);
        progress.advance(++k);
        return !outputFailed();
    });
    progress.hide();
    if (!finishOutput())
        return ExitFailed;
    if (choice.inputFailed())
        return ExitUsage;
    return allUnique ? ExitOk : ExitFailed;
}

} // namespace

} // namespace zb::cli
