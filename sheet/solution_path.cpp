// The solution path for the worksheet: the person's path, as explain writes it.
#include "solution_path.h"

#include "engine/reasoning/person_path.h"
#include "engine/reasoning/reasoning_puzzle.h"

namespace zb::cli {

std::vector<SolutionPathLine> solutionPath(const CellTexts& cells)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return {};
    std::vector<SolutionPathLine> path;
    for (const ExplanationLine& line : explanationForPeople(*puzzle)) {
        SolutionPathLine printed{line.depth, {}};
        for (const ExplanationPiece& piece : line.pieces)
            printed.sentence.push_back({QString::fromStdString(piece.text), piece.letter});
        path.push_back(std::move(printed));
    }
    return path;
}

} // namespace zb::cli
