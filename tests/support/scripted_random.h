// A random source that hands out a script of expected draws (an integer below a bound, or a
// real) and notes every draw that was not the one expected next, so a test can check both
// what the code made of the draws and that it drew exactly these.
#pragma once

#include "model/random_source.h"

#include <string>
#include <variant>
#include <vector>

namespace zb::test {

struct IntDraw {
    int bound;
    int value;
};
struct RealDraw {
    double value;
};
using Draw = std::variant<IntDraw, RealDraw>;
using Script = std::vector<Draw>;

inline Script operator+(Script a, const Script& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Script repeated(const Draw& d, int times)
{
    return Script(static_cast<std::size_t>(times), d);
}

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(Script script) : script_(std::move(script)) {}

    int below(int n) override
    {
        const Draw* d = next();
        const auto* draw = d ? std::get_if<IntDraw>(d) : nullptr;
        if (!draw || draw->bound != n) {
            fault("below(" + std::to_string(n) + ")");
            return 0;
        }
        return draw->value;
    }
    double real() override
    {
        const Draw* d = next();
        const auto* draw = d ? std::get_if<RealDraw>(d) : nullptr;
        if (!draw) {
            fault("real()");
            return 0.99;
        }
        return draw->value;
    }
    std::size_t used() const { return next_; }
    bool usedExactly() const { return faults_.empty() && next_ == script_.size(); }
    std::string faults() const { return faults_ + " used " + std::to_string(next_) + " of " + std::to_string(script_.size()); }

private:
    const Draw* next() { return next_ < script_.size() ? &script_[next_++] : nullptr; }
    void fault(const std::string& what)
    {
        if (faults_.size() < 200)
            faults_ += "draw " + std::to_string(next_) + ": unexpected " + what + "; ";
    }

    Script script_;
    std::size_t next_ = 0;
    std::string faults_;
};

} // namespace zb::test
