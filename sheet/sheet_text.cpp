// Text on worksheet pages.
#include "sheet_text.h"

#include "render/board_painter.h"

#include <QPainter>

namespace zb::cli {

// Makes the sheet's font from verdana() and draws text right-aligned and vertically centred in a
// box.
QFont sheetFont(int size, bool bold)
{
    return verdana(size, bold);
}

void drawRightAligned(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace zb::cli
