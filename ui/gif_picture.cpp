// GIF decoding: header, logical screen, colour tables, the graphic control extension's
// transparent colour, and the first image's LZW data, plain or interlaced. Every length is
// checked against what the file holds, so a damaged file is an error and never read past.
#include "gif_picture.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace zb {
namespace {

// Larger than any picture of the game by far, and small enough that a damaged header cannot
// ask for gigabytes.
constexpr int LargestSide = 4096;
constexpr int CodeLimit = 4096; // GIF codes have at most 12 bits

const char* const Truncated = "die Datei ist unvollständig";

class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool has(qsizetype count) const { return bytes_.size() - position_ >= count; }
    int byte() { return static_cast<unsigned char>(bytes_[position_++]); }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(qsizetype count) { position_ += count; }

    // Data sub-blocks up to their empty block, appended to `data` (or skipped when null).
    bool readSubBlocks(std::vector<unsigned char>* data)
    {
        for (;;) {
            if (!has(1))
                return false;
            const int length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            if (data)
                data->insert(data->end(), bytes_.begin() + position_, bytes_.begin() + position_ + length);
            skip(length);
        }
    }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

// A colour table of 2^(size + 1) entries follows when bit 7 of the packed byte is set.
bool readColourTable(ByteReader& in, int packed, QList<QRgb>& colours)
{
    if (!(packed & 0x80))
        return true;
    const int count = 2 << (packed & 0x07);
    if (!in.has(3 * qsizetype{count}))
        return false;
    colours.resize(count);
    for (QRgb& colour : colours) {
        const int red = in.byte();
        const int green = in.byte();
        const int blue = in.byte();
        colour = qRgb(red, green, blue);
    }
    return true;
}

// The variable-length LZW codes of GIF, least significant bit first; a clear code starts the
// table afresh. Fills `indices` completely or fails.
bool decodeLzw(const std::vector<unsigned char>& data, int minimumCodeSize,
               std::vector<unsigned char>& indices)
{
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::array<std::uint16_t, CodeLimit> prefix {};
    std::array<unsigned char, CodeLimit> suffix {};
    std::array<unsigned char, CodeLimit + 1> stack {};
    for (int code = 0; code < clear; ++code)
        suffix[static_cast<std::size_t>(code)] = static_cast<unsigned char>(code);

    int codeSize = minimumCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    int first = 0;
    std::size_t out = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : data) {
        bits |= std::uint32_t{byte} << bitCount;
        bitCount += 8;
        while (bitCount >= codeSize) {
            int code = static_cast<int>(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                codeSize = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            if (code == end)
                return out == indices.size();
            if (previous < 0) {
                if (code >= clear)
                    return false;
                if (out < indices.size())
                    indices[out++] = static_cast<unsigned char>(code);
                previous = first = code;
                continue;
            }
            const int incoming = code;
            std::size_t depth = 0;
            if (code > next)
                return false;
            if (code == next) {
                stack[depth++] = static_cast<unsigned char>(first);
                code = previous;
            }
            while (code >= clear) {
                stack[depth++] = suffix[static_cast<std::size_t>(code)];
                code = prefix[static_cast<std::size_t>(code)];
            }
            first = code;
            stack[depth++] = static_cast<unsigned char>(first);
            while (depth > 0 && out < indices.size())
                indices[out++] = stack[--depth];
            if (next < CodeLimit) {
                prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
                suffix[static_cast<std::size_t>(next)] = static_cast<unsigned char>(first);
                ++next;
                if (next == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            previous = incoming;
        }
    }
    // Some writers leave out the end code; the picture counts when every pixel came.
    return out == indices.size();
}

// The row of the picture that the n-th decoded row belongs to: interlaced pictures come in
// four passes (every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1).
int rowOf(int n, int height, bool interlaced)
{
    if (!interlaced)
        return n;
    for (const auto& [start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
        const int rows = start < height ? (height - start + step - 1) / step : 0;
        if (n < rows)
            return start + n * step;
        n -= rows;
    }
    return -1;
}

struct Screen {
    int width = 0;
    int height = 0;
    int background = 0;
    QList<QRgb> colours;
    int transparent = -1;
};

const char* readImage(ByteReader& in, const Screen& screen, QImage& image)
{
    if (!in.has(9))
        return Truncated;
    const int left = in.word();
    const int top = in.word();
    const int width = in.word();
    const int height = in.word();
    const int packed = in.byte();
    QList<QRgb> colours = screen.colours;
    if (!readColourTable(in, packed, colours) || !in.has(1))
        return Truncated;
    const int minimumCodeSize = in.byte();
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return "die Bilddaten sind fehlerhaft";
    std::vector<unsigned char> data;
    if (!in.readSubBlocks(&data))
        return Truncated;
    std::vector<unsigned char> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!decodeLzw(data, minimumCodeSize, indices))
        return "die Bilddaten sind fehlerhaft";

    for (int n = 0; n < height; ++n) {
        const int y = top + rowOf(n, height, (packed & 0x40) != 0);
        if (y >= screen.height)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int column = 0; column < width && left + column < screen.width; ++column) {
            const int index = indices[static_cast<std::size_t>(n) * static_cast<std::size_t>(width)
                                      + static_cast<std::size_t>(column)];
            line[left + column] = index == screen.transparent ? qRgba(0, 0, 0, 0)
                : index < colours.size()                   ? colours[index]
                                                           : qRgb(0, 0, 0);
        }
    }
    return nullptr;
}

const char* decode(const QByteArray& bytes, QImage& image)
{
    ByteReader in(bytes);
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return "die Datei ist kein GIF-Bild";
    in.skip(6);
    if (!in.has(7))
        return Truncated;
    Screen screen;
    screen.width = in.word();
    screen.height = in.word();
    const int packed = in.byte();
    screen.background = in.byte();
    in.skip(1);
    if (screen.width < 1 || screen.height < 1 || screen.width > LargestSide || screen.height > LargestSide)
        return "das Bild hat keine brauchbare Größe";
    if (!readColourTable(in, packed, screen.colours))
        return Truncated;

    for (;;) {
        if (!in.has(1))
            return Truncated;
        const int block = in.byte();
        if (block == 0x21) { // an extension: only the graphic control extension matters
            if (!in.has(1))
                return Truncated;
            const int label = in.byte();
            std::vector<unsigned char> data;
            if (!in.readSubBlocks(&data))
                return Truncated;
            // Graphic control: flags, delay (two bytes), transparent colour.
            if (label == 0xF9 && data.size() >= 4 && (data[0] & 0x01))
                screen.transparent = data[3];
        } else if (block == 0x2C) {
            const bool seeThrough = screen.transparent >= 0;
            image = QImage(screen.width, screen.height, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            image.fill(seeThrough || screen.background >= screen.colours.size()
                           ? qRgba(0, 0, 0, 0)
                           : screen.colours[screen.background]);
            return readImage(in, screen, image);
        } else if (block == 0x3B) {
            return "die Datei enthält kein Bild";
        } else {
            return "die Datei ist fehlerhaft";
        }
    }
}

} // namespace

QImage decodeGif(const QByteArray& bytes, QString* error)
{
    QImage image;
    if (const char* failure = decode(bytes, image)) {
        if (error)
            *error = QString::fromUtf8(failure);
        return {};
    }
    return image;
}

QImage readGifFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("die Datei lässt sich nicht öffnen");
        return {};
    }
    return decodeGif(file.readAll(), error);
}

} // namespace zb
