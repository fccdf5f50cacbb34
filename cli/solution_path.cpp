// The solution path for the worksheet, from the reasoning's explanation.
#include "solution_path.h"

namespace zb::cli {

std::vector<SolutionPathLine> solutionPath(const CellTexts&)
{
    return {};
}

} // namespace zb::cli
