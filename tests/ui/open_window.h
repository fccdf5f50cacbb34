// The real window with its controls named for the tests. The window keeps its controls to
// itself; a test drives them as the player does and needs to name the one it drives.
#pragma once

#include "ui/uzahlo.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

class OpenWindow : public Tform10k {
public:
    using Tform10k::Tform10k;

    using Ui::Tform10k::Panel8;
    using Ui::Tform10k::panel9;
    using Ui::Tform10k::Panel10;
    using Ui::Tform10k::Panel11;
    using Ui::Tform10k::P8;
    using Ui::Tform10k::zahlo;
    using Ui::Tform10k::Panel1;
    using Ui::Tform10k::Panel2;
    using Ui::Tform10k::Panel3;
    using Ui::Tform10k::Panel4;
    using Ui::Tform10k::Panel7;
    using Ui::Tform10k::CB1;
    using Ui::Tform10k::Label1;
    using Ui::Tform10k::Label2;
    using Ui::Tform10k::Label6;
    using Ui::Tform10k::Label7;
    using Ui::Tform10k::PB1;
    using Ui::Tform10k::Button1;
    using Ui::Tform10k::Button2;
    using Ui::Tform10k::rx2;
    using Ui::Tform10k::Lx1;
    using Ui::Tform10k::Lx2;
    using Ui::Tform10k::Lx3;
    using Ui::Tform10k::Lx4;
    using Ui::Tform10k::Lx5;
    using Ui::Tform10k::Lx6;
    using Ui::Tform10k::Lx7;
    using Ui::Tform10k::Lx8;
    using Ui::Tform10k::Lx9;
    using Ui::Tform10k::Lx10;
    using Ui::Tform10k::I0;
    using Ui::Tform10k::I1;
    using Ui::Tform10k::I2;
    using Ui::Tform10k::I3;
    using Ui::Tform10k::I4;
    using Ui::Tform10k::I5;
    using Ui::Tform10k::I6;
    using Ui::Tform10k::I7;
    using Ui::Tform10k::I8;
    using Ui::Tform10k::I9;
    using Ui::Tform10k::I10;
    using Ui::Tform10k::I11;
    using Ui::Tform10k::I12;
    using Ui::Tform10k::I13;
    using Ui::Tform10k::I14;
    using Ui::Tform10k::E4;
    using Ui::Tform10k::E5;
    using Ui::Tform10k::E6;
    using Ui::Tform10k::E7;
    using Ui::Tform10k::E8;
    using Ui::Tform10k::E9;
    using Ui::Tform10k::E10;
    using Ui::Tform10k::E11;
    using Ui::Tform10k::E12;
    using Ui::Tform10k::E13;
    using Ui::Tform10k::E14;
    using Ui::Tform10k::E15;
    using Ui::Tform10k::E16;
    using Ui::Tform10k::E17;
    using Ui::Tform10k::E18;
    using Ui::Tform10k::L35;
    using Ui::Tform10k::LB3;
    using Ui::Tform10k::LB5;
    using Ui::Tform10k::M3;
    using Ui::Tform10k::M4;
    using Tform10k::Timer1;
};

// The window shown and active, as the player first meets it.
inline std::unique_ptr<OpenWindow> shownWindow()
{
    auto window = std::make_unique<OpenWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

// A spin box takes the focus through its inner line edit; this names the control itself.
inline QWidget* focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) != nullptr)
        return focus->parentWidget();
    return focus;
}

// What the screen shows of the board now: the window's pixels as they stand, read without
// painting anything anew (a grab of PB1 would run its paint handler first).
inline QImage boardOnScreen(OpenWindow& window)
{
    const QPoint corner = window.PB1->mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), corner.x(), corner.y(), window.PB1->width(), window.PB1->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives, to tell a drawing that happened from one that
// did not.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};
