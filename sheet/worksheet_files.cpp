#include "worksheet_files.h"

#include "page_files.h"
#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/stop_signals.h"
#include "terminal/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <optional>
#include <unistd.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace zb::cli {

namespace {

bool failed(const QByteArray& path, const QString& reason)
{
    reportError(messageWith(QStringLiteral("%1: kann nicht geschrieben werden (%2)"), shownFileName(path), reason));
    return false;
}

// What a name the new worksheet may take holds: nothing, or a page of this output standing
// where it was written. Anything else is refused, named with its reason, before a page is
// drawn.
std::optional<FoundAtName> mayTake(const QByteArray& output, const QByteArray& page, const OutputFormat& format)
{
    const FoundAtName found = foundAtName(page, format.mark, pageMark(output, page));
    const QString shown = shownFileName(page);
    switch (found.kind) {
    case FoundAtName::Kind::Nothing:
    case FoundAtName::Kind::MarkedPage: return found;
    case FoundAtName::Kind::Folder: failed(page, systemErrorText(EISDIR)); break;
    case FoundAtName::Kind::SymbolicLink:
        reportError(messageWith(QStringLiteral("%1: das ist eine symbolische Verknüpfung; ihr wird nicht gefolgt, nichts "
                                               "geschrieben (bitte eine andere Ausgabe wählen oder die Verknüpfung wegräumen)"),
                                shown));
        break;
    case FoundAtName::Kind::Unreadable:
        reportError(messageWith(QStringLiteral("%1: die Datei gibt es schon, und sie kann nicht gelesen werden (%2); nichts "
                                               "geschrieben"),
                                shown, systemErrorText(found.error)));
        break;
    case FoundAtName::Kind::OtherFile:
        reportError(messageWith(QStringLiteral("%1: die Datei gibt es schon, und sie ist keine Seite dieses Arbeitsblatts; "
                                               "nichts geschrieben (bitte eine andere Ausgabe wählen oder die Datei wegräumen)"),
                                shown));
        break;
    }
    return std::nullopt;
}

// Every name in a folder ("" for the working folder), hidden ones too.
std::vector<QByteArray> namesInFolder(const QByteArray& folder)
{
    std::vector<QByteArray> names;
    if (DIR* entries = ::opendir(folder.isEmpty() ? "." : folder.constData())) {
        while (const dirent* entry = ::readdir(entries))
            names.emplace_back(entry->d_name);
        ::closedir(entries);
    }
    return names;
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

// An output's name in its parts: "dir/", "blatt.svg", "blatt", ".svg".
struct OutputNames {
    OutputNames(const QByteArray& output, const OutputFormat& format)
    {
        const auto slash = output.lastIndexOf('/');
        folder = output.left(slash + 1);
        name = output.mid(slash + 1);
        const auto endingSize = format.ending.size();
        stem = name.left(name.size() - endingSize);
        ending = name.right(endingSize);
    }
    long pageNumberOf(const QByteArray& entryName) const { return pageNumberIn(entryName, stem, ending); }

    QByteArray folder;
    QByteArray name;
    QByteArray stem;
    QByteArray ending;
};

// The pages of this output that the new worksheet leaves over, in page order: OUT-N beyond
// its pages, wherever the numbering has gaps, and OUT itself once there are several pages.
std::vector<std::pair<QByteArray, FoundAtName>> stalePages(const QByteArray& output, const OutputFormat& format,
                                                           int pageCount)
{
    const OutputNames names(output, format);
    std::vector<std::pair<long, QByteArray>> found;
    for (const QByteArray& entryName : namesInFolder(names.folder)) {
        const long number = entryName == names.name && pageCount > 1 ? -1 : names.pageNumberOf(entryName);
        if (number != 0 && (number < 0 || pageCount == 1 || number > pageCount))
            found.emplace_back(number, names.folder + entryName);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::pair<QByteArray, FoundAtName>> stale;
    for (const auto& [number, path] : found) {
        const FoundAtName page = foundAtName(path, format.mark, pageMark(output, path));
        if (page.kind == FoundAtName::Kind::MarkedPage)
            stale.emplace_back(path, page);
    }
    return stale;
}

// Hidden temporary files of this output that a print killed on the way left behind: named
// ".PAGE.XXXXXX" after a page name of this output and carrying the mark of that page. Any
// other hidden file, and a temporary of another output, stays.
void removeLeftovers(const QByteArray& output, const OutputFormat& format)
{
    const OutputNames names(output, format);
    for (const QByteArray& entryName : namesInFolder(names.folder)) {
        constexpr qsizetype Random = 6;
        if (!entryName.startsWith('.') || entryName.size() < 2 + 1 + Random || entryName[entryName.size() - Random - 1] != '.')
            continue;
        const QByteArray page = entryName.mid(1, entryName.size() - 2 - Random);
        if (page != names.name && names.pageNumberOf(page) == 0)
            continue;
        const QByteArray path = names.folder + entryName;
        if (foundAtName(path, format.mark, pageMark(output, names.folder + page)).kind == FoundAtName::Kind::MarkedPage)
            ::unlink(path.constData());
    }
}

// Adds the files of one output to those put in place together, and the pages an earlier run
// of it left over to those removed with them.
bool addOutput(PageFiles& files, const Worksheet& sheet, const WorksheetOutput& output,
               const std::vector<FoundAtName>& found, int pngDotsPerInch, const PageDrawn& pageDrawn)
{
    const QByteArray outputBytes = argumentBytes(output.name);
    const OutputFormat& format = *output.format;
    if (!format.filePerPage) {
        const QString mark = pageMark(outputBytes, outputBytes);
        return files.addWritten(outputBytes, found.front(), [&](QIODevice& file, QString& failure) {
            return format.writeDocument(sheet, output.pages, mark, pageDrawn, file, failure);
        });
    }
    const QStringList names = worksheetFileNames(output.name, output.format, output.pages.count);
    for (int page = 0; page < names.size(); ++page) {
        const QByteArray target = argumentBytes(names[page]);
        QString failure;
        const QByteArray content = format.pageContent(sheet, output.pages.first + page, pngDotsPerInch,
                                                      pageMark(outputBytes, target), failure);
        if (content.isEmpty())
            return failed(target, failure.isEmpty() ? QStringLiteral("die Seite kann nicht gezeichnet werden") : failure);
        if (!files.add(target, found[static_cast<std::size_t>(page)], content))
            return false;
        stopTestPoint("drawing");
        if (pageDrawn)
            pageDrawn(page + 1);
    }
    for (const auto& [stale, page] : stalePages(outputBytes, format, output.pages.count))
        files.removeWithNewPages(stale, page);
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
        names << messageWith(QStringLiteral("%1-%2%3"), stem, page, ending);
    return names;
}

bool writeWorksheet(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs, int pngDotsPerInch,
                    const PageDrawn& pageDrawn)
{
    // What a print killed on the way left of this output goes first (the lock is held, so no
    // other print of it is at work).
    for (const WorksheetOutput& output : outputs)
        removeLeftovers(argumentBytes(output.name), *output.format);
    std::vector<std::vector<FoundAtName>> found;
    for (const WorksheetOutput& output : outputs) {
        found.emplace_back();
        for (const QString& name : worksheetFileNames(output.name, output.format, output.pages.count)) {
            const auto page = mayTake(argumentBytes(output.name), argumentBytes(name), *output.format);
            if (!page)
                return false;
            found.back().push_back(*page);
        }
    }
    PageFiles files;
    int drawnBefore = 0;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const WorksheetOutput& output = outputs[k];
        const PageDrawn counted = [&pageDrawn, drawnBefore](int drawn) {
            if (pageDrawn)
                pageDrawn(drawnBefore + drawn);
        };
        if (!addOutput(files, sheet, output, found[k], pngDotsPerInch, counted))
            return false;
        drawnBefore += output.pages.count;
    }
    return files.putInPlace();
}

} // namespace zb::cli
