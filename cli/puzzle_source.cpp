#include "puzzle_source.h"

#include "terminal/console.h"
#include "terminal/message_text.h"

#include <QFile>

namespace zb::cli {

namespace {

const QString CatalogueResource = QStringLiteral(":/catalogue.txt");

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

QString puzzleTextFault(std::string_view text, const QString& shownName)
{
    PuzzleFileReader reader(text);
    PuzzleRecord record;
    while (reader.next(record)) {
    }
    if (!reader.failed())
        return {};
    return messageWith(QStringLiteral("%1:%2: %3\n"), shownName, reader.errorLine(),
                       shownFileName(QByteArray::fromStdString(reader.error())));
}

void nameUnnamedRecord(PuzzleRecord& record, std::size_t place)
{
    if (record.name.empty())
        record.name = "Aufgabe " + std::to_string(place);
}

std::vector<PuzzleRecord> cataloguePuzzles()
{
    std::vector<PuzzleRecord> records = readCatalogue();
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].name = "Beispiel " + std::to_string(k + 1);
    return records;
}

} // namespace zb::cli
