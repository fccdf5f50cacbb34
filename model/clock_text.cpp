#include "clock_text.h"

#include <cstdio>

namespace zb {

std::string clockText(std::chrono::nanoseconds elapsed)
{
    using namespace std::chrono;
    // A start that lies ahead (a clock set back by the tests) shows its distance, as ever.
    const auto ms = abs(round<milliseconds>(elapsed)).count();
    const long long minutes = ms / 60'000;
    const long long seconds = ms / 1'000 % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

std::string minutesText(std::chrono::minutes minutes)
{
    return std::to_string(minutes.count()) + (minutes.count() == 1 ? " Minute" : " Minuten");
}

} // namespace zb
