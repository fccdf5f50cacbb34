/*
 * Turns a command line into a PuzzleChoice and hands its puzzles out one by one. choosePuzzles
 * insists on a single source, then builds the choice from generated records, copied catalogue
 * records, the text of a file or a stream. A mistake is reported where it is found and travels
 * back as a choice holding an exit status, which runCommand looks at before it calls `work`.
 * forEach knows how the puzzles are stored, and the other walks and counts are built on it.
 * Walking a stream uses its puzzles up, so such a choice can be walked once.
 */
#include "puzzle_choice.h"

#include "terminal/console.h"
#include "terminal/message_text.h"
#include "exit_status.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"
#include "number_list.h"
#include "puzzle_source.h"
#include "terminal/progress.h"
#include "terminal/stop_signals.h"

#include <limits>

namespace zb::cli {

namespace {

// --generate K [--seed N] [--difficulty STUFE]. Making many puzzles takes a while: progress on
// a terminal, and a stop signal ends it.
PuzzleChoice generatedChoice(const CommandParser& parser)
{
    int status = ExitUsage;
    const auto count = numberOption(parser, QStringLiteral("generate"), 1, MaxGeneratedCount, status);
    // The seed is not looked at when the count is wrong, so one mistake is reported and `status`
    // still belongs to it.
    const auto seed = count ? chosenSeed(parser, status) : std::nullopt;
    if (!seed)
        return PuzzleChoice(status);
    Progress progress(QStringLiteral("Aufgaben erzeugt"), *count);
    std::vector<PuzzleRecord> records;
    // Appends to `records` and moves the progress on without a lock, so calls to it must not
    // overlap.
    const auto made = [&](PuzzleRecord&& record) {
        records.push_back(std::move(record));
        throwIfStopRequested();
        progress.advance(records.size());
    };
    if (!parser.isSet(QStringLiteral("difficulty"))) {
        generatePuzzles(*seed, static_cast<int>(*count), made);
        return PuzzleChoice(std::move(records));
    }
    QString error;
    const auto level = parseDifficulty(parser.value(QStringLiteral("difficulty")), error);
    if (!level)
        return PuzzleChoice(parser.usageError(error));
    const QString shortOf = generateLeveledPuzzles(*seed, static_cast<int>(*count), *level, usableCores(), made);
    // Too few puzzles of the wanted level is a failure: those already made are dropped, not handed
    // on as a shorter list.
    if (!shortOf.isEmpty()) {
        reportError(shortOf);
        return PuzzleChoice(ExitFailed);
    }
    return PuzzleChoice(std::move(records));
}

// A puzzle file or standard input: read whole and checked, or (`arriving`) a pipe or terminal
// read as the puzzles come.
PuzzleChoice fileChoice(const QByteArray& file, std::size_t most, bool arriving)
{
    // `most` is not checked for a stream, because counting would use up the puzzles. An ordinary
    // file takes the path below even when `arriving` is set.
    if (arriving && isArrivingInput(file)) {
        auto stream = std::make_shared<PuzzleStream>(file);
        if (!stream->error().isEmpty()) {
            writeError(stream->error());
            return PuzzleChoice(ExitUsage);
        }
        return PuzzleChoice(std::move(stream));
    }
    InputText input = readInputText(file);
    if (!input.ok()) {
        writeError(input.error());
        return PuzzleChoice(ExitUsage);
    }
    const QString shownName = file == "-" ? QStringLiteral("-") : shownFileName(file);
    // Parses the whole text before any puzzle is used, so a mistake in the last record stops the
    // command before it has done any work. forEach relies on this and does not ask its reader for
    // a fault.
    const QString fault = puzzleTextFault(input.text(), shownName);
    if (!fault.isEmpty()) {
        writeError(fault);
        return PuzzleChoice(ExitUsage);
    }
    PuzzleChoice choice(std::move(input));
    if (!choice.holdsAtMost(most)) {
        reportError(messageWith(QStringLiteral("%1: zu viele Aufgaben für ein Arbeitsblatt (höchstens %2)"), shownName, most));
        return PuzzleChoice(ExitUsage);
    }
    return choice;
}

} // namespace

QCommandLineOption catalogueOption()
{
    // The 32 is written by hand, while choosePuzzles checks the numbers against the catalogue's
    // real size; change the text when the catalogue grows or shrinks.
    return QCommandLineOption(QStringLiteral("catalogue"),
        QStringLiteral("Aufgaben aus dem eingebauten Katalog: Nummern 1 bis 32 und Bereiche "
                       "wie 1-8,12, oder all."),
        QStringLiteral("LISTE"));
}

QCommandLineOption generateOption()
{
    // The upper bound comes from the constant generatedChoice checks against, so help and check
    // agree.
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

// addPuzzleChoice does not add this one; a command that wants it adds it itself.
QCommandLineOption countOption()
{
    return QCommandLineOption(QStringLiteral("count"),
        QStringLiteral("Anzahl der Aufgaben, 1 bis %1; ohne die Option eine. Jede andere Zahl wird abgelehnt.")
            .arg(MaxGeneratedCount),
        QStringLiteral("K"));
}

std::optional<std::uint64_t> numberOption(const CommandParser& parser, const QString& name, std::uint64_t first,
                                          std::uint64_t last, int& status)
{
    const WholeNumber given = parseWholeNumber(parser.value(name), first, last, QStringLiteral("--") + name);
    if (!given.ok()) {
        // `status` is written on a mistake and otherwise left as the caller set it.
        status = parser.usageError(given.error);
        return std::nullopt;
    }
    return given.value;
}

std::optional<std::uint64_t> chosenSeed(const CommandParser& parser, int& status)
{
    if (!parser.isSet(QStringLiteral("seed")))
        return freshSeed();
    return numberOption(parser, QStringLiteral("seed"), 0, std::numeric_limits<std::uint64_t>::max(), status);
}

void addPuzzleChoice(CommandParser& parser, bool offerGenerate)
{
    parser.addPositional(QStringLiteral("DATEI"),
                         QStringLiteral("Rätseldatei im Format des Katalogs; - liest die Standardeingabe."));
    parser.addOption(catalogueOption());
    // Pass the same `offerGenerate` to choosePuzzles, which asks for these three options only when
    // it is set.
    if (offerGenerate) {
        parser.addOption(generateOption());
        parser.addOption(seedOption());
        parser.addOption(difficultyOption());
    }
}

void PuzzleChoice::forEach(const std::function<bool(const PuzzleRecord&)>& use) const
{
    if (stream_) {
        PuzzleRecord record;
        while (stream_->next(record))
            if (!use(record))
                return;
        // Reached when the stream has run dry, so the puzzles before a fault have already been
        // used. When `use` stops the walk early, no fault is written here.
        if (!stream_->error().isEmpty())
            writeError(stream_->error());
        return;
    }
    // An empty choice, or one holding just an exit status, also comes this way and visits nothing.
    if (!fromInput_) {
        for (const PuzzleRecord& record : records_)
            if (!use(record))
                return;
        return;
    }
    // A new reader for each walk, so a file can be walked again, at the price of parsing its text
    // again.
    PuzzleFileReader reader(input_.text());
    PuzzleRecord record;
    // `place` counts named records too: if the first two have headers and the third has none, the
    // third becomes "Aufgabe 3".
    for (std::size_t place = 1; reader.next(record); ++place) {
        nameUnnamedRecord(record, place);
        if (!use(record))
            return;
    }
}

void PuzzleChoice::forEachTellingSeveral(const std::function<bool(const PuzzleRecord&, bool several)>& use) const
{
    if (stream_) {
        forEach([&use](const PuzzleRecord& record) { return use(record, true); });
        return;
    }
    // Each puzzle waits here until the next one shows whether it is alone. With A, B, C: B's
    // arrival hands on A, C's hands on B, and C follows after the walk, all with true. A lone A is
    // handed on after the walk with false.
    std::optional<PuzzleRecord> held;
    bool going = true;
    bool handedOn = false; // the last puzzle is one of several when any came before it
    forEach([&](const PuzzleRecord& record) {
        if (held) {
            going = use(*held, true);
            handedOn = true;
        }
        // A copy, because forEach may read the next puzzle into the same record.
        held = record;
        return going;
    });
    // When `use` has refused a puzzle, the one after it is already held; `going` keeps it from
    // being handed on.
    if (held && going)
        use(*held, handedOn);
}

std::vector<PuzzleRecord> PuzzleChoice::all() const
{
    std::vector<PuzzleRecord> records;
    // For arriving puzzles this returns only once the input has ended or failed, and leaves the
    // stream used up.
    forEach([&records](const PuzzleRecord& record) {
        records.push_back(record);
        return true;
    });
    return records;
}

std::size_t PuzzleChoice::knownCount() const
{
    if (stream_)
        return 0;
    std::size_t count = 0;
    // The condition holds for each puzzle, so the walk runs to the end. For a file that means
    // parsing the text on each call.
    forEach([&count](const PuzzleRecord&) { return ++count > 0; });
    return count;
}

bool PuzzleChoice::holdsAtMost(std::size_t most) const
{
    std::size_t count = 0;
    // With `most` 2 and five puzzles the walk stops at the third, and 3 <= 2 gives false.
    forEach([&count, most](const PuzzleRecord&) { return ++count <= most; });
    return count <= most;
}

PuzzleChoice choosePuzzles(const CommandParser& parser, bool offerGenerate, std::size_t most, bool arriving)
{
    const QStringList files = parser.positionalArguments();
    const bool fromCatalogue = parser.isSet(QStringLiteral("catalogue"));
    const bool generating = offerGenerate && parser.isSet(QStringLiteral("generate"));
    const QString sources = offerGenerate ? QStringLiteral("DATEI, -, --catalogue LISTE oder --generate K")
                                          : QStringLiteral("DATEI, - oder --catalogue LISTE");
    if (files.size() > 1)
        return PuzzleChoice(parser.usageError(QStringLiteral("nur eine Datei, nicht %1").arg(files.size())));
    // "-" is a positional argument and counts as a file, so "- --catalogue 3" makes 2 and is
    // refused below.
    const int chosen = int(!files.isEmpty()) + int(fromCatalogue) + int(generating);
    if (chosen == 0)
        return PuzzleChoice(parser.usageError(QStringLiteral("welche Aufgaben? Bitte %1 angeben").arg(sources)));
    if (chosen > 1)
        return PuzzleChoice(parser.usageError(QStringLiteral("bitte nur eines angeben: %1").arg(sources)));
    // Comes after the source checks, so --seed with no source at all gets the question which
    // puzzles are meant.
    if (offerGenerate && parser.isSet(QStringLiteral("seed")) && !generating)
        return PuzzleChoice(parser.usageError(QStringLiteral("--seed gilt nur zusammen mit --generate")));
    if (offerGenerate && parser.isSet(QStringLiteral("difficulty")) && !generating)
        return PuzzleChoice(parser.usageError(QStringLiteral("--difficulty gilt nur zusammen mit --generate")));
    if (generating)
        return generatedChoice(parser);
    if (fromCatalogue) {
        const std::vector<PuzzleRecord> catalogue = cataloguePuzzles();
        const NumberList numbers = parseNumberList(parser.value(QStringLiteral("catalogue")),
                                                   static_cast<int>(catalogue.size()), MaxChosenPuzzles);
        if (!numbers.ok())
            return PuzzleChoice(parser.usageError(QStringLiteral("--catalogue: ") + numbers.error));
        std::vector<PuzzleRecord> records;
        // The numbers count from 1 and the vector from 0: number 3 takes index 2. The puzzles keep
        // the order of the parsed list.
        for (const int n : numbers.numbers)
            records.push_back(catalogue[static_cast<std::size_t>(n - 1)]);
        return PuzzleChoice(std::move(records));
    }
    return fileChoice(argumentBytes(files.front()), most, arriving);
}

int runCommand(CommandParser& parser, const QStringList& arguments, CommandInput input,
               const std::function<int(const PuzzleChoice&)>& work)
{
    // The options must be known before parse sees the arguments.
    if (input != CommandInput::Nothing)
        addPuzzleChoice(parser, false);
    if (const auto done = parser.parse(arguments))
        return *done;
    if (input == CommandInput::Nothing) {
        if (!parser.positionalArguments().isEmpty())
            return parser.usageError(QStringLiteral("unerwartetes Argument \"%1\"")
                                         .arg(shownValue(parser.positionalArguments().front())));
        return work(PuzzleChoice());
    }
    const PuzzleChoice choice = choosePuzzles(parser, false, std::numeric_limits<std::size_t>::max(),
                                              input == CommandInput::ArrivingPuzzles);
    // The mistake has already been reported, so the status is passed on without another message
    // and `work` is not called.
    if (choice.exitStatus)
        return *choice.exitStatus;
    return work(choice);
}

} // namespace zb::cli
