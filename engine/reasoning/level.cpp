// The names of the levels; see level.h.
#include "engine/reasoning/level.h"

#include <string>

namespace zb {

const char* levelName(Level level)
{
    switch (level) {
    case Level::Leicht: return "leicht";
    case Level::Mittel: return "mittel";
    case Level::Schwer: return "schwer";
    case Level::Knifflig: return "knifflig";
    }
    return "";
}

std::optional<Level> levelNamed(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const Level level : AllLevels)
        if (lower == levelName(level))
            return level;
    return std::nullopt;
}

} // namespace zb
