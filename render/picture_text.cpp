// Laying out and painting sentences with pictures in them.
#include "render/picture_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

double pictureTextLineHeightOf(const QFontMetricsF& metrics)
{
    return std::max(metrics.height(), pictureSide(metrics)) * 1.15;
}

// The text's baseline in a line whose top is at `top`.
double baselineOf(const QFontMetricsF& metrics, double top)
{
    return top + (pictureTextLineHeightOf(metrics) - metrics.height()) / 2 + metrics.ascent();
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
    return pictureTextLineHeightOf(QFontMetricsF(font));
}

std::vector<PlacedPicture> picturesOfLine(const PictureTextLine& line, const QFont& font, QPointF topLeft)
{
    const QFontMetricsF metrics(font);
    const double side = std::round(pictureSide(metrics));
    // Pictures sit centred on the capitals' middle, where a letter in their place would stand.
    const double top = std::round(baselineOf(metrics, topLeft.y()) - metrics.capHeight() / 2 - side / 2);
    std::vector<PlacedPicture> pictures;
    for (const PlacedPiece& piece : line.pieces)
        if (piece.picture >= 0)
            pictures.push_back({piece.picture,
                                QRectF(std::round(topLeft.x() + piece.x + (pictureAdvance(metrics) - side) / 2), top, side, side)});
    return pictures;
}

void paintPictureTextLine(QPainter& painter, const PictureTextLine& line, const QFont& font, QPointF topLeft,
                          const PictureDrawer& drawPicture)
{
    const QFontMetricsF metrics(font);
    const double baseline = baselineOf(metrics, topLeft.y());
    painter.save();
    painter.setFont(font);
    // In the line's order, so a text read back from the page (pictures drawn as letters too)
    // reads as the sentence does.
    const std::vector<PlacedPicture> pictures = picturesOfLine(line, font, topLeft);
    auto picture = pictures.begin();
    for (const PlacedPiece& piece : line.pieces) {
        if (piece.picture < 0) {
            painter.drawText(QPointF(topLeft.x() + piece.x, baseline), piece.text);
            continue;
        }
        painter.save();
        drawPicture(painter, picture->picture, picture->box);
        painter.restore();
        ++picture;
    }
    painter.restore();
}

PictureText::PictureText(PictureSentence sentence, const QFont& font) : sentence_(std::move(sentence)), font_(font)
{
    layOut(0);
}

void PictureText::layOut(double width)
{
    const QFontMetricsF metrics(font_);
    const double lineHeight = pictureTextLineHeight(font_);
    lines_ = layoutPictureText(sentence_, font_, width);
    pictures_.clear();
    double widest = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QPointF topLeft(0, std::round(lineHeight * static_cast<double>(i)));
        for (const PlacedPicture& picture : picturesOfLine(lines_[i], font_, topLeft))
            pictures_.push_back(picture);
        if (!lines_[i].pieces.empty()) {
            const PlacedPiece& last = lines_[i].pieces.back();
            widest = std::max(widest, last.x + (last.picture >= 0 ? pictureAdvance(metrics)
                                                                  : metrics.horizontalAdvance(last.text)));
        }
    }
    size_ = QSizeF(std::ceil(widest), std::ceil(lineHeight * static_cast<double>(lines_.size())));
}

void PictureText::draw(QPainter& painter, QPointF topLeft, const PictureDrawer& drawPicture) const
{
    const double lineHeight = pictureTextLineHeight(font_);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        paintPictureTextLine(painter, lines_[i], font_,
                             topLeft + QPointF(0, std::round(lineHeight * static_cast<double>(i))), drawPicture);
}

} // namespace zb
