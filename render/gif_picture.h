// Reading the game's GIF pictures without Qt's image plugins. The pictures and the window icon
// are small single-frame GIFs; decoding them here spares every start the search of the plugin
// folder and the loading of the GIF plugin, which together cost more than the decoding itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zb {

// The first picture of a GIF (87a or 89a) on its full logical screen: RGB32, or ARGB32 with the
// transparent colour of its graphic control extension at alpha 0. Parts of the screen the
// picture leaves uncovered take the background colour (transparent when the picture has a
// transparent colour). On a damaged or unreadable file the image is null and `error` (when
// given) says why, in German.
QImage decodeGif(const QByteArray& bytes, QString* error = nullptr);

// The same for a file or resource path; a file that cannot be opened is an error too.
QImage readGifFile(const QString& path, QString* error = nullptr);

} // namespace zb
