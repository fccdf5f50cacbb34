// The Tipp's next digit, in two stages: where to look, then the steps and the digit.
#pragma once

#include "engine/reasoning/tipp/tipp.h"
#include "engine/reasoning/tipp/tipp_notation.h"

#include <optional>
#include <string_view>

namespace zb::tipp {

// From the digits set (all right: the mistakes come first), towards the solution `key`; nothing
// when the path finds no digit.
std::optional<TippAdvice> nextDigitAdvice(const Notation& notation, std::string_view key, std::string_view guess);

} // namespace zb::tipp
