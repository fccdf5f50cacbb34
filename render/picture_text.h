// Text with pictures in it: a sentence whose letters are drawn as pictures, inline, as tall as
// the text, broken into lines of a given width. The Tipp box draws the puzzle's pictures this
// way, and so can a worksheet: the caller says how a letter's picture is drawn (from the masters
// as pixels on a screen, as vectors on paper).
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace zb {

struct PictureTextPiece {
    QString text;    // drawn as text when `letter` is -1
    int letter = -1; // 0 ... 9: the letter's picture
};

// Draws the picture of a letter into the box, in the painter's coordinates.
using LetterPainter = std::function<void(QPainter& painter, int letter, const QRectF& box)>;

struct PlacedPicture {
    int letter = -1;
    QRectF box; // from the text's top-left corner, on whole pixels
};

class PictureText {
public:
    PictureText(QList<PictureTextPiece> pieces, const QFont& font);

    // Lines no wider than `width`, broken between words; a word wider than that stands alone.
    // Pictures stick to the text or pictures next to them, as letters of a word do.
    void layOut(qreal width);

    QSizeF size() const { return size_; }
    const QList<PlacedPicture>& pictures() const { return pictures_; }
    // Each picture is a square as tall as the font's ascent and descent.
    qreal pictureSide() const { return side_; }

    void draw(QPainter& painter, QPointF topLeft, const LetterPainter& drawLetter) const;

private:
    struct Atom {
        QString text; // empty for a picture
        int letter = -1;
        qreal width = 0;
    };
    using Word = QList<Atom>;

    struct PlacedRun {
        QString text;
        QPointF baseline;
    };

    QList<Word> words() const;
    void place(const Word& word, QPointF lineTop);

    QList<PictureTextPiece> pieces_;
    QFont font_;
    qreal side_ = 0;
    qreal pad_ = 0;
    QSizeF size_;
    QList<PlacedRun> runs_;
    QList<PlacedPicture> pictures_;
};

} // namespace zb
