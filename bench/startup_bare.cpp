// The yardstick of the start-up benchmark: a bare Qt window of the game's size that quits
// right after its first paint, as the game does with ZAHLENBILD_QUIT_AFTER_FIRST_PAINT=1.
// With --text it also draws one line of text, which wakes the font system as every window
// with a caption does.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    bool withText = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (withText)
            painter.drawText(8, 20, QStringLiteral("Zahlenbild"));
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.withText = QApplication::arguments().contains(QStringLiteral("--text"));
    window.setWindowTitle(QStringLiteral("Zahlenbild"));
    window.setFixedSize(887, 496);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
