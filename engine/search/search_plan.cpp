// Making the search plan, in named steps: the words as affine forms, the equations as forms
// and where each letter enters them, the groups of letters an equation can be checked on,
// the letter order, and the levels with what they add, compute and check.
#include "engine/search/search_plan.h"

#include <algorithm>

namespace zb::search {

namespace {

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
    std::array<unsigned, Words> letters{}; // the letters in use in each word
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

// The letters an equation can be checked on, from the lowest place up: its lowest k places
// for each place where new letters enter, then all its letters (k = Exact). Each mask holds
// the one before it, so the groups an order has completed are always a prefix of the chain.
struct CheckChain {
    int count = 0;
    std::array<unsigned, Exact> mask;
    std::array<std::uint8_t, Exact> k;
};
using CheckChains = std::array<CheckChain, Equations>;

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
            if (code < Letters && (input.lettersInUse & (1u << code))) {
                at(at(forms.weight, w), code) += place;
                at(forms.letters, w) |= 1u << code;
            } else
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
        eq.weight.fill(0);
        // Only the letters of the three words can have a weight.
        for (unsigned letters = at(forms.letters, ew.left) | at(forms.letters, ew.right) | at(forms.letters, ew.result);
             letters; letters &= letters - 1) {
            const int i = lowestBit(letters);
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
        for (unsigned letters = at(forms.letters, w); letters; letters &= letters - 1)
            noteEntry(eq, lowestBit(letters), at(at(forms.weight, w), lowestBit(letters)));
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
CheckChains checkChains(const EquationForms& equations)
{
    CheckChains chains;
    for (int e = 0; e < Equations; ++e) {
        const Equation& eq = at(equations, e);
        CheckChain& chain = at(chains, e);
        if (eq.letters == 0)
            continue;
        // byPlace[k]: the letters that first matter at place k.
        std::array<unsigned, Exact + 2> byPlace{};
        for (unsigned letters = eq.letters; letters; letters &= letters - 1) {
            const int i = lowestBit(letters);
            at(byPlace, at(eq.entersAt, i)) |= 1u << i;
        }
        const auto add = [&chain](unsigned mask, int k) {
            at(chain.mask, chain.count) = mask;
            at(chain.k, chain.count++) = static_cast<std::uint8_t>(k);
        };
        unsigned mask = 0;
        for (int k = 1; k <= MaxModExponent; ++k) {
            if (at(byPlace, k) == 0)
                continue;
            mask |= at(byPlace, k);
            if (mask == eq.letters)
                break;
            add(mask, k);
        }
        add(eq.letters, Exact);
    }
    return chains;
}

// The equations that are one linear form, as a mask: only their groups give computed digits.
unsigned linearEquations(const EquationForms& equations)
{
    unsigned linear = 0;
    for (int e = 0; e < Equations; ++e)
        linear |= static_cast<unsigned>(at(equations, e).linear) << e;
    return linear;
}

// Where the letter order stands: the letters placed and, per equation, its first group that
// still lacks a letter.
struct OrderState {
    unsigned placed = 0;
    std::array<int, Equations> firstOpen{};
    // Per letter the open linear groups that lack only it.
    std::array<int, Letters> lackingOnly{};
    // The equations whose first open group lacks the fewest letters.
    unsigned fewestAt = 0;
};

// The open groups of a chain, from its first open one, that lack no letter beyond `covered`.
int groupsWithin(const CheckChain& chain, int firstOpen, unsigned covered)
{
    int j = firstOpen;
    while (j < chain.count && (at(chain.mask, j) & ~covered) == 0)
        ++j;
    return j - firstOpen;
}

// The fewest letters any group still lacks (more than Letters when all are complete); moves
// each chain's first open group past the complete ones and counts the linear groups that
// lack a single letter.
int fewestLacking(const CheckChains& chains, unsigned linearEquations, OrderState& state)
{
    int fewest = Letters + 1;
    state.lackingOnly.fill(0);
    for (int e = 0; e < Equations; ++e) {
        const CheckChain& chain = at(chains, e);
        int& j = at(state.firstOpen, e);
        j += groupsWithin(chain, j, state.placed);
        const unsigned rest = j < chain.count ? at(chain.mask, j) & ~state.placed : 0;
        const int lacking = j < chain.count ? bitCount(rest) : Letters + 1;
        if (lacking < fewest) {
            fewest = lacking;
            state.fewestAt = 0;
        }
        state.fewestAt |= static_cast<unsigned>(lacking == fewest) << e;
        // The masks grow along the chain, so the groups lacking one letter all lack this one.
        if (lacking == 1 && (linearEquations >> e & 1))
            at(state.lackingOnly, lowestBit(rest)) += groupsWithin(chain, j, state.placed | rest);
    }
    return fewest;
}

// The open linear groups that placing `mask` completes (each gives a level whose digit is
// computed rather than tried).
int linearGroupsCompleted(const CheckChains& chains, const OrderState& state, unsigned linearEquations, unsigned mask)
{
    const unsigned fresh = mask & ~state.placed;
    if (bitCount(fresh) == 1)
        return at(state.lackingOnly, lowestBit(fresh));
    int completed = 0;
    for (unsigned equations = linearEquations; equations; equations &= equations - 1) {
        const int e = lowestBit(equations);
        completed += groupsWithin(at(chains, e), at(state.firstOpen, e), state.placed | mask);
    }
    return completed;
}

// Among the groups that lack the fewest letters, the one that completes the most linear
// groups, then the smaller one, then the first in equation and place order. Only the first
// open group of a chain can win: the later ones with as few letters lacking lack the same
// letters (the masks grow along the chain), so they complete the same and are larger.
unsigned bestNextGroup(const CheckChains& chains, const OrderState& state, unsigned linearEquations)
{
    unsigned candidates = state.fewestAt;
    const auto firstOpenMask = [&](int e) { return at(at(chains, e).mask, at(state.firstOpen, e)); };
    unsigned best = firstOpenMask(lowestBit(candidates));
    if ((candidates & (candidates - 1)) == 0)
        return best;
    int bestCompleted = -1;
    int bestSize = 0;
    for (; candidates; candidates &= candidates - 1) {
        const unsigned mask = firstOpenMask(lowestBit(candidates));
        const int completed = linearGroupsCompleted(chains, state, linearEquations, mask);
        const int size = bitCount(mask);
        if (completed > bestCompleted || (completed == bestCompleted && size < bestSize)) {
            best = mask;
            bestCompleted = completed;
            bestSize = size;
        }
    }
    return best;
}

// Repeatedly place the letters of the best next group, so low places are checked as early
// as possible; letters that enter no equation come last and still take distinct digits.
LetterOrder letterOrder(const CheckChains& chains, unsigned linearEquations, unsigned lettersInUse)
{
    LetterOrder order;
    OrderState state;
    const auto place = [&](unsigned mask) {
        for (unsigned fresh = mask & ~state.placed; fresh; fresh &= fresh - 1) {
            const int i = lowestBit(fresh);
            at(order.levelOf, i) = order.count;
            at(order.letterAt, order.count++) = i;
        }
        state.placed |= mask;
    };
    while (fewestLacking(chains, linearEquations, state) <= Letters)
        place(bestNextGroup(chains, state, linearEquations));
    place(lettersInUse);
    return order;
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
