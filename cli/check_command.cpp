// zahlenbild-cli check: is every puzzle sound, with exactly one solution equal to its key?
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"
#include "puzzle_choice.h"
#include "terminal/progress.h"
#include "terminal/puzzle_report.h"

#include <cstdio>
#include <string>
#include <unordered_map>

namespace zb::cli {

namespace {

// Remembers each puzzle's fifteen cells, so the same puzzle again is named with the first.
class DuplicateFinder {
public:
    // "Hinweis: Nr. 3 \"B\" ist dieselbe Aufgabe wie Nr. 1 \"A\" (dieselben fünfzehn Felder)",
    // or empty for a puzzle not seen before.
    std::string noteFor(const PuzzleRecord& record)
    {
        ++place_;
        const auto [first, isNew] = seen_.try_emplace(cellsText(record.cells), First{place_, record.name});
        if (isNew)
            return {};
        return "Hinweis: Nr. " + std::to_string(place_) + " \"" + record.name + "\" ist dieselbe Aufgabe wie Nr. "
            + std::to_string(first->second.place) + " \"" + first->second.name + "\" (dieselben fünfzehn Felder)";
    }

private:
    struct First {
        std::size_t place;
        std::string name;
    };
    std::size_t place_ = 0;
    std::unordered_map<std::string, First> seen_;
};

} // namespace

int runCheck(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("check"), QStringLiteral("(DATEI | - | --catalogue all|LISTE)"),
        QStringLiteral("Prüft jede Aufgabe und schreibt eine Zeile: Name, benutzte Buchstaben, ob die "
                       "sechs Gleichungen unter dem Schlüssel stimmen, ob ein Wort mit der Ziffer 0 "
                       "beginnt, die Zahl der Lösungen und bei genau einer die Stufe (leicht, mittel, schwer, knifflig).\n"
                       "Exit-Status 0 nur, wenn jede Aufgabe in Ordnung ist und genau eine Lösung hat, "
                       "die ihrem Schlüssel gleicht; sonst 1."));
    return runCommand(parser, arguments, CommandInput::ArrivingPuzzles, [](const PuzzleChoice& choice) {
        bool allSound = true;
        DuplicateFinder duplicates;
        Progress progress(QStringLiteral("Aufgaben geprüft"), choice.knownCount());
        std::size_t done = 0;
        choice.forEach([&](const PuzzleRecord& record) {
            const PuzzleCheck check = checkPuzzle(record);
            allSound = allSound && check.sound();
            progress.beforeOutput();
            writeOut(checkLine(record.name, check, levelText(record.cells)) + "\n");
            // A note only: a repeated puzzle is no fault of the puzzle.
            if (const std::string note = duplicates.noteFor(record); !note.empty())
                writeOut(note + "\n");
            // A puzzle from a pipe is answered at once, not when the output's buffer is full.
            if (choice.arriving())
                std::fflush(stdout);
            progress.advance(++done);
            return !outputFailed();
        });
        progress.hide();
        if (!finishOutput())
            return ExitFailed;
        if (choice.inputFailed())
            return ExitUsage;
        return allSound ? ExitOk : ExitFailed;
    });
}

} // namespace zb::cli
