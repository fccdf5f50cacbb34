// The output formats' writers: PDF page by page into its file, SVG and PNG a page at a time
// in memory.
#include "output_formats.h"

#include "checked_file.h"
#include "svg_page.h"
#include "terminal/console.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>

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
    // The writer does not tell of a failed write; the file does, and drawing on is no use.
    const auto* checked = dynamic_cast<const CheckedFile*>(&file);
    const auto writeFailed = [checked] { return checked != nullptr && checked->error() != 0; };
    for (int page = pages.first; page < pages.first + pages.count && !writeFailed(); ++page) {
        if (page > pages.first && !writer.newPage()) {
            painter.end();
            failure = QStringLiteral("eine neue Seite kann nicht begonnen werden");
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
        painter.restore();
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page - pages.first + 1);
    }
    if (!painter.end() && !writeFailed()) {
        failure = QStringLiteral("das PDF kann nicht abgeschlossen werden");
        return false;
    }
    return !writeFailed();
}

// Text as glyph outlines and every picture kept once: the same page in every viewer.
QByteArray svgPage(const Worksheet& sheet, int page, int, const QString& mark, QString&)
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

QByteArray pngPage(const Worksheet& sheet, int page, int dotsPerInch, const QString& mark, QString& failure)
{
    const double scale = dotsPerInch / TenthsOfMillimetrePerInch;
    QImage image(qRound(Worksheet::PageWidth * scale), qRound(Worksheet::PageHeight * scale), QImage::Format_RGB32);
    // A page of 600 dpi needs 140 MB; without them nothing is drawn (and Qt not asked to).
    if (image.isNull()) {
        failure = systemErrorText(ENOMEM);
        return {};
    }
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
    if (!writer.write(image)) {
        failure = QStringLiteral("das Bild kann nicht als PNG geschrieben werden");
        return {};
    }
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
