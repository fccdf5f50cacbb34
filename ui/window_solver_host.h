// The solver's host in the window: a run reads the hidden cell fields E4 ... E18 and writes
// the hidden listing LB3, the end mark L35 and the solution key; at its dispatch points the
// window's pending events run.
//
// A run belongs to the puzzle that was on the board when it started. Once another puzzle has
// come (a catalogue load or "Neue Aufgabe" handled at a dispatch point), the game calls the run
// stale: the host drops every later write and reports the run as stopped, so nothing of the old
// puzzle lands in the new puzzle's listing or key.
#pragma once

#include "engine/search/solver_host.h"
#include "model/solver_runs.h"

#include <string>

class Tform10k;

class WindowSolverHost final : public zb::SolverHost {
public:
    WindowSolverHost(Tform10k& window, zb::SolverRun run);

    std::string cellField(int recordPosition) const override;
    void clearListing() override;
    void appendListingLine(const std::string& line) override;
    void setEndCaption(const std::string& caption) override;
    void setSolutionKey(const std::string& key) override;
    void dispatchPendingEvents() override;
    bool solverIdle() const override;

    // True once the board holds a newer puzzle than the one this run started on.
    bool stale() const;

private:
    Tform10k& window_;
    zb::SolverRun run_;
};
