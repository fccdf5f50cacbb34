// Text on worksheet pages: the font, names cut to a width, and right-aligned text that an SVG
// viewer aligns itself (the SVG's end anchor), so a viewer with other font metrics still
// lines it up at the right margin. SVG pages name a font list that ends in a generic family.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

#include <string>

class QPainter;

namespace zb::cli {

// The sheet's font at a size in page units (tenths of a millimetre).
QFont sheetFont(int size, bool bold);

// The text cut with "…" to fit the width in the painter's font.
QString elided(const QPainter& painter, const std::string& text, double width);

// Draws the text right-aligned in the box, vertically centred, in the painter's font and pen.
void drawRightAligned(QPainter& painter, const QRectF& box, const QString& text);

// An SVG page as QSvgGenerator writes it, with every font named as a list ending in a generic
// family (the face the PDF embeds first) and every right-aligned text anchored at its end.
QByteArray portableSvgText(QByteArray svg);

} // namespace zb::cli
