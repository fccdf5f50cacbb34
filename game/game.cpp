// The rules of a game in progress, apart from any window.
#include "game/game.h"

#include "engine/generation/leveled_generation.h"
#include "model/clock_text.h"
#include "model/column_widths.h"
#include "model/hint.h"

#include <chrono>
#include <cstdint>

namespace zb {

Game::Game(RandomSource& random, TimeSource now)
    : random_(random)
    , now_(std::move(now))
{
}

std::string Game::clockText() const
{
    return zb::clockText(std::chrono::duration_cast<std::chrono::nanoseconds>(now() - state_.startTime));
}

void Game::startClockNow()
{
    state_.startTime = now();
}

void Game::chargeHint()
{
    // Moving the start back lengthens the elapsed time, so no separate penalty total is needed:
    // with a start at 100 s and a penalty of 10 s, the clock at 130 s shows 40 s.
    state_.startTime -= HintPenalty;
}

// Returns the very time it stored, so that newPuzzle takes its seed from the same clock reading.
GameClock::time_point Game::startNewPuzzle()
{
    solverRuns_.puzzleChanged();
    state_.startTime = now();
    clockRunning_ = true;
    return state_.startTime;
}

GeneratedPuzzle Game::newPuzzle()
{
    const GameClock::time_point start = startNewPuzzle();
    // Seeded from the game's clock, so a test that fixes the clock knows the seed.
    puzzleSeed_ = static_cast<std::uint64_t>(start.time_since_epoch().count());
    random_.seed(puzzleSeed_);
    GeneratedPuzzle puzzle = generatePuzzle(random_);
    state_.solutionKey = puzzle.key;
    return puzzle;
}

std::optional<GeneratedPuzzle> Game::newPuzzleFromSeed(std::uint64_t seed, std::optional<Level> level)
{
    GeneratedPuzzle puzzle;
    if (level) {
        // One thread: the puzzle is the same on any number of them.
        const std::vector<LeveledPuzzle> found = generateAtLevel(seed, *level, 1, CandidatesPerLeveledPuzzle, 1);
        // Leaves before anything is changed, so the game in progress keeps its clock, seed and
        // solution when no puzzle of that level is found.
        if (found.empty())
            return std::nullopt;
        puzzle = found.front().puzzle;
        startNewPuzzle();
        // The pictures follow from the seed too, so everyone with the link sees the same board.
        random_.seed(seed);
    } else {
        startNewPuzzle();
        random_.seed(seed);
        puzzle = generatePuzzle(random_);
    }
    puzzleSeed_ = seed;
    state_.solutionKey = puzzle.key;
    return puzzle;
}

// Solver runs are told of the change as soon as loading begins; the key and the running clock
// follow in finishCatalogueLoad. Neither sets the start time, which is left to startClockNow.
void Game::startCatalogueLoad()
{
    solverRuns_.puzzleChanged();
}

void Game::finishCatalogueLoad(std::string solutionKey)
{
    state_.solutionKey = std::move(solutionKey);
    clockRunning_ = true;
}

void Game::takeBoard(const CellTexts& cells)
{
    state_.columnWidths = columnWidthsOf(cells);
    state_.board = Board::fromRecord(cells);
    // Draws from the same random source that newPuzzleFromSeed has just seeded, so other draws in
    // between would change the symbols that belong to a seed.
    state_.symbolOrder = makeSymbolOrder(random_);
    tippStages_ = {};
}

std::string Game::guessOf(const std::array<int, LetterCount>& selectorValues) const
{
    return guessKey(selectorValues, state_.symbolOrder);
}

// True only once per puzzle: the first correct guess stops the clock, and later calls fail on
// clockRunning_. The time kept includes all penalties charged so far.
bool Game::congratulates(std::string_view guess)
{
    if (!solvedBy(guess) || !clockRunning_)
        return false;
    clockRunning_ = false;
    stoppedAfter_ = now() - state_.startTime;
    return true;
}

std::optional<HintEffect> Game::hint(std::string_view guess)
{
    // Charged before the choice, so a request that yields no hint costs time as well.
    chargeHint();
    const HintChoice choice = chooseHint(state_.solutionKey, guess, random_);
    if (choice.kind == HintChoice::Kind::Nothing)
        return std::nullopt;
    return HintEffect{selectorNumberOf(state_.symbolOrder, choice.letter), choice.value};
}

TippShown Game::tipp(std::string_view guess, bool digitsShown)
{
    CellTexts cells;
    // Key and cells joined by '|' identify the puzzle for the stage count, which thus depends on
    // the content and not only on the reset in takeBoard.
    std::string puzzle(state_.solutionKey);
    for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
        cells[k] = state_.board.cell(RecordOrder[k]);
        puzzle += '|' + cells[k];
    }
    TippShown shown{tippFor(cells, state_.solutionKey, guess, digitsShown)};
    const TippStages::Step step = tippStages_.press(puzzle, std::string(guess), shown.advice);
    shown.stage = step.stage;
    // Only a step reported as paid moves the clock; otherwise cost keeps its initial value.
    if (step.paid) {
        shown.cost = TippStagePenalty;
        state_.startTime -= TippStagePenalty;
    }
    return shown;
}

SolverRun Game::startSolverRun()
{
    // Paid at the start, whether or not the run ever delivers a key.
    state_.startTime -= SolverPenalty;
    return solverRuns_.start();
}

void Game::takeSolverKey(SolverRun run, std::string key)
{
    // A run can end after another puzzle has been loaded; its key would then overwrite the
    // solution of the new one.
    if (solverRunCurrent(run))
        state_.solutionKey = std::move(key);
}

} // namespace zb
