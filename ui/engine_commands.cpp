// The engine commands: "Neue Aufgabe" (D1Click), Enter (D4C) and Esc (S13Click).
//
// A solver run lives inside D4C and lets the window's events run at its dispatch points. Enter
// or Esc handled there stops the run; a further Enter in the same dispatch finds no run active
// and starts a nested run with its own penalty, after which the outer run ends as a stopped
// run. A new puzzle (here or a catalogue load) stops a running solver as well, and the stopped
// run writes nothing more. The game keeps these rules (model/solver_runs.h); the window asks.
#include "uzahlo.h"
#include "window_solver_host.h"

#include "engine/search/listing_run.h"


void Tform10k::D1Click()
{
    // The game starts the clock, seeds the random source from it and draws the puzzle; its key
    // is in force before the first field changes.
    const zb::GeneratedPuzzle puzzle = game_.newPuzzle();
    followGameClock();
    LB3->clear();
    loadingGuard_ = true;
    writeCellFields(puzzle.cells);
    loadingGuard_ = false;
    // Resets the selectors while the old board is still in place, then takes the new one.
    uebertragen();
}

void Tform10k::D4C()
{
    if (game_.stopSolverRun())
        return;
    WindowSolverHost host(*this, game_.startSolverRun());
    zb::ListAllSolutions(host);
    game_.endSolverRun();
}

void Tform10k::S13Click()
{
    // With a run active, Esc only stops it and the window stays open.
    if (!game_.stopSolverRun())
        close();
}
