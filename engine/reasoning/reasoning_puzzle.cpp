// Brings the fifteen cells into the two shapes the reasoning rules work on.
#include "engine/reasoning/reasoning_puzzle.h"

#include "model/equations.h"

namespace zb {

namespace {

// Turns the cell texts into six equations of the form a + b = c or a * b = c, and reads numbers
// back from candidates. wordOf codes each word from the units up and adds its letters to the
// equation's mask; reasoningPuzzleOf joins these masks for the whole puzzle. One unreadable word
// or operator rejects the whole puzzle, so a caller never gets a partly filled one. wordValueOf
// reads the same codes from the highest place down.
std::optional<ReasoningWord> wordOf(const std::string& text, unsigned& letters)
{
    if (text.empty() || text.size() > MaxReasoningWordLength)
        return std::nullopt;
    ReasoningWord word;
    word.length = static_cast<int>(text.size());
    for (int p = 0; p < word.length; ++p) {
        const char c = text[text.size() - 1 - static_cast<std::size_t>(p)];
        const int letter = letterIndexOf(c);
        if (letter >= 0) {
            word.place[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(letter);
            letters |= 1u << letter;
        } else if (c >= '0' && c <= '9') {
            word.place[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(10 + (c - '0'));
        } else {
            return std::nullopt;
        }
    }
    return word;
}

} // namespace

std::optional<ReasoningPuzzle> reasoningPuzzleOf(const CellTexts& cells)
{
    ReasoningPuzzle puzzle;
    for (std::size_t e = 0; e < AllEquations.size(); ++e) {
        const Equation& where = AllEquations[e];
        const OperatorCode op = operatorCodeOf(cellOfRecord(cells, where.op));
        // The cell must be exactly one character, since only its first is kept in `op` below.
        if (op == OperatorCode::None || cellOfRecord(cells, where.op).size() != 1)
            return std::nullopt;
        ReasoningEquation& eq = puzzle.equations[e];
        const auto left = wordOf(cellOfRecord(cells, where.left), eq.letters);
        const auto right = wordOf(cellOfRecord(cells, where.right), eq.letters);
        const auto result = wordOf(cellOfRecord(cells, where.result), eq.letters);
        if (!left || !right || !result)
            return std::nullopt;
        // The blanks matter: boardWordsOf splits this text at them to get the three words back.
        eq.shown = cellOfRecord(cells, where.left) + " " + std::string(operatorSymbol(op)) + " " + cellOfRecord(cells, where.right) + " = "
                   + cellOfRecord(cells, where.result);
        eq.op = cellOfRecord(cells, where.op)[0];
        eq.product = op == OperatorCode::Multiply || op == OperatorCode::Divide;
        eq.firstNonZero = op == OperatorCode::Divide;
        // The number being reduced or divided moves to the end: 12 - 5 = 7 is held as 5 + 7 = 12,
        // and 12 : 4 = 3 as 4 * 3 = 12. This puts the divisor in words[0], the word `firstNonZero`
        // speaks of.
        switch (op) {
        case OperatorCode::Subtract: eq.words = {*right, *result, *left}; break;
        case OperatorCode::Divide: eq.words = {*right, *result, *left}; break;
        default: eq.words = {*left, *right, *result}; break;
        }
        for (const ReasoningWord& w : eq.words)
            eq.longest = std::max(eq.longest, w.length);
        puzzle.lettersInUse |= eq.letters;
    }
    return puzzle;
}

std::int64_t wordValueOf(const ReasoningWord& word, const Candidates& candidates)
{
    std::int64_t value = 0;
    for (int p = word.length - 1; p >= 0; --p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        // An empty candidate set would enter the sum as -1, so the value means something only
        // while every letter of the word has a candidate.
        const int digit = ReasoningWord::isLetter(code) ? lowestDigit(candidates[static_cast<std::size_t>(code)])
                                                        : code - 10;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace zb
