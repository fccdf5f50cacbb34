// The board's drawing area PB1. Qt lets a widget paint only inside its paint event, so the
// paint handler draws there, on the painter the box lends it, straight into the window's
// own picture (which Qt shows at once, without flicker); no second picture of the board's
// size is kept. A drawing asked for at any other time repaints the box at once.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>

class QPainter;

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Runs on every paint event and draws the whole box with the painter it is given.
    void setPaintHandler(std::function<void(QPainter&)> handler) { paintHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&)> paintHandler_;
};
