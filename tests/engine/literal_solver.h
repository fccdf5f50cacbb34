// The solver written the long way: ten nested loops, one per letter, the distinctness tests
// where the old game had them, word values computed only when an equation needs them, the
// six equations in their fixed order. It is slow on purpose and serves as the oracle the
// fast solver is compared with, call for call, in the tests and the benchmark.
#pragma once

#include "engine/solver_host.h"

namespace zb::test {

void literalListAllSolutions(SolverHost& host);

} // namespace zb::test
