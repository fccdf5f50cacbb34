// zahlenbild-cli print: a printable worksheet as PDF, SVG or PNG, without a display.
#include "command_parser.h"
#include "commands.h"
#include "terminal/console.h"
#include "terminal/progress.h"
#include "terminal/stop_signals.h"
#include "exit_status.h"
#include "number_list.h"
#include "puzzle_choice.h"
#include "render/picture_masters.h"
#include "sheet/output_lock.h"
#include "sheet/worksheet.h"
#include "sheet/worksheet_files.h"

#include <csignal>
#include <optional>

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
    parser.addOption(QCommandLineOption(QStringLiteral("explain"),
        QStringLiteral("Nach jeder Lösung den Lösungsweg, in den Bildern der Aufgabe; bringt die Lösungsseiten mit.")));
    parser.addOption(QCommandLineOption(QStringLiteral("per-page"),
        QStringLiteral("Aufgaben je Seite, %1 bis %2 (sonst 3); bei 1 und 2 bleibt unter jeder Aufgabe Platz zum Rechnen.")
            .arg(MinPuzzlesPerPage).arg(MaxPuzzlesPerPage), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-header"),
        QStringLiteral("Ohne die Zeile für Name, Klasse und Datum.")));
    parser.addOption(QCommandLineOption(QStringLiteral("score"),
        QStringLiteral("Hinter der Stufe ihre Punktzahl, die die Aufgaben einer Stufe ordnet.")));
    parser.addOption(QCommandLineOption(QStringLiteral("dpi"),
        QStringLiteral("Auflösung der PNG-Seiten in Punkten je Zoll (%1 bis %2, sonst %3).")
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
        status = parser.usageError(QStringLiteral("\"%1\": %2 braucht eine ganze Zahl von %3 bis %4")
                                       .arg(shownValue(parser.value(name)), option).arg(least).arg(most));
        return std::nullopt;
    }
    return static_cast<int>(given.value);
}

void reportWritten(const QString& output, WorksheetFormat format, int pageCount)
{
    const QStringList written = worksheetFileNames(output, format, pageCount);
    const QString pages = pageCount == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(pageCount);
    QStringList shown;
    for (const QString& name : written)
        shown << shownFileName(argumentBytes(name));
    writeOut(QStringLiteral("geschrieben: %1 (%2)\n").arg(shown.join(QStringLiteral(", ")), pages));
}

WorksheetOptions chosenOptions(const CommandParser& parser, int perPage)
{
    WorksheetOptions options;
    options.letters = parser.isSet(QStringLiteral("letters"));
    options.paths = parser.isSet(QStringLiteral("explain"));
    // A path belongs after its solution: --explain brings the solution pages with it.
    options.solutions = parser.isSet(QStringLiteral("solutions")) || options.paths;
    options.nameLine = !parser.isSet(QStringLiteral("no-header"));
    options.score = parser.isSet(QStringLiteral("score"));
    options.perPage = perPage;
    return options;
}

// Prepares and writes the worksheet, with progress on a terminal; a stop signal ends the
// work at its next step (StopRequested), and one that came while the pages were put in place
// once they all are.
int printSheet(std::vector<PuzzleRecord> puzzles, const WorksheetOptions& options, const PictureMasters& pictures,
               const QString& output, WorksheetFormat format, int dotsPerInch)
{
    Progress progress(QStringLiteral("Aufgaben vorbereitet"), Worksheet::preparationSteps(puzzles.size(), options));
    const Worksheet sheet(std::move(puzzles), options, pictures, [&progress](std::size_t done) {
        throwIfStopRequested();
        progress.advance(done);
    });
    progress.restart(QStringLiteral("Seiten gezeichnet"), static_cast<std::size_t>(sheet.pageCount()));
    const bool written = writeWorksheet(sheet, output, format, dotsPerInch, [&progress](int done) {
        throwIfStopRequested();
        progress.advance(static_cast<std::size_t>(done));
    });
    progress.hide();
    if (!written)
        return ExitFailed;
    for (const std::string& faulty : sheet.faultyPuzzles())
        reportError(QStringLiteral("%1; auf der Lösungsseite steht keine Lösung").arg(QString::fromStdString(faulty)));
    reportWritten(output, format, sheet.pageCount());
    // The worksheet is written: a lost confirmation is reported, but the work is done.
    finishOutput(QStringLiteral("; das Arbeitsblatt ist geschrieben"));
    throwIfStopRequested();
    return ExitOk;
}

} // namespace

int runPrint(const QStringList& arguments)
{
    CommandParser parser(QStringLiteral("print"),
        QStringLiteral("(DATEI | - | --catalogue LISTE | --generate K [--seed N] [--difficulty STUFE]) [--letters] [--solutions] "
                       "[--explain] [--per-page N] [--no-header] [--score] [--dpi N] --output AUSGABE.pdf|.svg|.png"),
        QStringLiteral("Druckt ein Arbeitsblatt: drei Aufgaben (oder --per-page N) auf jeder A4-Seite, gezeichnet wie im "
                       "Spiel, jede mit ihrem Namen, ihrer Stufe und Kästchen für die Ziffern; oben eine Zeile "
                       "für Name, Klasse und Datum und eine Legende. Die Seiten der Schüler sind für sich "
                       "gezählt, die Lösungsseiten ebenso.\n"
                       "PDF schreibt alle Seiten in eine Datei; SVG und PNG schreiben eine Datei je Seite "
                       "(bei mehreren Seiten AUSGABE-1.svg, AUSGABE-2.svg ...)."));
    addPrintOptions(parser);
    if (const auto done = parser.parse(arguments))
        return *done;
    // A reader that has gone away must not end the program after its work is done.
    std::signal(SIGPIPE, SIG_IGN);
    // Ctrl-C, SIGTERM and SIGHUP stop the work at its next step; the old pages stay.
    deferStopSignals();

    // The output is checked before any puzzle is made, so a mistake costs nothing.
    if (!parser.isSet(QStringLiteral("output")))
        return parser.usageError(QStringLiteral("--output AUSGABE.pdf, .svg oder .png fehlt"));
    const QString output = parser.value(QStringLiteral("output"));
    const auto format = worksheetFormatOf(output);
    if (!format)
        return parser.usageError(QStringLiteral("\"%1\": die Ausgabe muss auf .pdf, .svg oder .png enden")
                                     .arg(shownFileName(argumentBytes(output))));

    int status = ExitOk;
    const auto dotsPerInch = boundedOption(parser, QStringLiteral("dpi"), MinPngDotsPerInch, MaxPngDotsPerInch,
                                           DefaultPngDotsPerInch, status);
    if (!dotsPerInch)
        return status;
    const auto perPage = boundedOption(parser, QStringLiteral("per-page"), MinPuzzlesPerPage, MaxPuzzlesPerPage,
                                       WorksheetOptions{}.perPage, status);
    if (!perPage)
        return status;

    // One print at a time into an output; a second one waits briefly, then refuses.
    const OutputLock lock(argumentBytes(output));
    if (!lock.ok()) {
        reportError(lock.error());
        return ExitFailed;
    }
    const PuzzleChoice choice = choosePuzzles(parser, true, MaxChosenPuzzles);
    if (choice.exitStatus)
        return *choice.exitStatus;
    const PictureMasters pictures;
    if (!pictures.missing().isEmpty()) {
        reportError(QStringLiteral("das Bild %1 fehlt im Programm").arg(pictures.missing()));
        return ExitFailed;
    }
    return printSheet(choice.all(), chosenOptions(parser, *perPage), pictures, output, *format, *dotsPerInch);
}

} // namespace zb::cli
