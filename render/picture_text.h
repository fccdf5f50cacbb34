// A line of text with pictures in it: runs of text and pictures (a letter's symbol, a sign)
// laid out in one font, each picture a square at the text's height, wrapped to a width.
// The worksheets' solution paths and their legend use it line by line (a path runs on over
// pages); the Tipp box uses it whole, through PictureText. The caller says how a picture is
// drawn: from the masters as pixels on a screen, as vectors on paper.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace zb {

// One piece of a sentence: its text, or (picture >= 0) a picture the caller draws.
struct TextPiece {
    QString text;
    int picture = -1;
};

using PictureSentence = std::vector<TextPiece>;

// Draws picture `picture` scaled into the square box.
using PictureDrawer = std::function<void(QPainter& painter, int picture, const QRectF& box)>;

// A piece placed on a laid-out line: x from the line's left edge.
struct PlacedPiece {
    double x = 0;
    QString text;
    int picture = -1;
};

struct PictureTextLine {
    std::vector<PlacedPiece> pieces;
};

// The sentence broken at spaces into lines no wider than `width` (a word wider than the line
// stands alone on its line); lines after the first start `hangingIndent` further right.
std::vector<PictureTextLine> layoutPictureText(const PictureSentence& sentence, const QFont& font, double width,
                                               double hangingIndent = 0);

// The height of one laid-out line in the font, pictures included.
double pictureTextLineHeight(const QFont& font);

// Paints a laid-out line with its top-left corner at `topLeft`, text in the painter's pen.
void paintPictureTextLine(QPainter& painter, const PictureTextLine& line, const QFont& font, QPointF topLeft,
                          const PictureDrawer& drawPicture);

// Where a line's pictures stand, each box square and on whole units, so a picture made for
// exactly its box's pixels fills it; in the order of the line.
struct PlacedPicture {
    int picture = -1;
    QRectF box;
};
std::vector<PlacedPicture> picturesOfLine(const PictureTextLine& line, const QFont& font, QPointF topLeft);

// A whole sentence laid out at once, for a box on screen: its size and where its pictures are.
class PictureText {
public:
    PictureText(PictureSentence sentence, const QFont& font);

    // Lines no wider than `width`, broken between words.
    void layOut(double width);

    QSizeF size() const { return size_; }
    const std::vector<PlacedPicture>& pictures() const { return pictures_; }

    void draw(QPainter& painter, QPointF topLeft, const PictureDrawer& drawPicture) const;

private:
    PictureSentence sentence_;
    QFont font_;
    std::vector<PictureTextLine> lines_;
    QSizeF size_;
    std::vector<PlacedPicture> pictures_;
};

} // namespace zb
