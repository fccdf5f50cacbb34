// The one routine that draws a board, for the window (PB1Paint) and for the worksheets of
// zahlenbild-cli alike: every character of the layout as its picture or as a text in the
// board font, then the rule. What stands in a cell and where the pictures come from is the
// caller's; where everything goes is the layout's (model/board_layout).
#pragma once

#include "model/board_layout.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QPainter;

namespace zb {

// "Verdana" at a size in pixels: the game's looks are in pixels at 96 dots per inch, and
// pixels keep them the same on any screen and on paper. fontconfig falls back to a close face
// where Verdana is missing.
QFont verdana(int pixels, bool bold);

// The board font: "Verdana" 18 points bold, 24 pixels.
QFont boardFont();

// What one cell shows: its text when there is one, otherwise its picture.
struct CellFace {
    int picture = DivisionHolder; // picture holder 0 ... 14
    QString text;
};

// Where the pictures come from: drawn with their top-left corner at a point, in board pixels.
class BoardPictures {
public:
    virtual ~BoardPictures() = default;
    // The picture's size in board pixels, or an empty size when it has none yet (it then
    // draws nothing).
    virtual QSize pictureSize(int holder) const = 0;
    virtual void drawPicture(QPainter& painter, int holder, QPoint corner) const = 0;
};

using CellFaceOf = std::function<CellFace(const BoardItem&)>;

// Draws the layout in board pixels onto the painter: each item's face into its cell, a
// picture centred in its 35 x 35 box, a text centred on the cell's centre point by its
// measured width and height in the board font and ink colour, then the rule, black and
// RulePenWidth wide with flat ends.
void paintBoard(QPainter& painter, const BoardLayout& layout, const CellFaceOf& faceOf,
                const BoardPictures& pictures, const QColor& ink);

} // namespace zb
