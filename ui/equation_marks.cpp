// The Tipp's marks: a coloured frame around each equation the open Tipp speaks of, drawn over
// the board; they go when the box closes.
#include "uzahlo.h"

#include "model/board_layout.h"
#include "model/equations.h"

#include <QPainter>

namespace {

// Outside the cells' boxes by this much, so the frame touches no picture.
constexpr int MarkMargin = 2;
const QColor MarkColour(214, 96, 0);

bool inEquation(const zb::Equation& equation, zb::CellPos cell)
{
    return cell == equation.left || cell == equation.op || cell == equation.right || cell == equation.result;
}

} // namespace

QRect Tform10k::equationRect(int e) const
{
    const zb::BoardLayout layout =
        zb::layoutBoard(game_.board(), game_.state().columnWidths, PB1->width(), PB1->height());
    const zb::Equation& equation = zb::AllEquations[static_cast<std::size_t>(e)];
    QRect rect;
    for (const zb::BoardItem& item : layout.items)
        if (inEquation(equation, item.cell))
            rect = rect.united(QRect(item.x, item.y, zb::CellPitch, zb::CellPitch));
    return rect.adjusted(-MarkMargin, -MarkMargin, MarkMargin, MarkMargin);
}

void Tform10k::drawEquationMarks(QPainter& painter)
{
    if (markedEquations_ == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MarkColour, 2));
    painter.setBrush(Qt::NoBrush);
    for (int e = 0; e < 6; ++e)
        if (markedEquations_ & (1u << e))
            painter.drawRoundedRect(QRectF(equationRect(e)).adjusted(1, 1, -1, -1), 6, 6);
    painter.restore();
}

void Tform10k::markEquations(unsigned equations)
{
    markedEquations_ = equations;
    PB1Paint();
}
