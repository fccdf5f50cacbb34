// zahlenbild-cli explain: the person's path of each puzzle in plain German, one line a
// sentence (or, --short, one line a digit), written puzzle by puzzle as the puzzles are read.
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "puzzle_choice.h"
#include "terminal/progress.h"

#include <cstdio>

#include "engine/reasoning/person_path.h"


namespace zb::cli {

namespace {

bool writeExplanation(const PuzzleRecord& record, bool named, PathForm form)
{
    if (named)
        writeOut(record.name + ":\n");
    const PeopleExplanation told = explanationForPeople(record.cells, form);
    std::string text;
    for (const ExplanationLine& line : told.lines)
        text += lineText(line) + "\n";
    writeOut(text);
    return told.outcome == ReasoningOutcome::Unique;
}

int explainEach(const PuzzleChoice& choice, PathForm form);

} // namespace

int runExplain(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("explain"), QStringLiteral("[--short] [--all-branches] (DATEI | - | --catalogue LISTE)"),
        QStringLiteral("Schreibt den Lösungsweg jeder Aufgabe so, wie ein Mensch sie löst: Ziffer für Ziffer die, "
                       "die sich am einfachsten finden lässt, mit genau den Schritten, die sie braucht. Jeder Satz "
                       "nennt seine Rechnung, wie das Spielfeld sie zeigt, nutzt nur Ziffern, die schon gefunden "
                       "sind, und endet mit dem, was er findet. Die letzte Zeile nennt die Lösung (\"Lösung: A=3 "
                       "B=2 C=4\"). Hat eine Aufgabe nicht genau eine Lösung, sagt das ein Satz (\"keine Lösung\", \"keine "
                       "eindeutige Lösung: A=1 B=2 und A=2 B=4 lösen die Aufgabe\"). Bei mehreren Aufgaben steht "
                       "vor jedem Weg ihr Name.\n"
                       "Exit-Status 0, wenn jede Aufgabe genau eine Lösung hat; sonst 1.\n\n")
            + QString::fromUtf8(pathLegend().c_str()));
    parser.addOption(QCommandLineOption(QStringLiteral("short"),
        QStringLiteral("Eine Zeile je Ziffer: die Ziffer und die Regel, die sie findet (\"E = 6 (Einerstelle)\"), "
                       "zuletzt die Lösung; geht vor --all-branches.")));
    parser.addOption(QCommandLineOption(QStringLiteral("all-branches"),
        QStringLiteral("Wo probiert wird, jeden Zweig: auch den der richtigen Ziffer, mit allem, was die Regeln "
                       "in ihm finden.")));
    return runCommand(parser, arguments, CommandInput::ArrivingPuzzles, [&parser](const PuzzleChoice& choice) {
        const PathForm form = parser.isSet(QStringLiteral("short")) ? PathForm::Short
                              : parser.isSet(QStringLiteral("all-branches")) ? PathForm::AllBranches
                                                                             : PathForm::Sentences;
        return explainEach(choice, form);
    });
}

namespace {

// One puzzle at a time, so a long file never sits in memory as records, and the work stops as
// soon as the output is lost. Names head the paths only when there are several.
int explainEach(const PuzzleChoice& choice, PathForm form)
{
    bool allUnique = true;
    std::size_t k = 0;
    Progress progress(QStringLiteral("Aufgaben erklärt"), choice.knownCount());
    choice.forEachTellingSeveral([&](const PuzzleRecord& record, bool several) {
        progress.beforeOutput();
        if (several && k > 0)
            writeOut(std::string("\n"));
        allUnique = writeExplanation(record, several, form) && allUnique;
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
