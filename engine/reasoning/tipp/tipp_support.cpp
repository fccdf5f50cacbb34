// The deductions of the next placement; see tipp_support.h. The rounds run exactly as in
// nextPlacement (person_path.cpp), level by level, so the support found is the placement's.
#include "engine/reasoning/tipp/tipp_support.h"

#include "engine/reasoning/path/path_round.h"

namespace zb::tipp {

std::vector<Deduction> supportOfNext(const ReasoningPuzzle& puzzle, const std::array<int, 10>& start, bool leadingNonZero)
{
    unsigned known = 0;
    for (int l = 0; l < 10; ++l)
        if (start[static_cast<std::size_t>(l)] >= 0 && (puzzle.lettersInUse & (1u << l)))
            known |= 1u << l;
    const Candidates found = startCandidates(puzzle, start, leadingNonZero);
    struct Pass {
        Level rules;
        bool longLists;
    };
    static constexpr Pass Passes[] = {
        {Level::Leicht, false}, {Level::Mittel, false}, {Level::Leicht, true},
        {Level::Mittel, true},  {Level::Schwer, false}, {Level::Schwer, true},
    };
    for (const Pass& pass : Passes) {
        PathRound round(puzzle, found, known);
        round.longLists = pass.longLists;
        if (const auto outcome = runWaves(round, pass.rules, false)) {
            std::vector<Deduction> steps;
            for (const RecordedStep& step : minimalSteps(round, *outcome, false))
                steps.push_back(step.deduction);
            return steps;
        }
    }
    return {};
}

} // namespace zb::tipp
