// Längen and Größen as sentences: a word of an equation lies between what the other two words
// allow ("CD = A + B ist höchstens 9 + 9 = 18"), and the digits that would put it outside go.
// The figures are taken from the candidates before the last step told, which for a run of
// steps on one equation are the tightest and still justify every digit the run takes away.
#include "engine/reasoning/trace/step_sentence.h"

#include "engine/reasoning/trace/reasoning_equation_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zb::explanation {

namespace {

constexpr std::int64_t NoUpperBound = std::numeric_limits<std::int64_t>::max() / 4;

struct Range {
    std::int64_t lo = 0;
    std::int64_t hi = NoUpperBound;
};

// What the rule assumes of the letters: every digit (Längen) or the candidates (Größen).
struct Assumption {
    const Candidates& candidates;
    bool lengthsOnly;
    int letter = -1; // this letter takes `digit` instead
    int digit = 0;

    int lowest(int code) const { return code == letter ? digit : lengthsOnly ? 0 : lowestDigit(candidates[static_cast<std::size_t>(code)]); }
    int highest(int code) const { return code == letter ? digit : lengthsOnly ? 9 : highestDigit(candidates[static_cast<std::size_t>(code)]); }
};

Range rangeOf(const ReasoningWord& word, const Assumption& a)
{
    Range r{0, 0};
    for (int p = word.length - 1; p >= 0; --p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        const bool isLetter = ReasoningWord::isLetter(code);
        r.lo = r.lo * 10 + std::max(isLetter ? a.lowest(code) : code - 10, 0);
        r.hi = r.hi * 10 + std::max(isLetter ? a.highest(code) : code - 10, 0);
    }
    return r;
}

// How a target bound is worked out, for the sentence: "98 + 9 = 107", "988 : 10".
struct Figure {
    std::int64_t first = 0, second = 0, value = 0;
    std::string op;
    bool exact = true;
};

struct Target {
    Range range;
    Figure lo, hi;
};

std::int64_t roundedUp(std::int64_t n, std::int64_t d)
{
    return (n + d - 1) / d;
}

// Where word w must lie, given the ranges of all three (the same bounds the rule uses).
Target targetOf(const ReasoningEquation& eq, int w, const std::array<Range, 3>& r)
{
    Target t;
    if (!eq.product) {
        if (w == 2)
            return {{r[0].lo + r[1].lo, r[0].hi + r[1].hi}, {r[0].lo, r[1].lo, r[0].lo + r[1].lo, "+"}, {r[0].hi, r[1].hi, r[0].hi + r[1].hi, "+"}};
        const Range& other = r[static_cast<std::size_t>(1 - w)];
        return {{std::max<std::int64_t>(r[2].lo - other.hi, 0), r[2].hi - other.lo},
                {r[2].lo, other.hi, r[2].lo - other.hi, Minus},
                {r[2].hi, other.lo, r[2].hi - other.lo, Minus}};
    }
    const std::int64_t firstLo = eq.firstNonZero ? std::max<std::int64_t>(r[0].lo, 1) : r[0].lo;
    if (w == 2)
        return {{firstLo * r[1].lo, r[0].hi * r[1].hi}, {firstLo, r[1].lo, firstLo * r[1].lo, Times}, {r[0].hi, r[1].hi, r[0].hi * r[1].hi, Times}};
    const std::int64_t otherLo = w == 0 ? r[1].lo : firstLo;
    const std::int64_t otherHi = r[static_cast<std::size_t>(1 - w)].hi;
    if (otherHi > 0) {
        t.range.lo = roundedUp(r[2].lo, otherHi);
        t.lo = {r[2].lo, otherHi, t.range.lo, ":", r[2].lo % otherHi == 0};
    }
    if (otherLo > 0) {
        t.range.hi = r[2].hi / otherLo;
        t.hi = {r[2].hi, otherLo, t.range.hi, ":", r[2].hi % otherLo == 0};
    }
    if (w == 0 && eq.firstNonZero)
        t.range.lo = std::max<std::int64_t>(t.range.lo, 1);
    return t;
}

struct Binding {
    bool lo = false, hi = false;
};

// Which bounds of word w take away digits that the step (or run) took away.
Binding bindingOf(const ReasoningWord& word, const Range& target, const ReasoningStep& step, const Candidates& tight,
                  const Candidates& before, bool lengthsOnly)
{
    Binding b;
    for (int p = 0; p < word.length; ++p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        if (!ReasoningWord::isLetter(code))
            continue;
        const auto removed = static_cast<DigitSet>(before[static_cast<std::size_t>(code)] & ~step.after[static_cast<std::size_t>(code)]);
        for (int d = 0; d < 10; ++d)
            if (removed & (1u << d)) {
                const Range with = rangeOf(word, {tight, lengthsOnly, code, d});
                b.hi = b.hi || with.lo > target.hi;
                b.lo = b.lo || with.hi < target.lo;
            }
    }
    return b;
}

// "98 + 9 = 107"; a quotient that is not whole is left for the reader: "968 : 24".
void appendFigure(LineBuilder& line, const Figure& f)
{
    line.number(f.first).text(" " + f.op + " ").number(f.second);
    if (f.exact)
        line.text(" = ").number(f.value);
}

// "CD = A + B": the word and the expression of the other two it equals.
void appendWordAsExpression(LineBuilder& line, const ReasoningEquation& eq, const std::array<std::string, 3>& words, int w)
{
    static const std::array<std::array<int, 2>, 3> others = {{{2, 1}, {2, 0}, {0, 1}}};
    const auto& o = others[static_cast<std::size_t>(w)];
    const std::string op = w == 2 ? (eq.product ? Times : "+") : (eq.product ? ":" : Minus);
    line.word(words[static_cast<std::size_t>(w)]).text(" = ").word(words[static_cast<std::size_t>(o[0])]).text(" " + op + " ").word(words[static_cast<std::size_t>(o[1])]);
}

} // namespace

namespace {

// An equation's words with their smallest and largest values before the step.
struct BoundView {
    const ReasoningEquation& eq;
    std::array<std::string, 3> words; // in the order of a + b = c or a × b = c
    std::array<Range, 3> ranges;
};

void appendBounds(LineBuilder& line, const BoundView& view, int w, Binding b)
{
    const Target target = targetOf(view.eq, w, view.ranges);
    appendWordAsExpression(line, view.eq, view.words, w);
    if (b.lo && b.hi && target.range.lo == target.range.hi) {
        appendFigure(line.text(" ist "), target.lo);
        return;
    }
    if (b.lo)
        appendFigure(line.text(" ist mindestens "), target.lo);
    if (b.hi)
        appendFigure(line.text(b.lo ? " und h\xC3\xB6" "chstens " : " ist h\xC3\xB6" "chstens "), target.hi);
}

// The candidates before the last of the steps the engine merged into `step`: each of them
// narrowed the same equation by its bounds once more.
Candidates tightestBefore(const ReasoningEquation& eq, const ReasoningStep& step, bool lengthsOnly)
{
    Candidates c = step.before;
    for (int k = 1; k < step.detail.merged; ++k) {
        const auto narrowed = narrowByBounds(eq, lengthsOnly, c);
        if (!narrowed || narrowed->contradiction)
            break;
        c = narrowed->after;
    }
    return c;
}

// A word with no room between its bounds, or outside them: the clash of the equation itself.
bool appendNoRoom(LineBuilder& line, const BoundView& view)
{
    for (int w = 0; w < 3; ++w) {
        const Target target = targetOf(view.eq, w, view.ranges);
        const Range& own = view.ranges[static_cast<std::size_t>(w)];
        const std::string& word = view.words[static_cast<std::size_t>(w)];
        if (own.lo > target.range.hi) {
            appendBounds(line, view, w, {false, true});
            line.text(", aber ").word(word).text(" ist mindestens ").number(own.lo).text(".");
        } else if (own.hi < target.range.lo) {
            appendBounds(line, view, w, {true, false});
            line.text(", aber ").word(word).text(" ist h\xC3\xB6" "chstens ").number(own.hi).text(".");
        } else if (target.range.lo > target.range.hi && target.lo.op == ":" && target.lo.first == target.hi.first
                   && target.lo.second == target.hi.second) {
            appendWordAsExpression(line, view.eq, view.words, w);
            line.text(" = ").number(target.lo.first).text(" : ").number(target.lo.second).text(", aber das geht nicht auf.");
        } else if (target.range.lo > target.range.hi) {
            appendBounds(line, view, w, {true, true});
            line.text(", aber das geht nicht zusammen.");
        } else {
            continue;
        }
        return true;
    }
    return false;
}

} // namespace

StepSentence boundSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(step.equation)];
    const WrittenEquation worked = workedEquationOf(eq);
    const bool reversed = worked.op == Minus;
    const bool lengthsOnly = step.rule == ReasoningRule::Laengen;
    const Candidates tight = tightestBefore(eq, step, lengthsOnly);
    BoundView view{eq, reversed ? std::array<std::string, 3>{worked.right, worked.result, worked.left}
                                : std::array<std::string, 3>{worked.left, worked.right, worked.result}, {}};
    for (std::size_t w = 0; w < 3; ++w)
        view.ranges[w] = rangeOf(eq.words[w], {tight, lengthsOnly});
    LineBuilder line;
    if (step.contradiction && step.detail.clashLetter < 0 && appendNoRoom(line, view))
        return {ruleName(step.rule), line.pieces, step.equation};
    for (int w = 0; w < 3; ++w) {
        // A square's two factors are the same word and say the same.
        if (w == 1 && view.words[1] == view.words[0])
            continue;
        const Target target = targetOf(eq, w, view.ranges);
        const Binding b = bindingOf(eq.words[static_cast<std::size_t>(w)], target.range, step, tight, before, lengthsOnly);
        if (b.lo || b.hi)
            appendBounds(line.pieces.empty() ? line : line.text("; "), view, w, b);
    }
    if (line.pieces.empty())
        appendEquation(line, worked);
    appendOutcome(line, step, before);
    return {ruleName(step.rule), line.pieces, step.equation};
}

} // namespace zb::explanation
