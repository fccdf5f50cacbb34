// Printing the puzzles' names in full.
#include "puzzle_names.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace zb::cli {

namespace {

// Where a name's parts meet: the common part ends before one of these.
const QString Separators[] = {QStringLiteral(", "), QStringLiteral(": "), QStringLiteral(" · "),
                              QStringLiteral(" – "), QStringLiteral(" - "), QStringLiteral("; ")};

} // namespace

QString commonNamePart(const std::vector<QString>& names)
{
    if (names.size() < 2)
        return {};
    qsizetype shared = names.front().size();
    for (const QString& name : names) {
        qsizetype i = 0;
        while (i < shared && i < name.size() && name[i] == names.front()[i])
            ++i;
        shared = i;
    }
    // The last separator that lies whole within the shared characters, with something after
    // it in every name.
    const QString& first = names.front();
    qsizetype best = -1;
    qsizetype bestEnd = 0;
    for (const QString& separator : Separators)
        for (qsizetype at = first.indexOf(separator); at > 0 && at + separator.size() <= shared;
             at = first.indexOf(separator, at + 1))
            if (at > best) {
                best = at;
                bestEnd = at + separator.size();
            }
    if (best <= 0)
        return {};
    for (const QString& name : names)
        if (name.size() <= bestEnd)
            return {};
    return first.left(best);
}

SheetNames sheetNames(const std::vector<PuzzleRecord>& puzzles, const NameFits& fits)
{
    SheetNames names;
    for (const PuzzleRecord& puzzle : puzzles)
        names.shown.push_back(QString::fromStdString(puzzle.name));
    bool allFit = true;
    for (std::size_t k = 0; k < names.shown.size() && allFit; ++k)
        allFit = fits(names.shown[k], k);
    const QString common = allFit ? QString() : commonNamePart(names.shown);
    if (common.isEmpty())
        return names;
    names.common = common;
    for (QString& name : names.shown) {
        name.remove(0, common.size());
        // The separator that ended the common part goes with it.
        for (const QString& separator : Separators)
            if (name.startsWith(separator)) {
                name.remove(0, separator.size());
                break;
            }
    }
    return names;
}

std::vector<PictureTextLine> nameLines(const QString& name, const QFont& font, double width)
{
    return layoutPictureText({{name, -1}}, font, width);
}

// Each line is one run of text, so it reads back whole from the page.
double paintNameLines(QPainter& painter, const std::vector<PictureTextLine>& lines, const QFont& font, QPointF topLeft)
{
    const QFontMetricsF metrics(font);
    const double lineHeight = pictureTextLineHeight(font);
    painter.save();
    painter.setFont(font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QStringList words;
        for (const PlacedPiece& piece : lines[i].pieces)
            words << piece.text;
        const double top = topLeft.y() + lineHeight * static_cast<double>(i);
        painter.drawText(QPointF(topLeft.x(), top + (lineHeight - metrics.height()) / 2 + metrics.ascent()),
                         words.join(QLatin1Char(' ')));
    }
    painter.restore();
    return lineHeight * static_cast<double>(lines.size());
}

} // namespace zb::cli
