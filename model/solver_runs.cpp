// The solver runs' token: the stop request and the count of puzzles put on the board.
#include "solver_runs.h"

namespace zb {

bool SolverRuns::requestStop()
{
    if (idle_)
        return false;
    idle_ = true;
    return true;
}

SolverRun SolverRuns::start()
{
    idle_ = false;
    return {puzzles_};
}

void SolverRuns::end()
{
    idle_ = true;
}

void SolverRuns::puzzleChanged()
{
    idle_ = true;
    ++puzzles_;
}

} // namespace zb
