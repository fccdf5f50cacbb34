// Planning the pages of solution paths.
#include "path_page_plan.h"

#include <algorithm>
#include <cmath>

namespace zb::cli {

namespace {

// The lines that fit from y to the page's bottom.
int linesFitting(const PathPageGeometry& page, double y)
{
    return std::max(0, static_cast<int>(std::floor((page.contentBottom - y) / page.lineHeight + 1e-9)));
}

// The lines a path must have below its name where it starts: all of a short path, two of a
// longer one (none of a path without lines).
int linesToStart(int pathLines)
{
    return pathLines < 2 * LeastLinesAtABreak ? pathLines : LeastLinesAtABreak;
}

} // namespace

std::vector<PathPage> planPathPages(const PathPageGeometry& page, const std::vector<PathBlock>& blocks)
{
    std::vector<PathPage> pages;
    double y = page.contentTop;
    const auto newPage = [&] {
        pages.emplace_back();
        y = page.contentTop;
    };
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const PathBlock& block = blocks[k];
        // A page started stays the path's page; on a page begun, the name needs its lines below.
        if (pages.empty() || (!pages.back().empty() && linesFitting(page, y + block.headHeight) < linesToStart(block.pathLines)))
            newPage();
        y += block.headHeight;
        int line = 0;
        bool continued = false;
        for (;;) {
            const int rest = block.pathLines - line;
            int take = std::min(rest, linesFitting(page, y));
            if (take < rest && rest - take < LeastLinesAtABreak)
                take = rest - LeastLinesAtABreak;
            take = std::max(take, std::min(rest, 1)); // a page too short for the rule still moves on
            pages.back().push_back({k, line, line + take, continued});
            line += take;
            y += take * page.lineHeight;
            if (line >= block.pathLines)
                break;
            newPage();
            y += block.continuedHeadHeight;
            continued = true;
        }
        y += page.blockGap;
    }
    return pages;
}

} // namespace zb::cli
