// Printing the puzzles' names in full.
#include "puzzle_names.h"

#include "render/picture_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace zb::cli {

namespace {

// Where a name's parts meet: the common part ends before one of these.
const QString Separators[] = {QStringLiteral(", "), QStringLiteral(": "), QStringLiteral(" · "),
                              QStringLiteral(" – "), QStringLiteral(" - "), QStringLiteral("; ")};

// A line is measured a little wider than the font says, so a page device's own rounding of
// the advances never carries a letter past the box.
constexpr double MeasureAllowance = 1.03;

// The name cut where a line may end: after each space, hyphen, dash or slash.
QStringList breakablePieces(const QString& name)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : name) {
        piece += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QChar(0x2013) || c == QLatin1Char('/')) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

} // namespace

std::optional<GeneratedName> generatedNameOf(const QString& name)
{
    static const QRegularExpression generated(
        QStringLiteral("^Startwert \\d+, (?:(leicht|mittel|schwer|knifflig), )?Nr\\. \\d+$"));
    const auto match = generated.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return GeneratedName{match.captured(1)};
}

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

SheetNames sheetNames(const std::vector<PuzzleRecord>& puzzles, const std::vector<QString>& levels, const NameFits& fits)
{
    SheetNames names;
    bool anyGenerated = false;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const QString name = QString::fromStdString(puzzles[k].name);
        const auto generated = generatedNameOf(name);
        if (!generated) {
            names.shown.push_back(name);
            names.small.emplace_back();
            continue;
        }
        anyGenerated = true;
        const QString level = generated->level.isEmpty() && k < levels.size() ? levels[k] : generated->level;
        names.shown.push_back(level.isEmpty() ? QStringLiteral("Aufgabe %1").arg(k + 1)
                                              : QStringLiteral("Aufgabe %1 (%2)").arg(k + 1).arg(level));
        names.small.push_back(name);
    }
    if (anyGenerated)
        return names;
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

QStringList nameLines(const QString& name, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text.trimmed()) * MeasureAllowance <= width; };
    QStringList lines;
    QString line;
    for (QString piece : breakablePieces(name)) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
        line.clear();
        // A word longer than the line is cut where the line is full; at least one letter a line.
        while (!fits(piece)) {
            qsizetype take = 1;
            while (take < piece.size() && fits(piece.left(take + 1)))
                ++take;
            lines << piece.left(take).trimmed();
            piece.remove(0, take);
        }
        line = piece;
    }
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

double nameLineHeight(const QFont& font)
{
    return pictureTextLineHeight(font);
}

// Each line is one run of text, so it reads back whole from the page.
double paintNameLines(QPainter& painter, const QStringList& lines, const QFont& font, QPointF topLeft)
{
    const QFontMetricsF metrics(font);
    const double lineHeight = nameLineHeight(font);
    painter.save();
    painter.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = topLeft.y() + lineHeight * static_cast<double>(i);
        painter.drawText(QPointF(topLeft.x(), top + (lineHeight - metrics.height()) / 2 + metrics.ascent()), lines[i]);
    }
    painter.restore();
    return lineHeight * static_cast<double>(lines.size());
}

} // namespace zb::cli
