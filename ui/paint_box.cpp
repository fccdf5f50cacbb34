// PaintBox: composes off screen, copies once.
#include "paint_box.h"

#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The picture covers the whole box on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::present(const QPixmap& picture)
{
    picture_ = picture;
    if (painting_)
        return;
    // Just composed from the current state: the repaint copies it without composing again.
    composed_ = true;
    repaint();
    composed_ = false;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    painting_ = true;
    if (paintHandler_ && !composed_)
        paintHandler_();
    painting_ = false;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}
