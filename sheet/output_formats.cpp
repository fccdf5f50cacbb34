// The output formats' writers: PDF page by page into its file, SVG and PNG a page at a time
// in memory.
#include "output_formats.h"

#include "svg_page.h"
#include "terminal/console.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zb::cli {

namespace {

constexpr int PdfDotsPerInch = 600;
constexpr double TenthsOfMillimetrePerInch = 254.0;
// Every page carries the program's mark, so a later run removes only pages it wrote itself:
// the PDF's creator, a comment at the top of an SVG, a text chunk of a PNG.
const QByteArray SvgMark = "<!-- Arbeitsblatt von zahlenbild-cli -->";
const QByteArray PngMarkKey = "Software";

// The PDF is written page by page into its file, so only the page being drawn is in memory.
bool writePdf(const Worksheet& sheet, PageRange pages, QIODevice& file, QString& failure)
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
    for (int page = pages.first; page < pages.first + pages.count; ++page) {
        if (page > pages.first)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

// Text as glyph outlines and every picture kept once: the same page in every viewer.
QByteArray svgPage(const Worksheet& sheet, int page, int)
{
    SvgPage svg(QSize(Worksheet::PageWidth, Worksheet::PageHeight),
                QSizeF(Worksheet::PageWidth / 10.0, Worksheet::PageHeight / 10.0), "Zahlenbild – Arbeitsblatt");
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    sheet.paintPage(painter, page);
    painter.end();
    QByteArray content = svg.document();
    return content.insert(content.indexOf("?>\n") + 3, SvgMark + '\n');
}

QByteArray pngPage(const Worksheet& sheet, int page, int dotsPerInch)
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

} // namespace

const std::vector<OutputFormat>& outputFormats()
{
    static const std::vector<OutputFormat> formats{
        // A PDF holds every page, so no page of an earlier run is ever left to recognise.
        {QStringLiteral(".pdf"), false, writePdf, {}, {}},
        {QStringLiteral(".svg"), true, {}, svgPage, SvgMark},
        {QStringLiteral(".png"), true, {}, pngPage, QByteArray("tEXt") + PngMarkKey + '\0' + ProgramName},
    };
    return formats;
}

} // namespace zb::cli
