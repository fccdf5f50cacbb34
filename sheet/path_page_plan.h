// Where the pages of solutions with their paths start, as a pure computation over heights:
// a solution and its path stay on one page wherever they fit on one (they move to the next
// page when this one has too little room left); a path longer than any page starts under its
// solution with a few lines at least and runs on, under its name, over the next pages.
#pragma once

#include <cstddef>
#include <vector>

namespace zb::cli {

struct PathPageGeometry {
    double contentTop = 0;    // where a page's content starts
    double contentBottom = 0; // where it ends
    double lineHeight = 0;    // of a path line
    double blockGap = 0;      // after a path, before the next solution
    int leastLinesBelowSolution = 4;
};

// One solution: its block (name, board, key row and the gap to its path), its path's lines,
// and the height of its name where its path goes on on a new page.
struct PathBlock {
    double height = 0;
    int pathLines = 0;
    double continuedNameHeight = 0;
};

// A page starts at a solution (line -1) or within its path.
struct PathPageStart {
    std::size_t solution = 0;
    int line = -1;
    bool operator==(const PathPageStart&) const = default;
};

// Whether the solution, about to be placed at `y`, goes to the next page instead.
bool movesToNextPage(const PathPageGeometry& page, double y, const PathBlock& block);

std::vector<PathPageStart> planPathPages(const PathPageGeometry& page, const std::vector<PathBlock>& blocks);

} // namespace zb::cli
