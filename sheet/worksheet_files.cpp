#include "worksheet_files.h"

#include "output_formats.h"
#include "page_files.h"
#include "terminal/console.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zb::cli {

namespace {

bool failed(const QByteArray& path, const QString& reason)
{
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(path), reason));
    return false;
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
    return !format->mark.isEmpty() && head.contains(format->mark);
}

// Adds the files of one output to those put in place together.
bool addOutput(PageFiles& files, const Worksheet& sheet, const WorksheetOutput& output, int pngDotsPerInch)
{
    if (!output.format->filePerPage)
        return files.addWritten(argumentBytes(output.name), [&](QIODevice& file, QString& failure) {
            return output.format->writeDocument(sheet, output.pages, file, failure);
        });
    const QStringList names = worksheetFileNames(output.name, output.format, output.pages.count);
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        const QByteArray content = output.format->pageContent(sheet, output.pages.first + page, pngDotsPerInch);
        if (content.isEmpty())
            return failed(target, QStringLiteral("die Seite kann nicht gezeichnet werden"));
        if (!files.add(target, content))
            return false;
    }
    return true;
}

} // namespace

std::optional<WorksheetFormat> worksheetFormatOf(const QString& path)
{
    for (const OutputFormat& format : outputFormats())
        if (path.endsWith(format.ending, Qt::CaseInsensitive))
            return &format;
    return std::nullopt;
}

QString worksheetEndings()
{
    QStringList endings;
    for (const OutputFormat& format : outputFormats())
        endings << format.ending;
    const QString last = endings.takeLast();
    return endings.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + last;
}

QStringList worksheetFileNames(const QString& output, WorksheetFormat format, int pageCount)
{
    if (!format->filePerPage || pageCount <= 1)
        return {output};
    const QString stem = output.left(output.size() - format->ending.size());
    const QString ending = output.right(format->ending.size());
    QStringList names;
    for (int page = 1; page <= pageCount; ++page)
        names << QStringLiteral("%1-%2%3").arg(stem).arg(page).arg(ending);
    return names;
}

bool writeWorksheet(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs, int pngDotsPerInch)
{
    PageFiles files;
    for (const WorksheetOutput& output : outputs)
        if (!addOutput(files, sheet, output, pngDotsPerInch))
            return false;
    if (!files.putInPlace())
        return false;
    for (const WorksheetOutput& output : outputs) {
        const WorksheetFormat format = output.format;
        if (format->filePerPage
            && !removeStalePages(argumentBytes(output.name), output.pages.count,
                                 [format](const QByteArray& path) { return carriesMark(path, format); }))
            return false;
    }
    return true;
}

} // namespace zb::cli
