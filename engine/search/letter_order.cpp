// The order in which the search places the letters: always the letters of the group that
// lacks the fewest, so low places are checked as early as possible.
#include "engine/search/plan_steps.h"

namespace zb::search::plan {

namespace {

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

} // namespace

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

} // namespace zb::search::plan
