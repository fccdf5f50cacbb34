/*
 * Lays puzzles out on pages in one coordinate system and paints whichever page is asked for. The
 * constructor rates the puzzles and, if solution pages are wanted, finds their keys, so painting
 * only reads; levels_ and solutions_ run parallel to puzzles_, and one index means the same puzzle
 * in each. paintPage decides from the page number between puzzle slots and solution rows and hands
 * each puzzle on with its top edge. Boards, digit boxes and solution rows share one letter order,
 * so a letter looks alike in all three. The caller scales the painter to page units beforehand.
 */
#include "worksheet.h"

#include "engine/search/listing_run.h"
#include "leveled_puzzles.h"
#include "model/board_layout.h"
#include "model/column_widths.h"
#include "puzzle_report.h"
#include "render/board_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace zb::cli {

namespace {

// Page geometry, in tenths of a millimetre.
constexpr double Margin = 150;
// 2100 - 2 * 150 = 1800 units, or 180 mm.
constexpr double ContentWidth = Worksheet::PageWidth - 2 * Margin;
constexpr double HeaderTop = 130;
constexpr double ContentTop = 290;
constexpr double ContentBottom = 2850;
// 2560 / 3 is about 853 units. A slot spends 75 above the board and 45 + 70 + 8 + 70 = 193 below
// it on the gap, the symbols and the boxes, which leaves about 585 for the board; enlarging one
// part takes room from the others.
constexpr double SlotHeight = (ContentBottom - ContentTop) / Worksheet::PuzzlesPerPage;
constexpr double NameHeight = 55;
constexpr double BoardTopGap = 75;
// A board pixel becomes a quarter millimetre: a 9-millimetre cell, large enough to write in.
constexpr double MaxBoardScale = 2.5;
constexpr double BoxSize = 70;
constexpr double BoxPitch = 100;
// 2560 / 36 is about 71 units, which must stay above the symbol size of 48.
constexpr double SolutionRowHeight = (ContentBottom - ContentTop) / Worksheet::SolutionsPerPage;
constexpr double SolutionNameWidth = 480;
// Ten letters take 10 * 132 = 1320 units, exactly what the name column leaves of the 1800; a wider
// entry would push the last letter over the margin.
constexpr double SolutionEntryWidth = 132;
constexpr double SolutionSymbolSize = 48;

// The masters as vectors: a PDF or SVG page keeps them as shapes, a PNG page renders them at
// its own resolution.
class VectorPictures : public BoardPictures {
public:
    explicit VectorPictures(const PictureMasters& masters) : masters_(masters) {}
    QSize pictureSize(int holder) const override { return masters_.size(holder); }
    void drawPicture(QPainter& painter, int holder, QPoint corner) const override
    {
        masters_.draw(painter, holder, corner);
    }

private:
    // Only a reference: the masters must outlive this object, which paintBoard creates for a
    // single drawing call.
    const PictureMasters& masters_;
};

// The letters come out once each and in ascending order, however often a word repeats them, so the
// boxes and the solution row list the same letters in the same order.
std::vector<int> lettersUsedIn(const PuzzleRecord& puzzle)
{
    const auto used = lettersInWords(puzzle.cells);
    std::vector<int> letters;
    for (int i = 0; i < LetterCount; ++i)
        if (used[static_cast<std::size_t>(i)])
            letters.push_back(i);
    return letters;
}

// Measures with the font the painter has at this moment, so the caller must set the font of the
// text first, or the cut falls in the wrong place.
QString elided(const QPainter& painter, const std::string& text, double width)
{
    return QFontMetricsF(painter.font()).elidedText(QString::fromStdString(text), Qt::ElideRight, width);
}

} // namespace

// The masters are kept by reference and must live as long as the sheet. The loops read puzzles_
// and not the parameter, which has been moved from by then.
Worksheet::Worksheet(std::vector<PuzzleRecord> puzzles, WorksheetOptions options, const PictureMasters& pictures)
    : puzzles_(std::move(puzzles)), options_(options), pictures_(pictures)
{
    for (int i = 0; i < LetterCount; ++i)
        order_[static_cast<std::size_t>(i)] = i;
    for (const PuzzleRecord& puzzle : puzzles_)
        levels_.push_back(QString::fromStdString(levelText(puzzle.cells)));
    if (options_.solutions)
        for (const PuzzleRecord& puzzle : puzzles_)
            solutions_.push_back(solutionOf(puzzle));
}

// A key in the record is taken as it stands, without a run of the solver. Otherwise the solver
// must find exactly one solution; with none or several the key stays empty and the note says why.
// paintSolutionRow relies on the note being empty whenever there is a key.
WorksheetSolution Worksheet::solutionOf(const PuzzleRecord& puzzle)
{
    if (!puzzle.key.empty())
        return {puzzle.key, {}};
    const std::vector<std::string> keys = solutionKeys(puzzle.cells);
    if (keys.size() == 1)
        return {keys.front(), {}};
    return {{}, keys.empty() ? "keine Lösung" : "keine eindeutige Lösung (" + solutionCount(keys.size()) + ")"};
}

int Worksheet::puzzlePageCount() const
{
    // Rounds up: 7 puzzles give (7 + 2) / 3 = 3 pages, and no puzzles give 2 / 3 = 0.
    return (static_cast<int>(puzzles_.size()) + PuzzlesPerPage - 1) / PuzzlesPerPage;
}

int Worksheet::pageCount() const
{
    // Rounded up in the same way: 40 puzzles need 14 puzzle pages and (40 + 35) / 36 = 2 solution
    // pages, 16 in all.
    const int solutionPages = options_.solutions
        ? (static_cast<int>(puzzles_.size()) + SolutionsPerPage - 1) / SolutionsPerPage
        : 0;
    return puzzlePageCount() + solutionPages;
}

// Pages count from 0, puzzle pages first, and page must be below pageCount().
void Worksheet::paintPage(QPainter& painter, int page) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (page < puzzlePageCount()) {
        paintHeader(painter, page, QStringLiteral("Zahlenbild – Arbeitsblatt"),
                    options_.letters
                        ? QStringLiteral("Jeder Buchstabe steht für eine Ziffer, verschiedene Buchstaben für verschiedene Ziffern.")
                        : QStringLiteral("Jedes Bild steht für eine Ziffer, verschiedene Bilder für verschiedene Ziffern."));
        const auto first = static_cast<std::size_t>(page * PuzzlesPerPage);
        // The last page may hold fewer puzzles. Each one is passed as the element of puzzles_
        // itself, since paintPuzzle works out its index from the address.
        for (std::size_t k = first; k < puzzles_.size() && k < first + PuzzlesPerPage; ++k)
            paintPuzzle(painter, puzzles_[k], ContentTop + static_cast<double>(k - first) * SlotHeight);
        return;
    }
    paintHeader(painter, page, QStringLiteral("Zahlenbild – Lösungen"),
                QStringLiteral("Zu jeder Aufgabe die Ziffer jedes Zeichens."));
    // Solution pages start again at index 0: with 7 puzzles page 3 is the first of them, and (3 -
    // 3) * 36 = 0.
    const auto first = static_cast<std::size_t>((page - puzzlePageCount()) * SolutionsPerPage);
    for (std::size_t k = first; k < solutions_.size() && k < first + SolutionsPerPage; ++k)
        paintSolutionRow(painter, k, ContentTop + static_cast<double>(k - first) * SolutionRowHeight);
}

void Worksheet::paintHeader(QPainter& painter, int page, const QString& title, const QString& hint) const
{
    painter.setPen(Qt::black);
    painter.setFont(verdana(50, true));
    // The title and the page number share one rectangle, aligned left and right, so a longer title
    // would run into the number.
    painter.drawText(QRectF(Margin, HeaderTop, ContentWidth, 65), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(verdana(32, false));
    painter.drawText(QRectF(Margin, HeaderTop, ContentWidth, 65), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pageCount()));
    painter.drawText(QRectF(Margin, HeaderTop + 70, ContentWidth, 45), Qt::AlignLeft | Qt::AlignVCenter, hint);
    painter.setPen(QPen(Qt::black, 3));
    // The rule lies at 130 + 130 = 260, which keeps 30 units clear above the content.
    painter.drawLine(QPointF(Margin, HeaderTop + 130), QPointF(Margin + ContentWidth, HeaderTop + 130));
}

void Worksheet::paintPuzzle(QPainter& painter, const PuzzleRecord& puzzle, double top) const
{
    painter.setPen(Qt::black);
    painter.setFont(verdana(32, false));
    // The index is the distance from the start of puzzles_, so puzzle must be an element of that
    // vector; a copy would give a meaningless index.
    const QString& level = levels_[static_cast<std::size_t>(&puzzle - puzzles_.data())];
    painter.drawText(QRectF(Margin, top, ContentWidth, NameHeight), Qt::AlignRight | Qt::AlignVCenter, level);
    // Measured before the font changes to that of the name. The 40 units keep the name off the
    // level, and an empty level leaves the name the full width.
    const double levelWidth = level.isEmpty() ? 0 : QFontMetricsF(painter.font()).horizontalAdvance(level) + 40;
    painter.setFont(verdana(40, true));
    painter.drawText(QRectF(Margin, top, ContentWidth, NameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     elided(painter, puzzle.name, ContentWidth - levelWidth));
    // The area is as high as the board at full scale, so only the width can shrink it. The boxes
    // follow the height really used and move up under a reduced board.
    const double boardHeight = paintBoard(painter, puzzle,
                                          QRectF(Margin, top + BoardTopGap, ContentWidth, BoardHeight * MaxBoardScale));
    paintDigitBoxes(painter, puzzle, top + BoardTopGap + boardHeight + 45);
}

// Draws what the game's board drawing draws, from the same layout, scaled into the area;
// returns the height used.
double Worksheet::paintBoard(QPainter& painter, const PuzzleRecord& puzzle, const QRectF& area) const
{
    const Board board = Board::fromRecord(puzzle.cells);
    const ColumnWidths widths = columnWidthsOf(puzzle.cells);
    const int boardWidth = CellPitch * (widths.w0 + widths.w2 + widths.w3 + 4) + 2 * RuleOverhang;
    const BoardLayout layout = layoutBoard(board, widths, boardWidth, BoardHeight);
    // The tightest limit wins. In the 1800 units of a page a board up to 720 pixels wide keeps the
    // scale of 2.5, while one of 900 pixels comes down to 2.
    const double scale = std::min({MaxBoardScale, area.width() / boardWidth, area.height() / BoardHeight});

    painter.save();
    // Moved before scaling, so the offset counts in page units; in the other order it would be
    // scaled as well and the board would leave the centre.
    painter.translate(area.center().x() - boardWidth * scale / 2, area.top());
    painter.scale(scale, scale);
    // The qualifier is needed because the member of the same name hides the free function.
    zb::paintBoard(painter, layout, [this](const BoardItem& item) { return faceOf(item); },
                   VectorPictures(pictures_), Qt::black);
    painter.restore();
    return BoardHeight * scale;
}

// One column per letter in use: its symbol, and an empty box below it for the digit.
void Worksheet::paintDigitBoxes(QPainter& painter, const PuzzleRecord& puzzle, double top) const
{
    const std::vector<int> letters = lettersUsedIn(puzzle);
    // The gap after the last box does not count, or the row would sit too far left. Four letters
    // are 4 * 100 - 30 = 370 wide and start at 150 + (1800 - 370) / 2 = 865.
    const double width = static_cast<double>(letters.size()) * BoxPitch - (BoxPitch - BoxSize);
    double x = Margin + (ContentWidth - width) / 2;
    painter.setFont(verdana(45, true));
    for (const int letter : letters) {
        paintSymbol(painter, letter, QRectF(x, top, BoxSize, BoxSize));
        // Set again for each box, since paintSymbol changes the pen when it draws letters.
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x, top + BoxSize + 8, BoxSize, BoxSize));
        x += BoxPitch;
    }
}

void Worksheet::paintSolutionRow(QPainter& painter, std::size_t index, double top) const
{
    const PuzzleRecord& puzzle = puzzles_[index];
    const WorksheetSolution& solution = solutions_[index];
    const QRectF row(Margin, top, ContentWidth, SolutionRowHeight);
    painter.setPen(Qt::black);
    painter.setFont(verdana(28, true));
    painter.drawText(QRectF(row.left(), top, SolutionNameWidth - 20, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     elided(painter, puzzle.name, SolutionNameWidth - 20));
    painter.setFont(verdana(30, false));
    double x = row.left() + SolutionNameWidth;
    // With a note there is no key, so digitOf must not be reached.
    if (!solution.note.empty()) {
        painter.drawText(QRectF(x, top, row.right() - x, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(solution.note));
    } else {
        const double symbolTop = top + (SolutionRowHeight - SolutionSymbolSize) / 2;
        for (const int letter : lettersUsedIn(puzzle)) {
            // paintSymbol draws a letter in the current font, so bold is set before it and the
            // plain font again for the digit.
            painter.setFont(verdana(30, true));
            paintSymbol(painter, letter, QRectF(x, symbolTop, SolutionSymbolSize, SolutionSymbolSize));
            painter.setFont(verdana(30, false));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x + SolutionSymbolSize + 6, top, SolutionEntryWidth - SolutionSymbolSize, row.height()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("= %1").arg(digitOf(solution.key, letter)));
            x += SolutionEntryWidth;
        }
    }
    painter.setPen(QPen(Qt::lightGray, 2));
    painter.drawLine(QPointF(row.left(), row.bottom()), QPointF(row.right(), row.bottom()));
}

// A letter as the board shows it: its picture, or with --letters the letter itself.
void Worksheet::paintSymbol(QPainter& painter, int letter, const QRectF& box) const
{
    if (options_.letters) {
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(letterOf(letter))));
        return;
    }
    // The picture keeps its shape (the heart is 33 x 31), centred in the box.
    pictures_.drawInBox(painter, pictureHolderFor(letterOf(letter), order_), box);
}

// What a cell of the printed board shows: with --letters a letter as itself, and a digit
// written into a word as that digit (on paper it must read as a number, not as the division
// picture the game falls back to); everything else its picture.
CellFace Worksheet::faceOf(const BoardItem& item) const
{
    const char c = item.character;
    // The kind matters: a digit character in an item of another kind still goes through the
    // picture lookup below.
    const bool digit = c >= '0' && c <= '9' && item.kind == BoardItemKind::WordCharacter;
    if ((options_.letters && letterIndexOf(c) >= 0) || digit)
        return {DivisionHolder, QString(QLatin1Char(c))};
    return {pictureHolderFor(c, order_), {}};
}

} // namespace zb::cli
