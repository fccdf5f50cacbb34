// A solver host that writes down every call a run makes, in order, so two solvers can be
// compared call for call. It can turn idle at the k-th dispatch, as Enter or Esc pressed
// during a run would.
#pragma once

#include "engine/search/solver_host.h"
#include "model/board.h"

#include <functional>
#include <string>
#include <vector>

namespace zb::test {

class RecordingHost final : public SolverHost {
public:
    explicit RecordingHost(CellTexts cells, int idleAtDispatch = 0)
        : cells_(std::move(cells)), idleAtDispatch_(idleAtDispatch)
    {
    }

    std::string cellField(int recordPosition) const override
    {
        log_.push_back("read " + std::to_string(recordPosition));
        return cells_.at(static_cast<std::size_t>(recordPosition - 1));
    }
    void clearListing() override
    {
        log_.push_back("clear");
        listing.clear();
    }
    void appendListingLine(const std::string& line) override
    {
        log_.push_back("line " + line);
        listing.push_back(line);
    }
    void setEndCaption(const std::string& caption) override
    {
        log_.push_back("caption " + caption);
        endCaption = caption;
    }
    void setSolutionKey(const std::string& key) override
    {
        log_.push_back("key " + key);
        solutionKey = key;
    }
    void dispatchPendingEvents() override
    {
        log_.push_back("dispatch");
        ++dispatches;
        if (dispatches == idleAtDispatch_) {
            idle_ = true;
            if (nestedRun) {
                // A second Enter in the same dispatch: a new run on the same host, as D4C
                // starts it (busy during the run, idle afterwards).
                idleAtDispatch_ = 0;
                idle_ = false;
                nestedRun(*this);
                idle_ = true;
            }
        }
    }
    bool solverIdle() const override
    {
        log_.push_back(idle_ ? "idle" : "busy");
        return idle_;
    }

    const std::vector<std::string>& log() const { return log_; }

    // Run at the dispatch where the host turns idle, if set.
    std::function<void(SolverHost&)> nestedRun;
    std::vector<std::string> listing;
    std::string endCaption;
    std::string solutionKey = "unchanged";
    int dispatches = 0;

private:
    CellTexts cells_;
    int idleAtDispatch_;
    bool idle_ = false;
    mutable std::vector<std::string> log_;
};

} // namespace zb::test
