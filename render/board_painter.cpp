// Drawing a board from its layout.
#include "render/board_painter.h"

#include <QFontMetrics>
#include <QPainter>

namespace zb {

QFont verdana(int pixels, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont boardFont()
{
    return verdana(24, true);
}

namespace {

void drawText(QPainter& painter, QPoint cell, const QString& text)
{
    // Measures with the font the painter holds now, so paintBoard must set the board font before
    // the first text.
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = cell.x() + textOffset(metrics.horizontalAdvance(text));
    const int top = cell.y() + textOffset(metrics.height());
    // QPainter takes the baseline here, not the top edge, so the ascent is added to the top of the
    // centred text.
    painter.drawText(left, top + metrics.ascent(), text);
}

void drawPicture(QPainter& painter, const BoardPictures& pictures, int holder, QPoint cell)
{
    const QSize size = pictures.pictureSize(holder);
    if (size.isEmpty())
        return;
    pictures.drawPicture(painter, holder,
                         cell + QPoint(pictureOffset(size.width()), pictureOffset(size.height())));
}

} // namespace

void paintBoard(QPainter& painter, const BoardLayout& layout, const CellFaceOf& faceOf,
                const BoardPictures& pictures, const QColor& ink)
{
    // Font and pen change below; the matching restore gives the caller's settings back.
    painter.save();
    painter.setFont(boardFont());
    painter.setPen(ink);
    for (const BoardItem& item : layout.items) {
        const CellFace face = faceOf(item);
        const QPoint cell(item.x, item.y);
        // A text wins over a picture: the holder number is looked at only when the text is empty.
        if (!face.text.isEmpty())
            drawText(painter, cell, face.text);
        else
            drawPicture(painter, pictures, face.picture, cell);
    }
    // Flat ends: the rule ends exactly RuleOverhang pixels beyond the board.
    QPen rulePen(Qt::black, RulePenWidth);
    // QPen's default square cap would lengthen the rule by half the pen width at each end.
    rulePen.setCapStyle(Qt::FlatCap);
    painter.setPen(rulePen);
    painter.drawLine(layout.ruleX1, layout.ruleY, layout.ruleX2, layout.ruleY);
    painter.restore();
}

} // namespace zb
