// A game in progress, without a window: the puzzle on the board and its solution key, the
// clock with its penalties, the hint, the congratulation once per run of the clock and the
// solver runs' token, the Tipp's stages and "Neue Aufgabe". The window reads its controls,
// asks the game and shows the answer.
//
// The clock: it runs from the start of the game. A new puzzle ("Neue Aufgabe") starts it at
// now; a catalogue load lets it run on from the old start; the first guess that solves the
// puzzle while it runs stops it, and with it the congratulation, so there is one per run.
// Penalties move the start back, running or not: HintPenalty a hint, TippStagePenalty a stage
// of a Tipp, SolverPenalty a solver run (model/game_state.h).
#pragma once

#include "engine/generation/generator.h"
#include "engine/reasoning/level.h"
#include "engine/reasoning/tipp/tipp.h"
#include "game/tipp_stages.h"
#include "model/board.h"
#include "model/game_state.h"
#include "model/keys.h"
#include "model/random_source.h"
#include "model/solver_runs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zb {

// What a hint does: set this selector (1 ... 10) to this value (a digit, or UnsetDigit).
// What an F2 shows: the Tipp, the stage shown and what this press cost.
struct TippShown {
    TippAdvice advice;
    int stage = 1;
    std::chrono::minutes cost{0};

    std::vector<ExplanationLine> lines() const { return advice.linesOf(stage); }
};

struct HintEffect {
    int selector = 0;
    int value = 0;
    friend bool operator==(const HintEffect&, const HintEffect&) = default;
};

class Game {
public:
    using TimeSource = std::function<GameClock::time_point()>;

    // The random source shuffles the pictures and draws the hints; the time source is the
    // clock's time line (a monotonic clock unless a test sets its own).
    explicit Game(RandomSource& random, TimeSource now = [] { return GameClock::now(); });

    void setTimeSource(TimeSource now) { now_ = std::move(now); }
    GameClock::time_point now() const { return now_(); }

    // The puzzle on the board, its solution and its pictures. Mutable for the window's tests,
    // which set the clock's start and the pictures' order as they need.
    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    const Board& board() const { return state_.board; }
    const std::string& solutionKey() const { return state_.solutionKey; }
    // Which picture (and selector) each letter has.
    const SymbolOrder& symbolOrder() const { return state_.symbolOrder; }

    // --- the clock ---
    bool clockRunning() const { return clockRunning_; }
    // The elapsed time as the clock label shows it, "mm:ss".
    std::string clockText() const;
    // The game's first start: the clock counts from now; whether it runs stays as it is.
    void startClockNow();
    // The two-minute penalty of a hint, charged also when the hint has nothing to show.
    void chargeHint();
    // The time on the clock: now less its start while it runs, the time it stopped at after.
    GameClock::duration clockElapsed() const { return clockRunning_ ? now() - state_.startTime : stoppedAfter_; }
    // A game taken up again (the web page reopened): the clock shows `elapsed` now and counts
    // on from there; whether it runs stays as it is.
    void resumeClock(GameClock::duration elapsed) { state_.startTime = now() - elapsed; }

    // --- putting a puzzle on the board ---
    // "Neue Aufgabe": a running solver stops, the clock starts at now and runs, the random
    // source is seeded from that start and the generator draws the puzzle, whose key is in
    // force at once. The window writes its cells and takes the board.
    GeneratedPuzzle newPuzzle();
    // "Neue Aufgabe" for a puzzle named by its seed (a link): the same steps, drawn from the
    // seed given. With a level, the first puzzle of that level the seed gives (the one
    // `zahlenbild-cli generate --seed N --difficulty STUFE` lists first); none when the
    // candidates run out, and then nothing has changed.
    std::optional<GeneratedPuzzle> newPuzzleFromSeed(std::uint64_t seed, std::optional<Level> level = {});
    // The seed the last generated puzzle was drawn from.
    std::uint64_t puzzleSeed() const { return puzzleSeed_; }
    // The first part of it: stops a running solver and starts the clock. Returns the start.
    GameClock::time_point startNewPuzzle();
    // A catalogue load begins: a running solver stops. The clock is not touched yet.
    void startCatalogueLoad();
    // The loaded puzzle's key is in force, and the clock runs on from its old start.
    void finishCatalogueLoad(std::string solutionKey);
    void setSolutionKey(std::string solutionKey) { state_.solutionKey = std::move(solutionKey); }
    // The cells become the board: the column widths, the cells, and a new order of pictures.
    void takeBoard(const CellTexts& cells);

    // --- the player ---
    // The guess from the ten selectors' values (index k: selector k + 1).
    std::string guessOf(const std::array<int, LetterCount>& selectorValues) const;
    bool solvedBy(std::string_view guess) const { return guess == state_.solutionKey; }
    // A selector changed: true when the guess solves the puzzle while the clock runs. The
    // clock then stops, so any later change, or one made while the congratulation is still
    // being shown, congratulates no more.
    bool congratulates(std::string_view guess);
    // "Hilfe geben": charges the penalty first, then chooses what to reveal; nothing when the
    // guess is the solution already.
    std::optional<HintEffect> hint(std::string_view guess);

    // F2: the Tipp for the digits set, at the stage this press reaches; a stage shown for the
    // first time on these digits of this puzzle costs TippStagePenalty; a stage shown before on
    // the same digits (also after going back to them) and a solved board cost nothing. A new
    // board (takeBoard) starts afresh.
    // `digitsShown`: the board shows the digits set, and so does the Tipp.
    TippShown tipp(std::string_view guess, bool digitsShown);

    // --- the solver ---
    // Enter or Esc while a run is active: the stop request, free. False when none is active.
    bool stopSolverRun() { return solverRuns_.requestStop(); }
    bool solverRunning() const { return solverRuns_.active(); }
    // Enter with no run active: ten minutes on the clock, and a run begins.
    SolverRun startSolverRun();
    void endSolverRun() { solverRuns_.end(); }
    // A run writes only while it is current; it stops when asked to or when stale.
    bool solverRunCurrent(SolverRun run) const { return solverRuns_.current(run); }
    bool solverRunShouldStop(SolverRun run) const { return solverRuns_.shouldStop(run); }
    // The run's last solution becomes the key, unless another puzzle has come meanwhile.
    void takeSolverKey(SolverRun run, std::string key);

private:
    RandomSource& random_;
    TimeSource now_;
    GameState state_;
    bool clockRunning_ = true;
    GameClock::duration stoppedAfter_{};
    SolverRuns solverRuns_;
    TippStages tippStages_;
    std::uint64_t puzzleSeed_ = 0;
};

} // namespace zb
