// The solution pages of a worksheet: each puzzle's board with the digits of its solution in
// place of the pictures, the way a teacher marks, and under it the key row (each picture with
// its digit, in rows with room between them). Two columns of puzzles, as many rows as fit;
// with the solution paths one column, each board followed by its path in the puzzle's own
// pictures: a solution and its path stay on one page wherever they fit on one, and a path
// longer than a page starts under its solution and runs on under its name. The pages are
// planned once from line counts; a page's paths are worked out again when it is painted, so
// only one page's lines are ever held.
#pragma once

#include "model/puzzle_file.h"
#include "path_page_plan.h"
#include "sheet_drawing.h"

#include <QString>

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
    // `puzzles`, `solutions` and `names` (as printed, see puzzle_names.h) must outlive this;
    // contentTop is where the content starts. With paths, `pathPlanned` is called after each
    // puzzle's path is planned.
    SolutionPages(const std::vector<PuzzleRecord>& puzzles, const std::vector<WorksheetSolution>& solutions,
                  const std::vector<QString>& names, const SheetDrawing& drawing, bool withPaths, double contentTop,
                  const std::function<void()>& pathPlanned = {});

    int pageCount() const;
    void paintPage(QPainter& painter, int page) const;

    // Whether a name fits one line of a solution block.
    static bool nameFits(const QString& name, bool withPaths);

private:
    int nameLineCount(const QString& name) const;
    QString continuedName(std::size_t puzzle) const;
    double blockHeight(int nameLines) const;
    int boardsPerPage() const;
    PathPageGeometry pathPageGeometry() const;
    PathBlock pathBlock(std::size_t puzzle, int pathLines) const;
    void planPathPages(const std::function<void()>& pathPlanned);
    double paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const;
    void paintKeyRow(QPainter& painter, const CellTexts& cells, const std::string& key, const QRectF& area) const;
    void paintPathPage(QPainter& painter, int page) const;

    const std::vector<PuzzleRecord>& puzzles_;
    const std::vector<WorksheetSolution>& solutions_;
    const std::vector<QString>& names_;
    const SheetDrawing& drawing_;
    bool withPaths_;
    double contentTop_;
    double blockWidth_;
    int gridNameLines_ = 1;
    std::vector<PathPageStart> starts_; // with paths: one a page
};

} // namespace zb::cli
