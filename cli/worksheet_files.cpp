/*
 * Turns a worksheet into one PDF or into one SVG or PNG file per page. Each format's writer sets
 * up its device so that one painter unit is a tenth of a millimetre, as Worksheet::paintPage
 * expects. writeWorksheet collects the results in a PageFiles object and calls putInPlace only
 * when every page has been drawn and added; removing stale pages comes last. A false result from
 * any step ends the run there.
 */
#include "worksheet_files.h"

#include "console.h"
#include "page_files.h"
#include "sheet_text.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace zb::cli {

namespace {

constexpr int PdfDotsPerInch = 600;
constexpr double TenthsOfMillimetrePerInch = 254.0;

// Returns false so that a caller can report and give up in one statement.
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
    // The sheet keeps its own 15 mm margin; margins of the writer would shift the origin and push
    // the content off centre.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
    writer.setCreator(QLatin1String(ProgramName));
    QPainter painter;
    if (!painter.begin(&writer)) {
        failure = QStringLiteral("die Seite kann nicht gezeichnet werden");
        return false;
    }
    // 600 / 254 is about 2.36 dots per unit, which makes the page width of 2100 units about 4961
    // dots.
    const double scale = PdfDotsPerInch / TenthsOfMillimetrePerInch;
    for (int page = 0; page < sheet.pageCount(); ++page) {
        // The writer already stands on its first page, so a new one is begun only between pages.
        if (page > 0)
            writer.newPage();
        // Without save and restore the scale would multiply from page to page.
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
        // The block ends the painting and the generator before the buffer is read, because the
        // document is complete only then.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(Worksheet::PageWidth, Worksheet::PageHeight));
        // A view box equal to the size makes one drawing unit one page unit, so this painter needs
        // no scale.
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
    return buffer.data();
}

QByteArray pngPageContent(const Worksheet& sheet, int page, int dotsPerInch)
{
    const double scale = dotsPerInch / TenthsOfMillimetrePerInch;
    // At 300 dots per inch the image is 2480 x 3508 pixels.
    QImage image(qRound(Worksheet::PageWidth * scale), qRound(Worksheet::PageHeight * scale), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and paintPage draws no background of its own.
    image.fill(Qt::white);
    // The file carries its density, 11811 dots per metre at 300 per inch, so that it prints at A4
    // size.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The painter must be gone before the image is encoded.
        QPainter painter(&image);
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return {};
    return buffer.data();
}

// For SVG and PNG an empty result tells the caller that the page failed; writeWorksheet deals with
// PDF before it gets here.
QByteArray fileContent(const Worksheet& sheet, WorksheetFormat format, int page, int pngDotsPerInch)
{
    switch (format) {
    case WorksheetFormat::Pdf: return {}; // written straight into its file
    case WorksheetFormat::Svg: return portableSvgText(svgPageContent(sheet, page));
    case WorksheetFormat::Png: return pngPageContent(sheet, page, pngDotsPerInch);
    }
    return {};
}

} // namespace

// Only the ending decides, in upper or lower case. Each ending has four characters, and
// worksheetFileNames cuts off exactly that many.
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

// Three pages of "blatt.png" become "blatt-1.png" to "blatt-3.png", while a single page or a PDF
// keeps the name as given.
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
    // The file is put in place only if the drawing succeeded, since && stops at the first false.
    if (format == WorksheetFormat::Pdf)
        return files.addWritten(argumentBytes(output), [&sheet](QIODevice& file, QString& failure) {
            return writePdf(sheet, file, failure);
        }) && files.putInPlace();
    const QStringList names = worksheetFileNames(output, format, sheet.pageCount());
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        const QByteArray content = fileContent(sheet, format, page, pngDotsPerInch);
        // Leaves before putInPlace, so pages already added are not put in place without this one.
        if (content.isEmpty())
            return failed(target, QStringLiteral("die Seite kann nicht gezeichnet werden"));
        if (!files.add(target, content))
            return false;
    }
    if (!files.putInPlace())
        return false;
    if (format == WorksheetFormat::Pdf)
        return true;
    // Reached only once the new pages are in place, so a run that failed earlier removes no old
    // page.
    return removeStalePages(argumentBytes(output), sheet.pageCount());
}

} // namespace zb::cli
