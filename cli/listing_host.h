// A solver host without a window: the fifteen cells of one puzzle in, the hidden listing and
// the solution key out, never stopped, nothing to dispatch.
#pragma once

#include "engine/solver_host.h"
#include "model/board.h"

#include <string>
#include <vector>

namespace zb::cli {

class ListingHost final : public SolverHost {
public:
    ListingHost(CellTexts cells, std::string startKey)
        : cells_(std::move(cells)), key_(std::move(startKey)) {}

    std::string cellField(int recordPosition) const override;
    void clearListing() override { listing_.clear(); }
    void appendListingLine(const std::string& line) override { listing_.push_back(line); }
    void setEndCaption(const std::string&) override {}
    void setSolutionKey(const std::string& key) override { key_ = key; }
    void dispatchPendingEvents() override {}
    bool solverIdle() const override { return false; } // a run is active until it ends

    const std::vector<std::string>& listing() const { return listing_; }
    const std::string& solutionKey() const { return key_; }

private:
    CellTexts cells_;
    std::string key_;
    std::vector<std::string> listing_;
};

} // namespace zb::cli
