// Making the search plan: from the forms, the check groups and the letter order (plan_steps.h),
// the levels with what each adds, computes and checks.
#include "engine/search/search_plan.h"

#include "engine/search/plan_steps.h"

#include <algorithm>

namespace zb::search {

namespace {

using namespace plan;

// What the plan's levels read while they are built, from the innermost level out.
struct LevelContext {
    const WordForms& forms;
    const EquationForms& equations;
    // The strongest place check of each equation, by the level whose letter completes it,
    // and per level the equations with a place check there and those checked exactly.
    std::array<std::array<int, Equations>, Letters> placeCheck{};
    std::array<unsigned, Letters> placeEquations{};
    std::array<unsigned, Letters> exactEquations{};
    // Per level the equations of which exactly one letter is set further in: bounds pay
    // for themselves only when so few letters are still open.
    std::array<unsigned, Letters> boundEquations{};
    unsigned productWords = 0;
    // Per running value the weights of the letters in it: a word's or an equation's form.
    std::array<const std::array<i64, Letters>*, Values> weights{};
    // Per letter the values a level of it adds to: the words of products and the linear
    // forms that read the letter.
    std::array<unsigned, Letters> touchedBy{};
    // What the letters of the levels after the current one can still add.
    std::array<i64, Equations> restLow{};
    std::array<i64, Equations> restHigh{};
    std::array<i64, Words> restWord{};
};

// Per group the level whose letter completes it, and per equation the levels where one of
// its letters is still open: each letter's level is read once, as the chain's masks grow.
void noteChainLevels(LevelContext& context, const CheckChains& chains, const LetterOrder& order)
{
    for (int e = 0; e < Equations; ++e) {
        const CheckChain& chain = at(chains, e);
        int last = -1;
        int beforeLast = -1;
        unsigned seen = 0;
        for (int j = 0; j < chain.count; ++j) {
            for (unsigned fresh = at(chain.mask, j) & ~seen; fresh; fresh &= fresh - 1) {
                const int level = at(order.levelOf, lowestBit(fresh));
                if (level > last) {
                    beforeLast = last;
                    last = level;
                } else {
                    beforeLast = std::max(beforeLast, level);
                }
            }
            seen = at(chain.mask, j);
            const int k = at(chain.k, j);
            int& strongest = at(at(context.placeCheck, last), e);
            strongest = std::max(strongest, k);
            at(context.placeEquations, last) |= 1u << e;
            if (k == Exact)
                at(context.exactEquations, last) |= 1u << e;
        }
        // An equation of one letter is decided by its place checks alone.
        for (int t = beforeLast; t >= 0 && t < last; ++t)
            at(context.boundEquations, t) |= 1u << e;
    }
}

LevelContext levelContext(const WordForms& forms, const EquationForms& equations, const CheckChains& chains,
                          const LetterOrder& order)
{
    LevelContext context{forms, equations};
    noteChainLevels(context, chains, order);
    for (const Equation& eq : equations)
        if (!eq.linear)
            for (const std::uint8_t w : eq.word)
                context.productWords |= 1u << w;
    for (int value = 0; value < Values; ++value) {
        const bool word = value < Words;
        at(context.weights, value) = word ? &at(forms.weight, value) : &at(equations, value - Words).weight;
        const bool running = word ? (context.productWords & (1u << value)) != 0 : at(equations, value - Words).linear;
        if (!running)
            continue;
        for (unsigned letters = word ? at(forms.letters, value) : at(equations, value - Words).letters; letters;
             letters &= letters - 1)
            at(context.touchedBy, lowestBit(letters)) |= 1u << value;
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
    for (unsigned values = at(context.touchedBy, level.letter); values; values &= values - 1) {
        const int value = lowestBit(values);
        at(level.touchedValue, level.touchedCount) = static_cast<std::uint8_t>(value);
        at(level.touchedWeight, level.touchedCount) = weightOf(context, value, level.letter);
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

// The multiples of the coefficient for the ten digits modulo 10^k, counted from 0 (an exact
// filter divides by the coefficient instead).
void planFilterResidues(Level& level, int k)
{
    if (k == Exact)
        return;
    const i64 modulus = at(Pow10, k);
    const i64 step = residuePow10(level.filterCoefficient, k);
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
    level.filterReciprocal = 1.0 / static_cast<double>(level.filterCoefficient);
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

// Bounds for an equation with one letter still open.
void planBoundChecks(Level& level, const LevelContext& context, int t)
{
    for (unsigned equations = at(context.boundEquations, t); equations; equations &= equations - 1) {
        const int e = lowestBit(equations);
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
    const CheckChains chains = checkChains(equations);
    const LetterOrder order = letterOrder(chains, linearEquations(equations), input.lettersInUse);
    plan.levelCount = order.count;
    LevelContext context = levelContext(forms, equations, chains, order);
    planLevels(plan, context, order);
}

} // namespace zb::search

