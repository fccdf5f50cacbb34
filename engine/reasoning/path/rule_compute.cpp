// Ausrechnen: two numbers of an equation are known, so the third is worked out and its digits
// are read off.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

#include <algorithm>

namespace zb {

namespace {

// Fixed digits always count as known; a letter counts only with exactly one candidate, so an empty
// set is as unknown as a set of several.
bool known(const ReasoningWord& word, const Candidates& c)
{
    for (int p = 0; p < word.length; ++p)
        if (const int code = word.place[static_cast<std::size_t>(p)];
            ReasoningWord::isLetter(code) && digitCount(c[static_cast<std::size_t>(code)]) != 1)
            return false;
    return true;
}

// The value of word `w` from the other two; nothing when it is no whole number of its length.
std::optional<std::int64_t> computedValue(const ReasoningEquation& eq, int w, const std::array<std::int64_t, 3>& v)
{
    // `v[w]` itself is not read, so the entry of the open word may hold anything. The other two
    // have to be real values.
    std::int64_t value = 0;
    if (!eq.product) {
        value = w == 2 ? v[0] + v[1] : v[2] - v[w == 0 ? 1 : 0];
    } else if (w == 2) {
        value = v[0] * v[1];
    } else {
        // The other factor divides the result. The test for 0 comes first, as the remainder would
        // otherwise divide by zero; a remainder, as in 7 over 2, means that no whole number fits.
        const std::int64_t factor = v[w == 0 ? 1 : 0];
        if (factor == 0 || v[2] % factor != 0)
            return std::nullopt;
        value = v[2] / factor;
    }
    std::int64_t limit = 1;
    for (int p = 0; p < eq.words[static_cast<std::size_t>(w)].length; ++p)
        limit *= 10;
    // `limit` is 10 to the word's length, so a two-place word takes 0 to 99. A value with fewer
    // digits passes here, and its top place then has to be 0 in withWord.
    if (value < 0 || value >= limit || (w == 0 && eq.firstNonZero && value == 0))
        return std::nullopt;
    return value;
}

// The candidates with the word's letters set to the digits of `value`; nothing when a digit is
// not possible for its letter, or two letters would share one.
std::optional<Candidates> withWord(const ReasoningWord& word, std::int64_t value, const Candidates& c)
{
    Candidates after = c;
    std::array<int, 10> digitOf{};
    digitOf.fill(-1);
    // Takes the digits off from the units upwards, in step with the word's places. Places above
    // the value's own digits get 0.
    for (int p = 0; p < word.length; ++p, value /= 10) {
        const int digit = static_cast<int>(value % 10);
        const int code = word.place[static_cast<std::size_t>(p)];
        if (!ReasoningWord::isLetter(code)) {
            // Codes from 10 up stand for printed digits, 10 plus the digit; the board fixes them,
            // so a different digit rules the value out.
            if (code - 10 != digit)
                return std::nullopt;
            continue;
        }
        auto& set = after[static_cast<std::size_t>(code)];
        if (!(set & (1u << digit)))
            return std::nullopt;
        // Shrinking the set at once also checks repeated letters: for a word AA and the value 47,
        // A becomes 7, and the 4 is then no longer possible for it.
        set = static_cast<DigitSet>(1u << digit);
        digitOf[static_cast<std::size_t>(code)] = digit;
    }
    // Compares only the letters of this word with each other; a digit already held by a letter
    // outside the word is not noticed here.
    for (int l = 0; l < 10; ++l)
        for (int m = l + 1; m < 10; ++m)
            if (digitOf[static_cast<std::size_t>(l)] >= 0 && digitOf[static_cast<std::size_t>(l)] == digitOf[static_cast<std::size_t>(m)])
                return std::nullopt;
    return after;
}

// The equation cannot hold with the digits it has: what it gives, and that this does not fit.
std::vector<ExplanationPiece> computeClash(const ReasoningEquation& eq, const Deduction& deduction, const Candidates& written)
{
    path::LineBuilder line;
    const std::int64_t value = deduction.figures[0];
    const ReasoningWord& word = eq.words[static_cast<std::size_t>(deduction.word)];
    if (deduction.word == 2 && value >= 0 && digitCount(written[static_cast<std::size_t>(word.place[0] % 10)]) >= 1) {
        bool allKnown = true;
        for (const ReasoningWord& w : eq.words)
            for (int p = 0; p < w.length; ++p)
                if (const int code = w.place[static_cast<std::size_t>(p)];
                    ReasoningWord::isLetter(code) && digitCount(written[static_cast<std::size_t>(code)]) != 1)
                    allKnown = false;
        if (allKnown) { // "124 + 1249 ergibt 1373, nicht 1463."
            path::appendWord(line, eq.words[0], written);
            line.text(eq.product ? " " + path::Dot + " " : " + ");
            path::appendWord(line, eq.words[1], written);
            line.text(" ergibt ").number(value).text(", nicht ");
            path::appendWord(line, word, written);
            line.text(".");
            return line.pieces;
        }
    }
    path::appendBoardEquation(line, eq, written);
    // A negative figure stands for "no value", as when a division leaves a remainder or the result
    // is too long for its word. Otherwise there is a number, but the word's letters cannot take
    // it, and the sentence names it.
    if (value < 0) {
        line.text(" geht mit diesen Ziffern nicht auf.");
        return line.pieces;
    }
    line.text(": ");
    path::appendWord(line, word, written);
    line.text(" m\xC3\xBCsste ").number(value).text(" sein, das geht nicht.");
    return line.pieces;
}

} // namespace

// An equation with all three words known is only checked, and reported if false. With exactly one
// word open, that word is worked out, giving either new candidates or a contradiction. With two or
// more open, nothing is added.
void findAusrechnen(const PathView& view, std::vector<Deduction>& out)
{
    const std::array<int, 10> digits = singleDigits(view.candidates);
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        std::array<std::int64_t, 3> values{};
        for (std::size_t k = 0; k < 3; ++k)
            values[k] = valueOf(eq.words[k], digits);
        if (known(eq.words[0], view.candidates) && known(eq.words[1], view.candidates) && known(eq.words[2], view.candidates)) {
            // Checking against word 2 serves all four operations, since differences and quotients
            // are held as a + b = c and a · b = c as well.
            const auto value = computedValue(eq, 2, values);
            if (!value || *value != values[2]) { // every digit known, and the equation is false
                Deduction wrong;
                wrong.rule = PathRule::Ausrechnen;
                wrong.equation = e;
                wrong.word = 2;
                wrong.after = view.candidates;
                wrong.contradiction = true;
                wrong.reads = eq.letters;
                wrong.figures[0] = value.value_or(-1);
                out.push_back(wrong);
            }
            continue;
        }
        for (int w = 0; w < 3; ++w) {
            const int a = (w + 1) % 3, b = (w + 2) % 3;
            // Passes only when `w` is the one open word, so an equation gives at most one
            // deduction here.
            if (known(eq.words[static_cast<std::size_t>(w)], view.candidates) || !known(eq.words[static_cast<std::size_t>(a)], view.candidates)
                || !known(eq.words[static_cast<std::size_t>(b)], view.candidates))
                continue;
            // `1 - w` is the other factor. If it is 0 but the result is not, the case goes on:
            // computedValue finds nothing and the deduction becomes a contradiction.
            if (eq.product && w < 2 && values[static_cast<std::size_t>(1 - w)] == 0 && values[2] == 0)
                continue; // x · 0 = 0 holds for every x: nothing to work out
            Deduction deduction;
            deduction.rule = PathRule::Ausrechnen;
            deduction.equation = e;
            deduction.word = w;
            deduction.reads = lettersOfWord(eq.words[static_cast<std::size_t>(a)]) | lettersOfWord(eq.words[static_cast<std::size_t>(b)]);
            const auto value = computedValue(eq, w, values);
            const auto after = value ? withWord(eq.words[static_cast<std::size_t>(w)], *value, view.candidates) : std::nullopt;
            // On a contradiction the candidates stay as they were; `after` never holds a
            // half-filled word.
            deduction.after = after ? *after : view.candidates;
            deduction.contradiction = !after;
            deduction.figures[0] = value.value_or(-1);
            deduction.size = std::max({values[0], values[1], values[2], value.value_or(std::int64_t{0})});
            // One deduction settles the whole word, so `letter` names just the first open letter
            // met; the digits of the others are in `after`.
            for (const int l : lettersOf(lettersOfWord(eq.words[static_cast<std::size_t>(w)])))
                if (digitCount(view.of(l)) != 1 && deduction.letter < 0)
                    deduction.letter = l;
            out.push_back(deduction);
        }
    }
}

std::vector<ExplanationPiece> ausrechnenSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    const ReasoningWord& word = eq.words[static_cast<std::size_t>(deduction.word)];
    if (deduction.contradiction)
        return computeClash(eq, deduction, written);
    // Read from `after`, not `written`, so that the word just worked out has its value as well.
    // This is why contradictions have to leave earlier: their `after` lacks it.
    const auto digits = singleDigits(deduction.after);
    std::array<std::int64_t, 3> v{};
    for (std::size_t k = 0; k < 3; ++k)
        v[k] = valueOf(eq.words[k], digits);
    path::LineBuilder line;
    path::appendBoardEquation(line, eq, written);
    line.text(": ");
    // Board order: + and · write a, b, c; − and : write c, a, b (c − a = b, c : a = b).
    const bool inverse = eq.op == '-' || eq.op == ':';
    const std::string op = path::operatorText(eq);
    // The operation that undoes the board's own: minus for plus, ":" for times, and the other way
    // round.
    const std::string back = eq.product ? (inverse ? path::Dot : ":") : (inverse ? "+" : explanation::Minus);
    const auto compute = [&](std::int64_t x, const std::string& how, std::int64_t y, std::int64_t result) {
        line.number(x).text(" " + how + " ").number(y).text(" = ").number(result);
    };
    // For − and : the board shows c first, so word 2 moves to the left, word 0 to the right and
    // word 1 to the result.
    const int boardPlace = inverse ? (deduction.word + 1) % 3 : deduction.word; // 0 left, 1 right, 2 result
    if (boardPlace == 2) {
        // An open result needs no rearranging: the board's own calculation is repeated with
        // numbers.
        inverse ? compute(v[2], op, v[0], v[1]) : compute(v[0], op, v[1], v[2]);
    } else {
        path::appendWord(line, word, written);
        line.text(" = ");
        // With 5 + 7 = 12 and the 5 open, this writes 12 − 7 = 5. On a board showing 12 − 5 = 7,
        // an open left gives 7 + 5 = 12, while an open right keeps the minus: 12 − 7 = 5.
        if (!inverse)
            compute(v[2], back, v[boardPlace == 0 ? 1 : 0], v[static_cast<std::size_t>(deduction.word)]);
        else if (boardPlace == 0) // the left of c − a = b or c : a = b
            compute(v[1], back, v[0], v[2]);
        else // the right: a = c − b, a = c : b
            compute(v[2], op, v[1], v[0]);
    }
    bool first = true;
    unsigned told = 0;
    // Goes from the top place down, in reading order. Letters already single in `written` are no
    // news and are left out, and `told` keeps a repeated letter from being named twice.
    for (int p = word.length - 1; p >= 0; --p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        if (!ReasoningWord::isLetter(code) || digitCount(written[static_cast<std::size_t>(code)]) == 1 || (told & (1u << code)))
            continue;
        told |= 1u << code;
        line.text(first ? ", also " : ", ").letter(code).text(" = ").number(digits[static_cast<std::size_t>(code)]);
        first = false;
    }
    line.text(".");
    return line.pieces;
}

} // namespace zb
