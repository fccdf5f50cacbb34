// Where the game's random numbers come from. The generator and the symbol shuffle only
// ever ask for these two things, so tests can script the draws.
#pragma once

#include <cstdint>

namespace zb {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number 0 ... n - 1, for n >= 1.
    virtual int below(int n) = 0;
    // A uniform real number in [0, 1).
    virtual double real() = 0;
    // Starts the draws afresh from a seed ("Neue Aufgabe" seeds from the clock); a source
    // whose draws are scripted keeps its script.
    virtual void seed(std::uint64_t) {}
};

} // namespace zb
