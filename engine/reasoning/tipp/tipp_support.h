// The deductions a placement of the person's path rests on, which the Tipp's first stage needs
// (the equations to mark, the thought to name) and a placement's lines do not keep.
#pragma once

#include "engine/reasoning/path/deduction.h"
#include "engine/reasoning/person_path.h"

#include <array>
#include <vector>

namespace zb::tipp {

// The deductions of the next placement from `start`, in order, the last one the finding;
// empty when the placement needs a tried digit (knifflig), which keeps its steps inside the try.
std::vector<Deduction> supportOfNext(const ReasoningPuzzle& puzzle, const std::array<int, 10>& start, bool leadingNonZero);

} // namespace zb::tipp
