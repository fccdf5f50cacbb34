// Making the search plan, in named steps: the words as affine forms, the equations as forms
// and where each letter enters them, the groups of letters an equation can be checked on,
// the letter order, and the levels with what they add, compute and check.
#include "search_plan.h"

#include <algorithm>

namespace zb::search {

namespace {

// Bounds pay for themselves only when few letters of an equation are still open.
constexpr int MaxOpenForBounds = 1;
constexpr int MaxGroups = Equations * Exact;

// Bits set in a mask of the ten letters.
constexpr std::array<std::uint8_t, 1024> BitCounts = [] {
    std::array<std::uint8_t, 1024> counts{};
    for (std::size_t m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1));
    return counts;
}();

int bitCount(unsigned mask)
{
    return BitCounts[mask & 0x3FF];
}

int lowestBit(unsigned mask)
{
    return __builtin_ctz(mask);
}

// The number of trailing decimal zeros of a non-zero number (at most 10 here). Weights are
// sums of a few place values below 10^8, so 32 bits nearly always hold them.
int trailingZeros(i64 x)
{
    const std::uint64_t u = x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    int n = 0;
    if (u <= UINT32_MAX) {
        for (auto v = static_cast<std::uint32_t>(u); n < 10 && v % 10 == 0; v /= 10)
            ++n;
        return n;
    }
    for (std::uint64_t v = u; n < 10 && v % 10 == 0; v /= 10)
        ++n;
    return n;
}

// Each word's place values per letter in use, and its constant from everything else.
struct WordForms {
    std::array<std::array<i64, Letters>, Words> weight{};
    std::array<i64, Words> constant{};
};

struct Equation {
    bool linear;
    bool nonZeroDivisor;
    std::array<std::uint8_t, 3> word; // product: factor, factor, product
    std::array<i64, Letters> weight;  // linear form
    i64 constant;
    // From which place on (10^k, k = trailing zeros + 1) each letter matters; Exact + 1 for
    // a letter the equation does not read.
    std::array<int, Letters> entersAt;
    unsigned letters; // the letters it reads
};
using EquationForms = std::array<Equation, Equations>;

// The letters an equation can be checked on: its lowest k places, or all (k = Exact).
struct Group {
    int equation;
    int k;
    unsigned mask;
    bool linear;
};
struct Groups {
    std::array<Group, MaxGroups> list;
    int count = 0;
};

struct LetterOrder {
    std::array<int, Letters> letterAt{}; // by level
    std::array<int, Letters> levelOf{};  // by letter
    int count = 0;
};

bool anyOperatorMissing(const SolverInput& input)
{
    return std::any_of(input.operators.begin(), input.operators.end(),
                       [](OperatorCode op) { return op == OperatorCode::None; });
}

WordForms wordForms(const SolverInput& input)
{
    WordForms forms;
    for (int w = 0; w < Words; ++w) {
        const WordCodes& codes = at(input.words, w);
        int length = 0;
        while (length < 8 && at(codes, length) != WordEndCode)
            ++length;
        for (int p = 0; p < length; ++p) {
            const int code = at(codes, p);
            const i64 place = at(Pow10, length - 1 - p);
            if (code < Letters && (input.lettersInUse & (1u << code)))
                at(at(forms.weight, w), code) += place;
            else
                at(forms.constant, w) += place * (code < Letters ? code + 10 : code - 10);
        }
    }
    return forms;
}

void noteEntry(Equation& eq, int letter, i64 weight)
{
    if (weight == 0)
        return;
    int& enters = at(eq.entersAt, letter);
    enters = std::min(enters, trailingZeros(weight) + 1);
    eq.letters |= 1u << letter;
}

// '+' and '-' as one linear form left +/- right - result; '*' and ':' as the words of
// factor * factor = product (':' reads divisor * quotient = dividend).
void equationForm(Equation& eq, OperatorCode op, EquationWords ew, const WordForms& forms)
{
    eq.letters = 0;
    eq.entersAt.fill(Exact + 1);
    eq.linear = op == OperatorCode::Add || op == OperatorCode::Subtract;
    eq.nonZeroDivisor = op == OperatorCode::Divide;
    if (eq.linear) {
        const i64 sign = op == OperatorCode::Add ? 1 : -1;
        eq.constant = at(forms.constant, ew.left) + sign * at(forms.constant, ew.right) - at(forms.constant, ew.result);
        for (int i = 0; i < Letters; ++i) {
            at(eq.weight, i) = at(at(forms.weight, ew.left), i) + sign * at(at(forms.weight, ew.right), i)
                - at(at(forms.weight, ew.result), i);
            noteEntry(eq, i, at(eq.weight, i));
        }
        return;
    }
    const auto word = [](int w) { return static_cast<std::uint8_t>(w); };
    eq.word = op == OperatorCode::Multiply ? std::array{word(ew.left), word(ew.right), word(ew.result)}
                                           : std::array{word(ew.right), word(ew.result), word(ew.left)};
    eq.weight.fill(0);
    eq.constant = 0;
    for (const std::uint8_t w : eq.word)
        for (int i = 0; i < Letters; ++i)
            noteEntry(eq, i, at(at(forms.weight, w), i));
}

EquationForms equationForms(const SolverInput& input, const WordForms& forms)
{
    EquationForms equations;
    for (int e = 0; e < Equations; ++e)
        equationForm(at(equations, e), at(input.operators, e), at(SolverEquationWords, e), forms);
    return equations;
}

bool holdsWithoutLetters(const Equation& eq, const WordForms& forms)
{
    if (eq.linear)
        return eq.constant == 0;
    const i64 x = forms.constant[eq.word[0]];
    return x * forms.constant[eq.word[1]] == forms.constant[eq.word[2]] && (!eq.nonZeroDivisor || x != 0);
}

// Per equation a group for each place where new letters enter, and one for all its letters.
Groups checkGroups(const EquationForms& equations)
{
    Groups groups;
    for (int e = 0; e < Equations; ++e) {
        const Equation& eq = at(equations, e);
        if (eq.letters == 0)
            continue;
        // byPlace[k]: the letters that first matter at place k.
        std::array<unsigned, Exact + 2> byPlace{};
        for (int i = 0; i < Letters; ++i)
            at(byPlace, at(eq.entersAt, i)) |= 1u << i;
        unsigned mask = 0;
        for (int k = 1; k <= MaxModExponent; ++k) {
            const unsigned previous = mask;
            mask |= at(byPlace, k);
            if (mask == eq.letters)
                break;
            if (mask != previous)
                at(groups.list, groups.count++) = {e, k, mask, eq.linear};
        }
        at(groups.list, groups.count++) = {e, Exact, eq.letters, eq.linear};
    }
    return groups;
}

// What the open groups still lack once `placed` is set; drops the groups that lack nothing.
struct OpenNeeds {
    int fewest = Letters + 1;
    std::array<int, MaxGroups> freshCount;
    int lackingCount = 0;
    std::array<unsigned, MaxGroups> lacking; // the letters each unfinished linear group lacks
    std::array<int, Letters> lackingOnly{};  // linear groups that lack just this letter
};

OpenNeeds openNeeds(Groups& open, unsigned placed)
{
    OpenNeeds needs;
    int kept = 0;
    for (int g = 0; g < open.count; ++g) {
        const Group group = at(open.list, g);
        const unsigned rest = group.mask & ~placed;
        if (rest == 0)
            continue;
        const int fresh = bitCount(rest);
        at(needs.freshCount, kept) = fresh;
        at(open.list, kept++) = group;
        needs.fewest = std::min(needs.fewest, fresh);
        if (group.linear) {
            at(needs.lacking, needs.lackingCount++) = rest;
            if (fresh == 1)
                ++at(needs.lackingOnly, lowestBit(rest));
        }
    }
    open.count = kept;
    return needs;
}

// Among the groups that need the fewest letters not yet placed, the one that completes the
// most linear groups (each gives a level whose digit is computed rather than tried), then
// the smaller one.
int bestNextGroup(const Groups& open, const OpenNeeds& needs, unsigned placed)
{
    int best = -1;
    int bestCompleted = 0;
    int bestSize = 0;
    for (int g = 0; g < open.count; ++g) {
        if (at(needs.freshCount, g) != needs.fewest)
            continue;
        const unsigned mask = at(open.list, g).mask;
        int completed = 0;
        if (needs.fewest == 1) {
            // Placing one letter completes exactly the groups that lack only it.
            completed = at(needs.lackingOnly, lowestBit(mask & ~placed));
        } else {
            for (int h = 0; h < needs.lackingCount; ++h)
                completed += (at(needs.lacking, h) & ~mask) == 0;
        }
        const int size = bitCount(mask);
        if (best < 0 || completed > bestCompleted || (completed == bestCompleted && size < bestSize)) {
            best = g;
            bestCompleted = completed;
            bestSize = size;
        }
    }
    return best;
}

// Repeatedly place the letters of the best next group, so low places are checked as early
// as possible; letters that enter no equation come last and still take distinct digits.
LetterOrder letterOrder(const Groups& groups, unsigned lettersInUse)
{
    LetterOrder order;
    unsigned placed = 0;
    const auto place = [&](unsigned mask) {
        for (unsigned fresh = mask & ~placed; fresh; fresh &= fresh - 1) {
            const int i = lowestBit(fresh);
            at(order.levelOf, i) = order.count;
            at(order.letterAt, order.count++) = i;
        }
        placed |= mask;
    };
    Groups open = groups;
    for (;;) {
        const OpenNeeds needs = openNeeds(open, placed);
        if (open.count == 0)
            break;
        place(at(open.list, bestNextGroup(open, needs, placed)).mask);
    }
    place(lettersInUse);
    return order;
}

int lastLevel(const LetterOrder& order, unsigned mask)
{
    int last = -1;
    for (; mask; mask &= mask - 1)
        last = std::max(last, at(order.levelOf, lowestBit(mask)));
    return last;
}

int firstLevel(const LetterOrder& order, unsigned mask)
{
    int first = Letters;
    for (; mask; mask &= mask - 1)
        first = std::min(first, at(order.levelOf, lowestBit(mask)));
    return first;
}

// What the plan's levels read while they are built, from the innermost level out.
struct LevelContext {
    const WordForms& forms;
    const EquationForms& equations;
    // The strongest place check of each equation, by the level whose letter completes it,
    // and per level the equations with a place check there and those checked exactly.
    std::array<std::array<int, Equations>, Letters> placeCheck{};
    std::array<unsigned, Letters> placeEquations{};
    std::array<unsigned, Letters> exactEquations{};
    std::array<int, Equations> firstLevel{};
    unsigned productWords = 0;
    // Per running value the weights of the letters in it: a word's or an equation's form.
    std::array<const std::array<i64, Letters>*, Values> weights{};
    // The values a level may add to: the words of products and the linear forms.
    int runningCount = 0;
    std::array<int, Values> running{};
    // What the letters of the levels after the current one can still add.
    std::array<i64, Equations> restLow{};
    std::array<i64, Equations> restHigh{};
    std::array<i64, Words> restWord{};
    // How many letters of each equation the later levels set.
    std::array<int, Equations> openCount{};
};

LevelContext levelContext(const WordForms& forms, const EquationForms& equations, const Groups& groups,
                          const LetterOrder& order)
{
    LevelContext context{forms, equations};
    for (int g = 0; g < groups.count; ++g) {
        const Group& group = at(groups.list, g);
        const int t = lastLevel(order, group.mask);
        int& k = at(at(context.placeCheck, t), group.equation);
        k = std::max(k, group.k);
        at(context.placeEquations, t) |= 1u << group.equation;
        if (group.k == Exact)
            at(context.exactEquations, t) |= 1u << group.equation;
    }
    for (int e = 0; e < Equations; ++e)
        at(context.firstLevel, e) = firstLevel(order, at(equations, e).letters);
    for (const Equation& eq : equations)
        if (!eq.linear)
            for (const std::uint8_t w : eq.word)
                context.productWords |= 1u << w;
    for (int value = 0; value < Values; ++value) {
        const bool word = value < Words;
        at(context.weights, value) = word ? &at(forms.weight, value) : &at(equations, value - Words).weight;
        if (word ? (context.productWords & (1u << value)) != 0 : at(equations, value - Words).linear)
            at(context.running, context.runningCount++) = value;
    }
    return context;
}

// What the letter adds to running value `value` per unit of its digit.
i64 weightOf(const LevelContext& context, int value, int letter)
{
    return at(*at(context.weights, value), letter);
}

// Words run only for products; a linear equation runs its own form.
void planTouchedValues(Level& level, const LevelContext& context)
{
    level.touchedCount = 0;
    for (int r = 0; r < context.runningCount; ++r) {
        const int value = at(context.running, r);
        const i64 w = weightOf(context, value, level.letter);
        if (w == 0)
            continue;
        at(level.touchedValue, level.touchedCount) = static_cast<std::uint8_t>(value);
        at(level.touchedWeight, level.touchedCount) = w;
        ++level.touchedCount;
    }
}

std::array<std::uint8_t, 3> valuesOf(const Equation& eq, int e)
{
    return eq.linear ? std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(Words + e), 0, 0} : eq.word;
}

[[gnu::always_inline]] inline Check& addCheck(Level& level, const LevelContext& context, CheckKind kind, int k, int e)
{
    const Equation& eq = at(context.equations, e);
    Check& c = at(level.checks, level.checkCount++);
    c.kind = kind;
    c.k = static_cast<std::uint8_t>(k);
    c.nonZeroDivisor = eq.nonZeroDivisor;
    c.value = valuesOf(eq, e);
    for (int j = 0; j < 3; ++j)
        at(c.weight, j) = eq.linear && j > 0 ? 0 : weightOf(context, at(c.value, j), level.letter);
    return c;
}

// The multiples of the coefficient for the ten digits, exactly or modulo 10^k from 0.
void planFilterResidues(Level& level, int k)
{
    if (k == Exact) {
        for (int d = 0; d < 10; ++d)
            at(level.filterResidue, d) = level.filterCoefficient * d;
        return;
    }
    const i64 modulus = at(Pow10, k);
    i64 step = modPow10(level.filterCoefficient, k);
    if (step < 0)
        step += modulus;
    i64 r = 0;
    for (int d = 0; d < 10; ++d) {
        at(level.filterResidue, d) = r;
        r += step;
        if (r >= modulus)
            r -= modulus;
    }
    if (k <= 2) {
        std::fill_n(level.filterFit.begin(), modulus, std::uint16_t(0));
        for (int d = 0; d < 10; ++d)
            at(level.filterFit, static_cast<int>(at(level.filterResidue, d))) |= static_cast<std::uint16_t>(1u << d);
    }
}

Filter filterKind(bool linear, int k)
{
    if (linear)
        return k == Exact ? Filter::LinearExact : Filter::LinearMod;
    return k == Exact ? Filter::ProductExact : Filter::ProductMod;
}

void planFilter(Level& level, const LevelContext& context, int k, int e)
{
    const Equation& eq = at(context.equations, e);
    level.filter = filterKind(eq.linear, k);
    level.filterK = static_cast<std::uint8_t>(k);
    level.filterNonZero = eq.nonZeroDivisor;
    level.filterValue = valuesOf(eq, e);
    level.filterCoefficient = eq.linear ? at(eq.weight, level.letter) : weightOf(context, eq.word[2], level.letter);
    planFilterResidues(level, k);
}

// Place checks first, exact ones before the others; the first whose form is linear in this
// level's digit becomes the filter that computes the candidates.
void planPlaceChecks(Level& level, const LevelContext& context, int t)
{
    const unsigned here = at(context.placeEquations, t);
    const unsigned exact = at(context.exactEquations, t);
    for (const unsigned pass : {here & exact, here & ~exact}) {
        for (unsigned equationsLeft = pass; equationsLeft; equationsLeft &= equationsLeft - 1) {
            const int e = lowestBit(equationsLeft);
            const int k = at(at(context.placeCheck, t), e);
            const Equation& eq = at(context.equations, e);
            const bool linearInDigit = eq.linear
                || (weightOf(context, eq.word[0], level.letter) == 0 && weightOf(context, eq.word[1], level.letter) == 0);
            if (linearInDigit && level.filter == Filter::None) {
                planFilter(level, context, k, e);
                continue;
            }
            addCheck(level, context,
                     eq.linear ? (k == Exact ? CheckKind::LinearExact : CheckKind::LinearMod)
                               : (k == Exact ? CheckKind::ProductExact : CheckKind::ProductMod),
                     k, e);
        }
    }
}

// Bounds for an equation with few letters still open.
void planBoundChecks(Level& level, const LevelContext& context, int t)
{
    for (int e = 0; e < Equations; ++e) {
        const int open = at(context.openCount, e);
        if (open == 0 || open > MaxOpenForBounds || t < at(context.firstLevel, e))
            continue;
        const Equation& eq = at(context.equations, e);
        if (eq.linear) {
            Check& c = addCheck(level, context, CheckKind::LinearBounds, 0, e);
            c.rest = {at(context.restLow, e), at(context.restHigh, e), 0};
        } else {
            Check& c = addCheck(level, context, CheckKind::ProductBounds, 0, e);
            c.rest = {context.restWord[eq.word[0]], context.restWord[eq.word[1]], context.restWord[eq.word[2]]};
        }
    }
}

// What this level's letter can add, for the levels further out.
void addToRest(LevelContext& context, const Level& level)
{
    // The values a level touches are the only ones its letter changes; the rest of a word
    // is read only where a product reads the word.
    for (int i = 0; i < level.touchedCount; ++i) {
        const int value = at(level.touchedValue, i);
        const i64 most = 9 * at(level.touchedWeight, i);
        if (value < Words)
            at(context.restWord, value) += most;
        else
            at(most > 0 ? context.restHigh : context.restLow, value - Words) += most;
    }
    for (int e = 0; e < Equations; ++e)
        at(context.openCount, e) += static_cast<int>((at(context.equations, e).letters >> level.letter) & 1);
}

// Levels from the innermost out, so what the later letters can add accumulates.
void planLevels(SearchPlan& plan, LevelContext& context, const LetterOrder& order)
{
    for (int t = order.count - 1; t >= 0; --t) {
        Level& level = at(plan.levels, t);
        level.letter = at(order.letterAt, t);
        level.filter = Filter::None;
        level.checkCount = 0;
        planTouchedValues(level, context);
        planPlaceChecks(level, context, t);
        planBoundChecks(level, context, t);
        addToRest(context, level);
    }
}

} // namespace

void makeSearchPlan(const SolverInput& input, SearchPlan& plan)
{
    plan.lettersInUse = input.lettersInUse;
    if (anyOperatorMissing(input)) {
        plan.impossible = true;
        return;
    }
    const WordForms forms = wordForms(input);
    const EquationForms equations = equationForms(input, forms);
    for (int w = 0; w < Words; ++w)
        at(plan.start, w) = at(forms.constant, w);
    for (int e = 0; e < Equations; ++e) {
        const Equation& eq = at(equations, e);
        at(plan.start, Words + e) = eq.linear ? eq.constant : 0;
        // An equation without letters decides alone, once.
        if (eq.letters == 0 && !holdsWithoutLetters(eq, forms)) {
            plan.impossible = true;
            return;
        }
    }
    const Groups groups = checkGroups(equations);
    const LetterOrder order = letterOrder(groups, input.lettersInUse);
    plan.levelCount = order.count;
    LevelContext context = levelContext(forms, equations, groups, order);
    planLevels(plan, context, order);
}

} // namespace zb::search
