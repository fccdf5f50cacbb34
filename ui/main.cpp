// Program start: the command line read before any display is opened (--help, --version,
// mistakes), the application titled "Zahlenbild", the window form10k, the event loop.
//
// ZAHLENBILD_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the board's first paint;
// the start-up benchmark measures with it.
#include "game/penalty_texts.h"
#include "render/gif_picture.h"
#include "terminal/console.h"
#include "uzahlo.h"

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

const char* const HelpText =
    "Aufruf: zahlenbild [Option]\n"
    "\n"
    "Zahlenbild: ein Rätsel aus sechs Rechnungen, deren Ziffern als Bilder geschrieben sind.\n"
    "Im Spiel zeigt F1 die Spielregeln; F2 gibt einen Tipp zur nächsten Ziffer (%1).\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und endet\n"
    "  -v, --version  zeigt die Version und endet\n";

// An argument as a message shows it: its bytes as given, with controls, format and separator
// characters and any byte that is no UTF-8 as \xHH, so nothing on the command line upsets the
// terminal.
QByteArray shown(const QString& argument)
{
    return zb::cli::shownValue(argument).toUtf8();
}

// An option the program does not know, or an argument it takes none of.
int mistake(const QString& argument, bool isOption)
{
    const char* what = isOption ? "unbekannte Option" : "unerwartetes Argument";
    std::fprintf(stderr, "zahlenbild: %s „%s“\nMehr dazu: zahlenbild --help\n", what, shown(argument).constData());
    return 2;
}

// Help and version are the program's only output: one that cannot be written is a failure.
int answer(const char* text)
{
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("zahlenbild: die Standardausgabe konnte nicht geschrieben werden\n", stderr);
        return 1;
    }
    return 0;
}

// The options of the window platform that QApplication takes from the command line (single
// dash only), with a value and without.
const QStringList QtOptionsWithValue{
    QStringLiteral("platform"),   QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),     QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"),            QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),       QStringLiteral("display"),            QStringLiteral("name"),
    QStringLiteral("session"),    QStringLiteral("style"),              QStringLiteral("stylesheet"),
    QStringLiteral("visual"),     QStringLiteral("ncols"),
};
const QStringList QtSwitches{
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"), QStringLiteral("dograb"),
    QStringLiteral("sync"),    QStringLiteral("testability"), QStringLiteral("cmap"),
};

// Sorts the command line before any display is opened: the program's own options (long ones
// and -h, -v, -?) into `ours`, the window platform's left for QApplication; anything else is
// the first mistake, returned with how to say it. After "--" every argument is an argument,
// never an option, and the game takes none.
struct Mistake {
    QString argument;
    bool valueMissing = false; // a window platform option at the end of the line
    bool isOption = false;     // written as an option, before any "--"
};

std::optional<Mistake> sortArguments(int argc, char* argv[], QStringList& ours)
{
    static const QRegularExpression shortOptions(QStringLiteral("^-[hv?]+$"));
    std::optional<Mistake> firstMistake;
    bool optionsEnded = false;
    for (int k = 1; k < argc; ++k) {
        const QString argument = zb::cli::argumentText(argv[k]);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument.startsWith(QLatin1String("--")) || shortOptions.match(argument).hasMatch())) {
            ours.append(argument);
            continue;
        }
        const QString name = !optionsEnded && argument.startsWith(u'-') ? argument.mid(1) : QString();
        if (QtSwitches.contains(name) || name.startsWith(QLatin1String("qmljsdebugger=")))
            continue;
        if (QtOptionsWithValue.contains(name) && k + 1 < argc) {
            ++k;
            continue;
        }
        if (!firstMistake)
            firstMistake = Mistake{argument, QtOptionsWithValue.contains(name), !optionsEnded && argument.startsWith(u'-')};
    }
    return firstMistake;
}

// The program's own options, each as it was written: "-hv" is -h and -v; a long option is
// --help or --version exactly (with "=value" it is a mistake, named as written). Returns the
// first option that is none of them.
std::optional<QString> readOwnOptions(const QStringList& ours, bool& help, bool& version)
{
    for (const QString& argument : ours) {
        if (!argument.startsWith(QLatin1String("--"))) {
            help = help || argument.contains(u'h') || argument.contains(u'?');
            version = version || argument.contains(u'v');
        } else if (argument == QLatin1String("--help")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else {
            return argument;
        }
    }
    return std::nullopt;
}

// --help and --version answer and end before any window or display is needed; every mistake
// on the command line ends the program the same way. Returns the exit code when the program
// ends here.
std::optional<int> answerOptions(int argc, char* argv[])
{
    QStringList ours;
    const auto firstMistake = sortArguments(argc, argv, ours);
    bool help = false;
    bool version = false;
    if (const auto unknown = readOwnOptions(ours, help, version))
        return mistake(*unknown, true);
    if (help)
        return answer(QString::fromUtf8(HelpText).arg(QString::fromStdString(zb::tippStageCost())).toUtf8().constData());
    if (version)
        return answer("zahlenbild " ZB_VERSION "\n");
    if (firstMistake && firstMistake->valueMissing) {
        std::fprintf(stderr, "zahlenbild: nach „%s“ fehlt ein Wert\nMehr dazu: zahlenbild --help\n",
                     shown(firstMistake->argument).constData());
        return 2;
    }
    if (firstMistake)
        return mistake(firstMistake->argument, firstMistake->isOption);
    return std::nullopt;
}

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued, so the paint that is about to happen still happens.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> exitCode = answerOptions(argc, argv))
        return *exitCode;
    // A "--" that ends the options has nothing after it (anything there was refused above); the
    // window platform must not take it for an argument.
    if (argc > 1 && std::strcmp(argv[argc - 1], "--") == 0)
        --argc;
    QApplication application(argc, argv);
    if (QApplication::arguments().size() > 1)
        return mistake(QApplication::arguments().at(1), QApplication::arguments().at(1).startsWith(u'-'));
    QApplication::setApplicationName(QStringLiteral("zahlenbild"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    QApplication::setApplicationVersion(QStringLiteral(ZB_VERSION));
    // The desktop entry, the metainfo and the icon all carry this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZB_APP_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(zb::readGifFile(QStringLiteral(":/pictures/icon.gif")))));

    Tform10k form10k;
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIntValue("ZAHLENBILD_QUIT_AFTER_FIRST_PAINT") == 1)
        form10k.board()->installEventFilter(&quitAfterFirstPaint);

    form10k.show();
    // Some platforms (Xvfb without a window manager, offscreen) do not activate on show.
    form10k.activateWindow();
    return QApplication::exec();
}
