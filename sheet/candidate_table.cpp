// Painting the candidate table of a pupil's puzzle.
#include "candidate_table.h"

#include "sheet_text.h"

#include <QPainter>

namespace zb::cli {

namespace {

constexpr double PictureShare = 0.78; // of a cell, the picture heading its row
constexpr double DigitShare = 0.62;   // of a cell, the size of a digit heading its column

} // namespace

QSizeF candidateTableSize(double cell)
{
    return {(CandidateColumns + 1) * cell, (CandidateRows + 1) * cell};
}

void paintCandidateTable(QPainter& painter, const SheetDrawing& drawing, QPointF topLeft, double cell)
{
    painter.save();
    const QSizeF size = candidateTableSize(cell);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(static_cast<int>(cell * DigitShare), true));
    for (int digit = 0; digit < CandidateColumns; ++digit)
        painter.drawText(QRectF(topLeft.x() + (digit + 1) * cell, topLeft.y(), cell, cell), Qt::AlignCenter,
                         QString::number(digit));
    const double picture = cell * PictureShare;
    for (int letter = 0; letter < CandidateRows; ++letter)
        drawing.paintSymbol(painter, letter,
                            QRectF(topLeft.x() + (cell - picture) / 2, topLeft.y() + (letter + 1) * cell + (cell - picture) / 2,
                                   picture, picture));
    // The lines between the cells: the head's corner stays open, so the table reads as
    // pictures against digits.
    painter.setPen(QPen(Qt::black, CandidateLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row <= CandidateRows + 1; ++row) {
        const double y = topLeft.y() + row * cell;
        painter.drawLine(QPointF(topLeft.x() + (row == 0 ? cell : 0), y), QPointF(topLeft.x() + size.width(), y));
    }
    for (int column = 0; column <= CandidateColumns + 1; ++column) {
        const double x = topLeft.x() + column * cell;
        painter.drawLine(QPointF(x, topLeft.y() + (column == 0 ? cell : 0)), QPointF(x, topLeft.y() + size.height()));
    }
    painter.restore();
}

} // namespace zb::cli
