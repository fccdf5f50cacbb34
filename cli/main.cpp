// zahlenbild-cli: the command-line companion for puzzle authors and teachers. Picks the
// command, sets up Qt (a GUI application without a display for printing, a core application
// otherwise) and runs it.
#include "command_parser.h"
#include "commands.h"
#include "terminal/abrupt_end.h"
#include "terminal/console.h"
#include "exit_status.h"
#include "german_parser_texts.h"
#include "terminal/stop_signals.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <new>

using namespace zb::cli;

namespace {

QString overviewText()
{
    return QStringLiteral(
        "Aufruf: zahlenbild-cli BEFEHL [Optionen]\n"
        "\n"
        "Begleitwerkzeug zu Zahlenbild für Rätselautoren und Lehrkräfte.\n"
        "\n"
        "Befehle:\n"
        "  solve     alle Lösungen jeder Aufgabe finden\n"
        "  check     jede Aufgabe prüfen: stimmt sie, hat sie genau eine Lösung?\n"
        "  generate  neue Aufgaben erzeugen\n"
        "  print     ein Arbeitsblatt drucken (PDF, SVG oder PNG)\n"
        "  explain   den Lösungsweg einer Aufgabe Schritt für Schritt zeigen\n"
        "  tipp      den Tipp des Spiels (F2) zu gesetzten Ziffern zeigen\n"
        "\n"
        "Mehr zu einem Befehl: zahlenbild-cli BEFEHL --help\n");
}

// What Qt says is English and meant for developers (a missing runtime directory, a picture
// without memory); the tool says in German what went wrong, so Qt's words reach standard
// error only when ZAHLENBILD_QT_MESSAGES=1 asks for them. A fatal fault still ends the
// command at once, in German, with the files of a print removed.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const bool shown = qEnvironmentVariableIntValue("ZAHLENBILD_QT_MESSAGES") == 1;
    if (shown)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg)
        endAbruptly("ein unerwarteter Fehler hat den Befehl beendet");
}

// The command named on the line, run; its exit status.
int runNamedCommand(const QString& command, const QStringList& arguments)
{
    if (command == QLatin1String("solve"))
        return runSolve(arguments);
    if (command == QLatin1String("check"))
        return runCheck(arguments);
    if (command == QLatin1String("generate"))
        return runGenerate(arguments);
    if (command == QLatin1String("print"))
        return runPrint(arguments);
    if (command == QLatin1String("explain"))
        return runExplain(arguments);
    if (command == QLatin1String("tipp"))
        return runTipp(arguments);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        writeOut(overviewText());
        return finishOutput() ? ExitOk : ExitFailed;
    }
    if (command == QLatin1String("--version")) {
        writeOut(versionText());
        return finishOutput() ? ExitOk : ExitFailed;
    }
    if (command.isEmpty())
        writeError(overviewText());
    else
        reportError(QStringLiteral("unbekannter Befehl \"%1\"; es gibt solve, check, generate, print, explain und tipp")
                        .arg(shownValue(command)));
    return ExitUsage;
}

int runProgram(int argc, char* argv[])
{
    const QString command = argc > 1 ? argumentText(argv[1]) : QString();
    QStringList arguments;
    for (int k = 2; k < argc; ++k)
        arguments << argumentText(argv[k]);
    const bool printing = command == QLatin1String("print");
    qInstallMessageHandler(quietMessages);
    // Printing draws with fonts and pictures but never needs a screen, whatever platform or
    // theme the environment names: a platform without a display would end the program.
    if (printing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME");
    }
    // Qt sees only the program name: options such as -platform or -display on the command
    // line are the tool's arguments (and refused as unknown), never Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> app = printing ? std::make_unique<QGuiApplication>(qtArgc, qtArgv)
                                                     : std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZB_VERSION));
    GermanParserTexts germanTexts;
    QCoreApplication::installTranslator(&germanTexts);
    // A stop signal clears a progress line before it ends the program; print asks for more.
    catchStopSignals();
    return runNamedCommand(command, arguments);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything opens a file, so no file takes the place of a closed standard one.
    reopenClosedStandardDescriptors();
    installAbruptEnds();
    // Whatever a command meets, it ends with a German message and a status, never an abort.
    try {
        return runProgram(argc, argv);
    } catch (const StopRequested&) {
        // Everything has been undone on the way out; end as the signal asked.
        std::fflush(stdout);
        endByStopSignal();
    } catch (const std::bad_alloc&) {
        reportError(QLatin1String(OutOfMemoryText));
    } catch (...) {
        reportError(QStringLiteral("ein unerwarteter Fehler hat den Befehl beendet"));
    }
    std::fflush(stdout);
    return ExitFailed;
}
