// Probieren: when the rules find no digit, one letter's few possible digits are tried; each
// wrong one is followed until a contradiction shows, and the steps of that contradiction are
// told in short.
#pragma once

#include "engine/reasoning/path/path_reasons.h"
#include "engine/reasoning/path/path_round.h"
#include "engine/reasoning/person_path.h"

#include <optional>

namespace zb {

// `saturated`: the round at its standstill with every rule below knifflig; `solution`: the
// digits of the solution. `said`: what the sentences before said, moved on by the try's
// sentences. With `allBranches` the branch of the solution's digit is told too, with every step
// the rules take in it; it costs nothing in the rating.
std::optional<PathPlacement> tryDigit(const PathRound& saturated, const std::array<int, 10>& solution, bool sentences,
                                      SaidState& said, bool allBranches = false);

} // namespace zb
