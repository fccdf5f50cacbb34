#include "puzzle_source.h"

#include "console.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <iterator>

namespace zb::cli {

namespace {

const QString CatalogueResource = QStringLiteral(":/catalogue.txt");

LoadedPuzzles readFrom(const std::string& text, const QString& shownPath)
{
    PuzzleFileContent content = readPuzzleFile(text);
    if (!content.ok())
        return {{}, QStringLiteral("%1:%2: %3\n")
                        .arg(shownPath).arg(content.errorLine).arg(QString::fromStdString(content.error))};
    for (std::size_t k = 0; k < content.records.size(); ++k)
        if (content.records[k].name.empty())
            content.records[k].name = "Aufgabe " + std::to_string(k + 1);
    return {std::move(content.records), {}};
}

LoadedPuzzles fileError(const QString& path, const QString& reason)
{
    return {{}, QStringLiteral("%1: %2: %3\n").arg(QLatin1String(ProgramName), path, reason)};
}

// The catalogue is part of the program, so a fault here is a fault of the build and ends the
// program rather than being reported as the user's mistake.
std::vector<PuzzleRecord> readCatalogue()
{
    QFile file(CatalogueResource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the catalogue resource is missing");
    PuzzleFileContent content = readPuzzleFile(file.readAll().toStdString());
    if (!content.ok())
        qFatal("the catalogue resource is malformed: %s", content.error.c_str());
    return std::move(content.records);
}

} // namespace

LoadedPuzzles loadPuzzleFile(const QString& path)
{
    if (path == QLatin1String("-")) {
        std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        if (std::cin.bad())
            return fileError(path, QStringLiteral("die Standardeingabe kann nicht gelesen werden"));
        return readFrom(text, QStringLiteral("-"));
    }
    const QFileInfo info(path);
    if (!info.exists())
        return fileError(path, QStringLiteral("die Datei gibt es nicht"));
    if (info.isDir())
        return fileError(path, QStringLiteral("das ist ein Verzeichnis, keine Datei"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, QStringLiteral("kann nicht gelesen werden (%1)").arg(file.errorString()));
    if (file.size() > MaxPuzzleFileSize)
        return fileError(path, QStringLiteral("die Datei ist zu groß für eine Rätseldatei"));
    const QByteArray bytes = file.read(MaxPuzzleFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fileError(path, QStringLiteral("kann nicht gelesen werden (%1)").arg(file.errorString()));
    if (bytes.size() > MaxPuzzleFileSize)
        return fileError(path, QStringLiteral("die Datei ist zu groß für eine Rätseldatei"));
    return readFrom(bytes.toStdString(), path);
}

std::vector<PuzzleRecord> cataloguePuzzles()
{
    std::vector<PuzzleRecord> records = readCatalogue();
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].name = "Beispiel " + std::to_string(k + 1);
    return records;
}

} // namespace zb::cli
