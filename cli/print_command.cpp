// zahlenbild-cli print: a printable worksheet as PDF, SVG or PNG, without a display.
#include "class_set.h"
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "terminal/message_text.h"
#include "terminal/progress.h"
#include "terminal/stop_signals.h"
#include "exit_status.h"
#include "number_list.h"
#include "puzzle_choice.h"
#include "render/picture_masters.h"
#include "sheet/output_lock.h"
#include "sheet/worksheet.h"
#include "sheet/worksheet_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <deque>
#include <optional>
#include <set>

namespace zb::cli {

namespace {

void addPrintOptions(CommandParser& parser)
{
    addPuzzleChoice(parser, true);
    parser.addOption(QCommandLineOption(QStringLiteral("letters"),
        QStringLiteral("Buchstaben statt der Bilder zeichnen.")));
    parser.addOption(QCommandLineOption(QStringLiteral("solutions"),
        QStringLiteral("Am Ende Seiten mit den Lösungen anfügen, unter denselben Namen: jede Rechnung mit "
                       "den Ziffern der Lösung.")));
    parser.addOption(QCommandLineOption(QStringLiteral("solutions-to"),
        QStringLiteral("Die Lösungsseiten in eine eigene Datei (ihre Endung wählt das Format), so dass die Blätter "
                       "der Schüler keine Lösung enthalten; bringt die Lösungsseiten mit."), QStringLiteral("DATEI")));
    parser.addOption(QCommandLineOption(QStringLiteral("solutions-only"),
        QStringLiteral("Nur die Lösungsseiten schreiben, ohne die Seiten der Schüler.")));
    parser.addOption(QCommandLineOption(QStringLiteral("explain"),
        QStringLiteral("Nach jeder Lösung den Lösungsweg, in den Bildern der Aufgabe; bringt die Lösungsseiten mit.")));
    parser.addOption(QCommandLineOption(QStringLiteral("per-page"),
        QStringLiteral("Aufgaben je Seite, %1 bis %2 (ohne die Option 3); neben jeder Aufgabe eine Tabelle der Bilder und Ziffern "
                       "für Notizen, bei 1, 2 und 4 darunter auch Platz zum Rechnen.")
            .arg(MinPuzzlesPerPage).arg(MaxPuzzlesPerPage), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("versions"),
        QStringLiteral("Mit --generate: N Fassungen (A, B ...) mit verschiedenen Aufgaben derselben Stufen, jede in "
                       "ihrer eigenen Datei (AUSGABE-A.pdf ...), ihre Lösungen ebenso (1 bis %1; ohne die Option eine).").arg(MaxVersions),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-header"),
        QStringLiteral("Ohne die Zeile für Name, Klasse und Datum.")));
    parser.addOption(QCommandLineOption(QStringLiteral("score"),
        QStringLiteral("Hinter der Stufe ihre Punktzahl, die die Aufgaben einer Stufe ordnet.")));
    parser.addOption(QCommandLineOption(QStringLiteral("dpi"),
        QStringLiteral("Auflösung der PNG-Seiten in Punkten je Zoll (%1 bis %2; ohne die Option %3).")
            .arg(MinPngDotsPerInch).arg(MaxPngDotsPerInch).arg(DefaultPngDotsPerInch), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("output"),
        QStringLiteral("Die Datei, die geschrieben wird; ihre Endung wählt das Format."), QStringLiteral("AUSGABE")));
}

// A number option within its bounds: its value, `fallback` when it is not given, or nothing
// after the refusal has been reported (the exit status in `status`).
std::optional<int> boundedOption(CommandParser& parser, const QString& name, int least, int most, int fallback,
                                 int& status)
{
    if (!parser.isSet(name))
        return fallback;
    const QString option = QStringLiteral("--") + name;
    const WholeNumber given = parseWholeNumber(parser.value(name), least, most, option);
    if (!given.ok()) {
        status = parser.usageError(messageWith(QStringLiteral("\"%1\": %2 braucht eine ganze Zahl von %3 bis %4"),
                                               shownValue(parser.value(name)), option, least, most));
        return std::nullopt;
    }
    return static_cast<int>(given.value);
}

// A file name as the file system sees it, so "./a.pdf" and "a.pdf" are one file.
QString sameFile(const QString& name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

// "geschrieben: blatt.pdf (14 Seiten, Lösungen ab Seite 9)"; the key on its own says so.
void reportWritten(const Worksheet& sheet, const std::vector<WorksheetOutput>& outputs)
{
    for (const WorksheetOutput& output : outputs) {
        const int count = output.pages.count;
        QStringList shown;
        for (const QString& name : worksheetFileNames(output.name, output.format, count))
            shown << shownFileName(argumentBytes(name));
        QString pages = count == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(count);
        const PageRange key = sheet.solutionPages();
        if (key.count > 0 && output.pages.first == key.first)
            pages += QStringLiteral(", nur Lösungen");
        else if (key.count > 0 && output.pages.first + count == key.first + key.count)
            pages += QStringLiteral(", Lösungen ab Seite %1").arg(key.first - output.pages.first + 1);
        writeOut(QStringLiteral("geschrieben: %1 (%2)\n").arg(shown.join(QStringLiteral(", ")), pages));
    }
}

// The output's format from its name's ending, or nothing after the refusal is reported.
std::optional<const OutputFormat*> formatOf(CommandParser& parser, const QString& name, int& status)
{
    const auto format = worksheetFormatOf(name);
    if (!format)
        status = parser.usageError(QStringLiteral("\"%1\": die Ausgabe muss auf %2 enden")
                                       .arg(shownFileName(argumentBytes(name)), worksheetEndings()));
    return format;
}

// Where the pages go: the whole worksheet into --output; with --solutions-to the solutions
// into their own file; with --solutions-only only the solutions. Nothing when two outputs
// would share a file (reported).
std::optional<std::vector<WorksheetOutput>> outputsOf(CommandParser& parser, const Worksheet& sheet,
                                                      const WorksheetOutput& pupils, const WorksheetOutput& key,
                                                      int& status)
{
    if (parser.isSet(QStringLiteral("solutions-only")))
        return std::vector<WorksheetOutput>{{pupils.name, pupils.format, sheet.solutionPages()}};
    if (key.format == nullptr)
        return std::vector<WorksheetOutput>{{pupils.name, pupils.format, sheet.allPages()}};
    const std::vector<WorksheetOutput> outputs{{pupils.name, pupils.format, sheet.pupilPages()},
                                               {key.name, key.format, sheet.solutionPages()}};
    QStringList pupilFiles;
    for (const QString& name : worksheetFileNames(pupils.name, pupils.format, outputs[0].pages.count))
        pupilFiles << sameFile(name);
    for (const QString& name : worksheetFileNames(key.name, key.format, outputs[1].pages.count))
        if (pupilFiles.contains(sameFile(name))) {
            status = parser.usageError(QStringLiteral("\"%1\": die Lösungen brauchen eine andere Datei als die Blätter")
                                           .arg(shownFileName(argumentBytes(name))));
            return std::nullopt;
        }
    return outputs;
}

// The files named by --output and --solutions-to with their formats; false after a refusal
// has been reported (the exit status in `status`).
bool namedOutputs(CommandParser& parser, WorksheetOutput& pupils, WorksheetOutput& key, int& status)
{
    if (!parser.isSet(QStringLiteral("output"))) {
        status = parser.usageError(QStringLiteral("--output AUSGABE%1 fehlt").arg(worksheetEndings()));
        return false;
    }
    pupils.name = parser.value(QStringLiteral("output"));
    const auto format = formatOf(parser, pupils.name, status);
    if (!format)
        return false;
    pupils.format = *format;
    if (!parser.isSet(QStringLiteral("solutions-to")))
        return true;
    if (parser.isSet(QStringLiteral("solutions-only"))) {
        status = parser.usageError(QStringLiteral("--solutions-to und --solutions-only schließen einander aus"));
        return false;
    }
    key.name = parser.value(QStringLiteral("solutions-to"));
    const auto keyFormat = formatOf(parser, key.name, status);
    if (!keyFormat)
        return false;
    if (sameFile(key.name) == sameFile(pupils.name)) {
        status = parser.usageError(QStringLiteral("\"%1\": die Lösungen brauchen eine andere Datei als die Blätter")
                                       .arg(shownFileName(argumentBytes(key.name))));
        return false;
    }
    key.format = *keyFormat;
    return true;
}

WorksheetOptions worksheetOptionsOf(const CommandParser& parser, int perPage, bool solutionsApart)
{
    WorksheetOptions options;
    options.letters = parser.isSet(QStringLiteral("letters"));
    options.paths = parser.isSet(QStringLiteral("explain"));
    // A path belongs after its solution: --explain brings the solution pages with it, as
    // does a file for them.
    options.solutions = parser.isSet(QStringLiteral("solutions")) || options.paths || solutionsApart
        || parser.isSet(QStringLiteral("solutions-only"));
    options.nameLine = !parser.isSet(QStringLiteral("no-header"));
    options.score = parser.isSet(QStringLiteral("score"));
    options.perPage = perPage;
    return options;
}

// Prepares the worksheet and writes its outputs, with progress on a terminal; a stop signal
// ends the work at its next step (StopRequested), and one that came while the pages were put
// in place once they all are.
int printSheet(CommandParser& parser, std::vector<PuzzleRecord> puzzles, const WorksheetOptions& options,
               const PictureMasters& pictures, const WorksheetOutput& pupils, const WorksheetOutput& key,
               int dotsPerInch)
{
    // The preparation may take several steps a puzzle (its paths too); the line counts puzzles.
    const std::size_t count = puzzles.size();
    const std::size_t steps = std::max<std::size_t>(1, Worksheet::preparationSteps(count, options));
    Progress progress(QStringLiteral("Aufgaben vorbereitet"), count);
    const Worksheet sheet(std::move(puzzles), options, pictures, [&progress, count, steps](std::size_t done) {
        throwIfStopRequested();
        progress.advance(done * count / steps);
    });
    int status = ExitOk;
    const auto outputs = outputsOf(parser, sheet, pupils, key, status);
    if (!outputs) {
        progress.hide();
        return status;
    }
    std::size_t pages = 0;
    for (const WorksheetOutput& output : *outputs)
        pages += static_cast<std::size_t>(output.pages.count);
    progress.restart(QStringLiteral("Seiten gezeichnet"), pages);
    const bool written = writeWorksheet(sheet, *outputs, dotsPerInch, [&progress](int done) {
        throwIfStopRequested();
        progress.advance(static_cast<std::size_t>(done));
    });
    progress.hide();
    if (!written)
        return ExitFailed;
    for (const std::string& faulty : sheet.faultyPuzzles())
        reportError(QStringLiteral("%1; auf der Lösungsseite steht keine Lösung").arg(QString::fromStdString(faulty)));
    reportWritten(sheet, *outputs);
    // The worksheet is written: a lost confirmation is reported, but the work is done.
    finishOutput(QStringLiteral("; das Arbeitsblatt ist geschrieben"));
    throwIfStopRequested();
    return ExitOk;
}

} // namespace

int runPrint(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("print"),
        QStringLiteral("(DATEI | - | --catalogue LISTE | --generate K [--seed N] [--difficulty STUFEN] [--versions N]) [--letters] [--solutions] "
                       "[--solutions-to DATEI | --solutions-only] [--explain] [--per-page N] [--no-header] [--score] [--dpi N] "
                       "--output AUSGABE.pdf|.svg|.png"),
        QStringLiteral("Druckt ein Arbeitsblatt: drei Aufgaben (oder --per-page N) auf jeder A4-Seite, gezeichnet wie im "
                       "Spiel, jede mit ihrem Namen, ihrer Stufe und Kästchen für die Ziffern; oben eine Zeile "
                       "für Name, Klasse und Datum und eine Legende. Die Seiten der Schüler sind für sich "
                       "gezählt, die Lösungsseiten ebenso; in einer Datei beginnen die Lösungen auf einer ungeraden Seite, "
                       "nach einer Seite \"Lösungen folgen\", wo es nötig ist, so dass doppelseitig gedruckt keine Lösung "
                       "auf der Rückseite eines Schülerblatts steht.\n"
                       "Mit --generate ist ein Klassensatz ein Befehl: --difficulty nimmt eine Stufe, eine Liste "
                       "(leicht,mittel,schwer) oder einen Bereich (leicht-schwer), die Aufgaben stehen von leicht nach "
                       "schwer, und --versions N macht N Fassungen für Nachbarn.\n"
                       "PDF schreibt alle Seiten in eine Datei; SVG und PNG schreiben eine Datei je Seite "
                       "(bei mehreren Seiten AUSGABE-1.svg, AUSGABE-2.svg ...)."));
    addPrintOptions(parser);
    if (const auto done = parser.parse(arguments))
        return *done;
    // A reader that has gone away must not end the program after its work is done.
    std::signal(SIGPIPE, SIG_IGN);
    // Ctrl-C, SIGTERM and SIGHUP stop the work at its next step; the old pages stay.
    deferStopSignals();

    // The outputs are checked before any puzzle is made, so a mistake costs nothing.
    int status = ExitOk;
    WorksheetOutput pupils;
    WorksheetOutput key;
    if (!namedOutputs(parser, pupils, key, status))
        return status;

    const auto dotsPerInch = boundedOption(parser, QStringLiteral("dpi"), MinPngDotsPerInch, MaxPngDotsPerInch,
                                           DefaultPngDotsPerInch, status);
    if (!dotsPerInch)
        return status;
    const auto perPage = boundedOption(parser, QStringLiteral("per-page"), MinPuzzlesPerPage, MaxPuzzlesPerPage,
                                       WorksheetOptions{}.perPage, status);
    if (!perPage)
        return status;

    const auto versions = boundedOption(parser, QStringLiteral("versions"), 1, MaxVersions, 1, status);
    if (!versions)
        return status;
    if (parser.isSet(QStringLiteral("versions")) && !parser.isSet(QStringLiteral("generate")))
        return parser.usageError(QStringLiteral("--versions gilt nur zusammen mit --generate"));
    // Each version into files of its own: AUSGABE-A.pdf, AUSGABE-B.pdf ...
    std::vector<std::pair<WorksheetOutput, WorksheetOutput>> sheetOutputs;
    for (int v = 0; v < *versions; ++v) {
        std::pair<WorksheetOutput, WorksheetOutput> output{pupils, key};
        if (parser.isSet(QStringLiteral("versions"))) {
            output.first.name = versionedOutput(pupils.name, versionLetter(v));
            if (key.format)
                output.second.name = versionedOutput(key.name, versionLetter(v));
        }
        sheetOutputs.push_back(output);
    }

    // One print at a time into an output; a second one waits briefly, then refuses. Outputs
    // that share a lock take it once.
    std::deque<OutputLock> locks;
    std::set<QByteArray> lockPaths;
    for (const auto& [sheetPupils, sheetKey] : sheetOutputs)
        for (const WorksheetOutput* output : {&sheetPupils, &sheetKey})
            if (output->format && lockPaths.insert(OutputLock::pathFor(argumentBytes(output->name))).second) {
                const OutputLock& held = locks.emplace_back(argumentBytes(output->name));
                if (!held.ok()) {
                    reportError(held.error());
                    return ExitFailed;
                }
            }
    std::vector<std::vector<PuzzleRecord>> sheets;
    if (classSetAsked(parser)) {
        auto set = chooseClassSet(parser, *versions, status);
        if (!set)
            return status;
        sheets = std::move(*set);
    } else {
        const PuzzleChoice choice = choosePuzzles(parser, true, MaxChosenPuzzles);
        if (choice.exitStatus)
            return *choice.exitStatus;
        sheets.push_back(choice.all());
    }
    const PictureMasters pictures;
    if (!pictures.missing().isEmpty()) {
        reportError(QStringLiteral("das Bild %1 fehlt im Programm").arg(pictures.missing()));
        return ExitFailed;
    }
    for (std::size_t v = 0; v < sheets.size(); ++v) {
        WorksheetOptions options = worksheetOptionsOf(parser, *perPage, key.format != nullptr);
        if (parser.isSet(QStringLiteral("versions")))
            options.version = versionLetter(static_cast<int>(v));
        const auto& [sheetPupils, sheetKey] = sheetOutputs[v];
        if (const int printed = printSheet(parser, std::move(sheets[v]), options, pictures, sheetPupils, sheetKey,
                                           *dotsPerInch);
            printed != ExitOk)
            return printed;
    }
    return ExitOk;
}

} // namespace zb::cli
