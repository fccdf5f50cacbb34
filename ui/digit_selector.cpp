// DigitSelector: a spin box limited to one hexadecimal digit, 0 ... 10.
#include "digit_selector.h"

#include "model/letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

DigitSelector::DigitSelector(QWidget* parent) : QSpinBox(parent)
{
    // The step stays the spin box's own, one: setting it would lay out the text once more.
    setRange(0, zb::UnsetDigit);
    setValue(zb::UnsetDigit);
    // Only the text is read-only: a read-only spin box would refuse its arrows as well.
    lineEdit()->setReadOnly(true);
    setFrame(false);
}

QString DigitSelector::textFromValue(int value) const
{
    return QString::number(value, 16).toUpper();
}

int DigitSelector::valueFromText(const QString& text) const
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 16);
    return ok ? value : minimum();
}

QValidator::State DigitSelector::validate(QString& input, int&) const
{
    bool ok = false;
    const int value = input.trimmed().toInt(&ok, 16);
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}

void DigitSelector::keyPressEvent(QKeyEvent* event)
{
    // One step at a time: the Page keys would jump between "A" and "0".
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

// The wheel passes over the selector to the window; only arrows and keys step it.
void DigitSelector::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
