// A solver host without a window: the fifteen cells of one puzzle in, each line of the hidden
// listing written to standard output as the run makes it, the solution key kept. Nothing
// piles up, so the memory stays flat however many solutions there are; when standard output
// fails the host asks the run to stop, as the window's stop button does.
#pragma once

#include "engine/search/solver_host.h"
#include "model/board.h"

#include <string>

namespace zb::cli {

class ListingHost final : public SolverHost {
public:
    ListingHost(CellTexts cells, std::string startKey)
        : cells_(std::move(cells)), key_(std::move(startKey)) {}

    std::string cellField(int recordPosition) const override;
    void clearListing() override {}
    void appendListingLine(const std::string& line) override;
    void setEndCaption(const std::string&) override {}
    void setSolutionKey(const std::string& key) override { key_ = key; }
    void dispatchPendingEvents() override {}
    bool solverIdle() const override; // a run is active until it ends, or the output fails

    const std::string& solutionKey() const { return key_; }

private:
    CellTexts cells_;
    std::string key_;
};

} // namespace zb::cli
