// Letzte zwei Stellen: a product's last two places, worked out in the head; the units with
// the tens of the factors give the result's last two digits.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

// Narrows letters by working out a product modulo 100, which needs just the units and tens of each
// number. The finder tries digits for the open letters of those places through digitsThatFit, with
// lastTwo supplying the values to compare, and passes each open letter to noteNarrowing, which
// decides whether the result is kept. The sentence function starts from the stored equation index
// and letter and writes the same endings, appendLastTwo walking the places in the order lastTwo
// does.
constexpr int MostOpenLetters = 4;

// Place 0 is the units, so the loop runs from the tens down: 134 gives 3, then 34. A one-digit
// word gives its units alone.
std::int64_t lastTwo(const ReasoningWord& word, const std::array<int, 10>& digits)
{
    std::int64_t value = 0;
    for (int p = std::min(word.length, 2) - 1; p >= 0; --p)
        value = value * 10 + codeDigit(word.place[static_cast<std::size_t>(p)], digits);
    return value;
}

void appendLastTwo(path::LineBuilder& line, const ReasoningWord& word, const Candidates& written)
{
    for (int p = std::min(word.length, 2) - 1; p >= 0; --p)
        path::appendCode(line, word.place[static_cast<std::size_t>(p)], written);
}

} // namespace

void findLetzteZweiStellen(const PathView& view, std::vector<Deduction>& out)
{
    // A negative entry marks a letter that is still open.
    const std::array<int, 10> digits = singleDigits(view.candidates);
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        if (!eq.product || eq.words[2].length < 2)
            continue;
        const unsigned places = lettersAtPlace(eq, 0) | lettersAtPlace(eq, 1);
        unsigned open = 0;
        for (const int l : lettersOf(places))
            if (digits[static_cast<std::size_t>(l)] < 0)
                open |= 1u << l;
        // Four open letters at most: more is no longer a thing done in the head.
        if (open == 0 || digitCount(static_cast<DigitSet>(open)) > MostOpenLetters)
            continue;
        // Hundreds and above cannot reach the last two places: 75 · 75 = 5625 leaves 25, so AB ·
        // AB ending in AB holds for A = 7, B = 5.
        const auto fits = [&eq](const std::array<int, 10>& d) {
            return lastTwo(eq.words[0], d) * lastTwo(eq.words[1], d) % 100 == lastTwo(eq.words[2], d);
        };
        // The open letters are tried together once, then noted one by one, so one equation can
        // yield several deductions.
        const Candidates possible = digitsThatFit(lettersOf(open), view.candidates, digits, fits);
        for (const int l : lettersOf(open)) {
            Deduction deduction;
            deduction.rule = PathRule::LetzteZweiStellen;
            deduction.equation = e;
            deduction.place = 1;
            // This still includes the letter being narrowed; noteNarrowing takes it out.
            deduction.reads = places;
            // 99 is the largest value lastTwo can return.
            deduction.size = 99;
            noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
        }
    }
}

std::vector<ExplanationPiece> letzteZweiStellenSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    path::LineBuilder line;
    path::appendHeading(line, "Letzte zwei Stellen", eq, written, eq.op == ':');
    line.text(": ");
    appendLastTwo(line, eq.words[0], written);
    line.text(" " + path::Dot + " ");
    appendLastTwo(line, eq.words[1], written);
    line.text(" endet auf ");
    appendLastTwo(line, eq.words[2], written);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
