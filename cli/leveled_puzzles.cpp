// The --difficulty option, puzzles of one level as named records, and the level shown for a
// puzzle by check and print.
#include "leveled_puzzles.h"

#include "generated_puzzles.h"
#include "terminal/console.h"
#include "terminal/message_text.h"

#include "engine/generation/leveled_generation.h"

#include <algorithm>
#include <sched.h>
#include <thread>
#include <unordered_set>

namespace zb::cli {

unsigned usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    // Reached when the affinity mask cannot be read, for example because the machine has more
    // cores than cpu_set_t holds. hardware_concurrency may return 0 for "unknown", hence the lower
    // bound of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

QCommandLineOption jobsOption()
{
    return QCommandLineOption(QStringLiteral("jobs"),
        QStringLiteral("Mit --difficulty: so viele Rechenkerne suchen (1 bis %1); ohne die Option alle Kerne, "
                       "auf denen das Programm laufen darf.").arg(MaxJobs),
        QStringLiteral("N"));
}

QCommandLineOption difficultyOption()
{
    return QCommandLineOption(QStringLiteral("difficulty"),
        QStringLiteral("Nur Aufgaben dieser Stufe: leicht, mittel, schwer oder knifflig."), QStringLiteral("STUFE"));
}

// Takes exactly one level and looks the value up as given, without trimming; lists and ranges are
// the work of parseLevelList.
std::optional<Level> parseDifficulty(const QString& value, QString& error)
{
    const auto level = levelNamed(value.toStdString());
    if (!level)
        error = QStringLiteral("--difficulty: \"%1\" ist keine Stufe; es gibt leicht, mittel, schwer und knifflig").arg(shownValue(value));
    return level;
}

QString generateLeveledPuzzles(std::uint64_t seed, int count, Level level, unsigned threads,
                               const std::function<void(PuzzleRecord&& record)>& found)
{
    // The search is bounded in proportion to the count, so a level that turns up too rarely ends
    // in a message and not in an endless run.
    const std::uint64_t limit = CandidatesPerLeveledPuzzle * static_cast<std::uint64_t>(count);
    // A repeat of an earlier puzzle is skipped, so one output never holds a puzzle twice.
    std::unordered_set<std::string> seen;
    int made = 0;
    forEachAtLevel(
        seed, level, limit, threads,
        [&](LeveledPuzzle&& puzzle) {
            // Returning true asks for the next puzzle. A repeat leaves `made` alone, so the
            // numbers in the names have no gaps. The text is built here, before the cells are
            // moved into the record.
            if (!seen.insert(cellsText(puzzle.puzzle.cells)).second)
                return true;
            PuzzleRecord record;
            record.name = "Startwert " + std::to_string(seed) + ", " + levelName(level) + ", Nr. " + std::to_string(++made);
            record.cells = std::move(puzzle.puzzle.cells);
            record.key = std::move(puzzle.puzzle.key);
            found(std::move(record));
            // With a count of 2 the first puzzle gives 1 < 2 and the search goes on; the second
            // gives 2 < 2 and ends it.
            return made < count;
        },
        [&] { return made < count; });
    // The puzzles that were found have already been handed to `found`; the message comes in
    // addition to them.
    if (made < count)
        return messageWith(QStringLiteral("unter %1 neuen Aufgaben waren nur %2 der Stufe %3"), limit, made, levelName(level));
    return {};
}

std::string levelText(const CellTexts& cells)
{
    const LevelRating rating = ratePuzzle(cells);
    return rating.rated() ? levelWords(rating, true) : std::string();
}

} // namespace zb::cli
