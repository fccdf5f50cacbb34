// The solution pages of a worksheet. First the short key: each puzzle's board with the digits
// of its solution in place of the pictures, the way a teacher marks, and under it the key row
// (each picture with its digit, in rows with room between them), two columns of puzzles, as
// many rows as fit. With the solution paths these follow on pages of their own, each under
// its puzzle's name in the puzzle's own pictures, filling the pages (see path_page_plan.h).
// The pages are planned once from line counts; a page's paths are worked out again when it
// is painted, so only one page's lines are ever held.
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

// A puzzle's name as the solution pages print it: as on the pupil pages, with the
// generator's name in small print (empty for a name of one's own).
struct SolutionName {
    QString shown;
    QString small;
};

class SolutionPages {
public:
    // `puzzles` and `solutions` must outlive this; contentTop is where the content starts.
    // With paths, `pathPlanned` is called after each puzzle's path is planned.
    SolutionPages(const std::vector<PuzzleRecord>& puzzles, const std::vector<WorksheetSolution>& solutions,
                  std::vector<SolutionName> names, const SheetDrawing& drawing, bool withPaths, double contentTop,
                  const std::function<void()>& pathPlanned = {});

    int pageCount() const;
    // The short key's pages, which come first.
    int gridPageCount() const;
    void paintPage(QPainter& painter, int page) const;

    // Whether a name fits one line of a solution block.
    static bool nameFits(const QString& name);

private:
    double headHeight(const SolutionName& name, double width) const;
    double blockHeight(double head) const;
    int boardsPerPage() const;
    PathPageGeometry pathPageGeometry() const;
    void planPathPages(const std::function<void()>& pathPlanned);
    void paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const;
    void paintKeyRow(QPainter& painter, const CellTexts& cells, const std::string& key, const QRectF& area) const;
    void paintPathPage(QPainter& painter, int page) const;

    const std::vector<PuzzleRecord>& puzzles_;
    const std::vector<WorksheetSolution>& solutions_;
    std::vector<SolutionName> names_;
    const SheetDrawing& drawing_;
    double contentTop_;
    double gridHeadHeight_ = 0;
    std::vector<PathPage> pathPages_;
};

} // namespace zb::cli
