// Where the game's start-up time goes, measured inside one process in the order the game
// starts: the application object, the window icon, building the form from its description,
// filling the catalogue list, the form once more (warm), the window's six fonts, the
// window's own construction with the first puzzle,
// the fifteen GIFs of the first activation, the same fifteen once more, giving every control the style's
// looks, and showing the window up to its first paint. Run by bench/startup.sh; each figure is the median of several starts.
#include "render/board_painter.h"
#include "render/gif_picture.h"
#include "ui/uzahlo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

class Stopwatch {
public:
    Stopwatch() { timer_.start(); }
    // Milliseconds since the last lap, printed as "name ms".
    void lap(const char* name)
    {
        std::printf("%s %.3f\n", name, static_cast<double>(timer_.nsecsElapsed()) / 1e6);
        timer_.restart();
    }

private:
    QElapsedTimer timer_;
};

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    Stopwatch watch;
    QApplication application(argc, argv);
    watch.lap("application");

    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(zb::readGifFile(QStringLiteral(":/pictures/icon.gif")))));
    watch.lap("icon");

    QWidget bareForm;
    Ui::Tform10k form;
    form.setupUi(&bareForm);
    watch.lap("form");

    QFile file(QStringLiteral(":/catalogue.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList lines;
        QTextStream in(&file);
        while (!in.atEnd())
            lines.append(in.readLine());
        form.LB5->addItems(lines);
    }
    watch.lap("catalogue");

    // The same form once more: what building it costs once the classes and fonts are warm.
    QWidget warmForm;
    Ui::Tform10k again;
    again.setupUi(&warmForm);
    watch.lap("form-again");

    // The game's six faces of "Verdana" (which fontconfig replaces where it is missing).
    for (const auto& [pixels, bold] : {std::pair{12, false}, {13, true}, {12, true}, {13, false}, {19, true}, {24, true}})
        QFontMetrics(zb::verdana(pixels, bold)).horizontalAdvance(QStringLiteral("Zahlenbild 0123456789"));
    watch.lap("fonts");

    Tform10k form10k;
    watch.lap("window");

    form10k.FormActivate();
    watch.lap("gifs-first");
    form10k.FormActivate();
    watch.lap("gifs-again");

    // Every control, the hidden data-only ones too, gets the style's looks before it is shown.
    form10k.ensurePolished();
    watch.lap("polish");

    FirstPaint firstPaint;
    form10k.board()->installEventFilter(&firstPaint);
    form10k.show();
    form10k.activateWindow();
    while (!firstPaint.painted)
        QApplication::processEvents();
    watch.lap("shown");
    return 0;
}
