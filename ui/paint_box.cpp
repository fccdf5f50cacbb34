// PaintBox: the paint handler draws into the window on every paint event.
#include "paint_box.h"

#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The handler covers the whole box on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!paintHandler_)
        return;
    QPainter painter(this);
    paintHandler_(painter);
}
