// Drawing the board into PB1: PB1Paint composes the whole board on a picture of PB1's size,
// from the layout the model computes, and hands it to PB1, which copies it once. Nothing is
// kept from one drawing to the next.
#include "uzahlo.h"

#include "model/board_layout.h"
#include "model/letters.h"

#include <QPainter>


namespace {

// The board font: "Verdana" 18 points bold, which is 24 pixels at the 96 dots per inch the
// whole window is laid out in; asking for pixels keeps the board the same on any screen.
QFont boardFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(24);
    font.setBold(true);
    return font;
}

// DrawCell with what it reads: the picture holders, the digit selectors and "Ziffern zeigen".
class CellDrawer {
public:
    CellDrawer(QPainter& painter, Tform10k& form)
        : painter_(painter)
        , form_(form)
        , order_(form.gameState().symbolOrder)
        , showDigits_(form.showsDigits())
    {
    }

    // One character into the 36 x 36 cell whose top-left corner is (x, y).
    void DrawCell(int x, int y, char character)
    {
        const int holder = zb::pictureHolderFor(character, order_);
        const int letter = zb::letterIndexOf(character);
        if (letter >= 0) {
            // The selector is read afresh for every letter drawn.
            const int selectorNumber = zb::selectorNumberOf(order_, letter);
            const int value = form_.digitSelector(selectorNumber)->value();
            const int digit = zb::shownDigit(value, showDigits_);
            if (digit >= 0) {
                drawDigit(x, y, digit);
                return;
            }
        }
        // A picture not loaded yet draws nothing.
        const QPixmap picture = form_.pictureHolder(holder)->pixmap();
        if (picture.isNull())
            return;
        painter_.drawPixmap(x + zb::pictureOffset(picture.width()),
                            y + zb::pictureOffset(picture.height()), picture);
    }

private:
    // Centred on the cell's centre point by the digit's measured width and height.
    void drawDigit(int x, int y, int digit)
    {
        const QString text = QString::number(digit);
        const QFontMetrics metrics = painter_.fontMetrics();
        const int left = x + zb::textOffset(metrics.horizontalAdvance(text));
        const int top = y + zb::textOffset(metrics.height());
        painter_.drawText(left, top + metrics.ascent(), text);
    }

    QPainter& painter_;
    const Tform10k& form_;
    const zb::SymbolOrder order_;
    const bool showDigits_;
};

} // namespace

void Tform10k::PB1Paint()
{
    const int width = PB1->width();
    const int height = PB1->height();
    QPixmap picture(width, height);
    // A box without area has nothing to draw on.
    if (picture.isNull()) {
        PB1->present(picture);
        return;
    }
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(boardFont());
        painter.setPen(PB1->palette().color(QPalette::WindowText));

        const zb::BoardLayout layout =
            zb::layoutBoard(gameState_.board, gameState_.columnWidths, width, height);
        CellDrawer drawer(painter, *this);
        for (const zb::BoardItem& item : layout.items)
            drawer.DrawCell(item.x, item.y, item.character);

        // Flat ends: the rule ends exactly 10 pixels beyond the board.
        QPen rulePen(Qt::black, zb::RulePenWidth);
        rulePen.setCapStyle(Qt::FlatCap);
        painter.setPen(rulePen);
        painter.drawLine(layout.ruleX1, layout.ruleY, layout.ruleX2, layout.ruleY);
    }
    PB1->present(picture);
}
