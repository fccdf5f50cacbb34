// The --difficulty option, puzzles of one level as named records, and the level shown for a
// puzzle by check and print.
#include "leveled_puzzles.h"

#include "engine/generation/leveled_generation.h"

namespace zb::cli {

QCommandLineOption difficultyOption()
{
    return QCommandLineOption(QStringLiteral("difficulty"),
        QStringLiteral("Nur Aufgaben dieser Stufe: leicht, mittel, schwer oder knifflig."), QStringLiteral("STUFE"));
}

std::optional<Difficulty> parseDifficulty(const QString& value, QString& error)
{
    const auto level = difficultyNamed(value.toStdString());
    if (!level)
        error = QStringLiteral("--difficulty: \"%1\" ist keine Stufe; es gibt leicht, mittel, schwer und knifflig").arg(value);
    return level;
}

LeveledRecords generateLeveledPuzzles(std::uint64_t seed, int count, Difficulty level)
{
    const std::uint64_t limit = CandidatesPerLeveledPuzzle * static_cast<std::uint64_t>(count);
    LeveledRecords made;
    const std::vector<LeveledPuzzle> puzzles = generateAtLevel(seed, level, count, limit);
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        PuzzleRecord record;
        record.name = "Startwert " + std::to_string(seed) + ", " + difficultyName(level) + ", Nr. " + std::to_string(k + 1);
        record.cells = puzzles[k].puzzle.cells;
        record.key = puzzles[k].puzzle.key;
        made.records.push_back(std::move(record));
    }
    if (static_cast<int>(puzzles.size()) < count)
        made.error = QStringLiteral("unter %1 neuen Aufgaben waren nur %2 der Stufe %3")
                         .arg(limit).arg(puzzles.size()).arg(QLatin1String(difficultyName(level)));
    return made;
}

std::string levelText(const CellTexts& cells)
{
    const DifficultyRating rating = ratePuzzle(cells);
    return rating.rated() ? "Stufe " + ratingText(rating) : std::string();
}

} // namespace zb::cli
