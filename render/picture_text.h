// A line of text with pictures in it: runs of text and pictures (a letter's symbol, a sign)
// laid out in one font, each picture a square at the text's height, wrapped to a width.
// The worksheets' solution paths and their legend use it; so can anything else that writes
// a sentence in the puzzle's own pictures. The caller says how a picture is drawn.
#pragma once

#include <QFont>
#include <QRectF>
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

} // namespace zb
