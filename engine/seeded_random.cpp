#include "seeded_random.h"

#include <chrono>
#include <limits>

namespace zb {

void SeededRandom::seedFromClock()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 1));
}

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
