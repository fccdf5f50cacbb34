// The walk over the search plan (search_plan.h): depth first, one level per letter, the
// candidate digits of a level computed by its filter where it has one, each child checked
// against the level's checks before its values are updated. The walk allocates nothing but
// room for solutions beyond the usual handful; they are packed and sorted once at the end.
#include "engine/search/solution_search.h"

#include "engine/search/search_plan.h"

#include <algorithm>

namespace zb {

namespace {

using namespace search;

class SolutionSearch {
public:
    SolutionSearch(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out)
        : limit_(limit), out_(out)
    {
        makeSearchPlan(input, plan_);
    }

    std::size_t run()
    {
        if (plan_.impossible || limit_ == 0)
            return 0;
        if (plan_.levelCount == 0) {
            record();
            return found_;
        }
        value_[0] = plan_.start;
        descend(0, 0);
        return found_;
    }

private:
    static bool passes(const Check& c, const std::array<i64, Values>& v, i64 d);
    static unsigned candidates(const Level& level, const std::array<i64, Values>& v, unsigned used);
    static bool passesAll(const Level& level, const std::array<i64, Values>& v, i64 d);
    void descend(int t, unsigned used);
    void record();

    std::size_t limit_;
    std::vector<PackedSolution>& out_;
    std::size_t found_ = 0;
    SearchPlan plan_;
    // Running words and linear forms over the letters set so far, one set a level: a child
    // copies its parent's and adds its digit, so nothing needs restoring on the way up.
    std::array<std::array<i64, Values>, Letters + 1> value_;
    std::array<int, Letters> digit_;
};

// A check on the child with digit d, computed from the parent's values, so a child that
// fails costs no copy.
inline bool SolutionSearch::passes(const Check& c, const std::array<i64, Values>& v, i64 d)
{
    const i64 x = v[c.value[0]] + c.weight[0] * d;
    // The most frequent kinds by plain tests before the table of cases.
    if (c.kind == CheckKind::LinearBounds)
        return x + c.rest[0] <= 0 && x + c.rest[1] >= 0;
    if (c.kind == CheckKind::ProductMod) {
        // The product of two words fits in 64 bits as it is (search_plan.h).
        return isMultipleOfPow10(x * (v[c.value[1]] + c.weight[1] * d) - v[c.value[2]] - c.weight[2] * d, c.k);
    }
    switch (c.kind) {
    case CheckKind::LinearMod:
        return isMultipleOfPow10(x, c.k);
    case CheckKind::LinearExact:
        return x == 0;
    default:
        break;
    }
    const i64 y = v[c.value[1]] + c.weight[1] * d;
    const i64 z = v[c.value[2]] + c.weight[2] * d;
    switch (c.kind) {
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
        fit |= unsigned(at(residue, d) == target) << d;
    return fit;
}

// The digit d with coefficient * d == target, as a bit; none when no digit 0 ... 9 solves it.
// The product by the reciprocal finds the only candidate without a division; the exact
// product confirms it.
inline unsigned exactDigit(const Level& level, i64 target)
{
    const double q = static_cast<double>(target) * level.filterReciprocal;
    if (!(q > -0.5 && q < 9.5))
        return 0;
    const int d = static_cast<int>(q + 0.5);
    return level.filterCoefficient * d == target ? 1u << d : 0;
}

// The digits a level may try: all unused ones, narrowed by its filter; none when a divisor
// is already 0.
inline unsigned SolutionSearch::candidates(const Level& level, const std::array<i64, Values>& v, unsigned used)
{
    const unsigned unused = 0x3FF & ~used;
    const auto value = [&](int j) { return v[at(level.filterValue, j)]; };
    switch (level.filter) {
    case Filter::None:
        return unused;
    case Filter::LinearExact:
        return unused & exactDigit(level, -value(0));
    case Filter::ProductExact:
        if (level.filterNonZero && value(0) == 0)
            return 0;
        return unused & exactDigit(level, value(0) * value(1) - value(2));
    case Filter::LinearMod:
    case Filter::ProductMod: {
        const int k = level.filterK;
        const i64 target = level.filter == Filter::LinearMod
            ? residuePow10(-value(0), k)
            : residuePow10(value(0) * value(1) - value(2), k);
        return unused & (k <= 2 ? at(level.filterFit, static_cast<int>(target)) : fitting(level.filterResidue, target));
    }
    }
    return unused;
}

inline bool SolutionSearch::passesAll(const Level& level, const std::array<i64, Values>& v, i64 d)
{
    for (int i = 0; i < level.checkCount; ++i)
        if (!passes(at(level.checks, i), v, d))
            return false;
    return true;
}

void SolutionSearch::descend(int t, unsigned used)
{
    const std::array<i64, Values>& v = at(value_, t);
    const Level& level = at(plan_.levels, t);
    const bool last = t + 1 == plan_.levelCount;
    // Only this level writes the children's values, and siblings differ only in the values
    // its letter touches: the first child copies the others, the later ones keep them.
    bool copied = false;
    for (unsigned fit = candidates(level, v, used); fit; fit &= fit - 1) {
        const int d = __builtin_ctz(fit);
        if (!passesAll(level, v, d))
            continue;
        at(digit_, level.letter) = d;
        if (last) {
            record();
        } else {
            std::array<i64, Values>& child = at(value_, t + 1);
            if (!copied) {
                child = v;
                copied = true;
            }
            for (int i = 0; i < level.touchedCount; ++i) {
                const int value = at(level.touchedValue, i);
                child[value] = v[value] + at(level.touchedWeight, i) * d;
            }
            descend(t + 1, used | (1u << d));
        }
        if (found_ >= limit_)
            return;
    }
}

void SolutionSearch::record()
{
    PackedSolution s = 0;
    for (int i = 0; i < Letters; ++i)
        if (plan_.lettersInUse & (1u << i))
            s |= static_cast<PackedSolution>(at(digit_, i)) << (4 * (9 - i));
    out_.push_back(s);
    ++found_;
}

} // namespace

std::size_t searchSolutions(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out)
{
    const std::size_t before = out.size();
    // Room for the usual handful of solutions, so the search itself does not allocate.
    out.reserve(before + 16);
    const std::size_t found = SolutionSearch(input, limit, out).run();
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    return found;
}

} // namespace zb
