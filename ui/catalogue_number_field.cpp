// CatalogueNumberField: typed digits stand as typed; single steps only.
#include "catalogue_number_field.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// A sign at most, then ASCII digits and nothing else. Checked by hand: a regular expression
// would be compiled, to machine code as well, while the window is being built.
bool isSignedDigits(QStringView text, bool digitRequired)
{
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return !digitRequired;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

CatalogueNumberField::CatalogueNumberField(QWidget* parent) : QSpinBox(parent)
{
}

// Page Up and Page Down (and the wheel with Ctrl) ask for ten steps; the field takes one.
void CatalogueNumberField::stepBy(int steps)
{
    QSpinBox::stepBy(steps > 0 ? 1 : (steps < 0 ? -1 : 0));
}

QValidator::State CatalogueNumberField::validate(QString& input, int&) const
{
    if (!isSignedDigits(QStringView(input).trimmed(), false))
        return QValidator::Invalid;
    bool ok = false;
    const int number = input.trimmed().toInt(&ok);
    return ok && number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                            : QValidator::Intermediate;
}

int CatalogueNumberField::number() const
{
    return numberIn(text());
}

int CatalogueNumberField::numberIn(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (ok)
        return number;
    // Too many digits for an int: still a number, far beyond a bound.
    if (isSignedDigits(trimmed, true))
        return trimmed.startsWith(u'-') ? minimum() - 1 : maximum() + 1;
    return minimum();
}

// Unbounded; the field itself moves a number outside the range to the nearest bound.
int CatalogueNumberField::valueFromText(const QString& text) const
{
    return numberIn(text);
}

bool CatalogueNumberField::holdsNumberWithinBounds() const
{
    const int n = number();
    return isSignedDigits(QStringView(text()).trimmed(), true) && n >= minimum() && n <= maximum();
}

void CatalogueNumberField::focusOutEvent(QFocusEvent* event)
{
    if (!holdsNumberWithinBounds()) {
        // The nearest bound, written as text: a change the loader sees, and a text the spin
        // box then takes as its value.
        lineEdit()->setText(textFromValue(std::clamp(number(), minimum(), maximum())));
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box would write the number anew ("07" as "7"); a text change would load the
    // puzzle again. The typed text stays, and the value it reads is already in place.
    const QString typed = lineEdit()->text();
    {
        const QSignalBlocker quietField(this);
        const QSignalBlocker quietText(lineEdit());
        QSpinBox::focusOutEvent(event);
        lineEdit()->setText(typed);
    }
    emit editingFinished();
}
