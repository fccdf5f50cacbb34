#include "number_list.h"

#include <QStringList>

namespace zb::cli {

namespace {

const QString Example = QStringLiteral("z. B. 1-8,12 oder all");

// Only plain decimal digits: no sign, no blanks inside, no hexadecimal.
bool readDecimal(const QString& text, std::uint64_t& value)
{
    if (text.isEmpty() || text.size() > 19)
        return false;
    value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    return true;
}

QString numberError(const QString& item)
{
    return QStringLiteral("\"%1\" ist keine Nummer (%2)").arg(item, Example);
}

} // namespace

NumberList parseNumberList(const QString& text, int count, std::size_t most)
{
    NumberList list;
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("all")) {
        for (int n = 1; n <= count; ++n)
            list.numbers.push_back(n);
        return list;
    }
    if (trimmed.isEmpty())
        return {{}, QStringLiteral("die Nummern fehlen (%1)").arg(Example)};
    const auto inRange = [count](std::uint64_t n) { return n >= 1 && n <= static_cast<std::uint64_t>(count); };
    const auto missing = [count](std::uint64_t n) {
        return QStringLiteral("Beispiel %1 gibt es nicht (1 bis %2)").arg(n).arg(count);
    };
    for (const QString& rawItem : trimmed.split(QLatin1Char(','))) {
        const QString item = rawItem.trimmed();
        if (item.isEmpty())
            return {{}, QStringLiteral("leerer Eintrag in \"%1\" (%2)").arg(text, Example)};
        const auto dash = item.indexOf(QLatin1Char('-'));
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        if (dash < 0) {
            if (!readDecimal(item, first))
                return {{}, numberError(item)};
            last = first;
        } else if (!readDecimal(item.left(dash).trimmed(), first)
                   || !readDecimal(item.mid(dash + 1).trimmed(), last)) {
            return {{}, QStringLiteral("\"%1\" ist kein Bereich (%2)").arg(item, Example)};
        }
        if (!inRange(first))
            return {{}, missing(first)};
        if (!inRange(last))
            return {{}, missing(last)};
        if (first > last)
            return {{}, QStringLiteral("im Bereich \"%1\" ist der Anfang größer als das Ende").arg(item)};
        if (last - first + 1 > most - list.numbers.size())
            return {{}, QStringLiteral("zu viele Aufgaben (höchstens %1)").arg(most)};
        for (auto n = first; n <= last; ++n)
            list.numbers.push_back(static_cast<int>(n));
    }
    return list;
}

WholeNumber parseWholeNumber(const QString& text, std::uint64_t first, std::uint64_t last,
                             const QString& option)
{
    WholeNumber number;
    // 20 digits may still overflow 64 bits; compare as text against the largest value, with
    // leading zeros dropped ("0002" and "00002" are both 2).
    const QString trimmed = text.trimmed();
    qsizetype zeros = 0;
    while (zeros + 1 < trimmed.size() && trimmed[zeros] == QLatin1Char('0'))
        ++zeros;
    const QString significant = trimmed.mid(zeros);
    const QString largest = QString::number(last);
    const bool tooLong = significant.size() > largest.size()
        || (significant.size() == largest.size() && significant > largest);
    std::uint64_t value = 0;
    bool digits = !trimmed.isEmpty();
    for (const QChar c : trimmed)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (digits && !tooLong) {
        for (const QChar c : significant)
            value = value * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    if (!digits || tooLong || value < first || value > last) {
        number.error = QStringLiteral("%1 braucht eine ganze Zahl von %2 bis %3, nicht \"%4\"")
                           .arg(option).arg(first).arg(last).arg(text);
        return number;
    }
    number.value = value;
    return number;
}

} // namespace zb::cli
