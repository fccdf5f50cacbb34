// What a reasoning step records beyond the candidates, so that its sentence can name the
// place and carry of a column, the equations combined and what they give, or the clash of a
// contradiction. Fields a rule cannot fill stay at their defaults.
#pragma once

#include "engine/reasoning/linear_relation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zb {

struct StepDetail {
    // Column steps (written arithmetic): the place (0 units, 1 tens, 2 hundreds, ...) and the
    // carry into it.
    int place = -1;
    int carryIn = -1;   // 0 or 1 when known, -1 when either
    bool whole = false; // the step looked at the whole equation: every place and the lengths
    // Substitution / combining equations: the relations used, in the order people write them,
    // and what they give together.
    std::vector<LinearRelation> used;
    std::optional<LinearRelation> result;
    std::vector<int> eliminated; // the letters of the relations used that the result no longer has
    // A contradiction: which letter would need which digit and who has it already
    // (clashOwner -1: the digit fits no letter / the equation cannot hold).
    int clashLetter = -1, clashDigit = -1, clashOwner = -1;
    // Several size steps on one equation merged into one step: how many.
    int merged = 1;

    bool operator==(const StepDetail&) const = default;
};

} // namespace zb
