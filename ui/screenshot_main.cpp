// zahlenbild-screenshot: the window as a player sees it, saved as a PNG without any display.
// It shows catalogue puzzle 1 with the digits of its first letters found, for the metainfo
// and the README.
#include "uzahlo.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: zahlenbild-screenshot AUSGABE.png\n");
        return 2;
    }

    Tform10k form10k;
    form10k.show();
    form10k.activateWindow();
    QApplication::processEvents();

    // A, B, C and D found: each digit goes to the selector of its letter's picture.
    const std::string& key = form10k.gameState().solutionKey;
    for (int letter = 0; letter < 4; ++letter)
        form10k.digitSelector(zb::selectorNumberOf(form10k.gameState().symbolOrder, letter))
            ->setValue(key.at(std::size_t(letter)) - '0');
    QApplication::processEvents();

    if (!form10k.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "zahlenbild-screenshot: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
