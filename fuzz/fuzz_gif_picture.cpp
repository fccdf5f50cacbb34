// The GIF reader on arbitrary bytes: it must never crash or read past the end of the file,
// and it answers either with a picture or with a reason, never both and never neither. A
// picture is the size its header gives (1 ... 4096 a side), opaque RGB32 unless the file names
// a transparent colour, and every pixel is written: opaque, or (with a transparent colour)
// fully clear. A pixel left unwritten would show as neither.
#include "render/gif_picture.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkPixels(const QImage& image)
{
    const bool mayBeClear = image.format() == QImage::Format_ARGB32;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            check(qAlpha(line[x]) == 255 || (mayBeClear && line[x] == qRgba(0, 0, 0, 0)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Read in place, so the sanitizer sees every byte past the input's end.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const QImage image = zb::decodeGif(bytes, &error);
    if (image.isNull()) {
        check(!error.isEmpty());
        return 0;
    }
    check(error.isEmpty());
    check(image.width() >= 1 && image.width() <= 4096 && image.height() >= 1 && image.height() <= 4096);
    // The logical screen's size, from bytes 6 ... 9 of the header.
    check(size >= 10 && image.width() == (data[6] | data[7] << 8) && image.height() == (data[8] | data[9] << 8));
    check(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
    checkPixels(image);
    return 0;
}
