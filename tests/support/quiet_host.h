// A solver host that costs next to nothing: it counts the listing's lines and keeps the key,
// so a timed run measures the solver and not the host.
#pragma once

#include "engine/search/solver_host.h"
#include "model/board.h"

#include <string>

namespace zb::test {

class QuietHost final : public SolverHost {
public:
    explicit QuietHost(CellTexts cells) : cells_(std::move(cells)) {}
    std::string cellField(int k) const override { return cells_[static_cast<std::size_t>(k - 1)]; }
    void clearListing() override { lines_ = 0; }
    void appendListingLine(const std::string& line) override { lines_ += line.size() > 0 ? 1 : 0; }
    void setEndCaption(const std::string&) override {}
    void setSolutionKey(const std::string& key) override { key_ = key; }
    void dispatchPendingEvents() override {}
    bool solverIdle() const override { return false; }
    int lines() const { return lines_; }
    const std::string& key() const { return key_; }

private:
    CellTexts cells_;
    std::string key_;
    int lines_ = 0;
};

} // namespace zb::test
