// Placing and painting the puzzles of a pupil page.
#include "pupil_page.h"

#include "model/board_layout.h"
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
constexpr double NameHeight = 55;
constexpr double BoardTopGap = 60;
constexpr double BoxesTopGap = 35;
// A board pixel becomes a quarter millimetre at most: a 9-millimetre cell, large enough to
// write in.
constexpr double MaxBoardScale = 2.5;
constexpr double LargestBoxPitch = 100;
constexpr double WorkingLabelHeight = 45;
constexpr double Square = 50; // the squares of the working field: 5 mm, as in a pupil's exercise book

double boxPitch(double width)
{
    return std::min(LargestBoxPitch, width / LetterCount);
}

double boxRowsHeight(double width)
{
    return 2 * boxPitch(width) * 0.7 + 8;
}

// One column per letter in use: its symbol, and an empty box below it for the digit.
void paintDigitBoxes(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                     const QRectF& slot, double top)
{
    const std::vector<int> letters = lettersUsedIn(puzzle.cells);
    const double pitch = boxPitch(slot.width());
    const double box = pitch * 0.7;
    double x = slot.center().x() - (static_cast<double>(letters.size()) * pitch - (pitch - box)) / 2;
    painter.setFont(sheetFont(static_cast<int>(box * 0.65), true));
    for (const int letter : letters) {
        drawing.paintSymbol(painter, letter, QRectF(x, top, box, box));
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x, top + box + 8, box, box));
        x += pitch;
    }
}

// Light squares to work in, whole squares only, under a small label.
void paintWorkingField(QPainter& painter, const QRectF& area)
{
    if (area.height() < WorkingLabelHeight + 2 * Square)
        return;
    painter.setPen(Qt::darkGray);
    painter.setFont(sheetFont(26, false));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), WorkingLabelHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Platz zum Rechnen"));
    const double columns = std::floor(area.width() / Square);
    const double rows = std::floor((area.height() - WorkingLabelHeight) / Square);
    const QRectF field(area.center().x() - columns * Square / 2, area.top() + WorkingLabelHeight,
                       columns * Square, rows * Square);
    painter.setPen(QPen(QColor(190, 190, 190), 1.5));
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
    for (int k = 0; k < perPage; ++k)
        places.emplace_back(SheetMargin + (k % columns) * (width + ColumnGap), contentTop + (k / columns) * height,
                           width, height - SlotGap);
    return places;
}

void paintPupilPuzzle(QPainter& painter, const SheetDrawing& drawing, const PuzzleRecord& puzzle,
                      const QString& level, const QRectF& slot, bool workingRoom)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(32, false));
    const QRectF nameBox(slot.left(), slot.top(), slot.width(), NameHeight);
    drawRightAligned(painter, nameBox, level);
    const double levelWidth = level.isEmpty() ? 0 : QFontMetricsF(painter.font()).horizontalAdvance(level) + 40;
    painter.setFont(sheetFont(40, true));
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, elided(painter, puzzle.name, slot.width() - levelWidth));

    const double boardTop = slot.top() + NameHeight + BoardTopGap;
    const double boxesHeight = boxRowsHeight(slot.width());
    const double boardRoom = slot.bottom() - boardTop - BoxesTopGap - boxesHeight;
    const double boardHeight = drawing.paintBoard(
        painter, puzzle.cells, QRectF(slot.left(), boardTop, slot.width(), std::min(boardRoom, BoardHeight * MaxBoardScale)),
        MaxBoardScale);
    const double boxesTop = boardTop + boardHeight + BoxesTopGap;
    paintDigitBoxes(painter, drawing, puzzle, slot, boxesTop);
    if (workingRoom) {
        const double fieldTop = boxesTop + boxesHeight + 40;
        paintWorkingField(painter, QRectF(slot.left(), fieldTop, slot.width(), slot.bottom() - fieldTop));
    }
    painter.restore();
}

} // namespace zb::cli
