// Making a class set: the puzzles of each level, dealt out to the versions and ordered.
#include "class_set.h"

#include "engine/reasoning/difficulty.h"
#include "exit_status.h"
#include "level_list.h"
#include "puzzle_choice.h"
#include "terminal/console.h"
#include "terminal/progress.h"
#include "terminal/stop_signals.h"
#include "generated_puzzles.h"
#include "leveled_puzzles.h"

#include <QFileInfo>

#include <algorithm>

namespace zb::cli {

namespace {

// Keeps a puzzle's rating beside it, so that sorting compares stored numbers and each puzzle is
// rated just once.
struct RatedRecord {
    PuzzleRecord record;
    Level level = Level::Leicht;
    int score = 0;
    bool rated = false;
};

RatedRecord rated(PuzzleRecord record)
{
    // Rated before the record is moved into the result; the other way round the rating would see
    // moved-from cells.
    const LevelRating rating = rateUniquePuzzle(record.cells, record.key);
    return {std::move(record), rating.level, rating.score, rating.rated()};
}

// Easy to hard: by level, within a level by score; a puzzle that is not rated goes last. The
// order among equals stays the generator's.
void orderEasyToHard(std::vector<RatedRecord>& puzzles)
{
    std::stable_sort(puzzles.begin(), puzzles.end(), [](const RatedRecord& a, const RatedRecord& b) {
        if (a.rated != b.rated)
            return a.rated;
        if (a.level != b.level)
            return a.level < b.level;
        return a.score < b.score;
    });
}

} // namespace

std::vector<int> levelShares(int count, int levels)
{
    std::vector<int> shares;
    // Whole division gives each level its base share, and the first count % levels levels get one
    // more: 10 puzzles over 4 levels make 3, 3, 2, 2, and 2 over 3 make 1, 1, 0. With levels 0 the
    // loop never runs, so nothing is divided by zero.
    for (int i = 0; i < levels; ++i)
        shares.push_back(count / levels + (i < count % levels ? 1 : 0));
    return shares;
}

QString versionLetter(int version)
{
    // Counts on from the code of 'A', so version 2 is "C"; only 0 to 25 give letters, which
    // MaxVersions keeps well within.
    return QString(QChar(QLatin1Char('A').unicode() + version));
}

ClassSet makeClassSet(std::uint64_t seed, int count, const std::vector<Level>& levels, int versions,
                      const std::function<void(std::size_t made)>& made)
{
    ClassSet set;
    // One sheet for each version. versions must be at least 1, since the dealing below takes a
    // remainder by the number of sheets.
    std::vector<std::vector<RatedRecord>> sheets(static_cast<std::size_t>(versions));
    if (levels.empty()) {
        // Of any level: all versions' puzzles ordered together and dealt out in turn, so each
        // version has the same mix of levels as nearly as the puzzles allow.
        std::vector<RatedRecord> all;
        generatePuzzles(seed, count * versions, [&](PuzzleRecord&& record) {
            all.push_back(rated(std::move(record)));
            if (made)
                made(all.size());
        });
        orderEasyToHard(all);
        // With two versions, places 0, 2, 4 go to the first sheet and 1, 3, 5 to the second.
        // Dealing in sorted order leaves each sheet sorted, so this branch needs no second sort.
        for (std::size_t k = 0; k < all.size(); ++k)
            sheets[k % sheets.size()].push_back(std::move(all[k]));
    } else {
        const std::vector<int> shares = levelShares(count, static_cast<int>(levels.size()));
        std::size_t before = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // A sheet with fewer puzzles than levels leaves some levels a share of 0; no search is
            // started for those.
            if (shares[i] == 0)
                continue;
            // Takes shares[i] * versions puzzles, which the whole division below cuts into runs:
            // with a share of 3 and two versions, 0 to 2 go to the first sheet and 3 to 5 to the
            // second.
            std::vector<PuzzleRecord> found;
            const QString error = generateLeveledPuzzles(seed, shares[i] * versions, levels[i], usableCores(),
                                                         [&](PuzzleRecord&& record) {
                                                             found.push_back(std::move(record));
                                                             if (made)
                                                                 made(before + found.size());
                                                         });
            if (!error.isEmpty()) {
                // The set goes back with its error and no versions; puzzles already found for
                // earlier levels are dropped.
                set.error = error;
                return set;
            }
            // Carries the total over to the next level, so the number told to made keeps rising
            // instead of starting again at 1.
            before += found.size();
            // Each version its own run of the level's puzzles.
            for (std::size_t k = 0; k < found.size(); ++k)
                sheets[k / static_cast<std::size_t>(shares[i])].push_back(rated(std::move(found[k])));
        }
        // The sheets were filled level by level in the caller's order, and unsorted within a
        // level, so each still has to be ordered.
        for (std::vector<RatedRecord>& sheet : sheets)
            orderEasyToHard(sheet);
    }
    for (std::vector<RatedRecord>& sheet : sheets) {
        std::vector<PuzzleRecord> records;
        for (RatedRecord& puzzle : sheet)
            records.push_back(std::move(puzzle.record));
        set.versions.push_back(std::move(records));
    }
    return set;
}

bool classSetAsked(const CommandParser& parser)
{
    return parser.isSet(QStringLiteral("generate")) && parser.positionalArguments().isEmpty()
        && !parser.isSet(QStringLiteral("catalogue"));
}

std::optional<std::vector<std::vector<PuzzleRecord>>> chooseClassSet(const CommandParser& parser, int versions,
                                                                     int& status)
{
    const auto count = numberOption(parser, QStringLiteral("generate"), 1, MaxGeneratedCount, status);
    // A bad count skips the seed, so the one test below covers both, and *count may be read
    // wherever a seed exists.
    const auto seed = count ? chosenSeed(parser, status) : std::nullopt;
    if (!seed)
        return std::nullopt;
    std::vector<Level> levels;
    if (parser.isSet(QStringLiteral("difficulty"))) {
        QString error;
        const auto named = parseLevelList(parser.value(QStringLiteral("difficulty")), error);
        if (!named) {
            status = parser.usageError(error);
            return std::nullopt;
        }
        levels = *named;
    }
    Progress progress(QStringLiteral("Aufgaben erzeugt"), static_cast<std::size_t>(*count) * static_cast<std::size_t>(versions));
    // Runs after each puzzle made, which is where a long search gets to notice a request to stop.
    ClassSet set = makeClassSet(*seed, static_cast<int>(*count), levels, versions, [&progress](std::size_t done) {
        throwIfStopRequested();
        progress.advance(done);
    });
    progress.hide();
    if (!set.error.isEmpty()) {
        reportError(set.error);
        // The command line was right but the search fell short, hence ExitFailed and not the usage
        // status.
        status = ExitFailed;
        return std::nullopt;
    }
    // Without the move the puzzles would be copied, because a member of a local object is not
    // moved from by itself on return.
    return std::move(set.versions);
}

QString versionedOutput(const QString& name, const QString& letter)
{
    // The dot is looked for in the file name alone, so "v1.2/blatt" becomes "v1.2/blatt-A". A dot
    // in first place starts a name, not an ending: ".pdf" becomes ".pdf-A". For "out/blatt.pdf"
    // the place is 13 - 9 + 5 = 9, giving "out/blatt-A.pdf".
    const QString file = QFileInfo(name).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = name.size() - file.size() + (dot > 0 ? dot : file.size());
    return name.left(at) + QLatin1Char('-') + letter + name.mid(at);
}

} // namespace zb::cli
