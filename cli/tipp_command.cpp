// zahlenbild-cli tipp: the Tipp the game's F2 gives for a board, both stages, with letters for
// the pictures and the digits set written in, as the board shows them with "Ziffern zeigen".
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "puzzle_choice.h"

#include "engine/reasoning/tipp/tipp.h"
#include "engine/search/listing_run.h"
#include "game/penalty_texts.h"
#include "game/tipp_box_text.h"
#include "model/clock_text.h"
#include "model/game_state.h"

namespace zb::cli {

namespace {

// Ten characters, '0' ... '9' or ':', in letter order A ... J.
bool readDigits(const QString& text, std::string& digits)
{
    // The length is checked before the characters, so digits keeps its old content when the text
    // is too short or too long.
    if (text.size() != 10)
        return false;
    digits.clear();
    for (const QChar c : text) {
        // The range is tested by hand because QChar's own digit test also accepts digits of other
        // scripts; what passes here is plain ASCII, so the cast to char below loses nothing. On a
        // refusal digits holds the part read so far and must not be used.
        if (c != QLatin1Char(':') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
        digits += static_cast<char>(c.unicode());
    }
    return true;
}

// Joins the stages into one text, each with its head line and its lines indented by two blanks.
// Stages count from 1: stage 1 takes its lines from first, a later one from second, and advice
// without stages gives an empty text.
std::string tippText(const TippAdvice& advice)
{
    std::string text;
    for (int stage = 1; stage <= advice.stages(); ++stage) {
        text += tippStageHead(advice, stage) + ":\n";
        for (const ExplanationLine& line : stage == 1 ? advice.first : advice.second)
            text += "  " + lineText(line) + "\n";
    }
    return text;
}

// The Tipp works from the puzzle's one true solution, found by the solver: a key line that is
// not that solution is reported, and without exactly one solution there is no Tipp.
bool writeTipp(const PuzzleRecord& record, bool named, const std::string& digits)
{
    if (named)
        writeOut(record.name + ":\n");
    const std::vector<std::string> solutions = solutionKeys(record.cells);
    // A puzzle without a key line counts as right. The size is tested before front(), which must
    // not be called on an empty list.
    const bool keyRight = record.key.empty() || (solutions.size() == 1 && solutions.front() == record.key);
    if (!keyRight)
        writeOut("die Schl\xC3\xBCsselzeile " + record.key + " l\xC3\xB6st die Aufgabe nicht"
                 + (solutions.size() == 1 ? "; der Tipp geht von ihrer einen L\xC3\xB6sung aus\n" : std::string("\n")));
    if (solutions.size() != 1) {
        writeOut("die Aufgabe hat " + (solutions.empty() ? std::string("keine L\xC3\xB6sung")
                                                         : std::to_string(solutions.size()) + " L\xC3\xB6sungen")
                 + "; ohne genau eine gibt es keinen Tipp\n");
        return false;
    }
    // The solver's solution is used here even when the key line differs, so a Tipp can be written
    // and the result still be false, which makes the exit status 1.
    writeOut(tippText(tippFor(record.cells, solutions.front(), digits, true)));
    return keyRight;
}

} // namespace

int runTipp(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("tipp"), QStringLiteral("[--digits ZIFFERN] (DATEI | - | --catalogue LISTE)"),
        QStringLiteral("Schreibt den Tipp, den F2 im Spiel für diese Ziffern gibt: alle Fehler auf einmal, oder die "
                       "nächste Ziffer in zwei Stufen – Stufe 1 sagt, wo man hinschauen soll, Stufe 2 gibt die Schritte "
                       "und die Ziffer. Bilder stehen als Buchstaben A bis J, gesetzte Ziffern als Ziffern. Im Spiel "
                       "kostet jede Stufe %1, eine Wiederholung und eine gelöste Aufgabe nichts.\n"
                       "Der Tipp geht von der einen Lösung der Aufgabe aus, die die Lösungssuche findet; eine "
                       "Schlüsselzeile, die nicht diese Lösung ist, wird gemeldet. Ohne genau eine Lösung gibt es "
                       "keinen Tipp.\n"
                       "Exit-Status 0, wenn jede Aufgabe einen Tipp hat und ihre Schlüsselzeile stimmt; sonst 1.")
            .arg(QString::fromStdString(minutesText(TippStagePenalty))));
    // The default is ten colons, so without the option readDigits succeeds with no digit set.
    parser.addOption(QCommandLineOption(QStringLiteral("digits"),
        QStringLiteral("Die Ziffern des Spielers als zehn Zeichen in der Reihenfolge A bis J: eine Ziffer oder \":\" "
                       "für keine (Vorgabe: \"::::::::::\")."),
        QStringLiteral("ZIFFERN"), QStringLiteral("::::::::::")));
    return runCommand(parser, arguments, CommandInput::Puzzles, [&parser](const PuzzleChoice& choice) {
        std::string digits;
        // The digits are checked once, before the first puzzle is visited, so a bad value ends in
        // the usage status without a Tipp being written.
        if (!readDigits(parser.value(QStringLiteral("digits")), digits)) {
            reportError(QStringLiteral("--digits braucht zehn Zeichen, je eine Ziffer oder \":\" für keine, in der "
                                       "Reihenfolge A bis J"));
            return ExitUsage;
        }
        bool all = true;
        std::size_t k = 0;
        choice.forEachTellingSeveral([&](const PuzzleRecord& record, bool several) {
            // The counter moves only when there are several puzzles. With three of them k is 0, 1,
            // 2, which puts an empty line before the second and the third but none before the
            // first.
            if (several && k++ > 0)
                writeOut(std::string("\n"));
            // writeTipp must stand on the left: with all first, the && would skip every puzzle
            // after the first one that failed.
            all = writeTipp(record, several, digits) && all;
            return !outputFailed();
        });
        // Failed output outranks the puzzles' own result, because a Tipp that could not be written
        // is of no use to the caller.
        if (!finishOutput())
            return ExitFailed;
        return all ? ExitOk : ExitFailed;
    });
}

} // namespace zb::cli
