// Program start: the application titled "Zahlenbild", the window form10k, the event loop.
//
// ZAHLENBILD_QUIT_AFTER_FIRST_PAINT=1 ends the program right after the board's first paint;
// the start-up benchmark measures with it.
#include "uzahlo.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>

namespace {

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
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zahlenbild"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    QApplication::setApplicationVersion(QStringLiteral(ZB_VERSION));
    // The desktop entry, the metainfo and the icon all carry this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZB_APP_ID));
    // Read as PNG straight away: a search by content would wake every image plugin first.
    QImageReader icon(QStringLiteral(":/pictures/icon.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    Tform10k form10k;
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIntValue("ZAHLENBILD_QUIT_AFTER_FIRST_PAINT") == 1)
        form10k.board()->installEventFilter(&quitAfterFirstPaint);

    form10k.show();
    // Some platforms (Xvfb without a window manager, offscreen) do not activate on show.
    form10k.activateWindow();
    return QApplication::exec();
}
