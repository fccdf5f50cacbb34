// Einsetzen: equations combined as people substitute one into another. A sum or difference
// (and a product or quotient one of whose factors is known) is a linear relation between its
// letters once the fixed letters are put in: E + G = AB with A = 1 reads E + G = 10 + B. Two
// relations that share a letter give a third without it (G = B + E in E + G = 10 + B gives
// 2 · E = 10), and three give one without two letters. What such a relation allows, by the
// sizes of its letters and by divisibility, is what the rule takes away.
#pragma once

#include "engine/reasoning/reasoning_puzzle.h"
#include "engine/reasoning/trace/step_detail.h"

#include <optional>

namespace zb {

struct SubstitutionFinding {
    int equation = -1; // the equation substituted into (the last relation used)
    Candidates after{};
    bool contradiction = false; // the letters drop out and two different numbers are left
    StepDetail detail; // used, result and eliminated
};

// The first combination of two equations, or else of three, that narrows the candidates.
std::optional<SubstitutionFinding> substitute(const ReasoningPuzzle& puzzle, const Candidates& candidates);

// The equation as it is written, fixed letters put in as digits, like terms collected on each
// side; nothing for a product or quotient with no known factor.
std::optional<LinearRelation> writtenRelation(const ReasoningPuzzle& puzzle, int equation, const Candidates& candidates);

} // namespace zb
