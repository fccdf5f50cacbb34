#include "worksheet_files.h"

#include "terminal/console.h"
#include "page_files.h"
#include "sheet_text.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace zb::cli {

namespace {

constexpr int PdfDotsPerInch = 600;
constexpr double TenthsOfMillimetrePerInch = 254.0;

bool failed(const QByteArray& path, const QString& reason)
{
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(path), reason));
    return false;
}

// The PDF is written page by page into its file, so only the page being drawn is in memory;
// false (and why) when the drawing cannot begin.
bool writePdf(const Worksheet& sheet, const QString& mark, const PageDrawn& pageDrawn, QIODevice& file,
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
    for (int page = 0; page < sheet.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        sheet.paintPage(painter, page);
        painter.restore();
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page + 1);
    }
    return painter.end();
}

// SVG and PNG pages are drawn into memory, one at a time; an empty result means the drawing
// could not begin.
QByteArray svgPageContent(const Worksheet& sheet, int page, const QString& mark)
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
    return markedSvg(buffer.data(), mark);
}

QByteArray pngPageContent(const Worksheet& sheet, int page, int dotsPerInch, const QString& mark)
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

QByteArray fileContent(const Worksheet& sheet, WorksheetFormat format, int page, int pngDotsPerInch, const QString& mark)
{
    switch (format) {
    case WorksheetFormat::Pdf: return {}; // written straight into its file
    case WorksheetFormat::Svg: return portableSvgText(svgPageContent(sheet, page, mark));
    case WorksheetFormat::Png: return pngPageContent(sheet, page, pngDotsPerInch, mark);
    }
    return {};
}

// A name the new worksheet may take: free, or a page of this output standing where it was
// written. Anything else is refused, named, before a page is drawn.
bool mayTake(const QByteArray& output, const QByteArray& page, WorksheetFormat format)
{
    struct stat status {};
    if (::lstat(page.constData(), &status) != 0)
        return true;
    if (S_ISDIR(status.st_mode)) {
        reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(page), systemErrorText(EISDIR)));
        return false;
    }
    if (carriesPageMark(page, format, pageMark(output, page)))
        return true;
    reportError(QStringLiteral("%1: die Datei gibt es schon, und sie ist keine Seite dieses Arbeitsblatts; nichts "
                               "geschrieben (bitte eine andere Ausgabe wählen oder die Datei wegräumen)")
                    .arg(shownFileName(page)));
    return false;
}

// The page number in NAME = STEM-N.ENDING (N in plain digits, no leading zero); 0 for any
// other name.
long pageNumberIn(const QByteArray& name, const QByteArray& stem, const QByteArray& ending)
{
    if (!name.startsWith(stem + '-') || !name.endsWith(ending) || name.size() <= stem.size() + 1 + ending.size())
        return 0;
    const QByteArray digits = name.mid(stem.size() + 1, name.size() - stem.size() - 1 - ending.size());
    if (digits.size() > 9 || digits.front() == '0')
        return 0;
    long number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The pages of this output that the new worksheet leaves over, in page order: OUT-N beyond
// its pages, wherever the numbering has gaps, and OUT itself once there are several pages.
std::vector<QByteArray> stalePages(const QByteArray& output, WorksheetFormat format, int pageCount)
{
    const auto slash = output.lastIndexOf('/');
    const QByteArray folder = output.left(slash + 1);
    const QByteArray name = output.mid(slash + 1);
    const QByteArray stem = name.left(name.size() - 4);
    const QByteArray ending = name.right(4);
    std::vector<std::pair<long, QByteArray>> found;
    if (DIR* entries = ::opendir(folder.isEmpty() ? "." : folder.constData())) {
        while (const dirent* entry = ::readdir(entries)) {
            const QByteArray entryName(entry->d_name);
            const long number = entryName == name && pageCount > 1 ? -1 : pageNumberIn(entryName, stem, ending);
            if (number != 0 && (number < 0 || pageCount == 1 || number > pageCount))
                found.emplace_back(number, folder + entryName);
        }
        ::closedir(entries);
    }
    std::sort(found.begin(), found.end());
    std::vector<QByteArray> stale;
    for (const auto& [number, path] : found)
        if (carriesPageMark(path, format, pageMark(output, path)))
            stale.push_back(path);
    return stale;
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

bool writeWorksheet(const Worksheet& sheet, const QString& output, WorksheetFormat format, int pngDotsPerInch,
                    const PageDrawn& pageDrawn)
{
    const QByteArray outputBytes = argumentBytes(output);
    const QStringList names = worksheetFileNames(output, format, sheet.pageCount());
    for (const QString& name : names)
        if (!mayTake(outputBytes, argumentBytes(name), format))
            return false;
    PageFiles files;
    if (format == WorksheetFormat::Pdf) {
        const QString mark = pageMark(outputBytes, outputBytes);
        return files.addWritten(outputBytes, [&](QIODevice& file, QString& failure) {
            return writePdf(sheet, mark, pageDrawn, file, failure);
        }) && files.putInPlace();
    }
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        const QByteArray content = fileContent(sheet, format, page, pngDotsPerInch, pageMark(outputBytes, target));
        if (content.isEmpty())
            return failed(target, QStringLiteral("die Seite kann nicht gezeichnet werden"));
        if (!files.add(target, content))
            return false;
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page + 1);
    }
    for (const QByteArray& stale : stalePages(outputBytes, format, sheet.pageCount()))
        files.removeWithNewPages(stale);
    return files.putInPlace();
}

} // namespace zb::cli
