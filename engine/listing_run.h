// The solver's listing run around a host: lists every solution of the puzzle in the fifteen
// cell fields into the hidden listing, makes the last one the solution key, and lets the
// window handle its events at the fixed dispatch points, where a stop request ends the run.
// The solutions themselves come from the search (solution_search.h).
#pragma once

#include "model/board.h"
#include "solver_host.h"

#include <string>
#include <vector>

namespace zb {

inline constexpr const char* SolverEndLine = "keine weiteren L\xc3\xb6sungen"; // UTF-8
inline constexpr const char* SolverEndCaption = "100 %";

// "A\tB\t...\tJ"
std::string solverListingHeader();

// One complete run over the host's cell fields.
void ListAllSolutions(SolverHost& host);

// The key of every solution, in listing order, by the same rules as a run.
std::vector<std::string> solutionKeys(const CellTexts& cells);

// The number of solutions, counting stops at `limit` (countSolutions(cells, 2) == 1 means
// the puzzle has exactly one).
int countSolutions(const CellTexts& cells, int limit);

} // namespace zb
