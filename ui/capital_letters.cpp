// CapitalLetterTyping: a small letter key types its capital.
#include "capital_letters.h"

#include <QKeyEvent>
#include <QLineEdit>

bool CapitalLetterTyping::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress || field->isReadOnly())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool plainLetter = text.size() == 1 && text.at(0).isLower()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plainLetter)
        return QObject::eventFilter(watched, event);
    // Inserted as typing is: over the selection, at the cursor, as one edit.
    field->insert(text.toUpper());
    return true;
}
