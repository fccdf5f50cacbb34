// Spalte: written column arithmetic. Once every place below is known, the carry into a place is
// worked out from them, and the place itself ends on (or, at the top, gives) the result's digit.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

// The number made by the lowest `place` places of the word: place 0 holds the units, so 472 with
// place 2 gives 72. A word with fewer places counts whole. Each digit read has to be known, since
// the negative entry of an open letter would distort the value.
std::int64_t below(const ReasoningWord& word, int place, const std::array<int, 10>& digits)
{
    std::int64_t value = 0;
    for (int p = std::min(place, word.length) - 1; p >= 0; --p)
        value = value * 10 + codeDigit(word.place[static_cast<std::size_t>(p)], digits);
    return value;
}

// A word that does not reach the place counts as 0 there, so a shorter summand needs no case of
// its own.
int digitAt(const ReasoningWord& word, int place, const std::array<int, 10>& digits)
{
    return place < word.length ? codeDigit(word.place[static_cast<std::size_t>(place)], digits) : 0;
}

std::int64_t powerOfTen(int place)
{
    std::int64_t power = 1;
    for (int p = 0; p < place; ++p)
        power *= 10;
    return power;
}

// The top place of the result takes the whole column: nothing is carried beyond it.
bool isTop(const ReasoningEquation& eq, int place)
{
    return place == eq.words[2].length - 1;
}

} // namespace

// Starts at the tens, because the units have no carry coming in. A column is narrowed even while
// digits below it are open, only with a weaker condition; a false sum below ends the work on that
// equation.
void findSpalte(const PathView& view, std::vector<Deduction>& out)
{
    const std::array<int, 10> digits = singleDigits(view.candidates);
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        if (eq.product)
            continue;
        for (int place = 1; place < eq.words[2].length; ++place) {
            const unsigned under = lettersBelow(eq, place);
            bool underKnown = true;
            for (const int l : lettersOf(under))
                underKnown = underKnown && digits[static_cast<std::size_t>(l)] >= 0;
            // The carry from the places below: worked out when they are known, else 0 or 1.
            int carry = -1;
            if (underKnown) {
                // Both lower parts are less than `power`, so their sum is less than twice `power`
                // and the carry is 0 or 1. For 47 + 85 at place 2 the sum is 132: 32 has to match
                // the result's lower places, and 1 is carried.
                const std::int64_t power = powerOfTen(place);
                const std::int64_t sum = below(eq.words[0], place, digits) + below(eq.words[1], place, digits);
                // Leaves the equation rather than just this place: the higher places contain the
                // same lower digits and would miss in the same way.
                if (sum % power != below(eq.words[2], place, digits))
                    break; // the places below do not add up: the units or a lower column say so
                carry = static_cast<int>(sum / power);
            }
            const unsigned column = lettersAtPlace(eq, place);
            unsigned open = 0;
            for (const int l : lettersOf(column))
                if (digits[static_cast<std::size_t>(l)] < 0)
                    open |= 1u << l;
            if (open == 0)
                continue;
            const bool top = isTop(eq, place);
            const auto fits = [&](const std::array<int, 10>& d) {
                // With a known carry the loop runs once; with an open one, digits pass if either 0
                // or 1 makes the column work. Take 5 + A over a result digit 2 with carry 1: A = 6
                // gives 12, which fits in a middle column but not at the top, where the whole 12
                // would have to stand.
                for (int c = carry < 0 ? 0 : carry; c <= (carry < 0 ? 1 : carry); ++c) {
                    const int total = digitAt(eq.words[0], place, d) + digitAt(eq.words[1], place, d) + c;
                    if (top ? total == digitAt(eq.words[2], place, d) : total % 10 == digitAt(eq.words[2], place, d))
                        return true;
                }
                return false;
            };
            const Candidates possible = digitsThatFit(lettersOf(open), view.candidates, digits, fits);
            for (const int l : lettersOf(open)) {
                Deduction deduction;
                deduction.rule = PathRule::Spalte;
                deduction.equation = e;
                deduction.place = place;
                deduction.carry = carry;
                // The letters below count as read only if the carry was worked out from them;
                // trying both carries rests on the column alone.
                deduction.reads = column | (carry >= 0 ? under : 0u);
                deduction.size = underKnown ? below(eq.words[2], place + 1, digits) : 0;
                noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
            }
        }
    }
}

std::vector<ExplanationPiece> spalteSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    const int place = deduction.place;
    // The lower sum is written out from these digits, so with a carry of 0 or 1 the letters below
    // have to be single in `written` too.
    const std::array<int, 10> digits = singleDigits(written);
    path::LineBuilder line;
    path::appendHeading(line, path::placeName(place), eq, written, eq.op == '-');
    line.text(": ");
    if (deduction.carry >= 0) {
        const std::int64_t a = below(eq.words[0], place, digits), b = below(eq.words[1], place, digits);
        line.number(a).text(" + ").number(b).text(" = ").number(a + b);
        line.text(deduction.carry > 0 ? " gibt 1 \xC3\x9C" "bertrag, und " : " gibt keinen \xC3\x9C" "bertrag, und ");
    }
    bool first = true;
    for (int k = 0; k < 2; ++k)
        if (place < eq.words[static_cast<std::size_t>(k)].length) {
            line.text(first ? "" : " + ");
            path::appendCode(line, eq.words[static_cast<std::size_t>(k)].place[static_cast<std::size_t>(place)], written);
            first = false;
        }
    // The carry stands alone as "1" where neither summand reaches this place. A carry of 0 adds no
    // term, as the lead-in has already said that there is none.
    if (deduction.carry > 0)
        line.text(first ? "1" : " + 1");
    else if (deduction.carry < 0)
        line.text(" + \xC3\x9C" "bertrag (0 oder 1)");
    line.text(isTop(eq, place) ? " ergibt " : " endet auf ");
    path::appendCode(line, eq.words[2].place[static_cast<std::size_t>(place)], written);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
