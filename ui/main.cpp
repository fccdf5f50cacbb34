// Program start: --help and --version, the application titled "Zahlenbild", the window
// form10k, the event loop.
//
// ZAHLENBILD_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the board's first paint;
// the start-up benchmark measures with it.
#include "render/gif_picture.h"
#include "uzahlo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {

const char* const HelpText =
    "Aufruf: zahlenbild [Option]\n"
    "\n"
    "Zahlenbild: ein Rätsel aus sechs Rechnungen, deren Ziffern als Bilder geschrieben sind.\n"
    "Im Spiel zeigt F1 die Spielregeln.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und endet\n"
    "  -v, --version  zeigt die Version und endet\n";

// An option the program does not know, or an argument it takes none of.
int mistake(const QString& argument)
{
    const char* what = argument.startsWith(u'-') ? "unbekannte Option" : "unerwartetes Argument";
    std::fprintf(stderr, "zahlenbild: %s „%s“\nMehr dazu: zahlenbild --help\n", what, qPrintable(argument));
    return 2;
}

// --help and --version answer and end before any window or display is needed. The options of
// the window platform (single dash, such as -platform) are left to QApplication; whatever it
// does not take is a mistake (checked once it exists). Returns the exit code when the program
// ends here.
std::optional<int> answerOptions(int argc, char* argv[])
{
    QStringList ours{QStringLiteral("zahlenbild")};
    for (int k = 1; k < argc; ++k) {
        const QString argument = QString::fromLocal8Bit(argv[k]);
        static const QRegularExpression shortOptions(QStringLiteral("^-[hv?]+$"));
        if (argument.startsWith(QLatin1String("--")) || shortOptions.match(argument).hasMatch())
            ours.append(argument);
    }
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(ours)) {
        const QString name = parser.unknownOptionNames().value(0, ours.value(1).mid(2));
        return mistake(name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name);
    }
    if (parser.isSet(help)) {
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("zahlenbild %s\n", ZB_VERSION);
        return 0;
    }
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
    QApplication application(argc, argv);
    if (QApplication::arguments().size() > 1)
        return mistake(QApplication::arguments().at(1));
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
