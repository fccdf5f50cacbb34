// The Tipp's choice of what to say, and the sentences of what is wrong with the player's digits
// themselves (cases 1 to 3 and 6); see tipp.h. The sentences from the solution path are in
// tipp_path.cpp.
#include "engine/reasoning/tipp.h"

#include "engine/reasoning/explanation_pieces.h"
#include "engine/reasoning/tipp_path.h"
#include "model/equations.h"
#include "model/keys.h"
#include "model/puzzle_file.h"

#include <algorithm>
#include <optional>

namespace zb {

namespace {

using namespace explanation;

// Products of two ten-character words leave 64 bits.
__extension__ using Wide = __int128;

// The standard library's `to_string` has no overload for 128-bit integers, so the digits are
// peeled off from the right and put in front: 769 gives 9, then 69, then 769.
std::string wideText(Wide value)
{
    // The sign is written once and the positive value handled by a second call, so the remainders
    // below are never negative.
    if (value < 0)
        return Minus + wideText(-value);
    std::string digits;
    // The loop body runs before the test so that 0 is written as "0" and not as an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

std::optional<Tipp> unusedPictureTipp(const CellTexts& cells, std::string_view guess)
{
    const auto used = lettersInWords(cells);
    for (int l = 0; l < LetterCount; ++l)
        if (!used[static_cast<std::size_t>(l)] && digitOf(guess, l) >= 0)
            return tipp::finished(TippCase::UnusedPicture,
                                  LineBuilder().letter(l).text(" kommt in dieser Aufgabe nicht vor; seine Ziffer muss "
                                                               "auf „A“ bleiben.").pieces);
    return std::nullopt;
}

// `tippFor` calls this after `unusedPictureTipp` found nothing, so each digit compared here
// belongs to a letter the puzzle uses. Pairs are tried in letter order, and only the first is
// told: with A = C and B = D it names A and C.
std::optional<Tipp> sameDigitTipp(std::string_view guess)
{
    for (int first = 0; first < LetterCount; ++first)
        for (int second = first + 1; second < LetterCount; ++second)
            if (const int digit = digitOf(guess, first); digit >= 0 && digit == digitOf(guess, second))
                return tipp::finished(TippCase::SameDigit,
                                      LineBuilder()
                                          .letter(first)
                                          .text(" und ")
                                          .letter(second)
                                          .text(" haben beide die ")
                                          .number(digit)
                                          .text(", aber verschiedene Bilder sind verschiedene Ziffern.")
                                          .pieces);
    return std::nullopt;
}

// The word's digits as the player reads them off the pictures: "04" for B = 0, C = 4.
std::string digitsOf(std::string_view word, std::string_view guess)
{
    std::string digits;
    // Characters that are not letters are copied unchanged. A letter without a digit would turn
    // into a character below '0', so the caller must first make sure that the whole word has
    // digits.
    for (const char c : word)
        digits += letterIndexOf(c) >= 0 ? static_cast<char>('0' + digitOf(guess, letterIndexOf(c))) : c;
    return digits;
}

// What the left side gives, when the equation does not hold: "ergibt 24, nicht 23".
std::optional<std::string> leftSideGives(OperatorCode op, Wide left, Wide right, Wide result)
{
    if (op == OperatorCode::Divide) {
        // The zero test has to come before the remainder is taken, since dividing by zero is
        // undefined.
        if (right == 0)
            return std::string("durch 0 kann man nicht teilen.");
        // A division holds only when it leaves no remainder: 17 : 5 = 3 fails although the
        // quotient is 3, and is told as "ergibt 3 Rest 2, nicht 3."
        if (left % right == 0 && left / right == result)
            return std::nullopt;
        const std::string rest = left % right != 0 ? " Rest " + wideText(left % right) : "";
        return "ergibt " + wideText(left / right) + rest + ", nicht " + wideText(result) + ".";
    }
    // A difference may fall below zero while the player is still guessing, as in 3 − 5 = 2;
    // `wideText` then writes it with its minus sign.
    const Wide value = op == OperatorCode::Add        ? left + right
                       : op == OperatorCode::Subtract ? left - right
                                                      : left * right;
    if (value == result)
        return std::nullopt;
    return "ergibt " + wideText(value) + ", nicht " + wideText(result) + ".";
}

std::string writtenOperator(OperatorCode op)
{
    // Uses the same minus sign that `wideText` puts before negative numbers, so both look alike
    // within one sentence.
    return op == OperatorCode::Subtract ? Minus : std::string(operatorSymbol(op));
}

std::optional<Tipp> wrongEquationTipp(const CellTexts& cells, std::string_view guess)
{
    const Board board = Board::fromRecord(cells);
    for (const Equation& equation : AllEquations) {
        const OperatorCode op = operatorCodeOf(board.cell(equation.op));
        const auto left = wordValue(board.cell(equation.left), guess);
        const auto right = wordValue(board.cell(equation.right), guess);
        const auto result = wordValue(board.cell(equation.result), guess);
        // An equation without an operator, or with a word that has no value yet, is passed over: a
        // missing digit is not a mistake.
        if (op == OperatorCode::None || !left || !right || !result)
            continue;
        const auto gives = leftSideGives(op, *left, *right, *result);
        if (!gives)
            continue;
        const std::string symbol = " " + writtenOperator(op) + " ";
        LineBuilder line;
        line.word(board.cell(equation.left)).text(symbol).word(board.cell(equation.right)).text(" = ");
        line.word(board.cell(equation.result)).text(" stimmt nicht: ");
        // The player's numbers are the subject of "ergibt", as in "32 + 24 ergibt 56, nicht 57."
        // Division by zero brings a complete clause of its own, so there the numbers are left out.
        if (op != OperatorCode::Divide || *right != 0)
            line.text(digitsOf(board.cell(equation.left), guess) + symbol + digitsOf(board.cell(equation.right), guess) + " ");
        return tipp::finished(TippCase::WrongEquation, line.text(*gives).pieces);
    }
    return std::nullopt;
}

// Why no path can be told.
const char* noPathReason(ReasoningOutcome outcome)
{
    // `Unique` is no failure of the search, so it breaks out to the last sentence. `tippFor`
    // passes it when the path's solution differs from the key, or when neither a wrong digit nor a
    // next step could be told.
    switch (outcome) {
    case ReasoningOutcome::None: return "sie hat keine Lösung.";
    case ReasoningOutcome::Several: return "sie hat mehr als eine Lösung.";
    case ReasoningOutcome::TooLong: return "ihr Lösungsweg ist zu lang.";
    case ReasoningOutcome::Unreadable: return "sie ist nicht lesbar.";
    case ReasoningOutcome::Unique: break;
    }
    // A board edited by hand keeps the key of the puzzle it was.
    return "ihre Rechnungen passen nicht zu ihrer Lösung.";
}

Tipp noPathTipp(ReasoningOutcome outcome)
{
    return tipp::finished(TippCase::NoPath, LineBuilder()
                                                .text("Für diese Aufgabe kann der Tipp keinen Schritt zeigen: ")
                                                .text(noPathReason(outcome))
                                                .pieces);
}

} // namespace

namespace tipp {

// The letter list is derived from the pieces, so it cannot disagree with the sentence.
Tipp finished(TippCase kind, std::vector<ExplanationPiece> pieces)
{
    Tipp tipp{kind, std::move(pieces), {}};
    // Text pieces carry the letter -1 and are skipped, and a letter named twice is added once:
    // pieces naming C, A and C end as the list 0, 2 after the sort.
    for (const ExplanationPiece& piece : tipp.pieces)
        if (piece.letter >= 0 && std::find(tipp.letters.begin(), tipp.letters.end(), piece.letter) == tipp.letters.end())
            tipp.letters.push_back(piece.letter);
    std::sort(tipp.letters.begin(), tipp.letters.end());
    return tipp;
}

} // namespace tipp

Tipp tippFor(const CellTexts& cells, std::string_view solutionKey, std::string_view guess)
{
    if (guess == solutionKey)
        return tipp::finished(TippCase::Solved, LineBuilder().text("Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen.").pieces);
    // The order of these checks matters, because the first that finds something ends the call. The
    // equation check therefore sees only digits that differ from one another and belong to letters
    // in use.
    if (auto found = unusedPictureTipp(cells, guess))
        return *found;
    if (auto found = sameDigitTipp(guess))
        return *found;
    if (auto found = wrongEquationTipp(cells, guess))
        return *found;
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return noPathTipp(ReasoningOutcome::Unreadable);
    // The path is worked out from the puzzle alone, without the player's digits. Both calls
    // further down depend on its having a single solution equal to the key.
    const ReasoningResult path = reasonAbout(*puzzle);
    if (path.outcome != ReasoningOutcome::Unique)
        return noPathTipp(path.outcome);
    // The key the game congratulates on must be the path's solution; a Unique outcome with
    // another key is told as such.
    if (path.solutions.front() != solutionKey)
        return noPathTipp(ReasoningOutcome::Unique);
    if (auto found = tipp::wrongDigitTipp(*puzzle, path, solutionKey, guess))
        return *found;
    // Unlike the wrong-digit check, this one is not given `path`, only the puzzle, the key and the
    // guess.
    if (auto found = tipp::nextStepTipp(*puzzle, solutionKey, guess))
        return *found;
    return noPathTipp(ReasoningOutcome::Unique);
}

} // namespace zb

namespace zb {

// Copies the cells in `RecordOrder`, so that index k means the same cell as in a stored record,
// and leaves all the work to the other overload.
Tipp tippFor(const Board& board, std::string_view solutionKey, std::string_view guess)
{
    CellTexts cells;
    for (std::size_t k = 0; k < RecordOrder.size(); ++k)
        cells[k] = board.cell(RecordOrder[k]);
    return tippFor(cells, solutionKey, guess);
}

} // namespace zb
