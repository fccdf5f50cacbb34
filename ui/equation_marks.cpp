// The Tipp's marks: a coloured frame around each equation the open Tipp speaks of, drawn over
// the board; they go when the box closes.
#include "uzahlo.h"

#include "model/board_layout.h"

#include <QPainter>

namespace {

// Outside the cells' boxes by this much, so the frame touches no picture.
constexpr int MarkMargin = 2;
const QColor MarkColour(214, 96, 0);

} // namespace

QRect Tform10k::equationRect(int e) const
{
    const zb::BoardLayout layout =
        zb::layoutBoard(game_.board(), game_.state().columnWidths, PB1->width(), PB1->height());
    const zb::PixelBox box = zb::equationBox(layout, e);
    if (box.width == 0)
        return {};
    return QRect(box.x, box.y, box.width, box.height).adjusted(-MarkMargin, -MarkMargin, MarkMargin, MarkMargin);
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
