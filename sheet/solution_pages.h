// The solution pages of a worksheet: each puzzle's board with the digits of its solution in
// place of the pictures, the way a teacher marks, and under it the key row (each picture with
// its digit). Eight puzzles a page in two columns; with the solution paths one column, each
// board followed by its path in the puzzle's own pictures, running on over as many pages as
// it needs. The pages are planned once from line counts; a page's paths are worked out again
// when it is painted, so only one page's lines are ever held.
#pragma once

#include "model/puzzle_file.h"
#include "sheet_drawing.h"

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace zb::cli {

// What a solution page shows for a puzzle: its key, or why there is none.
struct WorksheetSolution {
    std::string key;
    std::string note; // "fehlerhaft: Gleichungen stimmen nicht", as `check` says it
};

// The key the solution page shows: the puzzle's own when `check` finds the puzzle in order, or
// the solver's only solution for a puzzle without a key; otherwise none, and the faults.
WorksheetSolution solutionOf(const PuzzleRecord& puzzle);

class SolutionPages {
public:
    static constexpr int BoardsPerPage = 8;

    // `puzzles` and `solutions` must outlive this; contentTop is where the content starts.
    // With paths, `pathPlanned` is called after each puzzle's path is planned.
    SolutionPages(const std::vector<PuzzleRecord>& puzzles, const std::vector<WorksheetSolution>& solutions,
                  const SheetDrawing& drawing, bool withPaths, double contentTop,
                  const std::function<void()>& pathPlanned = {});

    int pageCount() const;
    void paintPage(QPainter& painter, int page) const;

private:
    // Where a page starts: at a puzzle's board (line -1) or within its path.
    struct Start {
        std::size_t puzzle = 0;
        int line = -1;
    };

    void planPathPages(const std::function<void()>& pathPlanned);
    double paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const;
    void paintPathPage(QPainter& painter, int page) const;

    const std::vector<PuzzleRecord>& puzzles_;
    const std::vector<WorksheetSolution>& solutions_;
    const SheetDrawing& drawing_;
    bool withPaths_;
    double contentTop_;
    std::vector<Start> starts_; // with paths: one a page
};

} // namespace zb::cli
