#include "puzzle_choice.h"

#include "console.h"
#include "exit_status.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"
#include "number_list.h"
#include "puzzle_source.h"

#include <limits>

namespace zb::cli {

namespace {

// --generate K --difficulty STUFE: all K puzzles of the level, or an error and nothing.
PuzzleChoice leveledChoice(const CommandParser& parser, std::uint64_t seed, int count)
{
    QString error;
    const auto level = parseDifficulty(parser.value(QStringLiteral("difficulty")), error);
    if (!level)
        return PuzzleChoice(parser.usageError(error));
    LeveledRecords made = generateLeveledPuzzles(seed, count, *level);
    if (!made.error.isEmpty()) {
        reportError(made.error);
        return PuzzleChoice(ExitFailed);
    }
    return PuzzleChoice(std::move(made.records));
}

} // namespace

QCommandLineOption catalogueOption()
{
    return QCommandLineOption(QStringLiteral("catalogue"),
        QStringLiteral("Aufgaben aus dem eingebauten Katalog: Nummern 1 bis 32 und Bereiche "
                       "wie 1-8,12, oder all."),
        QStringLiteral("LISTE"));
}

QCommandLineOption generateOption()
{
    return QCommandLineOption(QStringLiteral("generate"),
        QStringLiteral("K neue Aufgaben erzeugen (1 bis %1).").arg(MaxGeneratedCount), QStringLiteral("K"));
}

QCommandLineOption seedOption()
{
    return QCommandLineOption(QStringLiteral("seed"),
        QStringLiteral("Startwert des Zufalls; derselbe Startwert gibt dieselben Aufgaben. "
                       "Ohne ihn wird einer gewählt und in den Namen geschrieben."),
        QStringLiteral("N"));
}

QCommandLineOption countOption()
{
    return QCommandLineOption(QStringLiteral("count"),
        QStringLiteral("Anzahl der Aufgaben (1 bis %1, sonst 1).").arg(MaxGeneratedCount), QStringLiteral("K"));
}

void addPuzzleChoice(CommandParser& parser, bool offerGenerate)
{
    parser.addPositional(QStringLiteral("DATEI"),
                         QStringLiteral("Rätseldatei im Format des Katalogs; - liest die Standardeingabe."));
    parser.addOption(catalogueOption());
    if (offerGenerate) {
        parser.addOption(generateOption());
        parser.addOption(seedOption());
        parser.addOption(difficultyOption());
    }
}

void PuzzleChoice::forEach(const std::function<bool(const PuzzleRecord&)>& use) const
{
    if (!fromInput_) {
        for (const PuzzleRecord& record : records_)
            if (!use(record))
                return;
        return;
    }
    PuzzleFileReader reader(input_.text());
    PuzzleRecord record;
    for (std::size_t place = 1; reader.next(record); ++place) {
        nameUnnamedRecord(record, place);
        if (!use(record))
            return;
    }
}

std::vector<PuzzleRecord> PuzzleChoice::all() const
{
    std::vector<PuzzleRecord> records;
    forEach([&records](const PuzzleRecord& record) {
        records.push_back(record);
        return true;
    });
    return records;
}

PuzzleChoice choosePuzzles(const CommandParser& parser, bool offerGenerate)
{
    const QStringList files = parser.positionalArguments();
    const bool fromCatalogue = parser.isSet(QStringLiteral("catalogue"));
    const bool generating = offerGenerate && parser.isSet(QStringLiteral("generate"));
    const QString sources = offerGenerate ? QStringLiteral("DATEI, -, --catalogue LISTE oder --generate K")
                                          : QStringLiteral("DATEI, - oder --catalogue LISTE");
    if (files.size() > 1)
        return PuzzleChoice(parser.usageError(QStringLiteral("nur eine Datei, nicht %1").arg(files.size())));
    const int chosen = int(!files.isEmpty()) + int(fromCatalogue) + int(generating);
    if (chosen == 0)
        return PuzzleChoice(parser.usageError(QStringLiteral("welche Aufgaben? Bitte %1 angeben").arg(sources)));
    if (chosen > 1)
        return PuzzleChoice(parser.usageError(QStringLiteral("bitte nur eines angeben: %1").arg(sources)));
    if (offerGenerate && parser.isSet(QStringLiteral("seed")) && !generating)
        return PuzzleChoice(parser.usageError(QStringLiteral("--seed gilt nur zusammen mit --generate")));
    if (offerGenerate && parser.isSet(QStringLiteral("difficulty")) && !generating)
        return PuzzleChoice(parser.usageError(QStringLiteral("--difficulty gilt nur zusammen mit --generate")));

    if (generating) {
        const WholeNumber count = parseWholeNumber(parser.value(QStringLiteral("generate")), 1,
                                                   MaxGeneratedCount, QStringLiteral("--generate"));
        if (!count.ok())
            return PuzzleChoice(parser.usageError(count.error));
        std::uint64_t seed = 0;
        if (parser.isSet(QStringLiteral("seed"))) {
            const WholeNumber given = parseWholeNumber(parser.value(QStringLiteral("seed")), 0,
                                                       std::numeric_limits<std::uint64_t>::max(),
                                                       QStringLiteral("--seed"));
            if (!given.ok())
                return PuzzleChoice(parser.usageError(given.error));
            seed = given.value;
        } else {
            seed = freshSeed();
        }
        if (parser.isSet(QStringLiteral("difficulty")))
            return leveledChoice(parser, seed, static_cast<int>(count.value));
        return PuzzleChoice(generatePuzzles(seed, static_cast<int>(count.value)));
    }

    if (fromCatalogue) {
        const std::vector<PuzzleRecord> catalogue = cataloguePuzzles();
        const NumberList numbers = parseNumberList(parser.value(QStringLiteral("catalogue")),
                                                   static_cast<int>(catalogue.size()), MaxChosenPuzzles);
        if (!numbers.ok())
            return PuzzleChoice(parser.usageError(QStringLiteral("--catalogue: ") + numbers.error));
        std::vector<PuzzleRecord> records;
        for (const int n : numbers.numbers)
            records.push_back(catalogue[static_cast<std::size_t>(n - 1)]);
        return PuzzleChoice(std::move(records));
    }
    const QByteArray file = argumentBytes(files.front());
    InputText input = readInputText(file);
    if (!input.ok()) {
        writeError(input.error());
        return PuzzleChoice(ExitUsage);
    }
    const QString fault = puzzleTextFault(input.text(), file == "-" ? QStringLiteral("-") : shownFileName(file));
    if (!fault.isEmpty()) {
        writeError(fault);
        return PuzzleChoice(ExitUsage);
    }
    return PuzzleChoice(std::move(input));
}

PuzzleChoice parseAndChoosePuzzles(CommandParser& parser, const QStringList& arguments, bool offerGenerate)
{
    if (const auto done = parser.parse(arguments))
        return PuzzleChoice(*done);
    return choosePuzzles(parser, offerGenerate);
}

} // namespace zb::cli
