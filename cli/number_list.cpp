/*
 * Turns command-line text into numbers or a German message. readWholeNumber is the one strict
 * reader of digits: parseNumberList cuts its text at commas and dashes, takes the spaces off and
 * gives it the pieces, while parseWholeNumber adds the bounds of a single option. The first
 * mistake in a list ends the parsing, and the numbers collected so far are dropped.
 */
#include "number_list.h"

#include "terminal/console.h"
#include "terminal/message_text.h"

#include <QByteArray>
#include <QStringList>

#include <charconv>

namespace zb::cli {

namespace {

const QString Example = QStringLiteral("z. B. 1-8,12 oder all");

// Blanks around a list and its items are a person's spacing ("1, 3 - 5"); only the space
// itself counts as one, never a tab, a line end or another kind of space.
QString withoutSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    // Stopping at `first` keeps a text of nothing but spaces from running backwards past its
    // start; it comes out empty.
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

QString numberError(const QString& item)
{
    return QStringLiteral("\"%1\" ist keine Nummer (%2)").arg(shownValue(item), Example);
}

} // namespace

std::optional<std::uint64_t> readWholeNumber(const QString& text)
{
    // Anything outside Latin-1 becomes '?', which is no digit either.
    const QByteArray bytes = text.toLatin1();
    const char* end = bytes.constData() + bytes.size();
    std::uint64_t value = 0;
    // from_chars skips no blanks and takes no sign for an unsigned type. It reports an empty text
    // and an overflow as errors, but stops quietly at the first other character, so "12x" is only
    // refused because `stop` is not the end.
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

NumberList parseNumberList(const QString& text, int count, std::size_t most)
{
    NumberList list;
    const QString trimmed = withoutSpaces(text);
    if (trimmed == QLatin1String("all")) {
        for (int n = 1; n <= count; ++n)
            list.numbers.push_back(n);
        return list;
    }
    if (trimmed.isEmpty())
        return {{}, QStringLiteral("die Nummern fehlen (%1)").arg(Example)};
    // Compared in 64 bits, before the cast to int further down, so a huge number is refused and
    // cannot wrap round to a valid one.
    const auto inRange = [count](std::uint64_t n) { return n >= 1 && n <= static_cast<std::uint64_t>(count); };
    const auto missing = [count](std::uint64_t n) {
        return QStringLiteral("Beispiel %1 gibt es nicht (1 bis %2)").arg(n).arg(count);
    };
    for (const QString& rawItem : trimmed.split(QLatin1Char(','))) {
        const QString item = withoutSpaces(rawItem);
        if (item.isEmpty())
            return {{}, QStringLiteral("leerer Eintrag in \"%1\" (%2)").arg(shownValue(text), Example)};
        // The first dash divides the item: "1-2-3" leaves "2-3" as the upper end, which is no
        // number, and "-3" has an empty lower end; both are refused.
        const auto dash = item.indexOf(QLatin1Char('-'));
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        if (dash < 0) {
            const auto number = readWholeNumber(item);
            if (!number)
                return {{}, numberError(item)};
            first = last = *number;
        } else {
            const auto from = readWholeNumber(withoutSpaces(item.left(dash)));
            const auto to = readWholeNumber(withoutSpaces(item.mid(dash + 1)));
            if (!from || !to)
                return {{}, QStringLiteral("\"%1\" ist kein Bereich (%2)").arg(shownValue(item), Example)};
            first = *from;
            last = *to;
        }
        if (!inRange(first))
            return {{}, missing(first)};
        if (!inRange(last))
            return {{}, missing(last)};
        if (first > last)
            return {{}, QStringLiteral("im Bereich \"%1\" ist der Anfang größer als das Ende").arg(shownValue(item))};
        // The order of the ends must be checked before this, or the unsigned difference would
        // wrap. With `most` 10 and 8 numbers held, "3-5" needs 3 places where 2 are left, and is
        // refused before anything is added.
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
    const auto value = readWholeNumber(text);
    if (!value || *value < first || *value > last) {
        // An unreadable text and a number out of bounds share this message; the value stays 0, so
        // ask ok() before using it.
        number.error = messageWith(QStringLiteral("%1 braucht eine ganze Zahl von %2 bis %3, nicht \"%4\""), option, first, last,
                                   shownValue(text));
        return number;
    }
    number.value = *value;
    return number;
}

} // namespace zb::cli
