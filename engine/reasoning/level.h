// The four levels of a puzzle, from a person's view: leicht, mittel, schwer, knifflig.
#pragma once

#include <array>

namespace zb {

enum class Difficulty { Leicht, Mittel, Schwer, Knifflig };
inline constexpr std::array<Difficulty, 4> AllDifficulties = {Difficulty::Leicht, Difficulty::Mittel, Difficulty::Schwer,
                                                              Difficulty::Knifflig};

} // namespace zb
