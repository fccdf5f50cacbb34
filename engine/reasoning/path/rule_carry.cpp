// Übertrag: a column that adds up with only one of the two carries ("H + Übertrag ergibt H",
// "A + B + Übertrag endet auf A", "9 + 1 + Übertrag endet auf 1") fixes the carry into it,
// whatever the places below are. That carry is what the
// column below gives: without it the column below stays under 10, with it it reaches 10. A
// person says the carry and uses it at once for the column below.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

int digitAt(const ReasoningWord& word, int place, const std::array<int, 10>& digits)
{
    return place < word.length ? codeDigit(word.place[static_cast<std::size_t>(place)], digits) : 0;
}

bool isTop(const ReasoningEquation& eq, int place)
{
    return place == eq.words[2].length - 1;
}

// Does the column at `place` add up with the carry `carry` into it?
bool columnFits(const ReasoningEquation& eq, int place, int carry, const std::array<int, 10>& d)
{
    const int total = digitAt(eq.words[0], place, d) + digitAt(eq.words[1], place, d) + carry;
    return isTop(eq, place) ? total == digitAt(eq.words[2], place, d) : total % 10 == digitAt(eq.words[2], place, d);
}

// Does some assignment of the column's open letters add up with the carry `carry` into it?
bool carryPossible(const PathView& view, const ReasoningEquation& eq, int place, int carry, const std::array<int, 10>& digits)
{
    const std::vector<int> open = openLetters(lettersAtPlace(eq, place), digits);
    if (open.empty())
        return columnFits(eq, place, carry, digits);
    const Candidates possible = digitsThatFit(open, view.candidates, digits,
                                              [&](const std::array<int, 10>& d) { return columnFits(eq, place, carry, d); });
    return possible[static_cast<std::size_t>(open.front())] != 0;
}

// The terms of the column at `place`: "A + C".
bool appendTerms(path::LineBuilder& line, const ReasoningEquation& eq, int place, const Candidates& written)
{
    bool first = true;
    for (int k = 0; k < 2; ++k)
        if (place < eq.words[static_cast<std::size_t>(k)].length) {
            line.text(first ? "" : " + ");
            path::appendCode(line, eq.words[static_cast<std::size_t>(k)].place[static_cast<std::size_t>(place)], written);
            first = false;
        }
    return first;
}

} // namespace

bool uebertragFits(const ReasoningEquation& eq, int place, int carryOut, const std::array<int, 10>& d)
{
    for (int c = 0; c <= (place == 0 ? 0 : 1); ++c) {
        const int total = digitAt(eq.words[0], place, d) + digitAt(eq.words[1], place, d) + c;
        if (total % 10 == digitAt(eq.words[2], place, d) && total / 10 == carryOut)
            return true;
    }
    return false;
}

void findUebertrag(const PathView& view, std::vector<Deduction>& out)
{
    const std::array<int, 10> digits = singleDigits(view.candidates);
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        if (eq.product)
            continue;
        for (int place = 1; place < eq.words[2].length; ++place) {
            const int below = place - 1;
            const std::vector<int> open = openLetters(lettersAtPlace(eq, below), digits);
            if (open.empty())
                continue;
            const bool none = carryPossible(view, eq, place, 0, digits), one = carryPossible(view, eq, place, 1, digits);
            if (none == one)
                continue; // both carries fit (or none: the column itself says so)
            const int carry = one ? 1 : 0;
            const Candidates possible = digitsThatFit(open, view.candidates, digits, [&](const std::array<int, 10>& d) {
                return uebertragFits(eq, below, carry, d);
            });
            for (const int l : open) {
                Deduction deduction;
                deduction.rule = PathRule::Uebertrag;
                deduction.equation = e;
                deduction.place = below;
                deduction.carry = carry;
                deduction.reads = lettersAtPlace(eq, place) | lettersAtPlace(eq, below);
                noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
            }
        }
    }
}

std::vector<ExplanationPiece> uebertragSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    const int below = deduction.place, place = below + 1;
    path::LineBuilder line;
    path::appendHeading(line, path::placeName(place), eq, written, eq.op == '-');
    line.text(": ");
    line.text(appendTerms(line, eq, place, written) ? "\xC3\x9C" "bertrag" : " + \xC3\x9C" "bertrag");
    line.text(isTop(eq, place) ? " ergibt " : " endet auf ");
    path::appendCode(line, eq.words[2].place[static_cast<std::size_t>(place)], written);
    line.text(", also ist der \xC3\x9C" "bertrag in die " + path::placeName(place) + " " + std::to_string(deduction.carry) + "; ");
    line.text(path::placeName(below) + ": ");
    const bool empty = appendTerms(line, eq, below, written);
    if (below > 0)
        line.text(empty ? "\xC3\x9C" "bertrag (0 oder 1)" : " + \xC3\x9C" "bertrag (0 oder 1)");
    line.text(deduction.carry == 0 ? " bleibt unter 10 und endet auf " : " ergibt mindestens 10 und endet auf ");
    path::appendCode(line, eq.words[2].place[static_cast<std::size_t>(below)], written);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
