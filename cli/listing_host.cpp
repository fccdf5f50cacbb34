/*
 * Serves the solver from one stored puzzle and passes its listing lines straight to standard
 * output.
 */
#include "listing_host.h"

#include "terminal/console.h"

namespace zb::cli {

std::string ListingHost::cellField(int recordPosition) const
{
    // Positions count from 1, the array from 0.
    if (recordPosition < 1 || recordPosition > RecordCellCount)
        return {};
    return cells_[static_cast<std::size_t>(recordPosition - 1)];
}

void ListingHost::appendListingLine(const std::string& line)
{
    writeOut(line + "\n");
}

bool ListingHost::solverIdle() const
{
    return outputFailed();
}

} // namespace zb::cli
