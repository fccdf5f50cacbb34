// The four levels of a puzzle, from a person's view: leicht, mittel, schwer, knifflig.
#pragma once

#include <array>

namespace zb {

enum class Level { Leicht, Mittel, Schwer, Knifflig };
inline constexpr std::array<Level, 4> AllLevels = {Level::Leicht, Level::Mittel, Level::Schwer,
                                                              Level::Knifflig};

} // namespace zb
