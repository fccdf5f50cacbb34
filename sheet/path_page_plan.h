// Where the solution paths stand on the pages after the short key, as a pure computation
// over heights: each path under its puzzle's name, one after the other, filling each page; a
// path that does not fit the rest of a page runs on to the next under its name again. No page
// holds a lone line of a path: a path is broken only with two lines at least on either side
// (a path of three lines or fewer is never broken where a page can hold it whole), and a name
// never stands at a page's foot without two lines of its path.
#pragma once

#include <cstddef>
#include <vector>

namespace zb::cli {

struct PathPageGeometry {
    double contentTop = 0;    // where a page's content starts
    double contentBottom = 0; // where it ends
    double lineHeight = 0;    // of a path line
    double blockGap = 0;      // after a path, before the next name
};

// One path: the height of its name above it (with the gap to its first line), its lines, and
// the height of its name where it goes on on a new page.
struct PathBlock {
    double headHeight = 0;
    int pathLines = 0;
    double continuedHeadHeight = 0;
};

// Lines first ... end - 1 of a path on a page, under its name or its continued name.
struct PathSegment {
    std::size_t solution = 0;
    int firstLine = 0;
    int endLine = 0;
    bool continued = false;
    bool operator==(const PathSegment&) const = default;
};

using PathPage = std::vector<PathSegment>;

// The fewest lines a break leaves on either side.
inline constexpr int LeastLinesAtABreak = 2;

std::vector<PathPage> planPathPages(const PathPageGeometry& page, const std::vector<PathBlock>& blocks);

} // namespace zb::cli
