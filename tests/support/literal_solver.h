// The solver written the long way: ten nested loops, one per letter, the distinctness of the
// last three letters tested innermost, word values computed only when an equation needs them, the
// six equations in their fixed order. It is slow on purpose and serves as the oracle the
// fast solver is compared with, call for call, in the tests and the benchmark.
#pragma once

#include "engine/search/solver_host.h"

namespace zb::test {

// Where the tests stand. The plainest form tests the distinctness of the last three letters
// and all six equations in the innermost body (InnermostBody). Moving pure tests outward visits
// the same assignments in the same order and makes the same host calls, only faster:
// EachLoop tests every letter's distinctness in its own loop; Hoisted does that too and
// tests each equation in the loop whose letter completes it, which lets the tests compare
// thousands of ten-letter puzzles in reasonable time.
enum class LiteralTests { InnermostBody, EachLoop, Hoisted };

void literalListAllSolutions(SolverHost& host, LiteralTests tests = LiteralTests::InnermostBody);

} // namespace zb::test
