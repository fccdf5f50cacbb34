// The search: finds every assignment of distinct digits to the letters in use under which
// the six equations hold exactly, fast enough that a run is never noticed. The listing run
// (listing_run.h) turns what it finds into host calls.
//
// Each equation is a linear form over the letters' digits or a product of such word values
// (search_plan.h makes the plan once per search). The search assigns the letters
// in an order that completes the lowest decimal places of the equations first; where a
// letter completes a place (c * x = -S modulo 10^k) its digits are computed, not tried;
// the equations are checked modulo 10^k as soon as their letters in those places are set,
// against bounds when few of their letters are still open, and exactly once all are set.
// Nothing is allocated during the search; the solutions are sorted at the end.
#pragma once

#include "engine/search/solver_input.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zb {

// A solution packed for sorting: the digit of letter i in bits 4 * (9 - i) ... + 3, letters
// not in use hold 0. Ascending packed order is the order of the listing.
using PackedSolution = std::uint64_t;

constexpr int packedDigit(PackedSolution s, int letter)
{
    return static_cast<int>((s >> (4 * (9 - letter))) & 0xF);
}

// Appends at most `limit` solutions to `out`, sorted; returns how many were found (a search
// stops at the limit, so with a limit the solutions kept need not be the smallest ones).
std::size_t searchSolutions(const SolverInput& input, std::size_t limit, std::vector<PackedSolution>& out);

} // namespace zb
