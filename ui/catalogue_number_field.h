// The catalogue number field "Beispiel" (rx2): a whole number that steps by one between its
// bounds with the arrows, the Up and Down keys, the Page keys and the wheel. Digits (and a
// sign) are taken as typed, also beyond the bounds, so the loader sees every text the player
// writes. On leaving, a number outside the bounds is replaced by the nearest bound; a number
// within them stays exactly as typed ("07" stays "07"), so leaving loads nothing again.
#pragma once

#include <QSpinBox>

class CatalogueNumberField : public QSpinBox {
    Q_OBJECT

public:
    explicit CatalogueNumberField(QWidget* parent = nullptr);

    void stepBy(int steps) override;
    // The number the text shows: an empty text reads 0, a text that is no number the
    // minimum, digits too many for an int a number beyond the nearer bound.
    int number() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int numberIn(const QString& text) const;
    bool holdsNumberWithinBounds() const;
};
