// The --difficulty option, puzzles of one level as named records, and the level shown for a
// puzzle by check and print.
#include "leveled_puzzles.h"

#include "terminal/console.h"
#include "generated_puzzles.h"

#include "engine/generation/leveled_generation.h"

#include <algorithm>
#include <unordered_set>

namespace zb::cli {

namespace {

// The first `count` distinct puzzles of the level in candidate order: a repeat of an earlier
// one is skipped. Candidates are made afresh for each look, so the first look asks for exactly
// `count`, and only a run with repeats looks again, further.
std::vector<LeveledPuzzle> distinctAtLevel(std::uint64_t seed, Level level, int count, std::uint64_t limit,
                                           const std::function<void(std::size_t)>& foundSoFar)
{
    int asked = count;
    // A later look makes the candidates afresh: the count told never goes back, and stays
    // below `count` until the puzzles are known to be distinct.
    std::size_t told = 0;
    const auto tell = [&](std::size_t kept) {
        told = std::max(told, std::min(kept, static_cast<std::size_t>(count) - 1));
        if (foundSoFar)
            foundSoFar(told);
    };
    for (;;) {
        std::vector<LeveledPuzzle> found = generateAtLevel(seed, level, asked, limit, 0, tell);
        const bool limitReached = static_cast<int>(found.size()) < asked;
        std::vector<LeveledPuzzle> distinct;
        std::unordered_set<std::string> seen;
        for (LeveledPuzzle& puzzle : found)
            if (static_cast<int>(distinct.size()) < count && seen.insert(cellsText(puzzle.puzzle.cells)).second)
                distinct.push_back(std::move(puzzle));
        if (static_cast<int>(distinct.size()) == count || limitReached)
            return distinct;
        asked += count - static_cast<int>(distinct.size());
    }
}

} // namespace

QCommandLineOption difficultyOption()
{
    return QCommandLineOption(QStringLiteral("difficulty"),
        QStringLiteral("Nur Aufgaben dieser Stufe: leicht, mittel, schwer oder knifflig."), QStringLiteral("STUFE"));
}

std::optional<Level> parseDifficulty(const QString& value, QString& error)
{
    const auto level = levelNamed(value.toStdString());
    if (!level)
        error = QStringLiteral("--difficulty: \"%1\" ist keine Stufe; es gibt leicht, mittel, schwer und knifflig").arg(shownValue(value));
    return level;
}

LeveledRecords generateLeveledPuzzles(std::uint64_t seed, int count, Level level,
                                      const std::function<void(std::size_t found)>& found)
{
    const std::uint64_t limit = CandidatesPerLeveledPuzzle * static_cast<std::uint64_t>(count);
    const std::vector<LeveledPuzzle> puzzles = distinctAtLevel(seed, level, count, limit, found);
    LeveledRecords made;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        PuzzleRecord record;
        record.name = "Startwert " + std::to_string(seed) + ", " + levelName(level) + ", Nr. " + std::to_string(k + 1);
        record.cells = puzzles[k].puzzle.cells;
        record.key = puzzles[k].puzzle.key;
        made.records.push_back(std::move(record));
    }
    if (static_cast<int>(puzzles.size()) < count)
        made.error = QStringLiteral("unter %1 neuen Aufgaben waren nur %2 der Stufe %3")
                         .arg(limit).arg(puzzles.size()).arg(QLatin1String(levelName(level)));
    return made;
}

std::string levelText(const CellTexts& cells)
{
    const LevelRating rating = ratePuzzle(cells);
    return rating.rated() ? "Stufe " + ratingText(rating) : std::string();
}

} // namespace zb::cli
