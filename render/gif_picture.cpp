// GIF decoding: header, logical screen, colour tables, the graphic control extension's
// transparent colour, and the first image's LZW data, plain or interlaced. Every length is
// checked against what the file holds, so a damaged file is an error and never read past.
// The pictures are decoded at every start, so the LZW loop and the row painting are kept lean.
#include "render/gif_picture.h"

#include <QFile>
#include <QResource>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace zb {
namespace {

// Larger than any picture of the game by far, and small enough that a damaged header cannot
// ask for gigabytes.
constexpr int LargestSide = 4096;
constexpr int CodeLimit = 4096; // GIF codes have at most 12 bits

const char* const Truncated = "die Datei ist unvollständig";
const char* const BadData = "die Bilddaten sind fehlerhaft";

class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : position_(reinterpret_cast<const unsigned char*>(bytes.constData())), end_(position_ + bytes.size())
    {
    }

    bool has(qsizetype count) const { return end_ - position_ >= count; }
    int byte() { return *position_++; }
    int word()
    {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(qsizetype count) { position_ += count; }
    const unsigned char* here() const { return position_; }

    // Passes over data sub-blocks up to their empty block. The first bytes of the data (as
    // many as fit into `head`) are copied there; `size` is the number of data bytes.
    bool skipSubBlocks(unsigned char* head, qsizetype headSize, qsizetype& size)
    {
        size = 0;
        for (;;) {
            if (!has(1))
                return false;
            const int length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            for (qsizetype k = size; k < headSize && k - size < length; ++k)
                head[k] = position_[k - size];
            size += length;
            skip(length);
        }
    }

private:
    const unsigned char* position_;
    const unsigned char* end_;
};

// Up to 256 colours; `count` says how many the file gave.
struct ColourTable {
    std::array<QRgb, 256> colours;
    int count = 0;
};

// The data of sub-blocks that skipSubBlocks found whole, one after another.
void joinSubBlocks(const unsigned char* blocks, unsigned char* target)
{
    for (;;) {
        const int length = *blocks++;
        if (length == 0)
            return;
        std::memcpy(target, blocks, static_cast<std::size_t>(length));
        blocks += length;
        target += length;
    }
}

// A colour table of 2^(size + 1) entries follows when bit 7 of the packed byte is set.
bool readColourTable(ByteReader& in, int packed, ColourTable& table)
{
    if (!(packed & 0x80))
        return true;
    const int count = 2 << (packed & 0x07);
    if (!in.has(3 * qsizetype{count}))
        return false;
    const unsigned char* rgb = in.here();
    for (int k = 0; k < count; ++k, rgb += 3)
        table.colours[static_cast<std::size_t>(k)] = qRgb(rgb[0], rgb[1], rgb[2]);
    table.count = count;
    in.skip(3 * qsizetype{count});
    return true;
}

// Every colour index as the pixel it paints: the transparent index is clear, indices the
// colour table lacks are black.
using PixelTable = std::array<QRgb, 256>;

PixelTable pixelTable(const ColourTable& colours, int transparent)
{
    PixelTable pixelOf;
    std::fill(std::copy_n(colours.colours.begin(), colours.count, pixelOf.begin()), pixelOf.end(), qRgb(0, 0, 0));
    if (transparent >= 0)
        pixelOf[static_cast<std::size_t>(transparent)] = qRgba(0, 0, 0, 0);
    return pixelOf;
}

// Room after the joined LZW data and after the decoded pixels, so that codes are read and
// pixels copied several at a time without a check for the end on every one.
constexpr std::size_t DataSlack = 4;
constexpr std::size_t PixelSlack = 4;

// The code under `mask` starting at bit `bit` of `data`, least significant bit first. One
// unaligned load instead of a loop over bytes; it may reach three bytes past the code.
int codeAt(const unsigned char* data, std::size_t bit, std::uint32_t mask)
{
    std::uint32_t word = 0;
    std::memcpy(&word, data + bit / 8, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap32(word);
    return static_cast<int>((word >> (bit % 8)) & mask);
}

// Copies `count` (at least 1) pixels forward, four at a time. The pixels needed lie before
// `to`, except for the last of the newest entry, which is the first one copied: so that one
// goes on its own. Up to three pixels after the run are overwritten with rubbish that later
// codes replace (or that falls into the slack after the picture).
void copyRun(QRgb* to, const QRgb* from, std::uint32_t count)
{
    for (std::uint32_t k = 0; k + 1 < count; k += 4) {
        std::array<QRgb, 4> chunk;
        std::memcpy(chunk.data(), from + k, sizeof chunk);
        std::memcpy(to + k, chunk.data(), sizeof chunk);
    }
    to[count - 1] = from[count - 1];
}

// The variable-length LZW codes of GIF; a clear code starts the table afresh. Every table
// entry is the output of one code followed by the first pixel of the next, so it lies in the
// output already: the table keeps only where it starts and how long it is. `data` holds `size`
// bytes plus DataSlack, `pixels` `total` plus PixelSlack; rows come in the order stored.
// Fills the pixels completely or fails.
bool decodeLzw(const unsigned char* data, std::size_t size, int minimumCodeSize, const PixelTable& pixelOf,
               QRgb* pixels, std::uint32_t total)
{
    const int clear = 1 << minimumCodeSize;
    // Only entries from clear + 2 up to next are ever read, and each is written first.
    std::array<std::uint32_t, CodeLimit> entryStart;
    std::array<std::uint32_t, CodeLimit> entryLength;
    int codeSize = minimumCodeSize + 1;
    int limit = 1 << codeSize; // the first code that needs a longer code size
    int next = clear + 2;
    std::uint32_t out = 0;
    std::uint32_t previousStart = 0;
    std::uint32_t previousLength = 0; // 0 right after a clear
    for (std::size_t bit = 0; bit + static_cast<std::size_t>(codeSize) <= size * 8;) {
        const int code = codeAt(data, bit, static_cast<std::uint32_t>(limit - 1));
        bit += static_cast<std::size_t>(codeSize);
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            limit = 1 << codeSize;
            next = clear + 2;
            previousLength = 0;
            continue;
        }
        if (code == clear + 1) // the end code
            break;
        if (previousLength == 0) { // the first code after a clear makes no entry
            if (code >= clear)
                return false;
        } else if (code > next) {
            return false;
        } else if (next < CodeLimit) {
            // Made before the code is decoded, so a code equal to the new entry finds it.
            entryStart[static_cast<std::size_t>(next)] = previousStart;
            entryLength[static_cast<std::size_t>(next)] = previousLength + 1;
            if (++next == limit && codeSize < 12) {
                ++codeSize;
                limit *= 2;
            }
        }
        previousStart = out;
        if (code < clear) {
            previousLength = 1;
            if (out < total)
                pixels[out++] = pixelOf[static_cast<std::size_t>(code)];
        } else {
            previousLength = entryLength[static_cast<std::size_t>(code)];
            // Pixels past the picture's end are dropped.
            const std::uint32_t count = std::min(previousLength, total - out);
            if (count > 0)
                copyRun(pixels + out, pixels + entryStart[static_cast<std::size_t>(code)], count);
            out += count;
        }
    }
    // Some writers leave out the end code; the picture counts when every pixel came.
    return out == total;
}

struct Screen {
    int width = 0;
    int height = 0;
    int background = 0;
    ColourTable colours;
    int transparent = -1;
};

struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
};

// The full screen in the background colour (transparent when the picture has a transparent
// colour); not filled when the picture covers every pixel anyway.
QImage emptyScreen(const Screen& screen, const Placement& picture)
{
    const bool seeThrough = screen.transparent >= 0;
    QImage image(screen.width, screen.height, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.left > 0 || picture.top > 0 || picture.width < screen.width || picture.height < screen.height)
        image.fill(seeThrough || screen.background >= screen.colours.count
                       ? qRgba(0, 0, 0, 0)
                       : screen.colours.colours[static_cast<std::size_t>(screen.background)]);
    return image;
}

// The decoded rows onto the screen, each where it belongs and cut at the screen's edges.
void placeRows(const QRgb* pixels, const Placement& picture, QImage& image)
{
    const int visible = std::min(picture.width, image.width() - picture.left);
    if (visible <= 0)
        return;
    // Interlaced pictures come in four passes: every 8th row from 0, every 8th from 4, every
    // 4th from 2, every 2nd from 1.
    struct Pass {
        int start;
        int step;
    };
    static constexpr Pass Plain[] = {{0, 1}};
    static constexpr Pass Interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const int height = image.height();
    for (const Pass& pass : picture.interlaced ? std::span<const Pass>(Interlaced) : std::span<const Pass>(Plain)) {
        for (int row = pass.start; row < picture.height; row += pass.step, pixels += picture.width) {
            const int y = picture.top + row;
            if (y < height)
                std::memcpy(reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + picture.left, pixels,
                            static_cast<std::size_t>(visible) * sizeof(QRgb));
        }
    }
}

// The most pixels `size` bytes of LZW data can give: every code has more than
// minimumCodeSize bits, and the k-th code after a clear gives at most k pixels (each entry is
// one longer than an earlier one), never more than CodeLimit. A larger picture cannot be
// complete, so no buffer is made for it.
qsizetype mostPixels(qsizetype size, int minimumCodeSize)
{
    const qsizetype codes = size * 8 / (minimumCodeSize + 1);
    if (codes <= CodeLimit)
        return codes * (codes + 1) / 2;
    return qsizetype{CodeLimit} * (CodeLimit + 1) / 2 + (codes - CodeLimit) * CodeLimit;
}

const char* readImage(ByteReader& in, const Screen& screen, QImage& image)
{
    if (!in.has(9))
        return Truncated;
    Placement picture;
    picture.left = in.word();
    picture.top = in.word();
    picture.width = in.word();
    picture.height = in.word();
    const int packed = in.byte();
    picture.interlaced = (packed & 0x40) != 0;
    ColourTable local; // replaces the screen's colour table when the picture has its own
    if (!readColourTable(in, packed, local) || !in.has(1))
        return Truncated;
    const ColourTable& colours = local.count > 0 ? local : screen.colours;
    const int minimumCodeSize = in.byte();
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return BadData;
    const unsigned char* blocks = in.here();
    qsizetype size = 0;
    if (!in.skipSubBlocks(nullptr, 0, size))
        return Truncated;

    const qsizetype total = qsizetype{picture.width} * picture.height;
    if (total > mostPixels(size, minimumCodeSize))
        return BadData;
    // One buffer: the decoded pixels, then the joined LZW data, each followed by its slack.
    const std::size_t dataSize = static_cast<std::size_t>(size);
    const std::size_t pixelBytes = (static_cast<std::size_t>(total) + PixelSlack) * sizeof(QRgb);
    // Pictures as small as the game's fit on the stack, sparing the heap.
    alignas(QRgb) std::array<unsigned char, 24 * 1024> onStack;
    std::unique_ptr<unsigned char[]> onHeap;
    unsigned char* buffer = onStack.data();
    if (pixelBytes + dataSize + DataSlack > onStack.size()) {
        onHeap = std::make_unique_for_overwrite<unsigned char[]>(pixelBytes + dataSize + DataSlack);
        buffer = onHeap.get();
    }
    auto* const pixels = reinterpret_cast<QRgb*>(buffer);
    unsigned char* const data = buffer + pixelBytes;
    joinSubBlocks(blocks, data);
    std::memset(data + dataSize, 0, DataSlack);
    if (!decodeLzw(data, dataSize, minimumCodeSize, pixelTable(colours, screen.transparent), pixels,
                   static_cast<std::uint32_t>(total)))
        return BadData;

    image = emptyScreen(screen, picture);
    placeRows(pixels, picture, image);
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
            // Graphic control: flags, delay (two bytes), transparent colour.
            std::array<unsigned char, 4> control {};
            qsizetype size = 0;
            if (!in.skipSubBlocks(control.data(), control.size(), size))
                return Truncated;
            if (label == 0xF9 && size >= 4 && (control[0] & 0x01))
                screen.transparent = control[3];
        } else if (block == 0x2C) {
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
    // A picture built into the program is read where it lies: no file engine, no copy.
    if (path.startsWith(u':')) {
        const QResource resource(path);
        const uchar* const data = resource.data(); // null for a folder or a missing file
        if (data && resource.compressionAlgorithm() == QResource::NoCompression)
            return decodeGif(QByteArray::fromRawData(reinterpret_cast<const char*>(data), resource.size()), error);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("die Datei lässt sich nicht öffnen");
        return {};
    }
    return decodeGif(file.readAll(), error);
}

} // namespace zb
