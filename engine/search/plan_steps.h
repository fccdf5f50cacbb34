// The steps of making a search plan, shared by the files that build it: the words and
// equations as forms, the groups of letters each equation can be checked on, and the order in
// which the search places the letters.
#pragma once

#include "engine/search/search_plan.h"

namespace zb::search::plan {

// Bits set in a mask of the ten letters.
inline constexpr std::array<std::uint8_t, 1024> BitCounts = [] {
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

// The number of trailing decimal zeros of a non-zero number (at most 10 here). Weights are
// sums of a few place values below 10^8, so 32 bits nearly always hold them.
inline int trailingZeros(i64 x)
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

bool anyOperatorMissing(const SolverInput& input);
WordForms wordForms(const SolverInput& input);
EquationForms equationForms(const SolverInput& input, const WordForms& forms);
// An equation without letters: whether it holds on its constants alone.
bool holdsWithoutLetters(const Equation& eq, const WordForms& forms);
// Per equation a group for each place where new letters enter, and one for all its letters.
CheckChains checkChains(const EquationForms& equations);
// The equations that are one linear form, as a mask: only their groups give computed digits.
unsigned linearEquations(const EquationForms& equations);
// Repeatedly place the letters of the best next group, so low places are checked as early
// as possible; letters that enter no equation come last and still take distinct digits.
LetterOrder letterOrder(const CheckChains& chains, unsigned linearEquations, unsigned lettersInUse);

} // namespace zb::search::plan
