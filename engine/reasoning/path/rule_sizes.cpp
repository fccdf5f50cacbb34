// Größen: how small and how large a number can be, from the smallest and largest values of the
// other two numbers of its equation, decides its first digit.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

#include <algorithm>

namespace zb {

namespace {

// The word's value with every letter at its lowest (or highest) candidate; the same letter
// takes the same digit at every place, so the figure is one a pupil can write down.
std::int64_t extreme(const ReasoningWord& word, const Candidates& c, bool highest)
{
    std::int64_t value = 0;
    for (int p = word.length - 1; p >= 0; --p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        const int digit = ReasoningWord::isLetter(code)
                              ? (highest ? highestDigit(c[static_cast<std::size_t>(code)]) : lowestDigit(c[static_cast<std::size_t>(code)]))
                              : code - 10;
        value = value * 10 + std::max(digit, 0);
    }
    return value;
}

// The bounds of word `w` from the other two: c = a + b or a · b; a sum's a = c − b, b = c − a.
// figures: the two words' values and the bound, smallest first, then largest; -1: no bound.
std::array<std::int64_t, 6> boundsOf(const ReasoningEquation& eq, int w, const Candidates& c)
{
    std::array<std::int64_t, 6> f{-1, -1, -1, -1, -1, -1};
    const auto lo = [&](int k) { return extreme(eq.words[static_cast<std::size_t>(k)], c, false); };
    const auto hi = [&](int k) { return extreme(eq.words[static_cast<std::size_t>(k)], c, true); };
    if (w == 2) {
        f = {lo(0), lo(1), 0, hi(0), hi(1), 0};
        f[2] = eq.product ? f[0] * f[1] : f[0] + f[1];
        f[5] = eq.product ? f[3] * f[4] : f[3] + f[4];
        return f;
    }
    const int other = w == 0 ? 1 : 0;
    if (eq.product) { // a = c : b, in whole numbers: at least cmin : bmax rounded up, at most cmax : bmin
        if (hi(other) > 0 && (lo(2) + hi(other) - 1) / hi(other) > 1)
            f[0] = lo(2), f[1] = hi(other), f[2] = (lo(2) + hi(other) - 1) / hi(other);
        if (lo(other) > 0)
            f[3] = hi(2), f[4] = lo(other), f[5] = hi(2) / lo(other);
        return f;
    }
    if (lo(2) - hi(other) > 0)
        f[0] = lo(2), f[1] = hi(other), f[2] = lo(2) - hi(other);
    if (hi(2) - lo(other) >= 0)
        f[3] = hi(2), f[4] = lo(other), f[5] = hi(2) - lo(other);
    return f;
}

// BC = CF − BC bounds a word by itself: true, but no help to anybody.
bool sameAsAnother(const ReasoningEquation& eq, int w)
{
    for (int k = 0; k < 3; ++k) {
        const ReasoningWord& a = eq.words[static_cast<std::size_t>(w)];
        const ReasoningWord& b = eq.words[static_cast<std::size_t>(k)];
        if (k != w && a.length == b.length && a.place == b.place)
            return true;
    }
    return false;
}

} // namespace

void findGroessen(const PathView& view, std::vector<Deduction>& out)
{
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        for (int w = 0; w < 3; ++w) {
            const ReasoningWord& word = eq.words[static_cast<std::size_t>(w)];
            const int lead = word.place[static_cast<std::size_t>(word.length - 1)];
            if (!ReasoningWord::isLetter(lead) || digitCount(view.of(lead)) == 1)
                continue;
            if (!eq.product && sameAsAnother(eq, w))
                continue;
            Deduction deduction;
            deduction.rule = PathRule::Groessen;
            deduction.equation = e;
            deduction.word = w;
            // A pupil bounds a number by its written digits, each open letter 0 at the least and
            // 9 at the most; the digits still possible are used only where that is not enough.
            Candidates plain = view.candidates;
            for (std::size_t l = 0; l < 10; ++l)
                if (digitCount(plain[l]) != 1)
                    plain[l] = AllDigits;
            DigitSet left = 0;
            for (const Candidates* by : {static_cast<const Candidates*>(&plain), &view.candidates}) {
                const Candidates& c = *by;
                std::array<std::int64_t, 6> figures = boundsOf(eq, w, c);
                const std::int64_t low = figures[2], high = figures[5];
                DigitSet byLow = 0, byHigh = 0;
                for (int d = 0; d < 10; ++d) {
                    if (!(view.of(lead) & (1u << d)))
                        continue;
                    Candidates with = c;
                    with[static_cast<std::size_t>(lead)] = static_cast<DigitSet>(1u << d);
                    if (low < 0 || extreme(word, with, true) >= low)
                        byLow |= static_cast<DigitSet>(1u << d);
                    if (high < 0 || extreme(word, with, false) <= high)
                        byHigh |= static_cast<DigitSet>(1u << d);
                }
                // Name only the side that decides something.
                if (byLow == view.of(lead))
                    figures[0] = figures[1] = figures[2] = -1;
                if (byHigh == view.of(lead))
                    figures[3] = figures[4] = figures[5] = -1;
                const auto narrowed = static_cast<DigitSet>(byLow & byHigh);
                if (by == &plain || narrowed != left) { // the plain bounds first, the finer ones only when they say more
                    deduction.figures = figures;
                    deduction.bounds = by == &plain ? Candidates{} : c;
                    left = narrowed;
                }
            }
            deduction.reads = eq.letters & ~(1u << lead);
            for (const std::int64_t figure : deduction.figures)
                deduction.size = std::max(deduction.size, figure);
            noteNarrowing(view, deduction, lead, left, out);
        }
    }
}

namespace {

bool allWritten(const ReasoningWord& word, const Candidates& written)
{
    for (int p = 0; p < word.length; ++p)
        if (const int code = word.place[static_cast<std::size_t>(p)];
            ReasoningWord::isLetter(code) && digitCount(written[static_cast<std::size_t>(code)]) != 1)
            return false;
    return true;
}

// A factor bounded in whole numbers: "AB ist höchstens 41, denn DEF ist höchstens 987, BC
// mindestens 24, und schon 42 · 24 = 1008 ist größer".
std::vector<ExplanationPiece> factorSentence(const ReasoningEquation& eq, const Deduction& deduction, const Candidates& written)
{
    const auto& f = deduction.figures;
    const ReasoningWord& factor = eq.words[static_cast<std::size_t>(deduction.word)];
    const ReasoningWord& other = eq.words[deduction.word == 0 ? 1 : 0];
    path::LineBuilder line;
    path::appendWord(line, eq.words[2], written);
    line.text(" = ");
    path::appendWord(line, eq.words[0], written);
    line.text(" " + path::Dot + " ");
    path::appendWord(line, eq.words[1], written);
    const auto side = [&](bool upper) {
        const std::int64_t result = upper ? f[3] : f[0], by = upper ? f[4] : f[1], bound = upper ? f[5] : f[2];
        const bool resultWritten = allWritten(eq.words[2], written);
        if (!resultWritten)
            line.text(upper ? " ist h\xC3\xB6" "chstens " : " ist mindestens ").number(result);
        if (!allWritten(other, written)) {
            line.text(resultWritten ? ", und " : " und ");
            path::appendWord(line, other, written);
            line.text(upper ? " ist mindestens " : " ist h\xC3\xB6" "chstens ").number(by);
        }
        // "969 : 6 = 161 Rest 3": a division with remainder, checked in one line.
        line.text("; ").number(result).text(" : ").number(by).text(" = ").number(result / by);
        if (result % by != 0)
            line.text(" Rest ").number(result % by);
        line.text(", also ist ");
        path::appendWord(line, factor, written);
        line.text(upper ? " h\xC3\xB6" "chstens " : " mindestens ").number(bound);
    };
    if (f[2] >= 0)
        side(false);
    if (f[2] >= 0 && f[5] >= 0) {
        line.text("; ");
        path::appendWord(line, eq.words[2], written);
    }
    if (f[5] >= 0)
        side(true);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

// Where a bound rests on the digits still possible, which of them: "(mit I mindestens 2,
// H und F höchstens 8)", so every figure of the bound can be checked. Only the extremes the
// bound uses are named, and not a leading letter's 1 at the least (no number begins with 0).
void appendLimits(path::LineBuilder& line, const ReasoningEquation& eq, const Deduction& deduction, const Candidates& written)
{
    if (deduction.bounds == Candidates{})
        return;
    const unsigned leading = [&eq] {
        unsigned mask = 0;
        for (const ReasoningWord& w : eq.words)
            if (w.length > 1 && ReasoningWord::isLetter(w.place[static_cast<std::size_t>(w.length - 1)]))
                mask |= 1u << w.place[static_cast<std::size_t>(w.length - 1)];
        return mask;
    }();
    // For each used side, the words read at their least and at their most.
    const int w = deduction.word;
    const int other = w == 0 ? 1 : 0;
    std::vector<std::pair<int, bool>> reads; // word, at its most
    const bool lowSide = deduction.figures[2] >= 0, highSide = deduction.figures[5] >= 0;
    if (w == 2) {
        if (lowSide)
            reads.insert(reads.end(), {{0, false}, {1, false}});
        if (highSide)
            reads.insert(reads.end(), {{0, true}, {1, true}});
    } else {
        if (lowSide)
            reads.insert(reads.end(), {{2, false}, {other, true}});
        if (highSide)
            reads.insert(reads.end(), {{2, true}, {other, false}});
    }
    std::array<std::vector<int>, 10> atLeast, atMost; // letters by digit
    unsigned named = 0, namedHigh = 0;
    for (const auto& [k, most] : reads)
        for (const int l : lettersOf(lettersOfWord(eq.words[static_cast<std::size_t>(k)]))) {
            const DigitSet c = deduction.bounds[static_cast<std::size_t>(l)];
            if (digitCount(written[static_cast<std::size_t>(l)]) == 1 || l == deduction.letter || c == 0)
                continue;
            const int digit = most ? highestDigit(c) : lowestDigit(c);
            if (most ? (digit == 9 || (namedHigh & (1u << l))) : (digit == 0 || (digit == 1 && (leading & (1u << l))) || (named & (1u << l))))
                continue;
            (most ? atMost : atLeast)[static_cast<std::size_t>(digit)].push_back(l);
            (most ? namedHigh : named) |= 1u << l;
        }
    if (named == 0 && namedHigh == 0)
        return;
    line.text(" (mit ");
    bool first = true;
    const auto part = [&](const std::array<std::vector<int>, 10>& byDigit, const char* what) {
        for (int d = 0; d < 10; ++d) {
            const auto& letters = byDigit[static_cast<std::size_t>(d)];
            if (letters.empty())
                continue;
            line.text(first ? "" : ", ");
            for (std::size_t k = 0; k < letters.size(); ++k)
                line.text(k == 0 ? "" : (k + 1 == letters.size() ? " und " : ", ")).letter(letters[k]);
            line.text(what).number(d);
            first = false;
        }
    };
    part(atLeast, " mindestens ");
    part(atMost, " h\xC3\xB6" "chstens ");
    line.text(")");
}

} // namespace

std::vector<ExplanationPiece> groessenSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    if (const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)]; eq.product && deduction.word < 2)
        return factorSentence(eq, deduction, written);
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    const int w = deduction.word;
    const auto& f = deduction.figures;
    const std::string op = w == 2 ? (eq.product ? path::Dot : "+") : explanation::Minus;
    path::LineBuilder line;
    path::appendWord(line, eq.words[static_cast<std::size_t>(w)], written);
    line.text(" = ");
    if (w == 2) {
        path::appendWord(line, eq.words[0], written);
        line.text(" " + op + " ");
        path::appendWord(line, eq.words[1], written);
    } else {
        path::appendWord(line, eq.words[2], written);
        line.text(" " + op + " ");
        path::appendWord(line, eq.words[w == 0 ? 1 : 0], written);
    }
    if (f[2] >= 0)
        line.text(" ist mindestens ").number(f[0]).text(" " + op + " ").number(f[1]).text(" = ").number(f[2]);
    if (f[5] >= 0)
        line.text(f[2] >= 0 ? " und h\xC3\xB6" "chstens " : " ist h\xC3\xB6" "chstens ").number(f[3]).text(" " + op + " ")
            .number(f[4]).text(" = ").number(f[5]);
    appendLimits(line, eq, deduction, written);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
