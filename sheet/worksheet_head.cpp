// Painting the head of a worksheet page.
#include "worksheet_head.h"

#include "sheet_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zb::cli {

namespace {

// paintPageHead() and contentTopBelow() each add up these heights in their own code, so a new part
// of the head has to enter both, or the content overlaps the head or starts too low.
constexpr double HeadTop = 120;
constexpr double TitleHeight = 65;
constexpr double NameLineHeight = 80;
constexpr double LegendTop = 20;
constexpr int LegendSize = 29;
constexpr double RuleGap = 20;
constexpr double ContentGap = 30;

QFont legendFont()
{
    return sheetFont(LegendSize, false);
}

// Every sentence of the legend whole, each wrapped onto as many lines as it needs.
std::vector<PictureTextLine> legendLines(const PageHead& head)
{
    std::vector<PictureTextLine> lines;
    for (const PictureSentence& sentence : head.legend)
        for (PictureTextLine& line : layoutPictureText(sentence, legendFont(), SheetContentWidth))
            lines.push_back(std::move(line));
    return lines;
}

// "Name: ________  Klasse: ______  Datum: ________", each a label with a line to write on.
void paintNameLine(QPainter& painter, double top)
{
    struct Field {
        const char* label;
        double right; // where its line ends, from the left margin
    };
    // `right` is also where the next field begins. From the margin at 150, the first line ends at
    // 1100 and "Klasse:" starts at 1150, so 50 stay free between them; the last field runs to the
    // right margin at 1950 and needs no gap.
    const Field fields[] = {{"Name:", 1000}, {"Klasse:", 1380}, {"Datum:", SheetContentWidth}};
    painter.setFont(sheetFont(34, false));
    const QFontMetricsF metrics(painter.font());
    const double baseline = top + NameLineHeight - 22;
    double x = SheetMargin;
    for (const Field& field : fields) {
        const QString label = QString::fromUtf8(field.label);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, baseline), label);
        const double lineLeft = x + metrics.horizontalAdvance(label) + 12;
        const double lineRight = SheetMargin + field.right - (field.right < SheetContentWidth ? 50 : 0);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(lineLeft, baseline + 4), QPointF(lineRight, baseline + 4));
        x = SheetMargin + field.right;
    }
}

} // namespace

double contentTopBelow(const PageHead& head)
{
    return HeadTop + TitleHeight + (head.nameLine ? NameLineHeight : 0) + LegendTop
        + static_cast<double>(legendLines(head).size()) * pictureTextLineHeight(legendFont()) + RuleGap + ContentGap;
}

void paintPageHead(QPainter& painter, const PageHead& head, const PictureDrawer& drawPicture)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(50, true));
    const QRectF titleBox(SheetMargin, HeadTop, SheetContentWidth, TitleHeight);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, head.title);
    painter.setFont(sheetFont(32, false));
    drawRightAligned(painter, titleBox, head.pageNumber);

    double top = HeadTop + TitleHeight;
    if (head.nameLine) {
        paintNameLine(painter, top);
        top += NameLineHeight;
    }
    top += LegendTop;
    // paintNameLine() leaves its pen of width 2 behind, so the pen is set again for the legend.
    painter.setPen(Qt::black);
    for (const PictureTextLine& line : legendLines(head)) {
        paintPictureTextLine(painter, line, legendFont(), QPointF(SheetMargin, top), drawPicture);
        top += pictureTextLineHeight(legendFont());
    }
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(QPointF(SheetMargin, top + RuleGap), QPointF(SheetMargin + SheetContentWidth, top + RuleGap));
    painter.restore();
}

} // namespace zb::cli
