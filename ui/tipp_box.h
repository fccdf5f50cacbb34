// The box F2 opens, "Tipp": the Tipp's sentence with every letter drawn as the puzzle's picture
// for it, inline and as tall as the text, what the Tipp cost, and its button. It only shows; the
// window has read the selectors and charged the clock before.
#pragma once

#include "engine/reasoning/tipp.h"
#include "model/keys.h"
#include "render/picture_text.h"

#include <QDialog>
#include <QHash>
#include <QImage>

class QLabel;

// The sentence. Each picture is read from its master at the screen's pixels, so it is sharp
// at any scale.
class TippSentence : public QWidget {
    Q_OBJECT

public:
    TippSentence(const zb::Tipp& tipp, const zb::SymbolOrder& order, int width, QWidget* parent = nullptr);

    const zb::PictureText& text() const { return text_; }
    // The sentence with its letters written A ... J, as a puzzle author reads it.
    const QString& letteredText() const { return letteredText_; }
    // The picture (holder number) a letter is drawn as.
    int pictureOf(int letter) const { return zb::pictureHolderOf(order_, letter); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawLetter(QPainter& painter, int letter, const QRectF& box);

    zb::PictureText text_;
    QString letteredText_;
    zb::SymbolOrder order_;
    // The pictures read so far, by holder, at the pixels last drawn.
    QHash<int, QImage> pictures_;
};

class TippBox : public QDialog {
    Q_OBJECT

public:
    TippBox(QWidget& window, const zb::Tipp& tipp, const zb::SymbolOrder& order);

    TippSentence* sentence() const { return sentence_; }

protected:
    // Centred on the window, once the box has its size.
    void showEvent(QShowEvent* event) override;

private:
    TippSentence* sentence_;
    QLabel* cost_;
};

// Opens the box over the window and waits until it is closed; the window is active again after.
void showTippBox(QWidget& window, const zb::Tipp& tipp, const zb::SymbolOrder& order);
