// Shared by the reasoning tests: puzzles of one equation, and every step of a solution path
// checked against all solutions the exhaustive solver lists.
#pragma once

#include "engine/reasoning/trace/reasoning_solver.h"
#include "model/keys.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"

#include <string>
#include <utility>
#include <vector>

namespace zb::test {

// One equation X op Y = Z, written in row 0 and again in row 3; the columns add 0 to each word
// and row 2 reads 0 + 0 = 0, so the other equations take nothing away.
inline CellTexts oneEquation(const char* x, const char* op, const char* y, const char* z)
{
    return cellsOf({x, op, y, z, "+", "+", "+", "0", "+", "0", "0", x, op, y, z});
}

// Empty when the path is sound: within the case splits it lies in, no step takes away a digit
// that a solution has, and no branch that a solution fits ends in a contradiction. Otherwise
// what went wrong.
inline std::string unsoundStep(const ReasoningResult& result, const std::vector<std::string>& solutions)
{
    std::vector<std::pair<int, int>> assumed; // (letter, digit) of the open branches
    for (std::size_t k = 0; k < result.steps.size(); ++k) {
        const ReasoningStep& step = result.steps[k];
        if (step.rule == ReasoningRule::Annahme) {
            assumed.resize(static_cast<std::size_t>(step.depth - 1));
            assumed.emplace_back(step.subject, step.subject2);
            continue;
        }
        assumed.resize(static_cast<std::size_t>(step.depth));
        for (const std::string& key : solutions) {
            bool fits = true;
            for (const auto& [letter, digit] : assumed)
                fits = fits && digitOf(key, letter) == digit;
            if (!fits)
                continue;
            if (step.contradiction)
                return "step " + std::to_string(k) + " contradicts the solution " + key;
            for (int l = 0; l < LetterCount; ++l) {
                const int digit = digitOf(key, l);
                if (digit >= 0 && !(step.after[static_cast<std::size_t>(l)] & (1u << digit)))
                    return "step " + std::to_string(k) + " (" + ruleName(step.rule) + ") drops "
                           + std::string(1, letterOf(l)) + " = " + std::to_string(digit) + " of " + key;
            }
        }
    }
    return {};
}

} // namespace zb::test
