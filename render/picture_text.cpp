// Laying out and painting sentences with pictures in them.
#include "render/picture_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace zb {

namespace {

// A picture is as tall as the font's capitals and a little more, so it reads as a word of
// the sentence, with a small gap either side.
double pictureSide(const QFontMetricsF& metrics)
{
    return metrics.capHeight() * 1.45;
}

double pictureAdvance(const QFontMetricsF& metrics)
{
    return pictureSide(metrics) * 1.2;
}

// A word: the pieces between two spaces, which stay on one line ("A=3" is a picture and a
// text that must not part).
struct Word {
    std::vector<TextPiece> pieces;
    double width = 0;
};

std::vector<Word> wordsOf(const PictureSentence& sentence, const QFontMetricsF& metrics)
{
    std::vector<Word> words(1);
    for (const TextPiece& piece : sentence) {
        if (piece.picture >= 0) {
            words.back().pieces.push_back(piece);
            words.back().width += pictureAdvance(metrics);
            continue;
        }
        const QStringList parts = piece.text.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0 && !words.back().pieces.empty())
                words.emplace_back();
            if (parts[i].isEmpty())
                continue;
            words.back().pieces.push_back({parts[i], -1});
            words.back().width += metrics.horizontalAdvance(parts[i]);
        }
    }
    if (words.back().pieces.empty())
        words.pop_back();
    return words;
}

} // namespace

std::vector<PictureTextLine> layoutPictureText(const PictureSentence& sentence, const QFont& font, double width,
                                               double hangingIndent)
{
    const QFontMetricsF metrics(font);
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<PictureTextLine> lines;
    double x = 0;
    for (const Word& word : wordsOf(sentence, metrics)) {
        const bool fresh = lines.empty() || lines.back().pieces.empty();
        if (lines.empty() || (!fresh && x + space + word.width > width)) {
            const double indent = lines.empty() ? 0 : hangingIndent;
            lines.emplace_back();
            x = indent;
        } else if (!fresh) {
            x += space;
        }
        for (const TextPiece& piece : word.pieces) {
            lines.back().pieces.push_back({x, piece.text, piece.picture});
            x += piece.picture >= 0 ? pictureAdvance(metrics) : metrics.horizontalAdvance(piece.text);
        }
    }
    return lines;
}

double pictureTextLineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return std::max(metrics.height(), pictureSide(metrics)) * 1.15;
}

void paintPictureTextLine(QPainter& painter, const PictureTextLine& line, const QFont& font, QPointF topLeft,
                          const PictureDrawer& drawPicture)
{
    const QFontMetricsF metrics(font);
    const double height = pictureTextLineHeight(font);
    const double baseline = topLeft.y() + (height - metrics.height()) / 2 + metrics.ascent();
    const double side = pictureSide(metrics);
    // Pictures sit centred on the capitals' middle, where a letter in their place would stand.
    const double pictureTop = baseline - metrics.capHeight() / 2 - side / 2;
    painter.save();
    painter.setFont(font);
    for (const PlacedPiece& piece : line.pieces) {
        const double x = topLeft.x() + piece.x;
        if (piece.picture >= 0) {
            painter.save();
            drawPicture(painter, piece.picture, QRectF(x + (pictureAdvance(metrics) - side) / 2, pictureTop, side, side));
            painter.restore();
        } else {
            painter.drawText(QPointF(x, baseline), piece.text);
        }
    }
    painter.restore();
}

} // namespace zb
