// Einsetzen: linear relations from the equations, combined two or three at a time; see
// linear_relations.h.
#include "engine/reasoning/trace/linear_relations.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace zb {

namespace {

// Sum of coefficient · letter + constant = 0: the form the combinations are worked in.
struct LinearForm {
    std::array<std::int64_t, LetterCount> coefficient{};
    std::int64_t constant = 0;
    bool hasLetters() const
    {
        for (const std::int64_t k : coefficient)
            if (k != 0)
                return true;
        return false;
    }
};

// Past this size a combination could overflow; no equation of eight places comes near it.
constexpr std::int64_t CoefficientLimit = 1'000'000'000'000;

// One side of an equation as written: letters in the order they appear, and a number.
struct Side {
    std::array<std::int64_t, LetterCount> coefficient{};
    std::vector<int> order;
    std::int64_t constant = 0;

    void add(const ReasoningWord& word, std::int64_t factor, const Candidates& c)
    {
        std::int64_t place = 1;
        for (int p = 0; p < word.length; ++p, place *= 10) {
            const int code = word.place[static_cast<std::size_t>(p)];
            const auto letter = static_cast<std::size_t>(code);
            if (!ReasoningWord::isLetter(code))
                constant += factor * place * (code - 10);
            else if (digitCount(c[letter]) == 1)
                constant += factor * place * lowestDigit(c[letter]);
            else
                coefficient[letter] += factor * place;
        }
        // People read a word from its first place: the letters in the order they are written.
        for (int p = word.length - 1; p >= 0; --p) {
            const int code = word.place[static_cast<std::size_t>(p)];
            if (ReasoningWord::isLetter(code) && digitCount(c[static_cast<std::size_t>(code)]) > 1
                && std::find(order.begin(), order.end(), code) == order.end())
                order.push_back(code);
        }
    }

    std::vector<LinearTerm> terms() const
    {
        std::vector<LinearTerm> list;
        for (const int l : order)
            if (coefficient[static_cast<std::size_t>(l)] != 0)
                list.push_back({static_cast<int>(coefficient[static_cast<std::size_t>(l)]), l});
        return list;
    }
};

std::optional<std::int64_t> knownValue(const ReasoningWord& word, const Candidates& c)
{
    for (int p = 0; p < word.length; ++p) {
        const int code = word.place[static_cast<std::size_t>(p)];
        if (ReasoningWord::isLetter(code) && digitCount(c[static_cast<std::size_t>(code)]) != 1)
            return std::nullopt;
    }
    return wordValueOf(word, c);
}

struct Written {
    LinearRelation relation;
    LinearForm form;
};

// The two sides of equation e as written: X + Y = Z, X - Y = Z, k · Y = Z, X = k · Z.
std::optional<std::pair<Side, Side>> sidesOf(const ReasoningEquation& eq, const Candidates& c)
{
    const auto& w = eq.words;
    Side left, right;
    switch (eq.op) {
    case '+': left.add(w[0], 1, c), left.add(w[1], 1, c), right.add(w[2], 1, c); break;
    case '-': left.add(w[2], 1, c), left.add(w[0], -1, c), right.add(w[1], 1, c); break;
    default: {
        // A product a · b = c (a quotient read as divisor · quotient = dividend) is linear when
        // a factor is known.
        const auto a = knownValue(w[0], c);
        const auto b = knownValue(w[1], c);
        if ((!a && !b) || (eq.firstNonZero && a && *a == 0))
            return std::nullopt;
        const bool quotient = eq.op == ':';
        Side& product = quotient ? right : left;
        if (a)
            product.add(w[1], *a, c);
        else
            product.add(w[0], *b, c);
        (quotient ? left : right).add(w[2], 1, c);
    }
    }
    return std::make_pair(left, right);
}

std::optional<Written> writtenOf(const ReasoningPuzzle& puzzle, int e, const Candidates& c)
{
    const auto sides = sidesOf(puzzle.equations[static_cast<std::size_t>(e)], c);
    if (!sides)
        return std::nullopt;
    const auto& [left, right] = *sides;
    Written written;
    written.relation = {left.terms(), right.terms(), left.constant, right.constant, e};
    for (int l = 0; l < LetterCount; ++l) {
        const auto i = static_cast<std::size_t>(l);
        written.form.coefficient[i] = left.coefficient[i] - right.coefficient[i];
    }
    written.form.constant = left.constant - right.constant;
    return written;
}

std::int64_t largestCoefficient(const LinearForm& f)
{
    std::int64_t largest = std::abs(f.constant);
    for (const std::int64_t k : f.coefficient)
        largest = std::max(largest, std::abs(k));
    return largest;
}

// f and g combined so that `letter` drops out, with the smallest multipliers that do it.
std::optional<LinearForm> eliminate(const LinearForm& f, const LinearForm& g, int letter)
{
    const std::int64_t a = f.coefficient[static_cast<std::size_t>(letter)];
    const std::int64_t b = g.coefficient[static_cast<std::size_t>(letter)];
    const std::int64_t common = std::gcd(a, b);
    const std::int64_t fTimes = b / common, gTimes = a / common;
    if (std::abs(fTimes) * largestCoefficient(f) > CoefficientLimit || std::abs(gTimes) * largestCoefficient(g) > CoefficientLimit)
        return std::nullopt;
    LinearForm r;
    for (std::size_t l = 0; l < r.coefficient.size(); ++l)
        r.coefficient[l] = fTimes * f.coefficient[l] - gTimes * g.coefficient[l];
    r.constant = fTimes * f.constant - gTimes * g.constant;
    return r;
}

struct Narrowed {
    Candidates after;
    bool impossible = false; // no letter left and the numbers differ: 0 = 5
};

// What the relation allows each of its letters: the others within their smallest and largest
// candidates must make up the rest, and a multiple of their common divisor.
Narrowed narrowBy(const LinearForm& f, const Candidates& c)
{
    Narrowed n{c, false};
    if (!f.hasLetters()) {
        n.impossible = f.constant != 0;
        return n;
    }
    std::array<std::int64_t, LetterCount> lo{}, hi{};
    std::int64_t allLo = 0, allHi = 0;
    for (std::size_t l = 0; l < lo.size(); ++l) {
        const std::int64_t k = f.coefficient[l];
        if (k == 0)
            continue;
        lo[l] = std::min(k * lowestDigit(c[l]), k * highestDigit(c[l]));
        hi[l] = std::max(k * lowestDigit(c[l]), k * highestDigit(c[l]));
        allLo += lo[l];
        allHi += hi[l];
    }
    for (std::size_t l = 0; l < lo.size(); ++l) {
        const std::int64_t k = f.coefficient[l];
        if (k == 0)
            continue;
        std::int64_t divisor = 0;
        for (std::size_t o = 0; o < lo.size(); ++o)
            if (o != l)
                divisor = std::gcd(divisor, f.coefficient[o]);
        for (int d = 0; d < 10; ++d) {
            if (!(c[l] & (1u << d)))
                continue;
            const std::int64_t rest = -(k * d + f.constant); // what the other letters must make up
            const bool fits = rest >= allLo - lo[l] && rest <= allHi - hi[l] && (divisor == 0 ? rest == 0 : rest % divisor == 0);
            if (!fits)
                n.after[l] = static_cast<DigitSet>(n.after[l] & ~(1u << d));
        }
    }
    return n;
}

// The combined relation as people write it: more letters on the left, no minus signs.
LinearRelation shownResult(LinearForm f)
{
    int positive = 0, negative = 0;
    for (const std::int64_t k : f.coefficient)
        (k > 0 ? positive : negative) += k != 0 ? 1 : 0;
    if (negative > positive) {
        for (std::int64_t& k : f.coefficient)
            k = -k;
        f.constant = -f.constant;
    }
    LinearRelation r;
    for (int l = 0; l < LetterCount; ++l) {
        const std::int64_t k = f.coefficient[static_cast<std::size_t>(l)];
        if (k != 0)
            (k > 0 ? r.left : r.right).push_back({static_cast<int>(std::abs(k)), l});
    }
    (f.constant > 0 ? r.leftConstant : r.rightConstant) = std::abs(f.constant);
    if (r.left.empty())
        std::swap(r.left, r.right), std::swap(r.leftConstant, r.rightConstant);
    return r;
}

bool mentions(const LinearRelation& r, int letter)
{
    const auto isLetter = [letter](const LinearTerm& t) { return t.letter == letter; };
    return std::any_of(r.left.begin(), r.left.end(), isLetter) || std::any_of(r.right.begin(), r.right.end(), isLetter);
}

std::int64_t termCount(const LinearForm& f)
{
    return std::count_if(f.coefficient.begin(), f.coefficient.end(), [](std::int64_t k) { return k != 0; });
}

class Substitution {
public:
    Substitution(const ReasoningPuzzle& puzzle, const Candidates& c) : c_(c)
    {
        for (int e = 0; e < 6; ++e)
            written_[static_cast<std::size_t>(e)] = writtenOf(puzzle, e, c);
    }

    std::optional<SubstitutionFinding> pairs() const
    {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int x = 0; x < LetterCount; ++x)
                    if (auto pair = combinedPair(i, j, x))
                        if (auto found = narrowing(std::move(*pair)))
                            return found;
        return std::nullopt;
    }

    std::optional<SubstitutionFinding> triples() const
    {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int x = 0; x < LetterCount; ++x) {
                    const auto pair = combinedPair(i, j, x);
                    if (!pair)
                        continue;
                    for (int k = 0; k < 6; ++k)
                        for (int y = 0; y < LetterCount; ++y)
                            if (k != i && k != j && y != x)
                                if (auto triple = withThird(*pair, k, y))
                                    if (auto found = narrowing(std::move(*triple)))
                                        return found;
                }
        return std::nullopt;
    }

private:
    struct Combination {
        LinearForm form;
        SubstitutionFinding finding;
    };

    const Written* at(int e) const
    {
        const auto& w = written_[static_cast<std::size_t>(e)];
        return w ? &*w : nullptr;
    }

    static bool has(const LinearForm& f, int letter) { return f.coefficient[static_cast<std::size_t>(letter)] != 0; }

    // Equations i and j without letter x.
    std::optional<Combination> combinedPair(int i, int j, int x) const
    {
        const Written* first = at(i);
        const Written* second = at(j);
        if (!first || !second || !has(first->form, x) || !has(second->form, x))
            return std::nullopt;
        // The relation with the smaller multiple of x (then the fewer letters) is put into the other.
        const auto size = [x](const Written* w) {
            return std::make_pair(std::abs(w->form.coefficient[static_cast<std::size_t>(x)]), termCount(w->form));
        };
        if (size(second) < size(first))
            std::swap(first, second);
        const auto combined = eliminate(second->form, first->form, x);
        if (!combined)
            return std::nullopt;
        Combination made{*combined, {second->relation.equation, c_, false, {}}};
        made.finding.detail.used = {first->relation, second->relation};
        made.finding.detail.eliminated = {x};
        return made;
    }

    // A combination and equation k without letter y.
    std::optional<Combination> withThird(const Combination& pair, int k, int y) const
    {
        const Written* third = at(k);
        if (!third || !has(pair.form, y) || !has(third->form, y))
            return std::nullopt;
        const auto combined = eliminate(pair.form, third->form, y);
        if (!combined)
            return std::nullopt;
        Combination made{*combined, pair.finding};
        made.finding.detail.used.push_back(third->relation);
        made.finding.detail.eliminated.push_back(y);
        made.finding.equation = k;
        return made;
    }

    std::optional<SubstitutionFinding> narrowing(Combination made) const
    {
        const Narrowed narrowed = narrowBy(made.form, c_);
        if (!narrowed.impossible && narrowed.after == c_)
            return std::nullopt;
        made.finding.after = narrowed.after;
        made.finding.contradiction = narrowed.impossible;
        made.finding.detail.result = shownResult(made.form);
        // Every letter of the relations used that the result no longer has: B + 1 = C in
        // C + F = B + 10 takes out both B and C.
        std::vector<int>& out = made.finding.detail.eliminated;
        out.clear();
        for (int l = 0; l < LetterCount; ++l)
            if (!has(made.form, l) && std::any_of(made.finding.detail.used.begin(), made.finding.detail.used.end(),
                                                  [l](const LinearRelation& r) { return mentions(r, l); }))
                out.push_back(l);
        return std::move(made.finding);
    }

    const Candidates& c_;
    std::array<std::optional<Written>, 6> written_;
};

} // namespace

std::optional<LinearRelation> writtenRelation(const ReasoningPuzzle& puzzle, int equation, const Candidates& candidates)
{
    const auto written = writtenOf(puzzle, equation, candidates);
    if (!written)
        return std::nullopt;
    return written->relation;
}

std::optional<SubstitutionFinding> substitute(const ReasoningPuzzle& puzzle, const Candidates& candidates)
{
    const Substitution substitution(puzzle, candidates);
    if (auto found = substitution.pairs())
        return found;
    return substitution.triples();
}

} // namespace zb
