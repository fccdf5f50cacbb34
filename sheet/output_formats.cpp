// The output formats' writers: PDF page by page into its file, SVG and PNG a page at a time
// in memory.
#include "output_formats.h"

#include "svg_page.h"
#include "terminal/console.h"
#include "terminal/stop_signals.h"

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

// The PDF is written page by page into its file, so only the page being drawn is in memory.
bool writePdf(const Worksheet& sheet, PageRange pages, const QString& mark, const PageDrawn& pageDrawn, QIODevice& file,
              QString& failure)
{
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
    writer.setCreator(mark);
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
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page - pages.first + 1);
    }
    return painter.end();
}

// Text as glyph outlines and every picture kept once: the same page in every viewer.
QByteArray svgPage(const Worksheet& sheet, int page, int, const QString& mark)
{
    SvgPage svg(QSize(Worksheet::PageWidth, Worksheet::PageHeight),
                QSizeF(Worksheet::PageWidth / 10.0, Worksheet::PageHeight / 10.0), "Zahlenbild – Arbeitsblatt");
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    sheet.paintPage(painter, page);
    painter.end();
    return markedSvg(svg.document(), mark);
}

QByteArray pngPage(const Worksheet& sheet, int page, int dotsPerInch, const QString& mark)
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
    writer.setText(QStringLiteral("Software"), QLatin1String(ProgramName));
    writer.setText(QLatin1String(PngMarkKeyword), mark);
    if (!writer.write(image))
        return {};
    return buffer.data();
}

} // namespace

const std::vector<OutputFormat>& outputFormats()
{
    static const std::vector<OutputFormat> formats{
        {QStringLiteral(".pdf"), WorksheetFormat::Pdf, false, writePdf, {}},
        {QStringLiteral(".svg"), WorksheetFormat::Svg, true, {}, svgPage},
        {QStringLiteral(".png"), WorksheetFormat::Png, true, {}, pngPage},
    };
    return formats;
}

} // namespace zb::cli
