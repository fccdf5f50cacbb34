// Planning and painting the solution pages.
#include "solution_pages.h"

#include "model/board_layout.h"
#include "terminal/puzzle_report.h"
#include "sheet_text.h"
#include "solution_path.h"
#include "worksheet_head.h"

#include <QPainter>

#include <algorithm>

namespace zb::cli {

namespace {

constexpr double ColumnGap = 60;
constexpr double ColumnWidth = (SheetContentWidth - ColumnGap) / 2;
constexpr double NameHeight = 45;
constexpr double BoardGap = 15;
constexpr double MaxBoardScale = 1.8;
constexpr double KeyGap = 25;
constexpr double KeySymbol = 34;
constexpr int KeySize = 26;
constexpr double LargestKeyPitch = 110;
constexpr double KeyHeight = 50;
constexpr double BlockGap = 45;
constexpr double BlockHeight = NameHeight + BoardGap + BoardHeight * MaxBoardScale + KeyGap + KeyHeight;
constexpr int PathSize = 28;
constexpr double DepthIndent = 45;
constexpr double PathTopGap = 20;

QFont pathFont()
{
    return sheetFont(PathSize, false);
}

// A path line as laid out on the page: its indentation and the line itself.
struct PathRow {
    double indent = 0;
    PictureTextLine line;
};

std::vector<PathRow> pathRowsOf(const PuzzleRecord& puzzle)
{
    std::vector<PathRow> rows;
    for (const SolutionPathLine& line : solutionPath(puzzle.cells)) {
        const double indent = line.depth * DepthIndent;
        for (PictureTextLine& laid : layoutPictureText(line.sentence, pathFont(), SheetContentWidth - indent, DepthIndent))
            rows.push_back({indent, std::move(laid)});
    }
    return rows;
}

void paintNameLine(QPainter& painter, const std::string& name, const QRectF& box)
{
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(30, true));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, elided(painter, name, box.width()));
}

} // namespace

WorksheetSolution solutionOf(const PuzzleRecord& puzzle)
{
    // Checked as `check` checks, so a wrong key or a puzzle without one solution is never
    // drawn as a solution; a puzzle without a key shows the solver's only solution.
    const PuzzleCheck check = checkPuzzle(puzzle);
    if (check.sound() || (!check.hasKey && check.solutionCount == 1))
        return {check.hasKey ? check.key : check.firstSolution, {}};
    return {{}, "fehlerhaft: " + checkFaults(check)};
}

SolutionPages::SolutionPages(const std::vector<PuzzleRecord>& puzzles, const std::vector<WorksheetSolution>& solutions,
                             const SheetDrawing& drawing, bool withPaths, double contentTop,
                             const std::function<void()>& pathPlanned)
    : puzzles_(puzzles), solutions_(solutions), drawing_(drawing), withPaths_(withPaths), contentTop_(contentTop)
{
    if (withPaths_)
        planPathPages(pathPlanned);
}

int SolutionPages::pageCount() const
{
    if (withPaths_)
        return static_cast<int>(starts_.size());
    return (static_cast<int>(puzzles_.size()) + BoardsPerPage - 1) / BoardsPerPage;
}

// Each board with its key row stays whole on a page; a path runs on to the next page, under
// its puzzle's name, wherever the page ends.
void SolutionPages::planPathPages(const std::function<void()>& pathPlanned)
{
    const double lineHeight = pictureTextLineHeight(pathFont());
    double y = SheetContentBottom;
    for (std::size_t k = 0; k < puzzles_.size(); ++k) {
        if (y + BlockHeight > SheetContentBottom) {
            starts_.push_back({k, -1});
            y = contentTop_;
        }
        y += BlockHeight + PathTopGap;
        const auto rows = static_cast<int>(pathRowsOf(puzzles_[k]).size());
        for (int row = 0; row < rows; ++row) {
            if (y + lineHeight > SheetContentBottom) {
                starts_.push_back({k, row});
                y = contentTop_ + NameHeight;
            }
            y += lineHeight;
        }
        y += BlockGap;
        if (pathPlanned)
            pathPlanned();
    }
}

void SolutionPages::paintPage(QPainter& painter, int page) const
{
    if (withPaths_) {
        paintPathPage(painter, page);
        return;
    }
    const double rowHeight = BlockHeight + BlockGap;
    const auto first = static_cast<std::size_t>(page * BoardsPerPage);
    for (std::size_t k = first; k < puzzles_.size() && k < first + BoardsPerPage; ++k) {
        const auto place = static_cast<int>(k - first);
        paintBlock(painter, k,
                   QRectF(SheetMargin + (place % 2) * (ColumnWidth + ColumnGap), contentTop_ + (place / 2) * rowHeight,
                          ColumnWidth, BlockHeight));
    }
}

// Paints from the page's start for as long as the plan's own rules let things fit, so page
// and plan always agree.
void SolutionPages::paintPathPage(QPainter& painter, int page) const
{
    const Start start = starts_.at(static_cast<std::size_t>(page));
    const double lineHeight = pictureTextLineHeight(pathFont());
    const PictureDrawer drawPicture = drawing_.pictureDrawer();
    double y = contentTop_;
    for (std::size_t k = start.puzzle; k < puzzles_.size(); ++k) {
        const bool continued = k == start.puzzle && start.line >= 0;
        if (continued) {
            paintNameLine(painter, puzzles_[k].name + " (Fortsetzung)", QRectF(SheetMargin, y, SheetContentWidth, NameHeight));
            y += NameHeight;
        } else {
            if (y + BlockHeight > SheetContentBottom)
                return;
            y += paintBlock(painter, k, QRectF(SheetMargin, y, SheetContentWidth, BlockHeight)) + PathTopGap;
        }
        const std::vector<PathRow> rows = pathRowsOf(puzzles_[k]);
        std::size_t row = continued ? static_cast<std::size_t>(start.line) : 0;
        painter.setPen(Qt::black);
        for (; row < rows.size(); ++row, y += lineHeight) {
            if (y + lineHeight > SheetContentBottom)
                return;
            paintPictureTextLine(painter, rows[row].line, pathFont(), QPointF(SheetMargin + rows[row].indent, y), drawPicture);
        }
        y += BlockGap;
    }
}

// The puzzle's name, its board filled with the solution's digits and the key row below; or
// the name and why there is no solution. Returns the height used.
double SolutionPages::paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const
{
    const PuzzleRecord& record = puzzles_[puzzle];
    const WorksheetSolution& solution = solutions_[puzzle];
    painter.save();
    paintNameLine(painter, record.name, QRectF(area.left(), area.top(), area.width(), NameHeight));
    if (!solution.note.empty()) {
        painter.setFont(sheetFont(30, false));
        // Wrapped within the board's place, so a long list of faults never runs into the
        // next column.
        painter.drawText(QRectF(area.left(), area.top() + NameHeight + BoardGap, area.width(), BlockHeight - NameHeight - BoardGap),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(solution.note));
        painter.restore();
        return BlockHeight;
    }
    const double boardTop = area.top() + NameHeight + BoardGap;
    const double boardHeight = drawing_.paintBoard(painter, record.cells, QRectF(area.left(), boardTop, area.width(), BoardHeight * MaxBoardScale),
                                                   MaxBoardScale, solution.key);
    const std::vector<int> letters = lettersUsedIn(record.cells);
    // As wide apart as the area allows, up to a roomy 11 millimetres.
    const double pitch = std::min(LargestKeyPitch, area.width() / static_cast<double>(std::max<std::size_t>(letters.size(), 1)));
    double x = area.center().x() - static_cast<double>(letters.size()) * pitch / 2;
    const double keyTop = boardTop + boardHeight + KeyGap;
    for (const int letter : letters) {
        painter.setFont(sheetFont(KeySize, true));
        drawing_.paintSymbol(painter, letter, QRectF(x, keyTop + (KeyHeight - KeySymbol) / 2, KeySymbol, KeySymbol));
        painter.setFont(sheetFont(KeySize, false));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + KeySymbol + 4, keyTop, pitch - KeySymbol - 4, KeyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("= %1").arg(digitOf(solution.key, letter)));
        x += pitch;
    }
    painter.restore();
    return BlockHeight;
}

} // namespace zb::cli
