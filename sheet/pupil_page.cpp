// Placing and painting the puzzles of a pupil page.
#include "pupil_page.h"

#include "candidate_table.h"
#include "model/board_layout.h"
#include "puzzle_names.h"
#include "sheet_text.h"
#include "worksheet_head.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zb::cli {

namespace {

constexpr double ColumnGap = 80;
constexpr double SlotGap = 40; // between one puzzle's boxes and the next puzzle's name
constexpr double BoardTopGap = 45;
constexpr double BoxesTopGap = 35;
constexpr double LevelGap = 40;
// A board pixel becomes a quarter millimetre at most: a 9-millimetre cell, large enough to
// write in.
constexpr double MaxBoardScale = 2.5;
constexpr double LargestBoxPitch = 100;
constexpr double BoxShare = 0.7;     // of the pitch, the box to write in
constexpr double SymbolShare = 0.85; // of the pitch, the largest picture above a box
constexpr double SymbolGap = 8;
constexpr double WorkingTopGap = 40;
constexpr double WorkingLabelHeight = 45;
constexpr double Square = 50; // the squares of the working field: 5 mm, as in a pupil's exercise book
// The candidate table's cells: 4 mm where a puzzle has the page's width, 3.4 mm beside
// another, large enough to cross out and ring a digit; smaller only where the room is short.
constexpr double WideTableCell = 40;
constexpr double NarrowTableCell = 34;
constexpr double SmallestTableCell = 22; // only under a name that fills its box
// A long name is set smaller, down to this, so that it takes two lines where it can.
constexpr int LargestNameSize = 40;
constexpr int SmallestNameSize = 28;
constexpr int NameSizeStep = 4;
constexpr qsizetype LinesBeforeSmaller = 2;
constexpr double TableGap = 40;
constexpr double WideSlot = 1200;
constexpr double SmallGap = 6;

double boxPitch(double width)
{
    return std::min(LargestBoxPitch, width / LetterCount);
}

// The pictures above the boxes are as large as the board's, which the pitch bounds.
double boardScaleLimit(double width)
{
    return std::min(MaxBoardScale, boxPitch(width) * SymbolShare / PictureBox);
}

double boxRowsHeight(double width, double symbol)
{
    return symbol + SymbolGap + boxPitch(width) * BoxShare;
}

// One column per letter in use: its symbol as large as the board's pictures, and an empty box
// below it for the digit.
void paintDigitBoxes(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                     const QRectF& slot, double top, double symbol)
{
    const std::vector<int> letters = lettersUsedIn(puzzle.cells);
    const double pitch = boxPitch(slot.width());
    const double box = pitch * BoxShare;
    double x = slot.center().x() - (static_cast<double>(letters.size()) * pitch - (pitch - box)) / 2;
    painter.setFont(sheetFont(static_cast<int>(symbol * 0.75), true));
    for (const int letter : letters) {
        drawing.paintSymbol(painter, letter, QRectF(x + (box - symbol) / 2, top, symbol, symbol));
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x, top + symbol + SymbolGap, box, box));
        x += pitch;
    }
}

// Squares to work in, whole squares only, under a small label. The lines are black dots, not
// grey: a printer with black only keeps them, and they stay lighter than the puzzle.
void paintWorkingField(QPainter& painter, const QRectF& area)
{
    if (area.height() < WorkingLabelHeight + 2 * Square)
        return;
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(26, false));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), WorkingLabelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Platz zum Rechnen"));
    const double columns = std::floor(area.width() / Square);
    const double rows = std::floor((area.height() - WorkingLabelHeight) / Square);
    const QRectF field(area.center().x() - columns * Square / 2, area.top() + WorkingLabelHeight,
                       columns * Square, rows * Square);
    QPen dotted(Qt::black, WorkingLineWidth);
    dotted.setDashPattern({WorkingDash, WorkingDashGap});
    painter.setPen(dotted);
    for (int i = 0; i <= static_cast<int>(columns); ++i)
        painter.drawLine(QPointF(field.left() + i * Square, field.top()), QPointF(field.left() + i * Square, field.bottom()));
    for (int j = 0; j <= static_cast<int>(rows); ++j)
        painter.drawLine(QPointF(field.left(), field.top() + j * Square), QPointF(field.right(), field.top() + j * Square));
}

} // namespace

std::vector<QRectF> pupilSlots(int perPage, double contentTop)
{
    const int columns = perPage >= 4 ? 2 : 1;
    const int rows = (perPage + columns - 1) / columns;
    const double width = (SheetContentWidth - (columns - 1) * ColumnGap) / columns;
    const double height = (SheetContentBottom - contentTop) / rows;
    std::vector<QRectF> places;
    for (int k = 0; k < perPage; ++k) {
        // With five a page the last puzzle takes the whole last row, so no place stays empty.
        const bool alone = k == perPage - 1 && k % columns == 0 && columns > 1;
        places.emplace_back(SheetMargin + (k % columns) * (width + ColumnGap), contentTop + (k / columns) * height,
                            alone ? SheetContentWidth : width, height - SlotGap);
    }
    return places;
}

double pupilNameWidth(const QRectF& slot, const QString& level)
{
    const double levelWidth = level.isEmpty() ? 0 : QFontMetricsF(pupilLevelFont()).horizontalAdvance(level) + LevelGap;
    return slot.width() - levelWidth;
}

QFont pupilNameFont()
{
    return sheetFont(LargestNameSize, true);
}

QFont pupilLevelFont()
{
    return sheetFont(32, false);
}

QFont pupilSmallFont()
{
    return sheetFont(22, false);
}

void paintPupilPuzzle(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                      const PupilPuzzleText& text, const QRectF& slot)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(pupilLevelFont());
    const double lineHeight = nameLineHeight(pupilNameFont());
    drawRightAligned(painter, QRectF(slot.left(), slot.top(), slot.width(), lineHeight), text.level);
    const double nameWidth = pupilNameWidth(slot, text.level);
    QFont nameFont = pupilNameFont();
    QStringList lines = nameLines(text.name, nameFont, nameWidth);
    while (lines.size() > LinesBeforeSmaller && nameFont.pixelSize() > SmallestNameSize) {
        nameFont = sheetFont(nameFont.pixelSize() - NameSizeStep, true);
        lines = nameLines(text.name, nameFont, nameWidth);
    }
    double headHeight = std::max(lineHeight, paintNameLines(painter, lines, nameFont, slot.topLeft()));
    if (!text.small.isEmpty())
        headHeight += SmallGap
            + paintNameLines(painter, nameLines(text.small, pupilSmallFont(), slot.width()), pupilSmallFont(),
                             QPointF(slot.left(), slot.top() + headHeight + SmallGap));

    // The board and the candidate table side by side, as large as the room below them for
    // the answer boxes allows.
    const double boardTop = slot.top() + headHeight + BoardTopGap;
    const double scaleLimit = boardScaleLimit(slot.width());
    const double largestBoxes = boxRowsHeight(slot.width(), PictureBox * scaleLimit);
    const double room = std::max(0.0, slot.bottom() - boardTop - BoxesTopGap - largestBoxes);
    // The table keeps to the room: below its usual least size only where a long name has
    // taken the room.
    const double tableCell = std::max(SmallestTableCell, std::min(slot.width() >= WideSlot ? WideTableCell : NarrowTableCell,
                                                                  room / (CandidateRows + 1)));
    const QSizeF table = candidateTableSize(tableCell);
    const QRectF boardArea(slot.left(), boardTop, slot.width() - table.width() - TableGap,
                           std::min(room, BoardHeight * scaleLimit));
    const double boardHeight = drawing.paintBoard(painter, puzzle.cells, boardArea, scaleLimit);
    const double besideHeight = std::max(boardHeight, table.height());
    paintCandidateTable(painter, drawing, QPointF(slot.right() - table.width(), boardTop + (besideHeight - table.height()) / 2),
                        tableCell);
    const double symbol = PictureBox * boardHeight / BoardHeight;
    const double boxesTop = boardTop + besideHeight + BoxesTopGap;
    paintDigitBoxes(painter, drawing, puzzle, slot, boxesTop, symbol);
    const double fieldTop = boxesTop + boxRowsHeight(slot.width(), symbol) + WorkingTopGap;
    paintWorkingField(painter, QRectF(slot.left(), fieldTop, slot.width(), slot.bottom() - fieldTop));
    painter.restore();
}

} // namespace zb::cli
