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


namespace zb::cli {

namespace {

// Each rule with a line it writes; the same legend stands in zahlenbild-cli(6).
const char* const Legend =
    "Die Regeln, jede mit einem Beispiel:\n"
    "  Vergeben: Eine Ziffer, die ein Buchstabe hat, hat kein anderer.\n"
    "    Vergeben: E = 6, also A, B, C, D, G ≠ 6.\n"
    "  Nur hier: Sind alle zehn Buchstaben im Spiel, gehört eine Ziffer, die nur noch ein\n"
    "  Buchstabe haben kann, ihm.\n"
    "    Nur hier: Alle zehn Ziffern werden gebraucht, und die 0 passt nur noch zu J, also J = 0.\n"
    "  Einerstelle: Die Einer links und rechts enden auf dieselbe Ziffer.\n"
    "    Einerstelle: C − B endet auf C, also B = 0; C ≠ 0.\n"
    "  Einstellige Rechnung: Eine Rechnung nur mit einstelligen Zahlen, ganz nachgerechnet.\n"
    "    Einstellige Rechnung: A + B = C, also A, B ≠ 0, 9; C ≠ 0, 1, 2.\n"
    "  Längen: Wie groß eine Zahl nach der Zahl ihrer Stellen werden kann.\n"
    "    Längen: AB = E + G ist höchstens 9 + 9 = 18, also A = 1.\n"
    "  Größen: Wie groß eine Zahl mit den Ziffern werden kann, die noch möglich sind.\n"
    "    Größen: AB = DEF : BC ist mindestens 368 : 24, also A = 3.\n"
    "  Paar: Teilen sich zwei Buchstaben zwei Ziffern, hat kein anderer eine davon.\n"
    "    Paar: D und G teilen sich 2 und 3, also B, C, H ≠ 2, 3.\n"
    "  Spalten: Schriftlich gerechnet, Stelle für Stelle mit dem Übertrag, bis alle Stellen\n"
    "  zusammen nachgerechnet sind; bei Malaufgaben die letzten zwei Stellen.\n"
    "    Zehnerstelle: B + D + 1 (Übertrag) endet auf D, also B = 9.\n"
    "    Alle Stellen: ABC + IF = EFB, also A ≠ 7.\n"
    "    Letzte 2 Stellen: AB × AB endet auf AB, also A ∈ {0, 2, 7}; B ≠ 0.\n"
    "  Einsetzen: Zwei oder drei Plus- oder Minusaufgaben zusammen: eine wird in die andere\n"
    "  eingesetzt, bis ein Buchstabe wegfällt.\n"
    "    D + E = 9 in 1 + D = E eingesetzt: 2 · E = 10, also E = 5.\n"
    "  Fallunterscheidung: Hilft keine Regel mehr, wird jede mögliche Ziffer eines Buchstabens\n"
    "  probiert. Eine Ziffer, die nicht geht, steht in einer Zeile mit ihrem Widerspruch; die\n"
    "  Ziffer, die zur Lösung führt, folgt Schritt für Schritt.\n"
    "    Fallunterscheidung: A ist 0, 2 oder 7.\n"
    "      A = 0 geht nicht. Größen: AB = CAB : AB ist mindestens 101 : 6, aber AB ist höchstens 6.\n"
    "      Annahme: A = 2.\n"
    "Eine Division wird als Malaufgabe nachgerechnet: GCC : BC = E heißt BC × E = GCC.\n"
    "Ziffern werden als Ausschluss (A ≠ 0, 1) oder als Rest (A ∈ {2, 3}) genannt, je nachdem,\n"
    "was kürzer ist. Ein Widerspruch nennt, woran es scheitert: H müsste 6 sein, aber 6 hat\n"
    "schon D.";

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
    for (const ExplanationLine& line : explainSolution(*puzzle, result, options))
        text += lineText(line) + "\n";
    writeOut(text);
    return result.outcome == ReasoningOutcome::Unique;
}

int explainEach(const PuzzleChoice& choice, ExplanationOptions options);

} // namespace

int runExplain(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("explain"), QStringLiteral("[--short] [--all-branches] (DATEI | - | --catalogue LISTE)"),
        QStringLiteral("Schreibt den Lösungsweg jeder Aufgabe in Sätzen, eine Zeile je Schritt, mit den "
                       "Zahlen, die ihn begründen. In einer Fallunterscheidung steht der Zweig, der zur "
                       "Lösung führt, ganz da, jeder andere in einer Zeile mit seinem Widerspruch. Die "
                       "letzte Zeile nennt die Lösung (\"Lösung: A=3 B=2 C=4\"). Bei mehreren Aufgaben "
                       "steht vor jedem Weg ihr Name.\n"
                       "Exit-Status 0, wenn jede Aufgabe genau eine Lösung hat; sonst 1.\n\n")
            + QString::fromUtf8(Legend));
    parser.addOption(QCommandLineOption(QStringLiteral("short"),
        QStringLiteral("Die knappe Form für Autoren: Regel, Gleichung und was folgt (\"Einerstelle: "
                       "AB × BC = DEF ⇒ B, C ≠ 0, 1\"), jeder Zweig, die Lösung als Schlüssel.")));
    parser.addOption(QCommandLineOption(QStringLiteral("all-branches"),
        QStringLiteral("Schreibt jeden Zweig einer Fallunterscheidung ganz, auch nach der Lösung.")));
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
