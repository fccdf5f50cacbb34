#include "worksheet_files.h"

#include "terminal/console.h"
#include "page_files.h"
#include "sheet_text.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zb::cli {

namespace {

constexpr int PdfDotsPerInch = 600;
// Every page carries the program's mark, so a later run removes only pages it wrote itself:
// the PDF's creator, a comment at the top of an SVG, a text chunk of a PNG. The mark stands
// within the first bytes of each file.
const QByteArray SvgMark = "<!-- Arbeitsblatt von zahlenbild-cli -->";
const QByteArray PngMarkKey = "Software";
const QByteArray PngMarkChunk = QByteArray("tEXt") + PngMarkKey + '\0' + ProgramName;
constexpr qsizetype MarkWithin = 4096;
constexpr double TenthsOfMillimetrePerInch = 254.0;

bool failed(const QByteArray& path, const QString& reason)
{
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(path), reason));
    return false;
}

// The PDF is written page by page into its file, so only the page being drawn is in memory;
// false (and why) when the drawing cannot begin.
bool writePdf(const Worksheet& sheet, QIODevice& file, QString& failure)
{
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
    writer.setCreator(QLatin1String(ProgramName));
    QPainter painter;
    if (!painter.begin(&writer)) {
        failure = QStringLiteral("die Seite kann nicht gezeichnet werden");
        return false;
    }
    const double scale = PdfDotsPerInch / TenthsOfMillimetrePerInch;
    for (int page = 0; page < sheet.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

// SVG and PNG pages are drawn into memory, one at a time; an empty result means the drawing
// could not begin.
QByteArray svgPageContent(const Worksheet& sheet, int page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(Worksheet::PageWidth, Worksheet::PageHeight));
        generator.setViewBox(QRect(0, 0, Worksheet::PageWidth, Worksheet::PageHeight));
        // One unit is a tenth of a millimetre, so the page comes out 210 x 297 mm.
        generator.setResolution(static_cast<int>(TenthsOfMillimetrePerInch));
        generator.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        sheet.paintPage(painter, page);
        painter.end();
    }
    QByteArray content = buffer.data();
    const auto declarationEnd = content.indexOf("?>\n");
    if (declarationEnd < 0)
        return {};
    return content.insert(declarationEnd + 3, SvgMark + '\n');
}

QByteArray pngPageContent(const Worksheet& sheet, int page, int dotsPerInch)
{
    const double scale = dotsPerInch / TenthsOfMillimetrePerInch;
    QImage image(qRound(Worksheet::PageWidth * scale), qRound(Worksheet::PageHeight * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QString::fromLatin1(PngMarkKey), QLatin1String(ProgramName));
    if (!writer.write(image))
        return {};
    return buffer.data();
}

QByteArray fileContent(const Worksheet& sheet, WorksheetFormat format, int page, int pngDotsPerInch)
{
    switch (format) {
    case WorksheetFormat::Pdf: return {}; // written straight into its file
    case WorksheetFormat::Svg: return portableSvgText(svgPageContent(sheet, page));
    case WorksheetFormat::Png: return pngPageContent(sheet, page, pngDotsPerInch);
    }
    return {};
}

// Whether the file begins like a page this program wrote.
bool carriesMark(const QByteArray& path, WorksheetFormat format)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray head(MarkWithin, '\0');
    qsizetype size = 0;
    while (size < head.size()) {
        const ssize_t n = ::read(fd, head.data() + size, static_cast<std::size_t>(head.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += n;
    }
    ::close(fd);
    head.truncate(size);
    return head.contains(format == WorksheetFormat::Png ? PngMarkChunk : SvgMark);
}

} // namespace

std::optional<WorksheetFormat> worksheetFormatOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return WorksheetFormat::Pdf;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return WorksheetFormat::Svg;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return WorksheetFormat::Png;
    return std::nullopt;
}

QStringList worksheetFileNames(const QString& output, WorksheetFormat format, int pageCount)
{
    if (format == WorksheetFormat::Pdf || pageCount <= 1)
        return {output};
    const QString stem = output.left(output.size() - 4);
    const QString ending = output.right(4);
    QStringList names;
    for (int page = 1; page <= pageCount; ++page)
        names << QStringLiteral("%1-%2%3").arg(stem).arg(page).arg(ending);
    return names;
}

bool writeWorksheet(const Worksheet& sheet, const QString& output, WorksheetFormat format, int pngDotsPerInch)
{
    PageFiles files;
    if (format == WorksheetFormat::Pdf)
        return files.addWritten(argumentBytes(output), [&sheet](QIODevice& file, QString& failure) {
            return writePdf(sheet, file, failure);
        }) && files.putInPlace();
    const QStringList names = worksheetFileNames(output, format, sheet.pageCount());
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        const QByteArray content = fileContent(sheet, format, page, pngDotsPerInch);
        if (content.isEmpty())
            return failed(target, QStringLiteral("die Seite kann nicht gezeichnet werden"));
        if (!files.add(target, content))
            return false;
    }
    if (!files.putInPlace())
        return false;
    if (format == WorksheetFormat::Pdf)
        return true;
    return removeStalePages(argumentBytes(output), sheet.pageCount(),
                            [format](const QByteArray& path) { return carriesMark(path, format); });
}

} // namespace zb::cli
