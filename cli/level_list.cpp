// Reading the levels of a class set.
#include "level_list.h"

#include "engine/reasoning/difficulty.h"
#include "terminal/console.h"

#include <QStringList>

#include <algorithm>

namespace zb::cli {

namespace {

// A blank word cannot show where the mistake is, so the message then quotes the whole value:
// "leicht,,schwer" is quoted in full.
std::optional<Level> levelOf(const QString& word, const QString& value, QString& error)
{
    const auto level = levelNamed(word.trimmed().toStdString());
    if (!level)
        error = QStringLiteral("--difficulty: \"%1\" ist keine Stufe; es gibt leicht, mittel, schwer und knifflig, "
                               "auch als Liste (leicht,mittel) oder Bereich (leicht-schwer)")
                    .arg(shownValue(word.trimmed().isEmpty() ? value : word.trimmed()));
    return level;
}

} // namespace

std::optional<std::vector<Level>> parseLevelList(const QString& value, QString& error)
{
    std::vector<Level> levels;
    for (const QString& part : value.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        if (ends.size() > 2) {
            error = QStringLiteral("--difficulty: \"%1\" ist kein Bereich; ein Bereich hat zwei Enden (leicht-schwer)")
                        .arg(shownValue(part));
            return std::nullopt;
        }
        // A single level has one end, which is both front and back, so "mittel" becomes the range
        // from mittel to mittel. The second end is only looked up when the first is known, which
        // keeps the first error.
        const auto from = levelOf(ends.front(), value, error);
        const auto to = from ? levelOf(ends.back(), value, error) : std::nullopt;
        if (!from || !to)
            return std::nullopt;
        // A range covers both its ends and every level between them, whichever end comes first.
        const int low = std::min(static_cast<int>(*from), static_cast<int>(*to));
        const int high = std::max(static_cast<int>(*from), static_cast<int>(*to));
        // Counting through the casts needs the values of Level to be consecutive and to rise from
        // easy to hard.
        for (int level = low; level <= high; ++level)
            levels.push_back(static_cast<Level>(level));
    }
    // unique removes only neighbouring repeats, so the sort comes first: "mittel,leicht-schwer"
    // collects mittel, leicht, mittel, schwer and ends as leicht, mittel, schwer.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

} // namespace zb::cli
