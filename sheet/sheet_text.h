// Text on worksheet pages: the font, and right-aligned text. (SVG pages
// carry their text as outlines, see svg_page.h, so no viewer's fonts move it.)
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace zb::cli {

// The sheet's font at a size in page units (tenths of a millimetre).
QFont sheetFont(int size, bool bold);

// Draws the text right-aligned in the box, vertically centred, in the painter's font and pen.
void drawRightAligned(QPainter& painter, const QRectF& box, const QString& text);

} // namespace zb::cli
