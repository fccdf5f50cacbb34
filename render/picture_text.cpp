// Laying out and drawing text with inline pictures; see picture_text.h.
#include "render/picture_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zb {

PictureText::PictureText(QList<PictureTextPiece> pieces, const QFont& font) : pieces_(std::move(pieces)), font_(font)
{
    const QFontMetricsF metrics(font_);
    side_ = std::round(metrics.height());
    // A little air between two pictures, so "BC" reads as two pictures.
    pad_ = std::max(1.0, std::round(side_ * 0.08));
    layOut(0);
}

// The words of the text: runs between spaces, with the pictures in them as atoms.
QList<PictureText::Word> PictureText::words() const
{
    const QFontMetricsF metrics(font_);
    QList<Word> words;
    Word word;
    QString run;
    const auto endRun = [&] {
        if (!run.isEmpty())
            word.append({run, -1, metrics.horizontalAdvance(run)});
        run.clear();
    };
    const auto endWord = [&] {
        endRun();
        if (!word.isEmpty())
            words.append(word);
        word.clear();
    };
    for (const PictureTextPiece& piece : pieces_) {
        if (piece.letter >= 0) {
            endRun();
            word.append({QString(), piece.letter, side_ + 2 * pad_});
            continue;
        }
        for (const QChar c : piece.text) {
            if (c.isSpace())
                endWord();
            else
                run += c;
        }
    }
    endWord();
    return words;
}

void PictureText::layOut(qreal width)
{
    runs_.clear();
    pictures_.clear();
    const QFontMetricsF metrics(font_);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal lineHeight = std::max(metrics.lineSpacing(), side_);
    qreal x = 0;
    qreal top = 0;
    qreal widest = 0;
    for (const Word& word : words()) {
        qreal wordWidth = 0;
        for (const Atom& atom : word)
            wordWidth += atom.width;
        if (x > 0 && x + space + wordWidth > width) {
            x = 0;
            top += lineHeight;
        } else if (x > 0) {
            x += space;
        }
        place(word, QPointF(x, top));
        x += wordWidth;
        widest = std::max(widest, x);
    }
    size_ = QSizeF(std::ceil(widest), std::ceil(top + std::max(metrics.height(), side_)));
}

void PictureText::place(const Word& word, QPointF lineTop)
{
    const qreal ascent = QFontMetricsF(font_).ascent();
    qreal x = lineTop.x();
    for (const Atom& atom : word) {
        if (atom.letter >= 0)
            // On whole pixels, so a picture made for its box fills it exactly.
            pictures_.append({atom.letter, QRectF(std::round(x + pad_), std::round(lineTop.y()), side_, side_)});
        else
            runs_.append({atom.text, QPointF(x, lineTop.y() + ascent)});
        x += atom.width;
    }
}

void PictureText::draw(QPainter& painter, QPointF topLeft, const LetterPainter& drawLetter) const
{
    painter.save();
    painter.setFont(font_);
    for (const PlacedRun& run : runs_)
        painter.drawText(topLeft + run.baseline, run.text);
    for (const PlacedPicture& picture : pictures_)
        drawLetter(painter, picture.letter, picture.box.translated(topLeft));
    painter.restore();
}

} // namespace zb
