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
constexpr int SmallSize = 20;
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

QFont nameFont()
{
    return sheetFont(NameSize, true);
}

QFont smallFont()
{
    return sheetFont(SmallSize, false);
}

double nameLineHeight()
{
    return zb::cli::nameLineHeight(nameFont());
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

QString continuedName(const QString& name)
{
    return name + QStringLiteral(" (Fortsetzung)");
}

// The name wrapped into the box's width, the generator's name in small print below; returns
// the height used.
double paintHead(QPainter& painter, const SolutionName& name, const QRectF& box)
{
    painter.setPen(Qt::black);
    double height = paintNameLines(painter, nameLines(name.shown, nameFont(), box.width()), nameFont(), box.topLeft());
    if (!name.small.isEmpty())
        height += paintNameLines(painter, nameLines(name.small, smallFont(), box.width()), smallFont(),
                                 QPointF(box.left(), box.top() + height));
    return height;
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
                             std::vector<SolutionName> names, const SheetDrawing& drawing, bool withPaths,
                             double contentTop, const std::function<void()>& pathPlanned)
    : puzzles_(puzzles), solutions_(solutions), names_(std::move(names)), drawing_(drawing), contentTop_(contentTop)
{
    // Side by side, the blocks of a row keep one height: that of the longest name.
    for (const SolutionName& name : names_)
        gridHeadHeight_ = std::max(gridHeadHeight_, headHeight(name, ColumnWidth));
    if (withPaths)
        planPathPages(pathPlanned);
}

bool SolutionPages::nameFits(const QString& name)
{
    return nameLines(name, nameFont(), ColumnWidth).size() <= 1;
}

// The name's lines, and under them the generator's name in small print.
double SolutionPages::headHeight(const SolutionName& name, double width) const
{
    const auto lines = std::max<qsizetype>(1, nameLines(name.shown, nameFont(), width).size());
    double height = static_cast<double>(lines) * nameLineHeight();
    if (!name.small.isEmpty())
        height += static_cast<double>(nameLines(name.small, smallFont(), width).size()) * nameLineHeight(smallFont());
    return height;
}

double SolutionPages::blockHeight(double head) const
{
    return head + BoardGap + BoardHeight * MaxBoardScale + KeyGap + keyRows(ColumnWidth) * KeyHeight;
}

int SolutionPages::boardsPerPage() const
{
    const double row = blockHeight(gridHeadHeight_) + BlockGap;
    return 2 * std::max(1, static_cast<int>((SheetContentBottom - contentTop_ + BlockGap) / row));
}

int SolutionPages::gridPageCount() const
{
    return (static_cast<int>(puzzles_.size()) + boardsPerPage() - 1) / boardsPerPage();
}

int SolutionPages::pageCount() const
{
    return gridPageCount() + static_cast<int>(pathPages_.size());
}

PathPageGeometry SolutionPages::pathPageGeometry() const
{
    return {contentTop_, SheetContentBottom, pictureTextLineHeight(pathFont()), BlockGap};
}

void SolutionPages::planPathPages(const std::function<void()>& pathPlanned)
{
    std::vector<PathBlock> blocks;
    for (std::size_t k = 0; k < puzzles_.size(); ++k) {
        const SolutionName continued{continuedName(names_[k].shown), {}};
        blocks.push_back({headHeight(names_[k], SheetContentWidth) + PathTopGap,
                          static_cast<int>(pathRowsOf(puzzles_[k]).size()),
                          headHeight(continued, SheetContentWidth) + PathTopGap});
        if (pathPlanned)
            pathPlanned();
    }
    pathPages_ = zb::cli::planPathPages(pathPageGeometry(), blocks);
}

void SolutionPages::paintPage(QPainter& painter, int page) const
{
    if (page >= gridPageCount()) {
        paintPathPage(painter, page - gridPageCount());
        return;
    }
    const double rowHeight = blockHeight(gridHeadHeight_) + BlockGap;
    const int perPage = boardsPerPage();
    const auto first = static_cast<std::size_t>(page * perPage);
    for (std::size_t k = first; k < puzzles_.size() && k < first + static_cast<std::size_t>(perPage); ++k) {
        const auto place = static_cast<int>(k - first);
        paintBlock(painter, k,
                   QRectF(SheetMargin + (place % 2) * (ColumnWidth + ColumnGap), contentTop_ + (place / 2) * rowHeight,
                          ColumnWidth, blockHeight(gridHeadHeight_)));
    }
}

// Paints the page's pieces of paths as planned, each under its name.
void SolutionPages::paintPathPage(QPainter& painter, int page) const
{
    const double lineHeight = pictureTextLineHeight(pathFont());
    const PictureDrawer drawPicture = drawing_.pictureDrawer();
    double y = contentTop_;
    for (const PathSegment& segment : pathPages_.at(static_cast<std::size_t>(page))) {
        const SolutionName name = segment.continued ? SolutionName{continuedName(names_[segment.solution].shown), {}}
                                                    : names_[segment.solution];
        y += paintHead(painter, name, QRectF(SheetMargin, y, SheetContentWidth, 0)) + PathTopGap;
        const std::vector<PathRow> rows = pathRowsOf(puzzles_[segment.solution]);
        painter.setPen(Qt::black);
        for (int row = segment.firstLine; row < segment.endLine && row < static_cast<int>(rows.size()); ++row, y += lineHeight) {
            const PathRow& laid = rows[static_cast<std::size_t>(row)];
            paintPictureTextLine(painter, laid.line, pathFont(), QPointF(SheetMargin + laid.indent, y), drawPicture);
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
void SolutionPages::paintBlock(QPainter& painter, std::size_t puzzle, const QRectF& area) const
{
    const PuzzleRecord& record = puzzles_[puzzle];
    const WorksheetSolution& solution = solutions_[puzzle];
    painter.save();
    const double nameHeight = std::max(paintHead(painter, names_[puzzle], area), area.height() - blockHeight(0));
    if (!solution.note.empty()) {
        painter.setFont(sheetFont(NameSize, false));
        // Wrapped within the board's place, so a long list of faults never runs into the
        // next column.
        const double top = area.top() + nameHeight + BoardGap;
        painter.drawText(QRectF(area.left(), top, area.width(), area.bottom() - top),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(solution.note));
        painter.restore();
        return;
    }
    const double boardTop = area.top() + nameHeight + BoardGap;
    const double boardHeight = drawing_.paintBoard(painter, record.cells, QRectF(area.left(), boardTop, area.width(), BoardHeight * MaxBoardScale),
                                                   MaxBoardScale, solution.key);
    paintKeyRow(painter, record.cells, solution.key, QRectF(area.left(), boardTop + boardHeight + KeyGap, area.width(), 0));
    painter.restore();
}

} // namespace zb::cli
