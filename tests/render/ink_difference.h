// Two grey pictures compared as a reader compares them: their grey difference as a share of
// the ink the two put on the paper, 0 for the same picture, 1 for two that share no ink.
// Measured against the ink, not the box, two small signs are not "close" merely because both
// leave the box white.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zb::test {

using Grey = std::vector<int>; // 0 black ... 255 white, row by row

inline double inkDifference(const Grey& a, const Grey& b)
{
    long difference = 0;
    long ink = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference += std::abs(a[i] - b[i]);
        ink += 255 - std::min(a[i], b[i]);
    }
    return ink == 0 ? 0 : static_cast<double>(difference) / static_cast<double>(ink);
}

} // namespace zb::test
