#include "worksheet_files.h"

#include "console.h"

#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace zb::cli {

namespace {

constexpr int PdfDotsPerInch = 600;
constexpr double TenthsOfMillimetrePerInch = 254.0;

bool failed(const QString& path, const QString& reason)
{
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(path, reason));
    return false;
}

bool openTarget(QSaveFile& file)
{
    if (file.open(QIODevice::WriteOnly))
        return true;
    return failed(file.fileName(), file.errorString());
}

bool commitTarget(QSaveFile& file)
{
    if (file.commit())
        return true;
    return failed(file.fileName(), file.errorString());
}

bool writePdf(const Worksheet& sheet, const QString& path)
{
    QSaveFile file(path);
    if (!openTarget(file))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(PdfDotsPerInch);
        writer.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
        writer.setCreator(QLatin1String(ProgramName));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return failed(path, QStringLiteral("PDF kann nicht begonnen werden"));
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
        painter.end();
    }
    return commitTarget(file);
}

bool writeSvgPage(const Worksheet& sheet, int page, const QString& path)
{
    QSaveFile file(path);
    if (!openTarget(file))
        return false;
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(Worksheet::PageWidth, Worksheet::PageHeight));
        generator.setViewBox(QRect(0, 0, Worksheet::PageWidth, Worksheet::PageHeight));
        // One unit is a tenth of a millimetre, so the page comes out 210 x 297 mm.
        generator.setResolution(static_cast<int>(TenthsOfMillimetrePerInch));
        generator.setTitle(QStringLiteral("Zahlenbild – Arbeitsblatt"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return failed(path, QStringLiteral("SVG kann nicht begonnen werden"));
        }
        sheet.paintPage(painter, page);
        painter.end();
    }
    return commitTarget(file);
}

bool writePngPage(const Worksheet& sheet, int page, const QString& path, int dotsPerInch)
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
    QSaveFile file(path);
    if (!openTarget(file))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return failed(path, writer.errorString());
    }
    return commitTarget(file);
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
    const QStringList names = worksheetFileNames(output, format, sheet.pageCount());
    if (format == WorksheetFormat::Pdf)
        return writePdf(sheet, output);
    for (int page = 0; page < names.size(); ++page) {
        const bool written = format == WorksheetFormat::Svg ? writeSvgPage(sheet, page, names[page])
                                                             : writePngPage(sheet, page, names[page], pngDotsPerInch);
        if (!written)
            return false;
    }
    return true;
}

} // namespace zb::cli
