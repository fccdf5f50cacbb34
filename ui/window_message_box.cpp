// A QMessageBox that opens in the middle of the screen rather than over its window.
#include "window_message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

class ScreenCentredMessageBox : public QMessageBox {
public:
    ScreenCentredMessageBox(QWidget& window, const QString& text, const QString& caption)
        : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, &window)
    {
    }

protected:
    // The box has its final size here and is not on the screen yet.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
        move(screen->availableGeometry().center() - rect().center());
    }
};

} // namespace

void showWindowMessage(QWidget& window, const QString& text, const QString& caption)
{
    ScreenCentredMessageBox box(window, text,
                                caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption);
    box.exec();
    // Platforms without a window manager do not hand the activation back by themselves.
    window.activateWindow();
}
