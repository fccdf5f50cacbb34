// The board's pictures on paper: the letter symbols as their vector masters, and the
// operators as plain black signs (+ − · : =) drawn like typeset signs, so that no operator
// looks like a letter's picture when a sheet is copied in black and white. The window keeps
// its own operator pictures; only printed boards use these.
#pragma once

#include "render/board_painter.h"
#include "render/picture_masters.h"

#include <QRectF>

namespace zb {

// Draws operator holder PlusHolder ... DivisionHolder as a plain black sign centred in the
// box, scaled with the box's width (a 35-pixel box gives strokes as heavy as the board
// font's bold digits).
void drawPlainSign(QPainter& painter, int holder, const QRectF& box);

inline bool isOperatorHolder(int holder)
{
    return holder >= PlusHolder && holder <= DivisionHolder;
}

// A letter's picture as paper shows it, scaled to the box's width and centred: the master,
// with the marks that keep it apart from every other picture when a cheap printer turns its
// colours into a dot pattern of grey (see the dither test). The window keeps the masters.
void drawPaperLetter(QPainter& painter, const PictureMasters& masters, int holder, const QRectF& box);

// Every picture from its master, as vectors: a PDF or SVG page keeps them as shapes, a PNG
// page renders them at its own resolution.
class MasterPictures : public BoardPictures {
public:
    explicit MasterPictures(const PictureMasters& masters) : masters_(masters) {}
    QSize pictureSize(int holder) const override { return masters_.size(holder); }
    void drawPicture(QPainter& painter, int holder, QPoint corner) const override;

protected:
    const PictureMasters& masters_;
};

// The letters from their masters, the operators as plain signs.
class PaperPictures : public MasterPictures {
public:
    using MasterPictures::MasterPictures;
    void drawPicture(QPainter& painter, int holder, QPoint corner) const override;
};

} // namespace zb
