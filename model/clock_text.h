// The clock label's text: elapsed minutes and seconds as "mm:ss". The minutes go on past 59
// ("61:05"), so a long game never shows a time that looks short.
#pragma once

#include <chrono>
#include <string>

namespace zb {

// Rounded to the nearest millisecond first, then whole seconds are cut, not rounded.
std::string clockText(std::chrono::nanoseconds elapsed);

// A penalty as the texts name it: "1 Minute", "2 Minuten".
std::string minutesText(std::chrono::minutes minutes);

} // namespace zb
