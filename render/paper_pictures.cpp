// Plain operator signs for paper, and the masters as a board's picture source.
#include "render/paper_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zb {

namespace {

// In a 35 x 35 box: strokes 3.4 pixels wide (the bold board font's digit stems) and 20 long,
// the equals sign's bars 9 apart, the dots of "·" and ":" twice a stroke across so they do
// not vanish in a copy.
constexpr double Box = PictureBox;
constexpr double Stroke = 3.4;
constexpr double Arm = 10;
constexpr double EqualsGap = 4.5;
constexpr double DotRadius = 3.5;
constexpr double ColonGap = 6;

QPainterPath signPath(int holder)
{
    const double c = Box / 2;
    QPainterPath path;
    const auto bar = [&path, c](double y) { path.addRect(QRectF(c - Arm, y - Stroke / 2, 2 * Arm, Stroke)); };
    const auto dot = [&path, c](double y) { path.addEllipse(QPointF(c, y), DotRadius, DotRadius); };
    switch (holder) {
    case PlusHolder:
        bar(c);
        path.addRect(QRectF(c - Stroke / 2, c - Arm, Stroke, 2 * Arm));
        break;
    case MinusHolder: bar(c); break;
    case TimesHolder: dot(c); break;
    case EqualsHolder:
        bar(c - EqualsGap);
        bar(c + EqualsGap);
        break;
    default: // DivisionHolder
        dot(c - ColonGap);
        dot(c + ColonGap);
        break;
    }
    // The plus sign's bars overlap: filled by winding, and joined into one outline, the
    // crossing is painted once and not cut out.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

} // namespace

void drawPlainSign(QPainter& painter, int holder, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / Box, box.width() / Box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(signPath(holder));
    painter.restore();
}

void MasterPictures::drawPicture(QPainter& painter, int holder, QPoint corner) const
{
    masters_.draw(painter, holder, corner);
}

void PaperPictures::drawPicture(QPainter& painter, int holder, QPoint corner) const
{
    if (isOperatorHolder(holder))
        drawPlainSign(painter, holder, QRectF(corner, QSizeF(Box, Box)));
    else
        MasterPictures::drawPicture(painter, holder, corner);
}

} // namespace zb
