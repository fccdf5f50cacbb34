// The game's random source: a 64-bit Mersenne Twister with our own mapping to bounded
// integers and reals, so a seed gives the same draws with every standard library (the
// library's distributions differ between implementations).
//
//   below(n): draw x until x < 2^64 - (2^64 mod n), then x mod n   (unbiased)
//   real():   the top 53 bits of one draw, times 2^-53              (in [0, 1))
#pragma once

#include "model/random_source.h"

#include <cstdint>
#include <random>

namespace zb {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) override { engine_.seed(seed); }

    int below(int n) override;
    double real() override;

private:
    std::mt19937_64 engine_;
};

} // namespace zb
