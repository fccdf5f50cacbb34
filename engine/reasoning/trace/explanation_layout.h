// The shape of a solution path: the steps before a case split, the split, and each branch with
// its own steps, so a failed branch can be told in one line and the solving one in full.
#pragma once

#include "engine/reasoning/trace/explanation.h"

#include <vector>

namespace zb::explanation {

struct Branch;

struct Segment {
    std::size_t begin = 0, end = 0; // the steps before the split, [begin, end)
    int split = -1;                 // the Fallunterscheidung step, -1 when there is none
    std::vector<Branch> branches;
    bool solves = false;            // a solution lies at the end of this segment or in a branch
};

struct Branch {
    std::size_t assumption = 0; // the Annahme step
    std::size_t last = 0;       // the last step of the branch
    Segment body;
};

// The path as segments and branches; `solves` marks where the result's solutions are reached.
Segment layoutOf(const ReasoningPuzzle& puzzle, const ReasoningResult& result);

// The compact trace for authors.
std::vector<ExplanationLine> compactExplanation(const ReasoningPuzzle& puzzle, const ReasoningResult& result);

} // namespace zb::explanation
