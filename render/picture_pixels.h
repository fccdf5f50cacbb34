// A picture's pixels for a screen: its master read through the image plugin at exactly the
// pixels it fills, and its background made see-through. The window reads the pictures beside
// the selectors so above scale 1, the Tipp box its inline pictures at every scale; neither
// loads QtSvg until a picture is read this way.
#pragma once

#include <QImage>
#include <QSize>

namespace zb {

// The master of picture `holder` rendered at `pixels`, opaque on its own white background;
// a null image when the image plugin for SVG is missing.
QImage masterPixels(int holder, QSize pixels);

// Every pixel of the background colour, the colour of the bottom-left pixel, made see-through.
QImage withClearBackground(const QImage& image);

} // namespace zb
