// The solution path for the worksheet: the person's path, as explain writes it.
#include "solution_path.h"

#include "engine/reasoning/person_path.h"

namespace zb::cli {

std::vector<SolutionPathLine> solutionPath(const CellTexts& cells)
{
    std::vector<SolutionPathLine> path;
    for (const ExplanationLine& line : explanationForPeople(cells).lines) {
        SolutionPathLine printed{line.depth, {}};
        for (const ExplanationPiece& piece : line.pieces)
            printed.sentence.push_back({QString::fromStdString(piece.text), piece.letter});
        path.push_back(std::move(printed));
    }
    return path;
}

} // namespace zb::cli
