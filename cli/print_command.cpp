// zahlenbild-cli print: a printable worksheet as PDF, SVG or PNG, without a display.
#include "command_parser.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "number_list.h"
#include "puzzle_choice.h"
#include "render/picture_masters.h"
#include "worksheet.h"
#include "worksheet_files.h"

#include <csignal>

namespace zb::cli {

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
    if (const auto done = parser.parse(arguments))
        return *done;
    // A reader that has gone away must not end the program after its work is done.
    std::signal(SIGPIPE, SIG_IGN);

    // The output is checked before any puzzle is made, so a mistake costs nothing.
    if (!parser.isSet(QStringLiteral("output")))
        return parser.usageError(QStringLiteral("--output AUSGABE.pdf, .svg oder .png fehlt"));
    const QString output = parser.value(QStringLiteral("output"));
    const auto format = worksheetFormatOf(output);
    if (!format)
        return parser.usageError(QStringLiteral("\"%1\": die Ausgabe muss auf .pdf, .svg oder .png enden")
                                     .arg(shownFileName(argumentBytes(output))));

    int dotsPerInch = DefaultPngDotsPerInch;
    if (parser.isSet(QStringLiteral("dpi"))) {
        const WholeNumber given = parseWholeNumber(parser.value(QStringLiteral("dpi")), MinPngDotsPerInch,
                                                   MaxPngDotsPerInch, QStringLiteral("--dpi"));
        if (!given.ok())
            return parser.usageError(QStringLiteral("\"%1\": --dpi braucht eine ganze Zahl von %2 bis %3")
                                         .arg(shownValue(parser.value(QStringLiteral("dpi")))).arg(MinPngDotsPerInch)
                                         .arg(MaxPngDotsPerInch));
        dotsPerInch = static_cast<int>(given.value);
    }

    int perPage = WorksheetOptions{}.perPage;
    if (parser.isSet(QStringLiteral("per-page"))) {
        const WholeNumber given = parseWholeNumber(parser.value(QStringLiteral("per-page")), MinPuzzlesPerPage,
                                                   MaxPuzzlesPerPage, QStringLiteral("--per-page"));
        if (!given.ok())
            return parser.usageError(QStringLiteral("\"%1\": --per-page braucht eine ganze Zahl von %2 bis %3")
                                         .arg(shownValue(parser.value(QStringLiteral("per-page")))).arg(MinPuzzlesPerPage)
                                         .arg(MaxPuzzlesPerPage));
        perPage = static_cast<int>(given.value);
    }

    const PuzzleChoice choice = choosePuzzles(parser, true, MaxChosenPuzzles);
    if (choice.exitStatus)
        return *choice.exitStatus;

    const PictureMasters pictures;
    if (!pictures.missing().isEmpty()) {
        reportError(QStringLiteral("das Bild %1 fehlt im Programm").arg(pictures.missing()));
        return ExitFailed;
    }
    WorksheetOptions options;
    options.letters = parser.isSet(QStringLiteral("letters"));
    options.paths = parser.isSet(QStringLiteral("explain"));
    // A path belongs after its solution: --explain brings the solution pages with it.
    options.solutions = parser.isSet(QStringLiteral("solutions")) || options.paths;
    options.nameLine = !parser.isSet(QStringLiteral("no-header"));
    options.score = parser.isSet(QStringLiteral("score"));
    options.perPage = perPage;
    const Worksheet sheet(choice.all(), options, pictures);
    if (!writeWorksheet(sheet, output, *format, dotsPerInch))
        return ExitFailed;

    const QStringList written = worksheetFileNames(output, *format, sheet.pageCount());
    const QString pages = sheet.pageCount() == 1 ? QStringLiteral("1 Seite")
                                                 : QStringLiteral("%1 Seiten").arg(sheet.pageCount());
    QStringList shown;
    for (const QString& name : written)
        shown << shownFileName(argumentBytes(name));
    writeOut(QStringLiteral("geschrieben: %1 (%2)\n").arg(shown.join(QStringLiteral(", ")), pages));
    // The worksheet is written: a lost confirmation is reported, but the work is done.
    finishOutput(QStringLiteral("; das Arbeitsblatt ist geschrieben"));
    return ExitOk;
}

} // namespace zb::cli
