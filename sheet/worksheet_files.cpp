#include "worksheet_files.h"

#include "page_files.h"
#include "terminal/console.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace zb::cli {

namespace {

bool failed(const QByteArray& path, const QString& reason)
{
    reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(path), reason));
    return false;
}

// A name the new worksheet may take: free, or a page of this output standing where it was
// written. Anything else is refused, named, before a page is drawn.
bool mayTake(const QByteArray& output, const QByteArray& page, const OutputFormat& format)
{
    struct stat status {};
    if (::lstat(page.constData(), &status) != 0)
        return true;
    if (S_ISDIR(status.st_mode)) {
        reportError(QStringLiteral("%1: kann nicht geschrieben werden (%2)").arg(shownFileName(page), systemErrorText(EISDIR)));
        return false;
    }
    if (carriesPageMark(page, format.mark, pageMark(output, page)))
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
std::vector<QByteArray> stalePages(const QByteArray& output, const OutputFormat& format, int pageCount)
{
    const auto slash = output.lastIndexOf('/');
    const QByteArray folder = output.left(slash + 1);
    const QByteArray name = output.mid(slash + 1);
    const auto endingSize = format.ending.size();
    const QByteArray stem = name.left(name.size() - endingSize);
    const QByteArray ending = name.right(endingSize);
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
        if (carriesPageMark(path, format.mark, pageMark(output, path)))
            stale.push_back(path);
    return stale;
}

// Adds the files of one output to those put in place together, and the pages an earlier run
// of it left over to those removed with them.
bool addOutput(PageFiles& files, const Worksheet& sheet, const WorksheetOutput& output, int pngDotsPerInch,
               const PageDrawn& pageDrawn)
{
    const QByteArray outputBytes = argumentBytes(output.name);
    const OutputFormat& format = *output.format;
    if (!format.filePerPage) {
        const QString mark = pageMark(outputBytes, outputBytes);
        return files.addWritten(outputBytes, [&](QIODevice& file, QString& failure) {
            return format.writeDocument(sheet, output.pages, mark, pageDrawn, file, failure);
        });
    }
    const QStringList names = worksheetFileNames(output.name, output.format, output.pages.count);
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        const QByteArray content = format.pageContent(sheet, output.pages.first + page, pngDotsPerInch,
                                                      pageMark(outputBytes, target));
        if (content.isEmpty())
            return failed(target, QStringLiteral("die Seite kann nicht gezeichnet werden"));
        if (!files.add(target, content))
            return false;
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page + 1);
    }
    for (const QByteArray& stale : stalePages(outputBytes, format, output.pages.count))
        files.removeWithNewPages(stale);
    return true;
}

} // namespace

std::optional<const OutputFormat*> worksheetFormatOf(const QString& path)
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

QStringList worksheetFileNames(const QString& output, const OutputFormat* format, int pageCount)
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

bool writeWorksheet(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs, int pngDotsPerInch,
                    const PageDrawn& pageDrawn)
{
    for (const WorksheetOutput& output : outputs)
        for (const QString& name : worksheetFileNames(output.name, output.format, output.pages.count))
            if (!mayTake(argumentBytes(output.name), argumentBytes(name), *output.format))
                return false;
    PageFiles files;
    int drawnBefore = 0;
    for (const WorksheetOutput& output : outputs) {
        const PageDrawn counted = [&pageDrawn, drawnBefore](int drawn) {
            if (pageDrawn)
                pageDrawn(drawnBefore + drawn);
        };
        if (!addOutput(files, sheet, output, pngDotsPerInch, counted))
            return false;
        drawnBefore += output.pages.count;
    }
    return files.putInPlace();
}

} // namespace zb::cli
