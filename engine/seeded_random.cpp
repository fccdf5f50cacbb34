#include "seeded_random.h"

#include <limits>

namespace zb {

int SeededRandom::below(int n)
{
    if (n <= 1)
        return 0;
    const auto bound = static_cast<std::uint64_t>(n);
    // The largest multiple of n that fits; draws at or above it would favour small results.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max()
        - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t x = engine_();
    while (x >= limit)
        x = engine_();
    return static_cast<int>(x % bound);
}

double SeededRandom::real()
{
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace zb
