// Checking one equation of the board against digits: whether it is false, and
// whether a digit leaves an equation no way to hold whatever the other letters are.
#pragma once

#include "engine/reasoning/reasoning_puzzle.h"

#include <array>
#include <optional>
#include <string>

namespace zb::tipp {

// When every letter of equation `e` has a digit and it does not hold: what may be said of it
// without its true result, which would give away a digit: "" or ": durch 0 kann man nicht
// teilen".
std::optional<std::string> falseEquation(const ReasoningPuzzle& puzzle, int e, const std::array<int, 10>& digits);

// An equation that cannot hold with `letter` = `digit` and the digits in `known`, whatever
// distinct digits its other letters take; -1 when each could. Equations with many open letters
// are not tried.
int refutingEquation(const ReasoningPuzzle& puzzle, const std::array<int, 10>& known, int letter, int digit);

} // namespace zb::tipp
