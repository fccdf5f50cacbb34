// The rules that look at one equation: its places (Einerstelle, Spalten) and its bounds
// (Längen, Größen). Each returns the narrowed candidates, or nothing when it takes no digit away.
#pragma once

#include "engine/reasoning/reasoning_puzzle.h"

#include <optional>

namespace zb {

struct EquationNarrowing {
    Candidates after{};
    bool contradiction = false; // the equation cannot hold at all
    int carryIn = -1;           // a sum's places: the carry into the highest place looked at, when
                                // every supported assignment has the same (0 or 1), else -1
};

// The last `places` places of the equation: (a op b) and c agree modulo 10^places; once the
// places cover every word, the equation itself. A digit stays only if some assignment of
// distinct digits to the letters in those places supports it. The search is bounded, and a
// search that hits its bound concludes nothing.
std::optional<EquationNarrowing> narrowByPlaces(const ReasoningEquation& eq, int places, const Candidates& candidates);

// Interval bounds of each word from the other two. With `lengthsOnly` the words' letters count
// as any digit, so only the lengths (and digits written in the words) matter.
std::optional<EquationNarrowing> narrowByBounds(const ReasoningEquation& eq, bool lengthsOnly, const Candidates& candidates);

} // namespace zb
