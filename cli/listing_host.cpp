#include "listing_host.h"

namespace zb::cli {

std::string ListingHost::cellField(int recordPosition) const
{
    if (recordPosition < 1 || recordPosition > RecordCellCount)
        return {};
    return cells_[static_cast<std::size_t>(recordPosition - 1)];
}

} // namespace zb::cli
