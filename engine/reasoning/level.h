// The four levels of a puzzle, from a person's view, and their names: leicht, mittel, schwer,
// knifflig. What each level's rules are stands in the table of rules (path/path_rules.h).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zb {

enum class Level { Leicht, Mittel, Schwer, Knifflig };
inline constexpr std::array<Level, 4> AllLevels = {Level::Leicht, Level::Mittel, Level::Schwer,
                                                              Level::Knifflig};

// "leicht", "mittel", "schwer", "knifflig"
const char* levelName(Level level);
// The level of a name in any letter case ("Schwer", "KNIFFLIG"); nothing for any other word.
std::optional<Level> levelNamed(std::string_view name);

} // namespace zb
