// Einstellig: an equation of one-digit numbers is checked through; what fits is written out
// ("D + D = F geht nur als 2 + 2 = 4, 3 + 3 = 6 oder 4 + 4 = 8").
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

// More ways than this are not written out: a person lists a few.
constexpr int MostWaysListed = 4;

// The helpers below read place[0] of each word and nothing else, so findEinstellig has to pass
// this test before it calls them.
bool oneDigitOnly(const ReasoningEquation& eq)
{
    return eq.words[0].length == 1 && eq.words[1].length == 1 && eq.words[2].length == 1;
}

// Equations are kept as a + b = c or a · b = c even when the board shows − or :, so two forms
// cover all four signs.
bool holds(const ReasoningEquation& eq, const std::array<int, 10>& d)
{
    const int a = codeDigit(eq.words[0].place[0], d), b = codeDigit(eq.words[1].place[0], d), c = codeDigit(eq.words[2].place[0], d);
    // Without this, a = 0 would let 0 · b = 0 hold for every b.
    if (eq.firstNonZero && a == 0)
        return false;
    return eq.product ? a * b == c : a + b == c;
}

// Every way the equation holds with the candidates, as the three digits a, b, c.
std::vector<std::array<int, 3>> waysOf(const ReasoningEquation& eq, const Candidates& candidates)
{
    std::vector<std::array<int, 3>> ways;
    const std::vector<int> letters = lettersOf(eq.letters);
    // The equation's letters are all reset to -1, settled ones too, so that the search assigns
    // each of them from its candidates.
    std::array<int, 10> digits = singleDigits(candidates);
    for (const int l : letters)
        digits[static_cast<std::size_t>(l)] = -1;
    // The search is used for its visits alone: the callback collects the ways itself, answers
    // false each time, and the returned candidates are dropped.
    digitsThatFit(letters, candidates, digits, [&](const std::array<int, 10>& d) {
        if (holds(eq, d))
            ways.push_back({codeDigit(eq.words[0].place[0], d), codeDigit(eq.words[1].place[0], d), codeDigit(eq.words[2].place[0], d)});
        return false;
    });
    return ways;
}

bool twoWordsKnown(const ReasoningEquation& eq, const Candidates& c)
{
    // Words are counted, not letters: in D + D = F a settled D already makes two known words, and
    // F is left to Ausrechnen.
    int known = 0;
    for (const ReasoningWord& word : eq.words) {
        const int code = word.place[0];
        known += (!ReasoningWord::isLetter(code) || digitCount(c[static_cast<std::size_t>(code)]) == 1) ? 1 : 0;
    }
    return known >= 2;
}

} // namespace

void findEinstellig(const PathView& view, std::vector<Deduction>& out)
{
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        if (!oneDigitOnly(eq))
            continue;
        unsigned open = 0;
        for (const int l : lettersOf(eq.letters))
            if (digitCount(view.of(l)) != 1)
                open |= 1u << l;
        if (open == 0 || twoWordsKnown(eq, view.candidates)) // Ausrechnen says it at once
            continue;
        const auto ways = waysOf(eq, view.candidates);
        // Four ways, such as 1 + 1 = 2 up to 4 + 4 = 8, are still accepted; a fifth drops the
        // equation. No way at all goes on: `possible` stays empty, and noteNarrowing turns that
        // into a contradiction.
        if (static_cast<int>(ways.size()) > MostWaysListed)
            continue;
        // Each letter collects its digits over all the ways. From 1 + 1 = 2 and 3 + 3 = 6, D + D =
        // F gives D {1, 3} and F {2, 6}. Printed digits are passed over.
        Candidates possible{};
        for (const auto& way : ways)
            for (int k = 0; k < 3; ++k)
                if (const int code = eq.words[static_cast<std::size_t>(k)].place[0]; ReasoningWord::isLetter(code))
                    possible[static_cast<std::size_t>(code)] |= static_cast<DigitSet>(1u << way[static_cast<std::size_t>(k)]);
        for (const int l : lettersOf(open)) {
            Deduction deduction;
            deduction.rule = PathRule::Einstellig;
            deduction.equation = e;
            deduction.reads = eq.letters;
            // No number in such an equation is larger than 9.
            deduction.size = 9;
            noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
        }
    }
}

std::vector<ExplanationPiece> einstelligSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    // The ways as the board writes them: − and : put the result first.
    const bool inverse = eq.op == '-' || eq.op == ':';
    path::LineBuilder line;
    path::appendBoardEquation(line, eq, written);
    line.text(" geht nur als ");
    Candidates before = deduction.after;
    for (int l = 0; l < 10; ++l)
        if (deduction.reads & (1u << l))
            before[static_cast<std::size_t>(l)] = deduction.after[static_cast<std::size_t>(l)] | written[static_cast<std::size_t>(l)];
    // Narrowing one letter to the digits its ways use removes none of those ways, so this finds
    // the same list the finder counted, within the same limit.
    const auto ways = waysOf(eq, deduction.after);
    for (std::size_t k = 0; k < ways.size(); ++k) {
        const auto& w = ways[k];
        if (k > 0)
            line.text(k + 1 == ways.size() ? " oder " : ", ");
        // A way is stored as a, b, c with c the result of the plus or times form. For a division
        // {2, 3, 6} is written 6 : 2 = 3.
        if (inverse)
            line.number(w[2]).text(" " + path::operatorText(eq) + " ").number(w[0]).text(" = ").number(w[1]);
        else
            line.number(w[0]).text(" " + path::operatorText(eq) + " ").number(w[1]).text(" = ").number(w[2]);
    }
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
