// zahlenbild-cli check: is every puzzle sound, with exactly one solution equal to its key?
#include "command_parser.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "puzzle_choice.h"
#include "puzzle_report.h"

namespace zb::cli {

int runCheck(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("check"), QStringLiteral("(DATEI | - | --catalogue all|LISTE)"),
        QStringLiteral("Prüft jede Aufgabe und schreibt eine Zeile: Name, benutzte Buchstaben, ob die "
                       "sechs Gleichungen unter dem Schlüssel stimmen, ob ein Wort mit der Ziffer 0 "
                       "beginnt, und die Zahl der Lösungen.\n"
                       "Exit-Status 0 nur, wenn jede Aufgabe in Ordnung ist und genau eine Lösung hat, "
                       "die ihrem Schlüssel gleicht; sonst 1."));
    addPuzzleChoice(parser, false);
    if (const auto done = parser.parse(arguments))
        return *done;
    const PuzzleChoice choice = choosePuzzles(parser, false);
    if (choice.exitStatus)
        return *choice.exitStatus;

    bool allSound = true;
    choice.forEach([&allSound](const PuzzleRecord& record) {
        const PuzzleCheck check = checkPuzzle(record);
        allSound = allSound && check.sound();
        writeOut(checkLine(record.name, check) + "\n");
        return !outputFailed();
    });
    if (!finishOutput())
        return ExitFailed;
    return allSound ? ExitOk : ExitFailed;
}

} // namespace zb::cli
