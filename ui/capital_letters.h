// Letters typed into a word field come out as capitals, as the puzzle's letters are 'A' ... 'J'.
// Only typing is changed; a text the program sets stays as it is.
#pragma once

#include <QObject>

class CapitalLetterTyping : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
