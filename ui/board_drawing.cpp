// Drawing the board into PB1: PB1Paint repaints the box at once, and on every paint event
// drawBoard draws the whole board with the board painter the worksheets use too. Nothing is
// kept from one drawing to the next.
#include "uzahlo.h"

#include "render/board_painter.h"
#include "model/letters.h"

#include <QPainter>

namespace {

// The pictures the holders I0 ... I14 hold; a picture not loaded yet draws nothing.
class HolderPictures : public zb::BoardPictures {
public:
    explicit HolderPictures(const Tform10k& form) : form_(form) {}

    // The holder's size, which is its picture's size in window pixels.
    QSize pictureSize(int holder) const override
    {
        const QLabel* label = form_.pictureHolder(holder);
        return label->pixmap().isNull() ? QSize() : label->size();
    }

    void drawPicture(QPainter& painter, int holder, QPoint corner) const override
    {
        painter.drawPixmap(corner, form_.pictureHolder(holder)->pixmap());
    }

private:
    const Tform10k& form_;
};

// DrawCell's choice: a letter whose symbol has a digit chosen shows that digit while
// "Ziffern zeigen" is ticked; everything else its picture.
zb::CellFace faceOf(const Tform10k& form, const zb::SymbolOrder& order, bool showDigits, char character)
{
    const int letter = zb::letterIndexOf(character);
    if (letter >= 0) {
        // The selector is read afresh for every letter drawn.
        const int value = form.digitSelector(zb::selectorNumberOf(order, letter))->value();
        const int digit = zb::shownDigit(value, showDigits);
        if (digit >= 0)
            return {letter, QString::number(digit)};
    }
    return {zb::pictureHolderFor(character, order), {}};
}

} // namespace

void Tform10k::PB1Paint()
{
    // Drawn at once: the repaint runs drawBoard before this returns.
    PB1->repaint();
}

void Tform10k::drawBoard(QPainter& painter)
{
    const QSize size = PB1->size();
    // Everything is drawn afresh, at the screen's pixels, so above scale 1 text, rule and
    // pictures stay sharp.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const zb::BoardLayout layout =
        zb::layoutBoard(game_.board(), game_.state().columnWidths, size.width(), size.height());
    const zb::SymbolOrder order = game_.symbolOrder();
    const bool showDigits = showsDigits();
    zb::paintBoard(
        painter, layout,
        [&](const zb::BoardItem& item) { return faceOf(*this, order, showDigits, item.character); },
        HolderPictures(*this), PB1->palette().color(QPalette::WindowText));
    drawEquationMarks(painter);
}
