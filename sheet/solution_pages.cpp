// Planning and painting the solution pages.
#include "solution_pages.h"

#include "model/board_layout.h"
#include "terminal/puzzle_report.h"
#include "sheet_text.h"
#include "path_page_plan.h"
#include "puzzle_names.h"
#include "solution_path.h"
#include "worksheet_head.h"

#include <QPainter>

#include <algorithm>

namespace zb::cli {

namespace {

constexpr double ColumnGap = 60;
constexpr double ColumnWidth = (SheetContentWidth - ColumnGap) / 2;
constexpr int NameSize = 30;
constexpr double BoardGap = 15;
constexpr double MaxBoardScale = 1.8;
constexpr double KeyGap = 25;
constexpr double KeySymbol = 34;
constexpr int KeySize = 26;
// Each picture of the key row with its "= 7" and a clear gap before the next picture.
constexpr double LeastKeyPitch = 120;
constexpr double LargestKeyPitch = 170;
constexpr double KeyHeight = 50;
constexpr double BlockGap = 45;
constexpr int PathSize = 28;
constexpr double DepthIndent = 45;
constexpr double PathTopGap = 20;
// A path too long for any page starts under its solution with at least these lines.
constexpr int LeastPathLinesBelowSolution = 4;

QFont nameFont()
{
    return sheetFont(NameSize, true);
}

double nameLineHeight()
{
    return pictureTextLineHeight(nameFont());
}

// The key row's entries a row, and its rows, in a block of the given width.
int keysPerRow(double width)
{
    return std::clamp(static_cast<int>(width / LeastKeyPitch), 1, LetterCount);
}

int keyRows(double width)
{
    return (LetterCount + keysPerRow(width) - 1) / keysPerRow(width);
}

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

double paintNameLine(QPainter& painter, const QString& name, const QRectF& box)
{
    painter.setPen(Qt::black);
    return paintNameLines(painter, nameLines(name, nameFont(), box.width()), nameFont(), box.topLeft());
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
                             const std::vector<QString>& names, const SheetDrawing& drawing, bool withPaths,
                             double contentTop, const std::function<void()>& pathPlanned)
    : puzzles_(puzzles), solutions_(solutions), names_(names), drawing_(drawing), withPaths_(withPaths),
      contentTop_(contentTop), blockWidth_(withPaths ? SheetContentWidth : ColumnWidth)
{
    // Side by side, the blocks of a row keep one height: that of the longest name.
    for (const QString& name : names_)
        gridNameLines_ = std::max(gridNameLines_, nameLineCount(name));
    if (withPaths_)
        planPathPages(pathPlanned);
}

bool SolutionPages::nameFits(const QString& name, bool withPaths)
{
    return nameLines(name, nameFont(), withPaths ? SheetContentWidth : ColumnWidth).size() <= 1;
}

int SolutionPages::nameLineCount(const QString& name) const
{
    return std::max<int>(1, static_cast<int>(nameLines(name, nameFont(), blockWidth_).size()));
}

double SolutionPages::blockHeight(int nameLines) const
{
    return nameLines * nameLineHeight() + BoardGap + BoardHeight * MaxBoardScale + KeyGap + keyRows(blockWidth_) * KeyHeight;
}

int SolutionPages::boardsPerPage() const
{
    const double row = blockHeight(gridNameLines_) + BlockGap;
    return 2 * std::max(1, static_cast<int>((SheetContentBottom - contentTop_ + BlockGap) / row));
}

int SolutionPages::pageCount() const
{
    if (withPaths_)
        return static_cast<int>(starts_.size());
    return (static_cast<int>(puzzles_.size()) + boardsPerPage() - 1) / boardsPerPage();
}

PathPageGeometry SolutionPages::pathPageGeometry() const
{
    return {contentTop_, SheetContentBottom, pictureTextLineHeight(pathFont()), BlockGap, LeastPathLinesBelowSolution};
}

PathBlock SolutionPages::pathBlock(std::size_t puzzle, int pathLines) const
{
    return {blockHeight(nameLineCount(names_[puzzle])) + PathTopGap, pathLines,
            nameLineCount(continuedName(puzzle)) * nameLineHeight()};
}

// Each board with its key row stays whole on a page, and with its path wherever they fit
// on one page; a long path runs on to the next page, under its puzzle's name.
void SolutionPages::planPathPages(const std::function<void()>& pathPlanned)
{
    std::vector<PathBlock> blocks;
    for (std::size_t k = 0; k < puzzles_.size(); ++k) {
        blocks.push_back(pathBlock(k, static_cast<int>(pathRowsOf(puzzles_[k]).size())));
        if (pathPlanned)
            pathPlanned();
    }
    starts_ = zb::cli::planPathPages(pathPageGeometry(), blocks);
}

QString SolutionPages::continuedName(std::size_t puzzle) const
{
    return names_[puzzle] + QStringLiteral(" (Fortsetzung)");
}

void SolutionPages::paintPage(QPainter& painter, int page) const
{
    if (withPaths_) {
        paintPathPage(painter, page);
        return;
    }
    const double rowHeight = blockHeight(gridNameLines_) + BlockGap;
    const int perPage = boardsPerPage();
    const auto first = static_cast<std::size_t>(page * perPage);
    for (std::size_t k = first; k < puzzles_.size() && k < first + static_cast<std::size_t>(perPage); ++k) {
        const auto place = static_cast<int>(k - first);
        paintBlock(painter, k,
                   QRectF(SheetMargin + (place % 2) * (ColumnWidth + ColumnGap), contentTop_ + (place / 2) * rowHeight,
                          ColumnWidth, blockHeight(gridNameLines_)));
    }
}

// Paints from the page's start for as long as the plan's own rules let things fit, so page
// and plan always agree.
void SolutionPages::paintPathPage(QPainter& painter, int page) const
{
    const PathPageStart start = starts_.at(static_cast<std::size_t>(page));
    const double lineHeight = pictureTextLineHeight(pathFont());
    const PictureDrawer drawPicture = drawing_.pictureDrawer();
    double y = contentTop_;
    for (std::size_t k = start.solution; k < puzzles_.size(); ++k) {
        const bool continued = k == start.solution && start.line >= 0;
        const std::vector<PathRow> rows = pathRowsOf(puzzles_[k]);
        if (continued) {
            y += paintNameLine(painter, continuedName(k), QRectF(SheetMargin, y, SheetContentWidth, 0));
        } else {
            if (movesToNextPage(pathPageGeometry(), y, pathBlock(k, static_cast<int>(rows.size()))))
                return;
            const double block = blockHeight(nameLineCount(names_[k]));
            y += paintBlock(painter, k, QRectF(SheetMargin, y, SheetContentWidth, block)) + PathTopGap;
        }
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

// The key row: each picture with its digit, as many a row as fit with room between them.
void SolutionPages::paintKeyRow(QPainter& painter, const CellTexts& cells, const std::string& key, const QRectF& area) const
{
    const std::vector<int> letters = lettersUsedIn(cells);
    // Rows as even as they can be: seven pictures as four and three, not six and one.
    const auto count = static_cast<int>(letters.size());
    const int rows = (count + keysPerRow(area.width()) - 1) / keysPerRow(area.width());
    const int perRow = std::max(1, (count + rows - 1) / std::max(1, rows));
    const double pitch = std::min(LargestKeyPitch, area.width() / perRow);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto column = static_cast<int>(i) % perRow;
        const auto row = static_cast<int>(i) / perRow;
        const int inRow = std::min<int>(perRow, static_cast<int>(letters.size()) - row * perRow);
        const double x = area.center().x() - inRow * pitch / 2 + column * pitch;
        const double top = area.top() + row * KeyHeight;
        painter.setFont(sheetFont(KeySize, true));
        drawing_.paintSymbol(painter, letters[i], QRectF(x, top + (KeyHeight - KeySymbol) / 2, KeySymbol, KeySymbol));
        painter.setFont(sheetFont(KeySize, false));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + KeySymbol + 8, top, pitch - KeySymbol - 8, KeyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("= %1").arg(digitOf(key, letters[i])));
    }
}

// The puzzle's name, its board filled with the solution's digits and the key row below; or
// the name and why there is no solution. Returns the height used.
double SolutionPages::paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const
{
    const PuzzleRecord& record = puzzles_[puzzle];
    const WorksheetSolution& solution = solutions_[puzzle];
    painter.save();
    const double nameHeight = std::max(paintNameLine(painter, names_[puzzle], area), area.height() - blockHeight(0));
    if (!solution.note.empty()) {
        painter.setFont(sheetFont(NameSize, false));
        // Wrapped within the board's place, so a long list of faults never runs into the
        // next column.
        const double top = area.top() + nameHeight + BoardGap;
        painter.drawText(QRectF(area.left(), top, area.width(), area.bottom() - top),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(solution.note));
        painter.restore();
        return area.height();
    }
    const double boardTop = area.top() + nameHeight + BoardGap;
    const double boardHeight = drawing_.paintBoard(painter, record.cells, QRectF(area.left(), boardTop, area.width(), BoardHeight * MaxBoardScale),
                                                   MaxBoardScale, solution.key);
    paintKeyRow(painter, record.cells, solution.key, QRectF(area.left(), boardTop + boardHeight + KeyGap, area.width(), 0));
    painter.restore();
    return area.height();
}

} // namespace zb::cli
