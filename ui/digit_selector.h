// The digit selector beside each picture: 0 ... 9 for a chosen digit, 10 ("A") for none.
// It shows one upper-case hexadecimal digit, cannot be typed into (printable keys beep) and
// is stepped only by its arrow buttons and the Up and Down keys, one step each: the Page keys
// and the wheel do nothing.
#pragma once

#include <QSpinBox>

class DigitSelector : public QSpinBox {
    Q_OBJECT

public:
    explicit DigitSelector(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
