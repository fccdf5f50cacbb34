// Plain operator signs for paper, and the masters as a board's picture source.
#include "render/paper_pictures.h"

#include "render/picture_reuse.h"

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
    drawReused(painter, QStringLiteral("s%1").arg(holder), [&painter, holder] { painter.drawPath(signPath(holder)); });
    painter.restore();
}

namespace {

constexpr int FaceHolder = 4;

// The face on paper: its master is a filled disc of middle grey whose small dark eyes and
// mouth a dithered print swallows, leaving a disc like the ball. On paper it is a light face
// with a dark rim and heavy black eyes and smile, in the master's 35 x 35 units.
void drawPaperFace(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x4a, 0x2c, 0x14), 2.2));
    painter.setBrush(QColor(0xf6, 0xe8, 0xd8));
    painter.drawEllipse(QPointF(17.5, 17.5), 14.6, 14.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(12.3, 13.2), 2.4, 3.1);
    painter.drawEllipse(QPointF(22.7, 13.2), 2.4, 3.1);
    QPen smile(Qt::black, 3.0);
    smile.setCapStyle(Qt::RoundCap);
    painter.setPen(smile);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(10.0, 10.6, 15.0, 14.0), -20 * 16, -140 * 16);
}

} // namespace

// Each picture is drawn in its own 35 x 35 units, so a page that keeps drawings (an SVG
// page) keeps it once, at any size.
void drawPaperLetter(QPainter& painter, const PictureMasters& masters, int holder, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / Box, box.width() / Box);
    drawReused(painter, QStringLiteral("p%1").arg(holder), [&painter, &masters, holder] {
        if (holder == FaceHolder)
            drawPaperFace(painter);
        else
            masters.drawInBox(painter, holder, QRectF(0, 0, Box, Box));
    });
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
    {
        // The corner is the picture's own (the heart is 33 x 31); its box lies around it.
        const QSizeF own(masters_.size(holder));
        const QPointF boxCorner = QPointF(corner) - QPointF((Box - own.width()) / 2, (Box - own.height()) / 2);
        drawPaperLetter(painter, masters_, holder, QRectF(boxCorner, QSizeF(Box, Box)));
    }
}

} // namespace zb
