// The Tipp's choice; see tipp.h. A solved board first, then the mistakes, then the next digit.
#include "engine/reasoning/tipp/tipp.h"

#include "engine/reasoning/tipp/tipp_mistakes.h"
#include "engine/reasoning/tipp/tipp_next.h"
#include "model/equations.h"

namespace zb {

namespace {

using explanation::LineBuilder;

// The text becomes a single unindented line of stage 1. The second stage stays empty and no
// equation or letter is marked.
TippAdvice said(TippKind kind, const char* text)
{
    TippAdvice advice;
    advice.kind = kind;
    advice.first.push_back({0, LineBuilder().text(text).pieces});
    return advice;
}

TippAdvice noPath()
{
    return said(TippKind::NoPath, "F\xC3\xBCr diese Aufgabe kann der Tipp keinen Schritt zeigen: ihre Rechnungen passen "
                                  "nicht zu ihrer L\xC3\xB6sung.");
}

// The key the game congratulates on must make every equation hold, or no path leads to it.
bool keySolves(const CellTexts& cells, std::string_view key)
{
    const Board board = Board::fromRecord(cells);
    for (const Equation& equation : AllEquations)
        if (!equationHolds(board, equation, key))
            return false;
    return true;
}

} // namespace

std::vector<ExplanationLine> TippAdvice::linesOf(int stage) const
{
    // Works on a copy, so the advice can be asked for either stage repeatedly. For advice with one
    // stage `second` is empty and both stages give the same lines.
    std::vector<ExplanationLine> lines = first;
    if (stage >= 2)
        lines.insert(lines.end(), second.begin(), second.end());
    return lines;
}

TippAdvice tippFor(const CellTexts& cells, std::string_view solutionKey, std::string_view guess, bool digitsShown)
{
    if (guess == solutionKey)
        return said(TippKind::Solved, "Die Aufgabe ist gel\xC3\xB6st: alle sechs Rechnungen stimmen.");
    const auto puzzle = reasoningPuzzleOf(cells);
    // The key must be checked before the mistakes are sought, because they are found by comparing
    // the guess with it: a key that does not fit the board would make fitting digits look wrong.
    if (!puzzle || !keySolves(cells, solutionKey))
        return noPath();
    const tipp::Notation notation(*puzzle, tipp::digitsOf(guess), digitsShown);
    tipp::Mistakes mistakes = tipp::mistakesOf(notation, solutionKey, guess);
    // While any mistake remains, no next digit is given.
    if (!mistakes.lines.empty()) {
        TippAdvice advice;
        advice.kind = TippKind::Mistakes;
        advice.first = std::move(mistakes.lines);
        advice.equations = mistakes.equations;
        return advice;
    }
    // With no mistakes listed, every digit the player has set agrees with the key, since each
    // wrong one would have produced a line. The next digit can therefore build on all of them.
    if (auto next = tipp::nextDigitAdvice(notation, solutionKey, guess))
        return *next;
    return noPath();
}

} // namespace zb
