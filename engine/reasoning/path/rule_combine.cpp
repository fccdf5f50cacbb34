// Zusammenlegen: two sums or differences are added or one is taken from the other, so that a
// letter both hold drops out; what is left is one relation of few letters with small numbers,
// as a person writes it ("Aus A + B = C und C + F = 1B folgt A + F = 10").
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

#include <cstdlib>
#include <numeric>
#include <optional>

namespace zb {

namespace {

// A person combines equations with small numbers only.
constexpr std::int64_t LargestFactor = 19;
constexpr int MostLettersLeft = 3;

// Sum of coefficient · letter plus constant is 0.
struct Relation {
    std::array<std::int64_t, 10> coefficient{};
    std::int64_t constant = 0;
};

bool wordKnown(const ReasoningWord& word, const std::array<int, 10>& digits)
{
    for (int p = 0; p < word.length; ++p)
        if (codeDigit(word.place[static_cast<std::size_t>(p)], digits) < 0)
            return false;
    return true;
}

// a + b − c = 0, or a · b − c = 0 with a or b known, the known digits put in; nothing for a
// product of two open factors.
std::optional<Relation> relationOf(const ReasoningEquation& eq, const std::array<int, 10>& digits)
{
    Relation r;
    std::array<std::int64_t, 3> factor{1, 1, -1};
    if (eq.product) {
        const bool aKnown = wordKnown(eq.words[0], digits), bKnown = wordKnown(eq.words[1], digits);
        if (!aKnown && !bKnown)
            return std::nullopt;
        const std::size_t known = aKnown ? 0 : 1;
        factor[1 - known] = valueOf(eq.words[known], digits);
        factor[known] = 0;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int64_t sign = factor[k];
        if (sign == 0)
            continue;
        std::int64_t placeValue = 1;
        for (int p = 0; p < eq.words[k].length; ++p, placeValue *= 10) {
            const int code = eq.words[k].place[static_cast<std::size_t>(p)];
            const int digit = codeDigit(code, digits);
            if (digit >= 0)
                r.constant += sign * placeValue * digit;
            else
                r.coefficient[static_cast<std::size_t>(code)] += sign * placeValue;
        }
    }
    return r;
}


bool small(const Relation& r)
{
    for (const std::int64_t c : r.coefficient)
        if (std::llabs(c) > LargestFactor)
            return false;
    return true;
}

// Where its numbers are too large to write, the relation divided by what they all share:
// 100 · D = 100 · J + 300 is D = J + 3. Small ones stay as they come ("2 · E = 10").
Relation reduced(Relation r)
{
    if (small(r))
        return r;
    std::int64_t g = std::llabs(r.constant);
    for (const std::int64_t c : r.coefficient)
        g = std::gcd(g, std::llabs(c));
    if (g > 1) {
        for (std::int64_t& c : r.coefficient)
            c /= g;
        r.constant /= g;
    }
    return r;
}

unsigned lettersIn(const Relation& r)
{
    unsigned mask = 0;
    for (int l = 0; l < 10; ++l)
        if (r.coefficient[static_cast<std::size_t>(l)] != 0)
            mask |= 1u << l;
    return mask;
}

// Letters with a positive number on the left, the others on the right, the constant where it
// is positive; the first letter on the left.
LinearRelation written(Relation r)
{
    for (const std::int64_t c : r.coefficient)
        if (c != 0) {
            if (c < 0) {
                for (std::int64_t& x : r.coefficient)
                    x = -x;
                r.constant = -r.constant;
            }
            break;
        }
    LinearRelation out;
    for (int l = 0; l < 10; ++l) {
        const std::int64_t c = r.coefficient[static_cast<std::size_t>(l)];
        if (c > 0)
            out.left.push_back({static_cast<int>(c), l});
        else if (c < 0)
            out.right.push_back({static_cast<int>(-c), l});
    }
    (r.constant > 0 ? out.leftConstant : out.rightConstant) = std::llabs(r.constant);
    return out;
}

void combinePair(const PathView& view, int e1, int e2, const Relation& r1, const Relation& r2, std::vector<Deduction>& out)
{
    const std::array<int, 10> digits = singleDigits(view.candidates);
    for (const std::int64_t sign : {1, -1}) {
        Relation r;
        bool dropsOut = false;
        for (std::size_t l = 0; l < 10; ++l) {
            r.coefficient[l] = r1.coefficient[l] + sign * r2.coefficient[l];
            dropsOut = dropsOut || (r1.coefficient[l] != 0 && r2.coefficient[l] != 0 && r.coefficient[l] == 0);
        }
        r.constant = r1.constant + sign * r2.constant;
        r = reduced(r);
        const auto letters = lettersOf(lettersIn(r));
        if (!dropsOut || !small(r) || letters.empty() || static_cast<int>(letters.size()) > MostLettersLeft
            || (view.puzzle.equations[static_cast<std::size_t>(e1)].product && view.puzzle.equations[static_cast<std::size_t>(e2)].product))
            continue;
        const auto fits = [&r](const std::array<int, 10>& d) {
            std::int64_t total = r.constant;
            for (std::size_t l = 0; l < 10; ++l)
                if (r.coefficient[l] != 0)
                    total += r.coefficient[l] * d[l];
            return total == 0;
        };
        const Candidates possible = digitsThatFit(letters, view.candidates, digits, fits);
        for (const int l : letters) {
            Deduction deduction;
            deduction.rule = PathRule::Zusammenlegen;
            deduction.equation = e1;
            deduction.equation2 = e2;
            deduction.reads = view.puzzle.equations[static_cast<std::size_t>(e1)].letters
                              | view.puzzle.equations[static_cast<std::size_t>(e2)].letters;
            deduction.combined = written(r);
            deduction.size = std::llabs(r.constant);
            noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
        }
    }
}

} // namespace

void findZusammenlegen(const PathView& view, std::vector<Deduction>& out)
{
    // The equations are written as the board shows them, so only what they give together must
    // be small; each alone may have place values of 100 and more.
    const std::array<int, 10> digits = singleDigits(view.candidates);
    std::array<std::optional<Relation>, 6> relations{};
    for (std::size_t e = 0; e < 6; ++e)
        relations[e] = relationOf(view.puzzle.equations[e], digits);
    for (int e1 = 0; e1 < 6; ++e1)
        for (int e2 = e1 + 1; e2 < 6; ++e2) {
            if (view.skips(e1))
                continue;
            const auto& r1 = relations[static_cast<std::size_t>(e1)];
            const auto& r2 = relations[static_cast<std::size_t>(e2)];
            if (!r1 || !r2 || (lettersIn(*r1) & lettersIn(*r2)) == 0)
                continue;
            combinePair(view, e1, e2, *r1, *r2, out);
        }
}

std::vector<ExplanationPiece> zusammenlegenSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    path::LineBuilder line;
    line.text("Aus ");
    path::appendBoardEquation(line, puzzle.equations[static_cast<std::size_t>(deduction.equation)], written);
    line.text(" und ");
    path::appendBoardEquation(line, puzzle.equations[static_cast<std::size_t>(deduction.equation2)], written);
    line.text(" folgt ");
    const LinearRelation& relation = *deduction.combined;
    explanation::appendRelation(line, relation);
    const bool digitItself = relation.left.size() == 1 && relation.left[0].coefficient == 1 && relation.right.empty()
                             && relation.leftConstant == 0;
    if (digitItself && digitCount(deduction.after[static_cast<std::size_t>(deduction.letter)]) == 1)
        line.text(".");
    else
        path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
