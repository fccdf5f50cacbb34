// Text on worksheet pages.
#include "sheet_text.h"

#include "render/board_painter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

namespace zb::cli {

namespace {

// Right-aligned text on an SVG page is drawn from its right edge in this colour, which only
// marks it for portableSvgText: there it becomes black with the end anchor.
const QColor EndAnchored(0, 0, 1);

} // namespace

QFont sheetFont(int size, bool bold)
{
    return verdana(size, bold);
}

QString elided(const QPainter& painter, const std::string& text, double width)
{
    return QFontMetricsF(painter.font()).elidedText(QString::fromStdString(text), Qt::ElideRight, width);
}

void drawRightAligned(QPainter& painter, const QRectF& box, const QString& text)
{
    if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::SVG) {
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const double baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    painter.save();
    painter.setPen(EndAnchored);
    painter.drawText(QPointF(box.right(), baseline), text);
    painter.restore();
}

QByteArray portableSvgText(QByteArray svg)
{
    // The face the PDF embeds comes first, then the one asked for, then any sans-serif face.
    const QString requested = sheetFont(10, false).family();
    const QString used = QFontInfo(sheetFont(10, false)).family();
    const QString sheetFamilies = (used == requested ? requested : QStringLiteral("'%1', %2").arg(used, requested))
        + QStringLiteral(", sans-serif");
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\",]*)\""));
    QString text = QString::fromUtf8(svg);
    QString portable;
    qsizetype done = 0;
    for (auto it = family.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString named = match.captured(1);
        portable += QStringView(text).mid(done, match.capturedStart() - done);
        portable += QStringLiteral("font-family=\"%1\"")
                        .arg(named == requested ? sheetFamilies : QStringLiteral("'%1', sans-serif").arg(named));
        done = match.capturedEnd();
    }
    portable += QStringView(text).mid(done);
    svg = portable.toUtf8();
    svg.replace("fill=\"" + EndAnchored.name().toLatin1() + "\"", "fill=\"#000000\" text-anchor=\"end\"");
    return svg;
}

} // namespace zb::cli
