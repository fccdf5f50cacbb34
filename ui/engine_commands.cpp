// The engine commands: "Neue Aufgabe" (D1Click), Enter (D4C) and Esc (S13Click).
//
// A solver run lives inside D4C and lets the window's events run at its dispatch points;
// SolverIdle is the only guard. Enter or Esc handled there stops the run; a further Enter in
// the same dispatch finds the solver idle and starts a nested run with its own penalty, after
// which the outer run ends as a stopped run. A new puzzle (here or a catalogue load) stops a
// running solver as well, and the stopped run writes nothing more (WindowSolverHost).
#include "uzahlo.h"
#include "window_solver_host.h"

#include "engine/generation/generator.h"
#include "engine/search/listing_run.h"

#include <cstdint>

void Tform10k::stopSolverForNewPuzzle()
{
    flags_.solverIdle = true;
    ++flags_.puzzleChanges;
}

void Tform10k::D1Click()
{
    stopSolverForNewPuzzle();
    const zb::GameClock::time_point clickTime = now();
    gameState_.startTime = clickTime;
    if (!Timer1->isActive())
        Timer1->start();
    LB3->clear();
    flags_.loadingGuard = true;

    // Seeded from the window's clock, so a test that fixes the clock knows the seed.
    random_.seed(static_cast<std::uint64_t>(clickTime.time_since_epoch().count()));
    const zb::GeneratedPuzzle puzzle = zb::generatePuzzle(random_);

    // The new key is in force before the first field changes.
    gameState_.solutionKey = puzzle.key;
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        cellField(k)->setText(QString::fromLatin1(puzzle.cells[static_cast<std::size_t>(k - 1)]));
    flags_.loadingGuard = false;
    // Resets the selectors while the old board is still in place, then takes the new one.
    uebertragen();
}

void Tform10k::D4C()
{
    if (!flags_.solverIdle) {
        // The stop request; it costs nothing.
        flags_.solverIdle = true;
        return;
    }
    gameState_.startTime -= zb::SolverPenalty;
    flags_.solverIdle = false;
    WindowSolverHost host(*this);
    zb::ListAllSolutions(host);
    flags_.solverIdle = true;
}

void Tform10k::S13Click()
{
    if (flags_.solverIdle)
        close();
    else
        flags_.solverIdle = true; // the stop request; the window stays open
}
