// zahlenbild-cli solve: every solution of each puzzle, as equations or as the game's listing.
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "listing_host.h"
#include "puzzle_choice.h"
#include "terminal/puzzle_report.h"

#include "engine/search/listing_run.h"
#include "model/keys.h"

namespace zb::cli {

namespace {

// "A=3 B=2 C=4": the letters in use with their digits.
std::string assignmentText(const std::string& key)
{
    std::string text;
    for (int i = 0; i < LetterCount; ++i)
        if (const int digit = digitOf(key, i); digit >= 0)
            text += (text.empty() ? "" : " ") + std::string(1, letterOf(i)) + "=" + std::to_string(digit);
    return text.empty() ? "(keine Buchstaben)" : text;
}

// Each solution is written as soon as it is made, so the text never piles up.
void writeSolutions(const PuzzleRecord& record)
{
    const SolutionList solutions(record.cells);
    writeOut(record.name + ": " + solutionCount(solutions.size()) + "\n");
    for (std::size_t k = 0; k < solutions.size() && !outputFailed(); ++k) {
        const std::string key = solutions.key(k);
        std::string text = "  Lösung " + std::to_string(k + 1) + ": " + assignmentText(key) + "\n";
        for (const std::string& equation : equationsWithDigits(record.cells, key))
            text += "    " + equation + "\n";
        writeOut(text);
    }
}

// Exactly what the game's hidden listing holds after a complete run, then the key after it.
void writeListing(const PuzzleRecord& record)
{
    ListingHost host(record.cells, record.key.empty() ? std::string(KeyLength, NoDigitChar) : record.key);
    ListAllSolutions(host);
    writeOut("key=" + host.solutionKey() + "\n");
}

} // namespace

int runSolve(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("solve"), QStringLiteral("[--listing] (DATEI | - | --catalogue LISTE)"),
        QStringLiteral("Findet alle Lösungen jeder Aufgabe und schreibt jede als ihre sechs Gleichungen "
                       "mit Ziffern."));
    parser.addOption(QCommandLineOption(QStringLiteral("listing"),
        QStringLiteral("Schreibt genau die versteckte Liste des Spiels nach einem vollständigen Lauf "
                       "(Kopfzeile, eine Zeile je Lösung, \"keine weiteren Lösungen\") und danach "
                       "key=SCHLÜSSEL.")));
    return runCommand(parser, arguments, CommandInput::Puzzles, [&parser](const PuzzleChoice& choice) {
        const bool listing = parser.isSet(QStringLiteral("listing"));
        bool first = true;
        choice.forEach([&](const PuzzleRecord& record) {
            if (!first)
                writeOut(std::string("\n"));
            first = false;
            if (listing)
                writeListing(record);
            else
                writeSolutions(record);
            return !outputFailed();
        });
        return finishOutput() ? ExitOk : ExitFailed;
    });
}

} // namespace zb::cli
