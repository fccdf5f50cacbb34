// Planning the pages of solutions with their paths.
#include "path_page_plan.h"

#include <algorithm>

namespace zb::cli {

bool movesToNextPage(const PathPageGeometry& page, double y, const PathBlock& block)
{
    if (y <= page.contentTop)
        return false;
    const double whole = block.height + block.pathLines * page.lineHeight;
    if (whole <= page.contentBottom - page.contentTop)
        return y + whole > page.contentBottom;
    return y + block.height + std::min(block.pathLines, page.leastLinesBelowSolution) * page.lineHeight
        > page.contentBottom;
}

std::vector<PathPageStart> planPathPages(const PathPageGeometry& page, const std::vector<PathBlock>& blocks)
{
    std::vector<PathPageStart> starts;
    double y = page.contentBottom;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        if (starts.empty() || movesToNextPage(page, y, blocks[k])) {
            starts.push_back({k, -1});
            y = page.contentTop;
        }
        y += blocks[k].height;
        for (int line = 0; line < blocks[k].pathLines; ++line) {
            if (y + page.lineHeight > page.contentBottom) {
                starts.push_back({k, line});
                y = page.contentTop + blocks[k].continuedNameHeight;
            }
            y += page.lineHeight;
        }
        y += page.blockGap;
    }
    return starts;
}

} // namespace zb::cli
