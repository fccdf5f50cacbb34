// Reading GIF pictures without the image plugins: small files worked out by hand, every
// picture the game ships against Qt's own GIF reader, and damaged files that must fail
// with a reason and never be read past their end.
#include "render/gif_picture.h"
#include "render/picture_names.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include <map>
#include <random>
#include <utility>

using namespace zb;

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Clear = qRgba(0, 0, 0, 0);

QByteArray littleEndian(int value)
{
    return QByteArray{1, static_cast<char>(value & 0xFF)} + QByteArray{1, static_cast<char>(value >> 8)};
}

// Four pixels whose colour indices are 0, 1, 2, 3 in the order they are stored, with the
// colour table red, green, blue, white. The LZW data, worked by hand: 3-bit codes clear (4),
// 0, 1, 2 (which fill the table up to code 7, so the codes grow to 4 bits), then 3 and end
// (5) in 4 bits; least significant bit first that is the bytes 0x44 0x34 0x05.
QByteArray fourPixels(int screenWidth, int width, int height, int imageFlags,
                      const QByteArray& extension = {}, const QByteArray& data = "\x44\x34\x05")
{
    QByteArray gif("GIF89a");
    gif += littleEndian(screenWidth) + littleEndian(height);
    gif += QByteArray("\x81\x00\x00", 3); // a colour table of four, background index 0
    gif += QByteArray::fromHex("ff0000" "00ff00" "0000ff" "ffffff");
    gif += extension;
    gif += '\x2C';
    gif += littleEndian(0) + littleEndian(0) + littleEndian(width) + littleEndian(height);
    gif += static_cast<char>(imageFlags);
    gif += '\x02'; // the smallest LZW code size
    gif += static_cast<char>(data.size()) + data + QByteArray(1, '\0');
    gif += '\x3B';
    return gif;
}

// Codes packed as a reader takes them, least significant bit first, with 2-bit roots (clear
// code 4, end code 5). A code is one bit longer once the reader's table reaches the next
// power of two (at most 12 bits); the reader makes no entry for the first code after a clear.
QByteArray packedCodes(const QList<int>& codes)
{
    const int clear = 4;
    int next = clear + 2;
    int codeSize = 3;
    bool firstAfterClear = true;
    QByteArray bytes;
    quint32 bits = 0;
    int bitCount = 0;
    for (const int code : codes) {
        bits |= static_cast<quint32>(code) << bitCount;
        for (bitCount += codeSize; bitCount >= 8; bitCount -= 8, bits >>= 8)
            bytes += static_cast<char>(bits & 0xFF);
        if (code == clear) {
            next = clear + 2;
            codeSize = 3;
            firstAfterClear = true;
        } else {
            if (!firstAfterClear && next < 4096 && ++next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
            firstAfterClear = false;
        }
    }
    if (bitCount > 0)
        bytes += static_cast<char>(bits & 0xFF);
    return bytes;
}

// A plain LZW encoder for the colour indices `pixels` (four colours), written for the tests:
// it starts with a clear code, and when its table is full it either sends a clear code at
// once or goes on with the full table.
QByteArray lzwData(const QList<int>& pixels, bool clearWhenFull)
{
    const int clear = 4;
    std::map<std::pair<int, int>, int> table; // (prefix code, index) -> code
    int next = clear + 2;
    QList<int> codes{clear};
    int prefix = pixels.front();
    for (qsizetype k = 1; k < pixels.size(); ++k) {
        const auto found = table.find({prefix, pixels[k]});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        codes.append(prefix);
        if (next < 4096) {
            table[{prefix, pixels[k]}] = next++;
        } else if (clearWhenFull) {
            codes.append(clear);
            table.clear();
            next = clear + 2;
        }
        prefix = pixels[k];
    }
    codes.append(prefix);
    codes.append(clear + 1);
    return packedCodes(codes);
}

// A GIF of `width` by `height` pixels with the colour table red, green, blue, white whose
// LZW data is `data`, cut into sub-blocks of 255 bytes.
QByteArray gifWithData(int width, int height, const QByteArray& data)
{
    QByteArray gif("GIF89a");
    gif += littleEndian(width) + littleEndian(height);
    gif += QByteArray("\x81\x00\x00", 3);
    gif += QByteArray::fromHex("ff0000" "00ff00" "0000ff" "ffffff");
    gif += '\x2C';
    gif += littleEndian(0) + littleEndian(0) + littleEndian(width) + littleEndian(height);
    gif += '\0';
    gif += '\x02';
    for (qsizetype start = 0; start < data.size(); start += 255) {
        const QByteArray block = data.mid(start, 255);
        gif += static_cast<char>(block.size()) + block;
    }
    gif += '\0';
    gif += '\x3B';
    return gif;
}

// Graphic control extension: transparent colour index 3.
const QByteArray WhiteSeeThrough = QByteArray::fromHex("21f904" "01" "0000" "03" "00");

// Premultiplied, so every fully transparent pixel is the same whatever colour it keeps.
QImage asArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class GifPictureTest : public QObject {
    Q_OBJECT

private slots:
    void handMadePictures_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QList<QRgb>>("pixels"); // row by row
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("qtAgrees");

        QTest::newRow("two by two") << fourPixels(2, 2, 2, 0) << QList<QRgb>{Red, Green, Blue, White} << 2 << false << true;
        QTest::newRow("one column") << fourPixels(1, 1, 4, 0) << QList<QRgb>{Red, Green, Blue, White} << 1 << false << true;
        // Interlaced rows come as 0 (first pass), 2 (third pass), then 1 and 3 (fourth pass);
        // the second pass, from row 4, has no row here. Qt's reader spends a row on it anyway.
        QTest::newRow("one column interlaced")
            << fourPixels(1, 1, 4, 0x40) << QList<QRgb>{Red, Blue, Green, White} << 1 << false << false;
        QTest::newRow("white see-through")
            << fourPixels(2, 2, 2, 0, WhiteSeeThrough) << QList<QRgb>{Red, Green, Blue, Clear} << 2 << true << true;
        // The screen is wider than the picture: the rest shows the background colour (index 0).
        QTest::newRow("wider screen")
            << fourPixels(3, 2, 2, 0) << QList<QRgb>{Red, Green, Red, Blue, White, Red} << 3 << false << true;
        // Other extensions are passed over.
        QTest::newRow("comment first")
            << fourPixels(2, 2, 2, 0, QByteArray::fromHex("21fe" "03616263" "00"))
            << QList<QRgb>{Red, Green, Blue, White} << 2 << false << true;
    }

    void handMadePictures()
    {
        QFETCH(QByteArray, gif);
        QFETCH(QList<QRgb>, pixels);
        QFETCH(int, width);
        QFETCH(bool, transparent);
        QFETCH(bool, qtAgrees);

        QString error;
        const QImage image = decodeGif(gif, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(width, static_cast<int>(pixels.size()) / width));
        QCOMPARE(image.hasAlphaChannel(), transparent);
        for (int k = 0; k < pixels.size(); ++k)
            QCOMPARE(image.pixel(k % width, k / width), pixels[k]);
        // Qt's own reader agrees, so the hand-made file is a GIF as others read it.
        if (qtAgrees)
            QCOMPARE(asArgb(image), asArgb(QImage::fromData(gif, "GIF")));
    }

    // Pictures that stretch the LZW table: filled to its last code and used full, a clear
    // code right after it filled, one colour throughout (every code the entry just made, each
    // one longer than the last), and data that gives more pixels than the picture has (the
    // rest is dropped). Expected: the indices encoded, in red, green, blue, white.
    void encodedPictures_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QList<int> noise;
        std::mt19937 random(35);
        std::uniform_int_distribution<int> colour(0, 3);
        for (int k = 0; k < 256 * 192; ++k)
            noise.append(colour(random));
        QTest::newRow("table used full") << lzwData(noise, false) << noise << 256 << 192;
        QTest::newRow("clear when full") << lzwData(noise, true) << noise << 256 << 192;
        const QList<int> oneColour(90 * 70, 2);
        QTest::newRow("one colour") << lzwData(oneColour, false) << oneColour << 90 << 70;
        // Codes 0, 0, 1, 6 ("0 0"), then 9 ("0 0 0"), the entry that code itself makes.
        const QList<int> shortRepeat{0, 0, 1, 0, 0, 0, 0, 0};
        QTest::newRow("newest entry") << lzwData(shortRepeat, false) << shortRepeat << 8 << 1;
        // Codes 1, 6 ("1 1") and 7 ("1 1 1") give six pixels; the picture has five.
        QTest::newRow("more data than pixels") << lzwData(QList<int>(6, 1), false) << QList<int>(5, 1) << 5 << 1;

        // 4090 roots make the entries 6 to 4094; code 4095, the entry it makes itself (twice
        // the last root), fills the table; it is used once more full, then a clear and a root.
        QList<int> codes{4};
        QList<int> indices;
        for (int k = 0; k < 4090; ++k)
            indices.append(k % 3);
        codes += indices;
        codes += {4095, 4095, 4, 3, 5};
        const int last = indices.back();
        indices += {last, last, last, last, 3};
        QTest::newRow("last code fills the table") << packedCodes(codes) << indices << 4095 << 1;
    }

    void encodedPictures()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, indices);
        QFETCH(int, width);
        QFETCH(int, height);

        const QByteArray gif = gifWithData(width, height, data);
        QString error;
        const QImage image = decodeGif(gif, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(width, height));
        const QRgb colours[] = {Red, Green, Blue, White};
        for (int k = 0; k < width * height; ++k)
            QCOMPARE(image.pixel(k % width, k / width), colours[indices[k]]);
        QCOMPARE(asArgb(image), asArgb(QImage::fromData(gif, "GIF")));
    }

    // Every picture the game ships, the icon too, reads as Qt's GIF reader reads it.
    void shippedPicturesAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : PictureNames)
            QTest::newRow(name) << QString::fromLatin1(name);
        QTest::newRow("icon") << QStringLiteral("icon");
    }

    void shippedPicturesAsQtReadsThem()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral(":/pictures/%1.gif").arg(name);
        const QImage image = readGifFile(path);
        QVERIFY(!image.isNull());
        QImageReader reader(path, "gif");
        QCOMPARE(asArgb(image), asArgb(reader.read()));
    }

    void damagedFilesFail_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QString>("reason");

        const QByteArray good = fourPixels(2, 2, 2, 0);
        QTest::newRow("not a GIF") << QByteArray("GIF88a") + good.mid(6) << "die Datei ist kein GIF-Bild";
        QTest::newRow("empty") << QByteArray() << "die Datei ist kein GIF-Bild";
        QTest::newRow("no picture") << good.left(25) + '\x3B' << "die Datei enthält kein Bild";
        QTest::newRow("unknown block") << good.left(25) + '\x99' << "die Datei ist fehlerhaft";
        QTest::newRow("no width") << QByteArray("GIF89a") + littleEndian(0) + good.mid(8)
                                  << "das Bild hat keine brauchbare Größe";
        QTest::newRow("too wide") << QByteArray("GIF89a") + littleEndian(5000) + good.mid(8)
                                  << "das Bild hat keine brauchbare Größe";
        // clear, then code 6 before anything filled the table: 0x74 0x01.
        QTest::newRow("code not yet in the table")
            << fourPixels(2, 2, 2, 0, {}, QByteArray("\x74\x01", 2)) << "die Bilddaten sind fehlerhaft";
        // clear, 0, 1, 2, end: three pixels of four (0x44 0x54).
        QTest::newRow("a pixel short")
            << fourPixels(2, 2, 2, 0, {}, QByteArray("\x44\x54", 2)) << "die Bilddaten sind fehlerhaft";
        // A picture far larger than its four pixels of data (its screen is small): no buffer
        // of 17 GB is asked for.
        QByteArray huge = good;
        huge.replace(30, 4, QByteArray(4, '\xFF'));
        QTest::newRow("huge picture, little data") << huge << "die Bilddaten sind fehlerhaft";
        QByteArray codeSize = good;
        codeSize[good.size() - 7] = '\x0C';
        QTest::newRow("code size 12") << codeSize << "die Bilddaten sind fehlerhaft";
    }

    void damagedFilesFail()
    {
        QFETCH(QByteArray, gif);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(decodeGif(gif, &error).isNull());
        QCOMPARE(error, reason);
    }

    // Cut anywhere before its last block ends, the file is incomplete, never half read.
    void everyCutFails()
    {
        const QByteArray gif = fourPixels(2, 2, 2, 0, WhiteSeeThrough);
        for (qsizetype length = 6; length < gif.size() - 1; ++length) {
            QString error;
            QVERIFY2(decodeGif(gif.left(length), &error).isNull(), qPrintable(QString::number(length)));
            QCOMPARE(error, QStringLiteral("die Datei ist unvollständig"));
        }
        QVERIFY(!decodeGif(gif.left(gif.size() - 1)).isNull()); // only the trailer missing
    }

    void missingFile()
    {
        QString error;
        QVERIFY(readGifFile(QStringLiteral(":/pictures/none.gif"), &error).isNull());
        QCOMPARE(error, QStringLiteral("die Datei lässt sich nicht öffnen"));
    }

    // Bytes changed at random in a real picture: a picture of the screen's size or a reason,
    // and (under the address sanitizer) no read or write out of bounds.
    void randomDamage()
    {
        QFile file(QStringLiteral(":/pictures/zr8.gif"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        std::mt19937 random(8);
        std::uniform_int_distribution<qsizetype> place(0, original.size() - 1);
        std::uniform_int_distribution<int> value(0, 255);
        for (int round = 0; round < 3000; ++round) {
            QByteArray damaged = original;
            for (int k = 0; k <= round % 4; ++k)
                damaged[place(random)] = static_cast<char>(value(random));
            QString error;
            const QImage image = decodeGif(damaged, &error);
            QVERIFY(image.isNull() != error.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(GifPictureTest)
#include "test_gif_picture.moc"
