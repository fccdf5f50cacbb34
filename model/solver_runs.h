// Which solver run may still act. A run lives inside the Enter handler and lets the window's
// events run at its dispatch points, so Enter, Esc or a new puzzle can arrive while it runs:
// Enter and Esc ask it to stop; a new puzzle stops it and makes it stale, and a stale run
// writes nothing more, so the new puzzle's listing and key stay its own.
#pragma once

namespace zb {

// What a run remembers of its start: how many puzzles had come by then.
struct SolverRun {
    unsigned puzzle = 0;
};

class SolverRuns {
public:
    // True while a run is active and no stop has been asked for.
    bool active() const { return !idle_; }

    // The stop request of Enter and Esc; it costs nothing. False when no run was active, so
    // the key does what it does without a run (Enter starts one, Esc closes the window).
    bool requestStop();

    // A run begins; an Enter handled inside it finds it active and asks it to stop.
    SolverRun start();
    // A run has returned. Also the end of the outer run after a nested one.
    void end();

    // A new puzzle is on its way: a running solver stops and is stale from now on.
    void puzzleChanged();

    // The run belongs to the puzzle on the board now.
    bool current(SolverRun run) const { return run.puzzle == puzzles_; }
    // What the run reads at each dispatch point: stop when asked to or when stale, whatever
    // a later Enter has started in between.
    bool shouldStop(SolverRun run) const { return idle_ || !current(run); }

private:
    bool idle_ = true;
    unsigned puzzles_ = 0;
};

} // namespace zb
