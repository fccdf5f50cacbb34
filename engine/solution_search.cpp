#include "solution_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace zb {

namespace {

using i64 = std::int64_t;
constexpr int Letters = 10;
constexpr int Words = 9;
// Moduli 10^1 ... 10^9: a reduced factor stays below 10^9, so a product of two fits in 64 bits.
constexpr int MaxModExponent = 9;

// x mod 10^k with a constant divisor per case, so no hardware division is needed.
inline i64 modPow10(i64 x, int k)
{
    switch (k) {
    case 1: return x % 10;
    case 2: return x % 100;
    case 3: return x % 1000;
    case 4: return x % 10000;
    case 5: return x % 100000;
    case 6: return x % 1000000;
    case 7: return x % 10000000;
    case 8: return x % 100000000;
    default: return x % 1000000000;
    }
}

constexpr i64 pow10(int k)
{
    i64 p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

struct Affine {
    i64 constant = 0;
    std::array<i64, Letters> weight{};
};

enum class CheckKind : std::uint8_t { LinearMod, LinearExact, LinearBounds, ProductMod, ProductExact, ProductBounds };

// One test run on every child of a level. Linear forms are sign[0] * word[0] + sign[1] *
// word[1] + sign[2] * word[2]; products are word[0] * word[1] = word[2].
struct Check {
    CheckKind kind = CheckKind::LinearExact;
    int k = 0; // modulus exponent
    std::array<int, 3> word{};
    std::array<i64, 3> sign{};
    bool nonZeroDivisor = false;
    // Bounds: what the letters after this level can still add (linear: lowest and highest of
    // the form; product: highest of each of the three words).
    i64 low = 0;
    i64 high = 0;
    std::array<i64, 3> rest{};
};

struct Level {
    int letter = 0;
    int touchedCount = 0;
    std::array<int, Words> touchedWord{};
    std::array<i64, Words> touchedWeight{};
    int checkCount = 0;
    std::array<Check, 24> checks{};
};

struct Equation {
    bool linear = true;
    std::array<int, 3> word{};
    std::array<i64, 3> sign{};
    bool nonZeroDivisor = false;
    Affine form; // linear only
};

class Search {
public:
    Search(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out)
        : limit_(limit), out_(out)
    {
        plan(input);
    }

    std::size_t run()
    {
        if (impossible_)
            return 0;
        if (levelCount_ == 0) {
            if (holdsAll(start_))
                record();
            return found_;
        }
        descend(0, start_, 0);
        return found_;
    }

private:
    void plan(const SolverInput& input);
    bool holdsAll(const std::array<i64, Words>& part) const;
    bool passes(const Check& c, const std::array<i64, Words>& part) const;
    void descend(int level, const std::array<i64, Words>& part, unsigned used);
    void record();

    std::size_t limit_;
    std::vector<PackedSolution>& out_;
    std::size_t found_ = 0;
    bool impossible_ = false;

    std::array<Affine, Words> words_{};
    std::array<Equation, 6> equations_{};
    std::array<i64, Words> start_{};
    int levelCount_ = 0;
    std::array<Level, Letters> levels_{};
    std::array<int, Letters> digit_{};
    unsigned inUse_ = 0;
};

void Search::plan(const SolverInput& input)
{
    inUse_ = input.lettersInUse;
    for (const OperatorCode op : input.operators)
        if (op == OperatorCode::None) {
            impossible_ = true;
            return;
        }

    for (int w = 0; w < Words; ++w) {
        Affine& a = words_[static_cast<std::size_t>(w)];
        for (const std::uint8_t code : input.words[static_cast<std::size_t>(w)]) {
            if (code == WordEndCode)
                break;
            a.constant *= 10;
            for (i64& x : a.weight)
                x *= 10;
            if (code < Letters) {
                if (inUse_ & (1u << code))
                    a.weight[code] += 1;
                else
                    a.constant += code + 10;
            } else {
                a.constant += code - 10;
            }
        }
        start_[static_cast<std::size_t>(w)] = a.constant;
    }

    // Letter masks of each group of places an equation can be checked on.
    struct Group {
        int equation;
        int k; // 0: exact
        unsigned mask;
    };
    std::vector<Group> groups;
    for (int e = 0; e < 6; ++e) {
        Equation& eq = equations_[static_cast<std::size_t>(e)];
        const EquationWords ew = SolverEquationWords[static_cast<std::size_t>(e)];
        const OperatorCode op = input.operators[static_cast<std::size_t>(e)];
        if (op == OperatorCode::Add || op == OperatorCode::Subtract) {
            eq.linear = true;
            eq.word = {ew.left, ew.right, ew.result};
            eq.sign = {1, op == OperatorCode::Add ? 1 : -1, -1};
            for (int j = 0; j < 3; ++j) {
                const Affine& a = words_[static_cast<std::size_t>(eq.word[static_cast<std::size_t>(j)])];
                eq.form.constant += eq.sign[static_cast<std::size_t>(j)] * a.constant;
                for (int l = 0; l < Letters; ++l)
                    eq.form.weight[static_cast<std::size_t>(l)] += eq.sign[static_cast<std::size_t>(j)] * a.weight[static_cast<std::size_t>(l)];
            }
        } else {
            eq.linear = false;
            if (op == OperatorCode::Multiply) {
                eq.word = {ew.left, ew.right, ew.result};
            } else {
                eq.word = {ew.right, ew.result, ew.left};
                eq.nonZeroDivisor = true;
            }
        }
        auto maskAt = [&](i64 modulus) {
            unsigned mask = 0;
            for (int l = 0; l < Letters; ++l) {
                const auto li = static_cast<std::size_t>(l);
                bool nonZero = false;
                if (eq.linear) {
                    nonZero = modulus ? eq.form.weight[li] % modulus != 0 : eq.form.weight[li] != 0;
                } else {
                    for (const int w : eq.word) {
                        const i64 x = words_[static_cast<std::size_t>(w)].weight[li];
                        nonZero = nonZero || (modulus ? x % modulus != 0 : x != 0);
                    }
                }
                if (nonZero)
                    mask |= 1u << l;
            }
            return mask;
        };
        const unsigned full = maskAt(0);
        for (int k = 1; k <= MaxModExponent; ++k) {
            const unsigned mask = maskAt(pow10(k));
            if (mask == full)
                break;
            if (mask != 0)
                groups.push_back({e, k, mask});
        }
        groups.push_back({e, 0, full});
    }

    // Constant equations decide at once.
    {
        std::vector<Group> open;
        for (const Group& g : groups) {
            if (g.mask != 0) {
                open.push_back(g);
                continue;
            }
            Check c;
            const Equation& eq = equations_[static_cast<std::size_t>(g.equation)];
            c.kind = eq.linear ? CheckKind::LinearExact : CheckKind::ProductExact;
            c.word = eq.word;
            c.sign = eq.sign;
            c.nonZeroDivisor = eq.nonZeroDivisor;
            if (!passes(c, start_)) {
                impossible_ = true;
                return;
            }
        }
        groups = std::move(open);
    }

    // Letter order: repeatedly take the group that needs the fewest letters not yet placed,
    // preferring lower places, so the places are checked as early as possible.
    std::array<int, Letters> order{};
    int placed = 0;
    unsigned placedMask = 0;
    auto place = [&](unsigned mask) {
        for (int l = 0; l < Letters; ++l)
            if ((mask & (1u << l)) && !(placedMask & (1u << l))) {
                order[static_cast<std::size_t>(placed++)] = l;
                placedMask |= 1u << l;
            }
    };
    for (;;) {
        const Group* best = nullptr;
        int bestNew = 0;
        for (const Group& g : groups) {
            const int fresh = std::popcount(g.mask & ~placedMask);
            if (fresh == 0)
                continue;
            if (!best || fresh < bestNew || (fresh == bestNew && std::popcount(g.mask) < std::popcount(best->mask))) {
                best = &g;
                bestNew = fresh;
            }
        }
        if (!best)
            break;
        place(best->mask);
    }
    // Letters that enter no equation still take distinct digits.
    place(inUse_);
    levelCount_ = placed;

    std::array<int, Letters> levelOf{};
    for (int t = 0; t < placed; ++t)
        levelOf[static_cast<std::size_t>(order[static_cast<std::size_t>(t)])] = t;
    auto lastLevel = [&](unsigned mask) {
        int last = -1;
        for (int l = 0; l < Letters; ++l)
            if (mask & (1u << l))
                last = std::max(last, levelOf[static_cast<std::size_t>(l)]);
        return last;
    };

    for (int t = 0; t < placed; ++t) {
        Level& level = levels_[static_cast<std::size_t>(t)];
        level.letter = order[static_cast<std::size_t>(t)];
        const auto li = static_cast<std::size_t>(level.letter);
        for (int w = 0; w < Words; ++w) {
            const i64 weight = words_[static_cast<std::size_t>(w)].weight[li];
            if (weight != 0) {
                level.touchedWord[static_cast<std::size_t>(level.touchedCount)] = w;
                level.touchedWeight[static_cast<std::size_t>(level.touchedCount)] = weight;
                ++level.touchedCount;
            }
        }
        auto add = [&](const Check& c) { level.checks[static_cast<std::size_t>(level.checkCount++)] = c; };
        // Per equation: the strongest place check that completes here, then bounds.
        for (int e = 0; e < 6; ++e) {
            const Equation& eq = equations_[static_cast<std::size_t>(e)];
            int bestK = -1;
            unsigned full = 0;
            for (const Group& g : groups) {
                if (g.equation != e)
                    continue;
                if (g.k == 0)
                    full = g.mask;
                if (lastLevel(g.mask) != t)
                    continue;
                const int rank = g.k == 0 ? MaxModExponent + 1 : g.k;
                bestK = std::max(bestK, rank);
            }
            Check c;
            c.word = eq.word;
            c.sign = eq.sign;
            c.nonZeroDivisor = eq.nonZeroDivisor;
            if (bestK > 0) {
                const bool exact = bestK > MaxModExponent;
                c.k = exact ? 0 : bestK;
                c.kind = eq.linear ? (exact ? CheckKind::LinearExact : CheckKind::LinearMod)
                                   : (exact ? CheckKind::ProductExact : CheckKind::ProductMod);
                add(c);
            }
            // Bounds while some of its letters are set and some are not.
            const int last = lastLevel(full);
            int first = Letters;
            for (int l = 0; l < Letters; ++l)
                if (full & (1u << l))
                    first = std::min(first, levelOf[static_cast<std::size_t>(l)]);
            if (full == 0 || t < first || t >= last)
                continue;
            unsigned later = 0;
            for (int u = t + 1; u < placed; ++u)
                later |= 1u << order[static_cast<std::size_t>(u)];
            if (eq.linear) {
                c.kind = CheckKind::LinearBounds;
                c.low = 0;
                c.high = 0;
                for (int l = 0; l < Letters; ++l)
                    if (later & (1u << l)) {
                        const i64 a = eq.form.weight[static_cast<std::size_t>(l)];
                        (a > 0 ? c.high : c.low) += 9 * a;
                    }
            } else {
                c.kind = CheckKind::ProductBounds;
                for (std::size_t j = 0; j < 3; ++j) {
                    c.rest[j] = 0;
                    for (int l = 0; l < Letters; ++l)
                        if (later & (1u << l))
                            c.rest[j] += 9 * words_[static_cast<std::size_t>(eq.word[j])].weight[static_cast<std::size_t>(l)];
                }
            }
            add(c);
        }
        // Place checks first: they prune most for their price.
        std::stable_sort(level.checks.begin(), level.checks.begin() + level.checkCount,
                         [](const Check& a, const Check& b) {
                             auto rank = [](CheckKind k) {
                                 return (k == CheckKind::LinearBounds || k == CheckKind::ProductBounds) ? 1 : 0;
                             };
                             return rank(a.kind) < rank(b.kind);
                         });
    }
}

bool Search::passes(const Check& c, const std::array<i64, Words>& part) const
{
    const i64 x = part[static_cast<std::size_t>(c.word[0])];
    const i64 y = part[static_cast<std::size_t>(c.word[1])];
    const i64 z = part[static_cast<std::size_t>(c.word[2])];
    switch (c.kind) {
    case CheckKind::LinearMod:
        return modPow10(c.sign[0] * x + c.sign[1] * y + c.sign[2] * z, c.k) == 0;
    case CheckKind::LinearExact:
        return c.sign[0] * x + c.sign[1] * y + c.sign[2] * z == 0;
    case CheckKind::LinearBounds: {
        const i64 s = c.sign[0] * x + c.sign[1] * y + c.sign[2] * z;
        return s + c.low <= 0 && s + c.high >= 0;
    }
    case CheckKind::ProductMod:
        return modPow10(modPow10(x, c.k) * modPow10(y, c.k) - z, c.k) == 0;
    case CheckKind::ProductExact:
        return x * y == z && (!c.nonZeroDivisor || x != 0);
    case CheckKind::ProductBounds:
        return x * y <= z + c.rest[2] && (x + c.rest[0]) * (y + c.rest[1]) >= z;
    }
    return false;
}

bool Search::holdsAll(const std::array<i64, Words>& part) const
{
    for (const Equation& eq : equations_) {
        Check c;
        c.kind = eq.linear ? CheckKind::LinearExact : CheckKind::ProductExact;
        c.word = eq.word;
        c.sign = eq.sign;
        c.nonZeroDivisor = eq.nonZeroDivisor;
        if (!passes(c, part))
            return false;
    }
    return true;
}

void Search::descend(int t, const std::array<i64, Words>& part, unsigned used)
{
    const Level& level = levels_[static_cast<std::size_t>(t)];
    for (int d = 0; d < 10; ++d) {
        if (used & (1u << d))
            continue;
        std::array<i64, Words> child = part;
        for (int i = 0; i < level.touchedCount; ++i)
            child[static_cast<std::size_t>(level.touchedWord[static_cast<std::size_t>(i)])] += level.touchedWeight[static_cast<std::size_t>(i)] * d;
        bool ok = true;
        for (int i = 0; i < level.checkCount && ok; ++i)
            ok = passes(level.checks[static_cast<std::size_t>(i)], child);
        if (!ok)
            continue;
        digit_[static_cast<std::size_t>(level.letter)] = d;
        if (t + 1 == levelCount_)
            record();
        else
            descend(t + 1, child, used | (1u << d));
        if (found_ >= limit_)
            return;
    }
}

void Search::record()
{
    PackedSolution s = 0;
    for (int l = 0; l < Letters; ++l)
        if (inUse_ & (1u << l))
            s |= static_cast<PackedSolution>(digit_[static_cast<std::size_t>(l)]) << (4 * (9 - l));
    out_.push_back(s);
    ++found_;
}

} // namespace

std::size_t findSolutions(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out)
{
    const std::size_t before = out.size();
    const std::size_t found = Search(input, limit, out).run();
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    return found;
}

} // namespace zb
