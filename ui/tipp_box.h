// The box F2 opens, "Tipp": the Tipp's lines with every letter drawn as the puzzle's picture for
// it, inline and as tall as the text, what this press cost, and its button. It only shows; the
// game has chosen the stage and charged the clock before. It stands where it covers none of the
// equations the Tipp marks on the board.
#pragma once

#include "game/game.h"
#include "model/keys.h"
#include "render/picture_text.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

class QLabel;

// One line of the Tipp. Each picture is read from its master at the screen's pixels, so it is
// sharp at any scale.
class TippSentence : public QWidget {
    Q_OBJECT

public:
    TippSentence(const zb::ExplanationLine& line, const zb::SymbolOrder& order, int width, QWidget* parent = nullptr);

    const zb::PictureText& text() const { return text_; }
    // The line with its letters written A ... J, as a puzzle author reads it.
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
    // `avoid`: the marked equations in screen coordinates.
    TippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, QList<QRect> avoid);

    const QList<TippSentence*>& sentences() const { return sentences_; }
    // Every line lettered A ... J, one a line.
    QString letteredText() const;

protected:
    // Placed once the box has its size.
    void showEvent(QShowEvent* event) override;

private:
    QList<TippSentence*> sentences_;
    QList<QRect> avoid_;
};

// Opens the box and waits until it is closed; the window is active again after.
void showTippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, const QList<QRect>& avoid);
