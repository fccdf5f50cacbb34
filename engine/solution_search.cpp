#include "solution_search.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zb {

namespace {

using i64 = std::int64_t;
constexpr int Letters = 10;
constexpr int Words = 9;
// Running values: the nine words, then the six equations' linear forms.
constexpr int Values = Words + 6;
// Moduli 10^1 ... 10^9: a reduced factor stays below 10^9, so a product of two fits in 64 bits.
constexpr int MaxModExponent = 9;
constexpr int Exact = MaxModExponent + 1;
// Bounds pay for themselves only when few letters of an equation are still open.
constexpr int MaxOpenForBounds = 2;

constexpr std::array<i64, 11> Pow10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                       100000000, 1000000000, 10000000000};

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

// Bits set in a mask of the ten letters.
constexpr std::array<std::uint8_t, 1024> BitCounts = [] {
    std::array<std::uint8_t, 1024> counts{};
    for (std::size_t m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1));
    return counts;
}();

inline int bitCount(unsigned mask)
{
    return BitCounts[mask & 0x3FF];
}

inline int lowestBit(unsigned mask)
{
    return __builtin_ctz(mask);
}

// The number of trailing decimal zeros of a non-zero number (at most 10 here).
int trailingZeros(i64 x)
{
    if (x < 0)
        x = -x;
    int n = 0;
    while (n < 10 && x % 10 == 0) {
        x /= 10;
        ++n;
    }
    return n;
}

enum class CheckKind : std::uint8_t { LinearMod, LinearExact, LinearBounds, ProductMod, ProductExact, ProductBounds };

// A test run on every child of a level. Linear checks read the equation's running form;
// product checks read three running words, word[0] * word[1] = word[2].
struct Check {
    CheckKind kind;
    std::uint8_t k; // modulus exponent
    bool nonZeroDivisor;
    std::array<std::uint8_t, 3> value;
    // What the level's letter adds to each value per unit of its digit.
    std::array<i64, 3> weight;
    // Bounds: what the letters after this level can still add (linear: lowest and highest
    // of the form; product: highest of each word).
    std::array<i64, 3> rest;
};

// The first place check of a level that is linear in the level's digit decides the candidate
// digits itself: coefficient * d must equal a target (exact) or match it modulo 10^k. For a
// linear form the target is minus its value so far; for a product whose factors do not read
// the letter it is the product of the factors minus the product word so far.
enum class Filter : std::uint8_t { None, LinearMod, LinearExact, ProductMod, ProductExact };

struct Level {
    int letter;
    int touchedCount;
    std::array<std::uint8_t, Values> touchedValue;
    std::array<i64, Values> touchedWeight;
    Filter filter;
    std::array<std::uint8_t, 3> filterValue;
    std::uint8_t filterK;
    bool filterNonZero; // a divisor must not be 0
    i64 filterCoefficient;
    // coefficient * d for each digit d: exactly, or modulo 10^k counted from 0.
    std::array<i64, 10> filterResidue;
    // For moduli 10 and 100: the digits whose residue is the index.
    std::array<std::uint16_t, 100> filterFit;
    int checkCount;
    std::array<Check, 12> checks;
};

struct Equation {
    bool linear;
    bool nonZeroDivisor;
    std::array<std::uint8_t, 3> word; // product: factor, factor, product
    std::array<i64, Letters> weight;  // linear form
    i64 constant;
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
        if (impossible_ || limit_ == 0)
            return 0;
        if (levelCount_ == 0) {
            record();
            return found_;
        }
        value_ = start_;
        descend(0, 0);
        return found_;
    }

private:
    void plan(const SolverInput& input);
    static bool passes(const Check& c, const std::array<i64, Values>& v, i64 d);
    void descend(int t, unsigned used);
    void record();

    std::size_t limit_;
    std::vector<PackedSolution>& out_;
    std::size_t found_ = 0;
    bool impossible_ = false;
    unsigned inUse_ = 0;
    int levelCount_ = 0;
    std::array<i64, Values> start_;
    // Running words and linear forms over the letters set so far, updated in place on the
    // way down and restored from a copy on the way up.
    std::array<i64, Values> value_;
    std::array<int, Letters> digit_;
    std::array<Level, Letters> levels_;
};

void Search::plan(const SolverInput& input)
{
    inUse_ = input.lettersInUse;
    for (const OperatorCode op : input.operators)
        if (op == OperatorCode::None) {
            impossible_ = true;
            return;
        }

    // Words as affine forms: the place value of each character position, letters in use as
    // variables, everything else as constants.
    std::array<std::array<i64, Letters>, Words> weight{};
    for (int w = 0; w < Words; ++w) {
        const WordCodes& codes = input.words[static_cast<std::size_t>(w)];
        int length = 0;
        while (length < 8 && codes[static_cast<std::size_t>(length)] != WordEndCode)
            ++length;
        i64 constant = 0;
        for (int p = 0; p < length; ++p) {
            const int code = codes[static_cast<std::size_t>(p)];
            const i64 place = Pow10[static_cast<std::size_t>(length - 1 - p)];
            if (code < Letters && (inUse_ & (1u << code)))
                weight[static_cast<std::size_t>(w)][static_cast<std::size_t>(code)] += place;
            else
                constant += place * (code < Letters ? code + 10 : code - 10);
        }
        start_[static_cast<std::size_t>(w)] = constant;
    }

    // Per equation and letter: from which place on (10^k, k = trailing zeros + 1) the letter
    // matters; Exact + 1 for a letter the equation does not read.
    std::array<Equation, 6> equations;
    std::array<std::array<int, Letters>, 6> entersAt;
    for (int e = 0; e < 6; ++e) {
        Equation& eq = equations[static_cast<std::size_t>(e)];
        const EquationWords ew = SolverEquationWords[static_cast<std::size_t>(e)];
        const OperatorCode op = input.operators[static_cast<std::size_t>(e)];
        auto& enters = entersAt[static_cast<std::size_t>(e)];
        enters.fill(Exact + 1);
        eq.linear = op == OperatorCode::Add || op == OperatorCode::Subtract;
        eq.nonZeroDivisor = op == OperatorCode::Divide;
        if (eq.linear) {
            const i64 rightSign = op == OperatorCode::Add ? 1 : -1;
            const auto l = static_cast<std::size_t>(ew.left);
            const auto r = static_cast<std::size_t>(ew.right);
            const auto s = static_cast<std::size_t>(ew.result);
            eq.constant = start_[l] + rightSign * start_[r] - start_[s];
            for (std::size_t i = 0; i < Letters; ++i) {
                eq.weight[i] = weight[l][i] + rightSign * weight[r][i] - weight[s][i];
                if (eq.weight[i] != 0)
                    enters[i] = trailingZeros(eq.weight[i]) + 1;
            }
            start_[static_cast<std::size_t>(Words + e)] = eq.constant;
        } else {
            eq.word = op == OperatorCode::Multiply
                ? std::array<std::uint8_t, 3>{std::uint8_t(ew.left), std::uint8_t(ew.right), std::uint8_t(ew.result)}
                : std::array<std::uint8_t, 3>{std::uint8_t(ew.right), std::uint8_t(ew.result), std::uint8_t(ew.left)};
            eq.weight.fill(0);
            for (const std::uint8_t w : eq.word)
                for (std::size_t i = 0; i < Letters; ++i)
                    if (weight[w][i] != 0)
                        enters[i] = std::min(enters[i], trailingZeros(weight[w][i]) + 1);
            start_[static_cast<std::size_t>(Words + e)] = 0;
        }
    }

    // The groups of letters an equation can be checked on: its lowest k places, or all.
    struct Group {
        int equation;
        int k;
        unsigned mask;
        bool linear;
    };
    std::array<Group, 6 * Exact> groups;
    int groupCount = 0;
    std::array<unsigned, 6> fullMask{};
    for (int e = 0; e < 6; ++e) {
        const auto& enters = entersAt[static_cast<std::size_t>(e)];
        // byPlace[k]: the letters that first matter at place k.
        std::array<unsigned, Exact + 2> byPlace{};
        for (int i = 0; i < Letters; ++i)
            byPlace[static_cast<std::size_t>(enters[static_cast<std::size_t>(i)])] |= 1u << i;
        unsigned full = 0;
        for (int k = 1; k <= Exact; ++k)
            full |= byPlace[static_cast<std::size_t>(k)];
        fullMask[static_cast<std::size_t>(e)] = full;
        if (full == 0) {
            // No letter: the equation decides alone, once.
            const Equation& eq = equations[static_cast<std::size_t>(e)];
            bool holds = false;
            if (eq.linear) {
                holds = eq.constant == 0;
            } else {
                const i64 x = start_[eq.word[0]];
                holds = x * start_[eq.word[1]] == start_[eq.word[2]] && (!eq.nonZeroDivisor || x != 0);
            }
            if (!holds) {
                impossible_ = true;
                return;
            }
            continue;
        }
        unsigned mask = 0;
        for (int k = 1; k <= MaxModExponent; ++k) {
            const unsigned previous = mask;
            mask |= byPlace[static_cast<std::size_t>(k)];
            if (mask == full)
                break;
            if (mask != previous)
                groups[static_cast<std::size_t>(groupCount++)] = {e, k, mask, equations[static_cast<std::size_t>(e)].linear};
        }
        groups[static_cast<std::size_t>(groupCount++)] = {e, Exact, full, equations[static_cast<std::size_t>(e)].linear};
    }

    // Letter order: repeatedly take the group that needs the fewest letters not yet placed;
    // among those, the one that completes the most linear groups (each gives a level whose
    // digit is computed rather than tried), then the smaller one. So low places are checked
    // as early as possible.
    std::array<int, Letters> order;
    std::array<int, Letters> levelOf{};
    unsigned placed = 0;
    auto place = [&](unsigned mask) {
        for (unsigned fresh = mask & ~placed; fresh; fresh &= fresh - 1) {
            const int i = lowestBit(fresh);
            levelOf[static_cast<std::size_t>(i)] = levelCount_;
            order[static_cast<std::size_t>(levelCount_++)] = i;
        }
        placed |= mask;
    };
    // The groups with letters still to place, compacted as they complete.
    std::array<Group, 6 * Exact> open;
    int openCount = 0;
    for (int g = 0; g < groupCount; ++g)
        open[static_cast<std::size_t>(openCount++)] = groups[static_cast<std::size_t>(g)];
    std::array<int, 6 * Exact> freshCount;
    for (;;) {
        // One pass for what each group still needs, one over the groups that need least.
        int fewest = Letters + 1;
        int lackingCount = 0;
        std::array<unsigned, 6 * Exact> lacking; // the letters each unfinished linear group lacks
        std::array<int, Letters> lackingOnly{};  // linear groups that lack just this letter
        int kept = 0;
        for (int g = 0; g < openCount; ++g) {
            const Group group = open[static_cast<std::size_t>(g)];
            const unsigned rest = group.mask & ~placed;
            if (rest == 0)
                continue;
            const int fresh = bitCount(rest);
            freshCount[static_cast<std::size_t>(kept)] = fresh;
            if (kept != g)
                open[static_cast<std::size_t>(kept)] = group;
            ++kept;
            fewest = std::min(fewest, fresh);
            if (group.linear) {
                lacking[static_cast<std::size_t>(lackingCount++)] = rest;
                if (fresh == 1)
                    ++lackingOnly[static_cast<std::size_t>(lowestBit(rest))];
            }
        }
        openCount = kept;
        if (openCount == 0)
            break;
        int best = -1;
        int bestCompleted = 0;
        int bestSize = 0;
        for (int g = 0; g < openCount; ++g) {
            if (freshCount[static_cast<std::size_t>(g)] != fewest)
                continue;
            const unsigned mask = open[static_cast<std::size_t>(g)].mask;
            int completed = 0;
            if (fewest == 1) {
                // Placing one letter completes exactly the groups that lack only it.
                completed = lackingOnly[static_cast<std::size_t>(lowestBit(mask & ~placed))];
            } else {
                for (int h = 0; h < lackingCount; ++h)
                    completed += (lacking[static_cast<std::size_t>(h)] & ~mask) == 0;
            }
            const int size = bitCount(mask);
            if (best < 0 || completed > bestCompleted || (completed == bestCompleted && size < bestSize)) {
                best = g;
                bestCompleted = completed;
                bestSize = size;
            }
        }
        place(open[static_cast<std::size_t>(best)].mask);
    }
    // Letters that enter no equation still take distinct digits.
    place(inUse_);

    auto lastLevel = [&](unsigned mask) {
        int last = -1;
        for (; mask; mask &= mask - 1)
            last = std::max(last, levelOf[static_cast<std::size_t>(lowestBit(mask))]);
        return last;
    };
    std::array<int, 6> firstLevel;
    std::array<int, 6> completeLevel;
    for (int e = 0; e < 6; ++e) {
        const unsigned full = fullMask[static_cast<std::size_t>(e)];
        completeLevel[static_cast<std::size_t>(e)] = lastLevel(full);
        int first = Letters;
        for (unsigned m = full; m; m &= m - 1)
            first = std::min(first, levelOf[static_cast<std::size_t>(lowestBit(m))]);
        firstLevel[static_cast<std::size_t>(e)] = first;
    }
    // The strongest place check of each equation per level.
    std::array<std::array<int, 6>, Letters> placeCheck{};
    for (int g = 0; g < groupCount; ++g) {
        const Group& group = groups[static_cast<std::size_t>(g)];
        int& k = placeCheck[static_cast<std::size_t>(lastLevel(group.mask))][static_cast<std::size_t>(group.equation)];
        k = std::max(k, group.k);
    }

    unsigned productWords = 0;
    for (const Equation& eq : equations)
        if (!eq.linear)
            for (const std::uint8_t w : eq.word)
                productWords |= 1u << w;

    // Levels from the innermost out, so what the later letters can add accumulates.
    std::array<i64, 6> restLow{};
    std::array<i64, 6> restHigh{};
    std::array<i64, Words> restWord{};
    unsigned later = 0; // letters of the levels after t
    for (int t = levelCount_ - 1; t >= 0; --t) {
        Level& level = levels_[static_cast<std::size_t>(t)];
        level.letter = order[static_cast<std::size_t>(t)];
        const auto li = static_cast<std::size_t>(level.letter);
        level.touchedCount = 0;
        auto touch = [&](int value, i64 w) {
            if (w == 0)
                return;
            level.touchedValue[static_cast<std::size_t>(level.touchedCount)] = static_cast<std::uint8_t>(value);
            level.touchedWeight[static_cast<std::size_t>(level.touchedCount)] = w;
            ++level.touchedCount;
        };
        // Words run only for products; a linear equation runs its own form.
        for (int w = 0; w < Words; ++w)
            if (productWords & (1u << w))
                touch(w, weight[static_cast<std::size_t>(w)][li]);
        for (int e = 0; e < 6; ++e)
            if (equations[static_cast<std::size_t>(e)].linear)
                touch(Words + e, equations[static_cast<std::size_t>(e)].weight[li]);
        auto weightOf = [&](int value) {
            return value < Words ? weight[static_cast<std::size_t>(value)][li]
                                 : equations[static_cast<std::size_t>(value - Words)].weight[li];
        };

        level.filter = Filter::None;
        level.checkCount = 0;
        auto newCheck = [&](CheckKind kind, int k, const Equation& eq, int e) -> Check& {
            Check& c = level.checks[static_cast<std::size_t>(level.checkCount++)];
            c.kind = kind;
            c.k = static_cast<std::uint8_t>(k);
            c.nonZeroDivisor = eq.nonZeroDivisor;
            c.value = eq.linear ? std::array<std::uint8_t, 3>{std::uint8_t(Words + e), 0, 0} : eq.word;
            for (std::size_t j = 0; j < 3; ++j)
                c.weight[j] = eq.linear && j > 0 ? 0 : weightOf(c.value[j]);
            return c;
        };
        // Place checks first, exact ones before the others; the first whose form is linear in
        // this level's digit becomes the filter that computes the candidates.
        for (const bool exactPass : {true, false}) {
            for (int e = 0; e < 6; ++e) {
                const int k = placeCheck[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)];
                if (k == 0 || (k == Exact) != exactPass)
                    continue;
                const Equation& eq = equations[static_cast<std::size_t>(e)];
                const bool linearInDigit = eq.linear || (weightOf(eq.word[0]) == 0 && weightOf(eq.word[1]) == 0);
                if (linearInDigit && level.filter == Filter::None) {
                    level.filter = eq.linear ? (k == Exact ? Filter::LinearExact : Filter::LinearMod)
                                             : (k == Exact ? Filter::ProductExact : Filter::ProductMod);
                    level.filterK = static_cast<std::uint8_t>(k);
                    level.filterNonZero = eq.nonZeroDivisor;
                    level.filterValue = eq.linear ? std::array<std::uint8_t, 3>{std::uint8_t(Words + e), 0, 0} : eq.word;
                    level.filterCoefficient = eq.linear ? eq.weight[li] : weightOf(eq.word[2]);
                    if (k == Exact) {
                        for (int d = 0; d < 10; ++d)
                            level.filterResidue[static_cast<std::size_t>(d)] = level.filterCoefficient * d;
                    } else {
                        // Multiples of the coefficient modulo 10^k, from 0, by adding.
                        const i64 modulus = Pow10[static_cast<std::size_t>(k)];
                        i64 step = modPow10(level.filterCoefficient, k);
                        if (step < 0)
                            step += modulus;
                        i64 r = 0;
                        for (int d = 0; d < 10; ++d) {
                            level.filterResidue[static_cast<std::size_t>(d)] = r;
                            r += step;
                            if (r >= modulus)
                                r -= modulus;
                        }
                    }
                    if (k <= 2) {
                        std::fill_n(level.filterFit.begin(), Pow10[static_cast<std::size_t>(k)], std::uint16_t(0));
                        for (int d = 0; d < 10; ++d)
                            level.filterFit[static_cast<std::size_t>(level.filterResidue[static_cast<std::size_t>(d)])] |=
                                static_cast<std::uint16_t>(1u << d);
                    }
                    continue;
                }
                newCheck(eq.linear ? (k == Exact ? CheckKind::LinearExact : CheckKind::LinearMod)
                                   : (k == Exact ? CheckKind::ProductExact : CheckKind::ProductMod),
                         k, eq, e);
            }
        }
        // Bounds for an equation with few letters still open.
        for (int e = 0; e < 6; ++e) {
            const auto ei = static_cast<std::size_t>(e);
            const int open = bitCount(fullMask[ei] & later);
            if (fullMask[ei] == 0 || t < firstLevel[ei] || open == 0 || open > MaxOpenForBounds)
                continue;
            const Equation& eq = equations[ei];
            if (eq.linear) {
                Check& c = newCheck(CheckKind::LinearBounds, 0, eq, e);
                c.rest = {restLow[ei], restHigh[ei], 0};
            } else {
                Check& c = newCheck(CheckKind::ProductBounds, 0, eq, e);
                c.rest = {restWord[eq.word[0]], restWord[eq.word[1]], restWord[eq.word[2]]};
            }
        }
        // What this level's letter can add, for the levels further out.
        for (int e = 0; e < 6; ++e) {
            const i64 a = equations[static_cast<std::size_t>(e)].linear ? equations[static_cast<std::size_t>(e)].weight[li] : 0;
            (a > 0 ? restHigh : restLow)[static_cast<std::size_t>(e)] += 9 * a;
        }
        for (int w = 0; w < Words; ++w)
            restWord[static_cast<std::size_t>(w)] += 9 * weight[static_cast<std::size_t>(w)][li];
        later |= 1u << level.letter;
    }
}

// A check on the child with digit d, computed from the parent's values, so a child that
// fails costs no copy.
inline bool Search::passes(const Check& c, const std::array<i64, Values>& v, i64 d)
{
    const i64 x = v[c.value[0]] + c.weight[0] * d;
    switch (c.kind) {
    case CheckKind::LinearMod:
        return modPow10(x, c.k) == 0;
    case CheckKind::LinearExact:
        return x == 0;
    case CheckKind::LinearBounds:
        return x + c.rest[0] <= 0 && x + c.rest[1] >= 0;
    default:
        break;
    }
    const i64 y = v[c.value[1]] + c.weight[1] * d;
    const i64 z = v[c.value[2]] + c.weight[2] * d;
    switch (c.kind) {
    case CheckKind::ProductMod:
        return modPow10(modPow10(x, c.k) * modPow10(y, c.k) - z, c.k) == 0;
    case CheckKind::ProductExact:
        return x * y == z && (!c.nonZeroDivisor || x != 0);
    case CheckKind::ProductBounds:
        return x * y <= z + c.rest[2] && (x + c.rest[0]) * (y + c.rest[1]) >= z;
    default:
        return false;
    }
}

// The digits whose entry equals the target.
inline unsigned fitting(const std::array<i64, 10>& residue, i64 target)
{
    unsigned fit = 0;
    for (int d = 0; d < 10; ++d)
        fit |= unsigned(residue[static_cast<std::size_t>(d)] == target) << d;
    return fit;
}

void Search::descend(int t, unsigned used)
{
    std::array<i64, Values>& v = value_;
    const Level& level = levels_[static_cast<std::size_t>(t)];
    unsigned candidates = 0x3FF & ~used;
    switch (level.filter) {
    case Filter::None:
        break;
    case Filter::LinearExact:
    case Filter::ProductExact: {
        i64 target = -v[level.filterValue[0]];
        if (level.filter == Filter::ProductExact) {
            const i64 x = v[level.filterValue[0]];
            if (level.filterNonZero && x == 0)
                return;
            target = x * v[level.filterValue[1]] - v[level.filterValue[2]];
        }
        candidates &= fitting(level.filterResidue, target);
        break;
    }
    case Filter::LinearMod:
    case Filter::ProductMod: {
        const int k = level.filterK;
        i64 target = level.filter == Filter::LinearMod
            ? -modPow10(v[level.filterValue[0]], k)
            : modPow10(modPow10(v[level.filterValue[0]], k) * modPow10(v[level.filterValue[1]], k)
                           - v[level.filterValue[2]], k);
        if (target < 0)
            target += Pow10[static_cast<std::size_t>(k)];
        candidates &= k <= 2 ? level.filterFit[static_cast<std::size_t>(target)] : fitting(level.filterResidue, target);
        break;
    }
    }
    for (; candidates; candidates &= candidates - 1) {
        const int d = __builtin_ctz(candidates);
        bool ok = true;
        for (int i = 0; i < level.checkCount && ok; ++i)
            ok = passes(level.checks[static_cast<std::size_t>(i)], v, d);
        if (!ok)
            continue;
        digit_[static_cast<std::size_t>(level.letter)] = d;
        if (t + 1 == levelCount_) {
            record();
        } else {
            const std::array<i64, Values> saved = v;
            for (int i = 0; i < level.touchedCount; ++i)
                v[level.touchedValue[static_cast<std::size_t>(i)]] += level.touchedWeight[static_cast<std::size_t>(i)] * d;
            descend(t + 1, used | (1u << d));
            v = saved;
        }
        if (found_ >= limit_)
            return;
    }
}

void Search::record()
{
    PackedSolution s = 0;
    for (int i = 0; i < Letters; ++i)
        if (inUse_ & (1u << i))
            s |= static_cast<PackedSolution>(digit_[static_cast<std::size_t>(i)]) << (4 * (9 - i));
    out_.push_back(s);
    ++found_;
}

} // namespace

std::size_t findSolutions(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out)
{
    const std::size_t before = out.size();
    // Room for the usual handful of solutions, so the search itself does not allocate.
    out.reserve(before + 16);
    const std::size_t found = Search(input, limit, out).run();
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    return found;
}

} // namespace zb
