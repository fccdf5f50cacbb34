// The solver's listing run around a host: lists every solution of the puzzle in the fifteen
// cell fields into the hidden listing, makes the last one the solution key, and lets the
// window handle its events at the fixed dispatch points, where a stop request ends the run.
// The solutions themselves come from the search (solution_search.h).
#pragma once

#include "model/board.h"
#include "engine/search/solver_host.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zb {

inline constexpr const char* SolverEndLine = "keine weiteren L\xc3\xb6sungen"; // UTF-8
inline constexpr const char* SolverEndCaption = "100 %";

// "A\tB\t...\tJ"
std::string solverListingHeader();

// One complete run over the host's cell fields.
void ListAllSolutions(SolverHost& host);

// The key of every solution, in listing order, by the same rules as a run. With a `limit` the
// search stops once it has found that many, which need then not be the first ones.
std::vector<std::string> solutionKeys(const CellTexts& cells, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Every solution of a puzzle, kept packed (eight bytes each, so even the 3,628,800 of ten
// free letters take 29 MB), each key made only when asked for: for writing long lists
// without holding them as text.
class SolutionList {
public:
    explicit SolutionList(const CellTexts& cells);
    std::size_t size() const { return solutions_.size(); }
    // The key of solution `index` (from 0, in listing order).
    std::string key(std::size_t index) const;

private:
    std::vector<std::uint64_t> solutions_;
    unsigned lettersInUse_ = 0;
};

// The number of solutions, counting stops at `limit` (countSolutions(cells, 2) == 1 means
// the puzzle has exactly one).
int countSolutions(const CellTexts& cells, int limit);

} // namespace zb
