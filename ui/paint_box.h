// The board's drawing area PB1. Qt paints only inside a paint event, so the board is composed
// on a picture of the box's size first; present() takes that picture and copies it onto the box
// at once (a synchronous repaint), or, inside the box's own paint event, right after the
// paint handler returns.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <utility>

class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Runs on every paint event, before the picture is copied; it composes and calls present().
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }

    void present(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // Hands the last picture back to be drawn over, so a new drawing of the same size needs
    // no new memory; the box holds nothing until the next present().
    QPixmap takePicture() { return std::exchange(picture_, QPixmap()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> paintHandler_;
    QPixmap picture_;
    bool painting_ = false;
    bool composed_ = false;
};
