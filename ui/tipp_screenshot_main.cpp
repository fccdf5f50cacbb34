// zahlenbild-tipp-screenshot: the window with the Tipp box open at each of its two stages, as a
// player sees them, saved without any display: OUTDIR/tipp-stage-1SUFFIX.png and
// OUTDIR/tipp-stage-2SUFFIX.png. Catalogue puzzle 1 with A, C and G found, or the catalogue
// puzzle named last from a blank board (21 gives the catalogue's longest box). Run it with
// QT_SCALE_FACTOR=2 for the pictures at scale 2.
#include "tipp_box.h"
#include "uzahlo.h"

#include <QApplication>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>

namespace {

// The window and the box over it, each where it stands on the screen.
QImage windowWithBox(QWidget& window, QWidget& box)
{
    const QRect all = window.geometry().united(box.geometry());
    const qreal ratio = window.devicePixelRatioF();
    QImage canvas((QSizeF(all.size()) * ratio).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(90, 90, 90));
    QPainter painter(&canvas);
    painter.drawPixmap(window.geometry().topLeft() - all.topLeft(), window.grab());
    painter.drawPixmap(box.geometry().topLeft() - all.topLeft(), box.grab());
    return canvas;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: zahlenbild-tipp-screenshot ORDNER [ENDUNG [BEISPIEL]]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int puzzle = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;

    Tform10k form10k;
    form10k.move(40, 40);
    form10k.show();
    form10k.activateWindow();
    QApplication::processEvents();
    const std::string& key = form10k.gameState().solutionKey;
    if (puzzle > 0)
        form10k.findChild<QSpinBox*>(QStringLiteral("rx2"))->setValue(puzzle);
    else
        for (const int letter : {0, 2, 6})
            form10k.digitSelector(zb::selectorNumberOf(form10k.gameState().symbolOrder, letter))
                ->setValue(key.at(std::size_t(letter)) - '0');
    QApplication::processEvents();

    bool saved = true;
    for (int stage = 1; stage <= 2; ++stage) {
        QTimer shooter;
        shooter.setInterval(50);
        QObject::connect(&shooter, &QTimer::timeout, [&] {
            auto* box = qobject_cast<TippBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            shooter.stop();
            const QString file = QStringLiteral("%1/tipp-stage-%2%3.png").arg(folder).arg(stage).arg(suffix);
            saved = windowWithBox(form10k, *box).save(file) && saved;
            box->accept();
        });
        shooter.start();
        form10k.ShowTipp();
    }
    return saved ? 0 : 1;
}
