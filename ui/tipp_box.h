// The box F2 opens, "Tipp": the Tipp's lines with every letter drawn as the puzzle's picture for
// it, inline and as tall as the text, what this press cost, and its button. It only shows; the
// game has chosen the stage and charged the clock before, and the core has made the pieces of
// its text and chooses where it stands (game/tipp_box_place.h): never larger than the screen,
// its lines scrolling inside while the digit given and OK stay in view, clear of the equations
// the Tipp marks on the board where there is room.
#pragma once

#include "game/game.h"
#include "game/tipp_box_text.h"
#include "render/picture_text.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

class QScrollArea;

// One line of the Tipp. Each picture is read from its master at the screen's pixels, so it is
// sharp at any scale.
class TippSentence : public QWidget {
    Q_OBJECT

public:
    TippSentence(const zb::TippLine& line, int width, QWidget* parent = nullptr);

    const zb::PictureText& text() const { return text_; }
    // The line with its letters written A ... J, as a puzzle author reads it.
    const QString& letteredText() const { return letteredText_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawLetter(QPainter& painter, int letter, const QRectF& box);

    zb::PictureText text_;
    QString letteredText_;
    QHash<int, int> pictureOf_; // letter → picture holder
    // The pictures read so far, by holder, at the pixels last drawn.
    QHash<int, QImage> pictures_;
};

class TippBox : public QDialog {
    Q_OBJECT

public:
    // `avoid`: the marked equations and `selectors` the selectors' panel, in screen coordinates.
    TippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, QList<QRect> avoid,
            QRect selectors);

    // Every line, the digit line last.
    const QList<TippSentence*>& sentences() const { return sentences_; }
    // The digit given at stage 2 ("Stelle E auf 6."), beside OK; none otherwise.
    TippSentence* digitLine() const { return digitLine_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Every line lettered A ... J, one a line.
    QString letteredText() const;

protected:
    // Sized and placed once it has its frame.
    void showEvent(QShowEvent* event) override;

private:
    void fitToScreen();

    QList<TippSentence*> sentences_;
    TippSentence* digitLine_ = nullptr;
    QWidget* lines_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QList<QRect> avoid_;
    QRect selectors_;
};

// Opens the box and waits until it is closed; the window is active again after.
void showTippBox(QWidget& window, const zb::TippShown& shown, const zb::SymbolOrder& order, const QList<QRect>& avoid,
                 const QRect& selectors);
