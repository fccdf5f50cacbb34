// The solver's host on the web page: the board's cells, the hidden listing and end mark the
// page keeps, and the game's solver run. A run in the page goes from start to end without
// handing the page its events, so nothing can stop it half way; the catalogue's puzzles take
// milliseconds.
#pragma once

#include "engine/search/solver_host.h"
#include "game/game.h"
#include "model/board.h"

#include <string>
#include <vector>

namespace zb::web {

class WebSolverHost final : public SolverHost {
public:
    WebSolverHost(Game& game, SolverRun run, const CellTexts& cells, std::vector<std::string>& listing,
                  std::string& endMark)
        : game_(game), run_(run), cells_(cells), listing_(listing), endMark_(endMark)
    {
    }

    std::string cellField(int recordPosition) const override
    {
        return cells_.at(static_cast<std::size_t>(recordPosition - 1));
    }
    void clearListing() override { listing_.clear(); }
    void appendListingLine(const std::string& line) override { listing_.push_back(line); }
    void setEndCaption(const std::string& caption) override { endMark_ = caption; }
    void setSolutionKey(const std::string& key) override { game_.takeSolverKey(run_, key); }
    void dispatchPendingEvents() override {}
    bool solverIdle() const override { return game_.solverRunShouldStop(run_); }

private:
    Game& game_;
    SolverRun run_;
    const CellTexts& cells_;
    std::vector<std::string>& listing_;
    std::string& endMark_;
};

} // namespace zb::web
